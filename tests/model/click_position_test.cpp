#include "model/click_position.h"

#include "model/number_text.h"

#include <gtest/gtest.h>

TEST(ClickPosition, PlainToThreeDecimalsRoundedToTheNearestStepOfTheLength)
{
    struct Case {
        double length;
        double fraction;
        const char* plain;
        const char* rounded;
    };
    const Case cases[] = {
        {300, 0.523, "156.9", "155"},       // 156.9 / 5 = 31.38 -> 31
        {300, 0.123456, "37.037", "35"},
        {80, 0.33, "26.4", "26.5"},         // 26.4 / 5 = 5.28 -> 5.3
        {100, 0.5, "50", "50"},             // 100 is not above 100: steps of 0.5
        {100, 0.2025, "20.25", "20"},       // 4.05 to one decimal: a tie in decimal, 4.0499.. in binary
        {10, 0.3333, "3.333", "3.35"},      // steps of 0.05
        {1, 0.1234, "0.123", "0.125"},      // steps of 0.005
        {300, 0.025, "7.5", "10"},          // 1.5 -> 2, the even digit
        {300, 0.0083333, "2.5", "0"},       // 0.49999 -> 0
        {300, 0.075, "22.5", "20"},         // 4.5 -> 4, the even digit
        {300, -0.01, "-3", "-5"},           // left of the beam
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Decimal_Text(Click_Position(c.length, c.fraction)), QString::fromLatin1(c.plain));
        EXPECT_EQ(Decimal_Text(Rounded_Position(c.length, c.fraction)), QString::fromLatin1(c.rounded));
    }
}
