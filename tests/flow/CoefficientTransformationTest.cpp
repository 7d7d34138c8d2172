/*
 * Checks two number conversions against fixed tables: the short "K" text for amounts and the
 * packing of seconds into one decimal number.
 */
#include <gtest/gtest.h>

#include "flow/CoefficientTransformation.h"

TEST(CoefficientTransformation, KFormatTruncatesDigitsAndHasNoUnitAboveK) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {0, "0"},         {-5, "-5"},        {-1500, "-1500"},   {999, "999"},       {1000, "1.00K"},
        {1005, "1.00K"},  {1050, "1.05K"},   {1099, "1.09K"},    {1100, "1.10K"},    {1999, "1.99K"},
        {9999, "9.99K"},  {10000, "10.0K"},  {10099, "10.0K"},   {10100, "10.1K"},   {12345, "12.3K"},
        {99999, "99.9K"}, {1234567, "1234.5K"},
    };
    // Digits are cut, not rounded: 1099 gives 1.09K. From 10000 on one decimal remains, so 12345
    // gives 12.3K.
    for (const auto& c : cases) EXPECT_EQ(CoefficientTransformation::Converter(c.number), c.text) << c.number;
}

TEST(CoefficientTransformation, FormatSaniyePacksHoursMinutesSeconds) {
    // 1 h, 2 min, 5 s: 1*10000 + 2*100 + 5.
    EXPECT_FLOAT_EQ(CoefficientTransformation::FormatSaniye(3725), 10205.0f);
    EXPECT_FLOAT_EQ(CoefficientTransformation::FormatSaniye(59), 59.0f);
    EXPECT_FLOAT_EQ(CoefficientTransformation::FormatSaniye(3600), 10000.0f);
}
