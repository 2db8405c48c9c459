#pragma once
// The arithmetic of the coin balance, shared by the home and the mini-game frame: the balance
// stays within 0..INT_MAX whatever it is given, so no reward or price can wrap it. Pure, so tests
// can state it as a table.
#include <optional>

namespace coins {

// The balance after a reward: a reward at the top keeps the top, and a balance below 0 (a damaged
// store) counts as 0.
int Earned(int balance, int reward);
// The balance after paying `price`; none when the balance is short of it (the purchase is refused).
std::optional<int> After_Paying(int balance, int price);

} // namespace coins
