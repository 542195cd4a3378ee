/*
 * Checks how numbers become text and text becomes numbers: pattern formatting, strict decimal
 * parsing, column padding and rounding. Pattern formatting rounds halves away from zero while
 * roundHalfEven goes to the even neighbour, so 2.5 gives 3 in one and 2 in the other. The larger
 * tests run a table of cases through one function and print the failing input, and one repeats the
 * formatting under a locale with a multi-byte decimal point.
 */
#include "engine/core/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>

#include "support/MultiByteDecimalPoint.h"

namespace dunaro {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumber, PatternsOfTheProgram) {
    // The double nearest 1.005 lies just below it, so rounding the binary value would give 1.00. A
    // 0 in the pattern forces a digit where # does not: 37.5 with three zeros rounds to 38 and is
    // padded to 038.
    const FormatCase cases[] = {
        {1.005, "0.00", "1.01"},            // rounding on the 15-digit decimal form, half up
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},                  // half away from zero
        {0, "0.00", "0.00"},
        {0, "#,###,##0", "0"},
        {-0.001, "0.00", "0.00"},           // a value that rounds to zero has no sign
        {877000, "#,###,##0", "877,000"},
        {1234567.891, "#,###,##0", "1,234,568"},
        {877000 / 2204.6225, "#,##0.000", "397.801"},
        {200 * 6.894757, "#,##0", "1,379"},
        {999.995, "#,##0.00", "1,000.00"},  // carry into a new group
        {12.3456, "0.0000", "12.3456"},
        {5.2, "00.0", "05.2"},
        {37.5, "#,###,000", "038"},
        {1234, "#,###,000", "1,234"},
        {0.5, "#,##0.0", "0.5"},
        {-22, "0.00", "-22.00"},
        {1e-20, "0.00", "0.00"},
        {254, "#,##0.0", "254.0"},
        {9.99, "0.0", "10.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(FormatNumber, NotANumber) {
    // The pattern has no effect on values that are not finite: no decimals or padding are added to
    // the word.
    EXPECT_EQ(formatNumber(std::nan(""), "0.00"), "NaN");
    EXPECT_EQ(formatNumber(INFINITY, "0"), "Infinity");
}

// The desktop program runs under the user's locale; its texts and files must not follow it.
TEST(FormatNumber, TheUsersDecimalPointIsNeverUsed) {
    testing::MultiByteDecimalPoint locale;
    if (!locale.active()) GTEST_SKIP() << "no locale with a multi-byte decimal point can be made here";
    const FormatCase cases[] = {
        {200000, "0", "200000"},
        {150000.4, "#,###,##0", "150,000"},
        {1.005, "0.00", "1.01"},
        {-13.5, "0.000", "-13.500"},
        {1e-20, "0.00", "0.00"},
        {999.995, "#,##0.00", "1,000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    // numberToText takes no pattern, so its decimal point is checked separately under the same
    // locale.
    EXPECT_EQ(numberToText(2.5), " 2.5");
    EXPECT_EQ(numberToText(-1234567.125), "-1234567.125");
}

TEST(ParseDecimal, DecimalNotationOnly) {
    const struct {
        const char* text;
        std::errc error;
        double value;
    } cases[] = {
        {"150", std::errc(), 150},       {"-13.5", std::errc(), -13.5},  {"+2.5e3", std::errc(), 2500},
        {".5", std::errc(), 0.5},        {"10.", std::errc(), 10},       {"1E-2", std::errc(), 0.01},
        {"1e999", std::errc::result_out_of_range, 0},
        {"", std::errc::invalid_argument, 0},      {" 5", std::errc::invalid_argument, 0},
        {"5 ", std::errc::invalid_argument, 0},    {"0x10", std::errc::invalid_argument, 0},
        {"0x1p3", std::errc::invalid_argument, 0}, {"inf", std::errc::invalid_argument, 0},
        {"nan", std::errc::invalid_argument, 0},   {"+-5", std::errc::invalid_argument, 0},
        {"++5", std::errc::invalid_argument, 0},   {"+", std::errc::invalid_argument, 0},
        {"1,000", std::errc::invalid_argument, 0}, {"1e", std::errc::invalid_argument, 0},
    };
    for (const auto& c : cases) {
        // Reset for each case, so the expected 0 of a rejected text shows that no partial result,
        // such as the 1 of "1,000", is left behind.
        double value = 0;
        EXPECT_EQ(parseDecimal(c.text, value), c.error) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(RightJustify, PadsOnTheLeftOnly) {
    EXPECT_EQ(RightJustify(7, "1.25"), "   1.25");
    // A text wider than its column is returned whole, since cutting it would change the number.
    EXPECT_EQ(RightJustify(3, "1234"), "1234");
    EXPECT_EQ(RightJustify(4, "1234"), "1234");
    EXPECT_EQ(RightJustify(0, ""), "");
}

TEST(ReportColumn, KeepsABlankBeforeATextThatFillsItsColumn) {
    EXPECT_EQ(reportColumn(7, "1.25"), "   1.25");
    EXPECT_EQ(reportColumn(5, "1234"), " 1234");
    // Four characters in a column of four come back as five: the column grows so that neighbouring
    // numbers cannot run together.
    EXPECT_EQ(reportColumn(4, "1234"), " 1234");
    EXPECT_EQ(reportColumn(8, "228884.5"), " 228884.5");
}

TEST(NumberToText, LeadingBlankForNonNegative) {
    EXPECT_EQ(numberToText(11), " 11");
    EXPECT_EQ(numberToText(-5), "-5");
    EXPECT_EQ(numberToText(0), " 0");
}

TEST(RoundHalfEven, Halves) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_DOUBLE_EQ(roundHalfEven(5.1813, 2), 5.18);
}

}  // namespace
}  // namespace dunaro
