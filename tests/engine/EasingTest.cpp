/*
 * Pins the easing functions to known values through one shared table of named curves. Two tests
 * walk that table: one compares sample points within a small tolerance, the other demands exact
 * results at t = 0 and t = 1. Two further tests call the functions directly, for the symmetry
 * between in and out forms and for the optional elastic period. A curve added to the table gets
 * the sample and end point checks with no further code.
 */
#include <engine/Easing.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
struct Curve {
    std::string name;
    std::function<float(float)> f;
    std::vector<std::pair<float, float>> points;  // (t, value)
};

// The lambdas bind the extra argument: std::function<float(float)> cannot use a default parameter,
// and the rate curves need their exponent, here 2. So rateIn gives 0.5 squared = 0.25, and rateOut
// gives the square root of 0.25 = 0.5.
const std::vector<Curve>& curves() {
    static const std::vector<Curve> table = {
        {"linear", easing::linear, {{0.3f, 0.3f}}},
        {"rateIn2", [](float t) { return easing::rateIn(t, 2); }, {{0.5f, 0.25f}, {0.1f, 0.01f}}},
        {"rateOut2", [](float t) { return easing::rateOut(t, 2); }, {{0.25f, 0.5f}, {0.81f, 0.9f}}},
        {"rateInOut2", [](float t) { return easing::rateInOut(t, 2); }, {{0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}}},
        {"backIn", easing::backIn, {{0.5f, -0.0876975f}}},
        {"backOut", easing::backOut, {{0.5f, 1.0876975f}}},
        {"backInOut", easing::backInOut, {{0.25f, -0.0996818f}, {0.75f, 1.0996818f}}},
        {"elasticIn", [](float t) { return easing::elasticIn(t); }, {{0.5f, -0.015625f}}},
        {"elasticOut", [](float t) { return easing::elasticOut(t); }, {{0.5f, 1.015625f}}},
        {"elasticInOut", [](float t) { return easing::elasticInOut(t); }, {{0.25f, -0.0078125f}, {0.75f, 1.0078125f}}},
        {"bounceIn", easing::bounceIn, {{0.5f, 0.234375f}}},
        {"bounceOut", easing::bounceOut, {{0.2f, 0.3025f}, {0.5f, 0.765625f}, {0.9f, 0.988125f}}},
        {"bounceInOut", easing::bounceInOut, {{0.25f, 0.1171875f}, {0.5f, 0.5f}}},
        {"sineIn", easing::sineIn, {{0.5f, 0.2928932f}}},
        {"sineOut", easing::sineOut, {{0.5f, 0.7071068f}}},
        {"sineInOut", easing::sineInOut, {{0.25f, 0.1464466f}, {0.5f, 0.5f}}},
    };
    return table;
}
} // namespace

TEST(Easing, CurvesMatchTheirTables) {
    for (const Curve& c : curves())
        for (auto [t, v] : c.points) EXPECT_NEAR(c.f(t), v, 1e-5) << c.name << " at t = " << t;
}

// Equality is meant here, not EXPECT_NEAR: even a rounding error in the last bit at either end
// fails.
TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (const Curve& c : curves()) {
        EXPECT_EQ(c.f(0), 0.0f) << c.name;
        EXPECT_EQ(c.f(1), 1.0f) << c.name;
    }
}

TEST(Easing, InAndOutCurvesMirrorEachOther) {
    // in(t) = 1 - out(1 - t) for the back, bounce and sine families.
    std::vector<std::pair<float (*)(float), float (*)(float)>> pairs = {
        {easing::backIn, easing::backOut}, {easing::bounceIn, easing::bounceOut}, {easing::sineIn, easing::sineOut}};
    // Takes ten samples, 0.05 to 0.95, which keeps clear of the end points tested above.
    for (auto [in, out] : pairs)
        for (float t = 0.05f; t < 1; t += 0.1f) EXPECT_NEAR(in(t), 1 - out(1 - t), 1e-5) << "t = " << t;
}

TEST(Easing, ElasticPeriodChangesTheSwing) {
    EXPECT_NE(easing::elasticOut(0.5f, 0.3f), easing::elasticOut(0.5f, 0.45f));
    // Leaving the period out must equal passing 0.3, so changing the default breaks this line.
    EXPECT_EQ(easing::elasticOut(0.5f), easing::elasticOut(0.5f, 0.3f));
}
