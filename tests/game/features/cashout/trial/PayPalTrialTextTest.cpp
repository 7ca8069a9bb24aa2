/*
 * Checks the trial's text helpers with tables of inputs and the exact strings they must give, with
 * no fixture, clock or screen involved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/features/cashout/trial/PayPalTrialText.h"

namespace {

namespace Text = ProjectApp::PayPalTrialText;

// Negative time reads as zero, so a deadline just passed shows no minus sign. 360000 seconds are
// 100 hours and take a third digit instead of rolling over into days.
TEST(PayPalTrialText, CountdownsSplitIntoHoursMinutesAndSecondsWithoutCappingHours) {
    const struct {
        int64_t seconds;
        const char* shown;
    } cases[] = {
        {3725, "01:02:05"}, {0, "00:00:00"},     {-1, "00:00:00"},      {59, "00:00:59"},
        {3600, "01:00:00"}, {86399, "23:59:59"}, {360000, "100:00:00"}, {36000, "10:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text::FormatHms(c.seconds), c.shown) << c.seconds;
}

TEST(PayPalTrialText, TwoDigitsBelowTenAndTheNumberAsItIsAbove) {
    const struct {
        int64_t value;
        const char* shown;
    } cases[] = {{0, "00"}, {9, "09"}, {10, "10"}, {59, "59"}, {123, "123"}};
    for (const auto& c : cases) EXPECT_EQ(Text::Pad2(c.value), c.shown) << c.value;
}

// Trailing zeros are dropped: 2.0 reads "2", while 0.25 keeps both decimals.
TEST(PayPalTrialText, TheAdButtonSaysHowManyHoursOneVideoRemoves) {
    const struct {
        float hours;
        const char* shown;
    } cases[] = {{0.5f, "-0.5H Time"}, {2.0f, "-2H Time"}, {0.25f, "-0.25H Time"}, {1.5f, "-1.5H Time"}};
    for (const auto& c : cases) EXPECT_EQ(Text::AdButtonTitle(c.hours), c.shown) << c.hours;
}

// The last argument multiplies the amount: 5.25 times 2 gives 10.50, always with two decimals.
TEST(PayPalTrialText, ProgressAndAmountReadAsThePlayerSeesThem) {
    EXPECT_EQ(Text::ProgressText(0, 1), "( 0/1 )");
    EXPECT_EQ(Text::ProgressText(3, 5), "( 3/5 )");
    EXPECT_EQ(Text::AmountText("$", 1.0, 1), "$ 1.00");
    EXPECT_EQ(Text::AmountText("R$", 5.25, 2), "R$ 10.50");
}

}  // namespace
