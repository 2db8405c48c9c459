// The coin balance's arithmetic: rewards saturate at the top, prices never take it below 0.
#include "home/CoinRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

// A negative balance is lifted to 0 before the reward is added, so INT_MIN with 30 gives 30. The
// top is clamped: INT_MAX - 2 has room for 2 more, so a reward of 5 ends at INT_MAX.
TEST(CoinRulesTest, RewardsStopAtTheTopAndABalanceBelowZeroCountsAsZero) {
    struct Case {
        int balance, reward, earned;
    };
    const Case cases[] = {
        {500, 20, 520},
        {INT_MAX, 3, INT_MAX},
        {INT_MAX - 2, 5, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 30, 30},
        {-1, 0, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(coins::Earned(c.balance, c.reward), c.earned) << c.balance << " + " << c.reward;
}

TEST(CoinRulesTest, APriceIsPaidOnlyFromEnoughCoins) {
    struct Case {
        int balance, price;
        std::optional<int> left;
    };
    // Paying the exact price leaves 0, which is not the same as nullopt, the refusal. A negative
    // balance is not lifted to 0 here, so -1 cannot pay even a price of 0.
    const Case cases[] = {
        {1000, 15, 985},
        {15, 15, 0},
        {14, 15, std::nullopt},
        {INT_MIN, 15, std::nullopt},
        {INT_MIN, 0, std::nullopt},
        {-1, 0, std::nullopt},
        {INT_MAX, 5000, INT_MAX - 5000},
        {0, INT_MAX, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(coins::After_Paying(c.balance, c.price), c.left) << c.balance << " - " << c.price;
}

} // namespace
