/*
 * Both functions work in long long and narrow through one clamp, so the arithmetic can't wrap.
 */
#include "home/CoinRules.h"

#include <algorithm>
#include <limits>

namespace coins {
namespace {
constexpr long long kTop = std::numeric_limits<int>::max();
int clampBalance(long long balance) { return int(std::clamp(balance, 0LL, kTop)); }
} // namespace

int Earned(int balance, int reward) { return clampBalance(std::max(0LL, (long long)balance) + reward); }

std::optional<int> After_Paying(int balance, int price) {
    const long long left = (long long)balance - price;
    // Zero left is still a purchase: 50 - 50 gives 0, 49 - 50 none.
    if (left < 0) return std::nullopt;
    return clampBalance(left);
}

} // namespace coins
