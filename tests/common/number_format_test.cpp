/*
 * Checks the writing and reading of numbers, first as text that must not change with the locale
 * and then as rounding to integers. The parameterised tests run under several locales and expect
 * the same text with a decimal point in each. General and pattern formats serve display, the fixed
 * format works with seven significant digits, and the parsers accept a number only if the whole
 * text is one. The integer conversions at the end stay within their range for any size of input.
 */
#include "common/number_format.h"

#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Runs the body once as is and once under a decimal-comma locale when one is installed.
class NumberFormat : public ::testing::TestWithParam<const char*> {
protected:
  // The old locale is copied before it is changed. An empty parameter keeps the current one, and a
  // locale that is not installed skips the test, while TearDown still runs and restores FOld.
  void SetUp() override {
    FOld = std::setlocale(LC_ALL, nullptr);
    if (*GetParam() && !std::setlocale(LC_ALL, GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, FOld.c_str()); }
  std::string FOld;
};

TEST_P(NumberFormat, GeneralFormat) {
  // At most 15 significant digits are written. The exponent form starts at 1E15 and below 0.00001,
  // so 0.00001 is written out but 9.9E-6 is not. The float 1.1 shows its inexact tail once it is
  // widened to double, and negative zero loses its sign.
  const struct {
    double value;
    const char* want;
  } kCases[] = {
      {0, "0"},          {-0.0, "0"},         {1, "1"},           {-2.5, "-2.5"},
      {0.1, "0.1"},      {1e-6, "1E-6"},      {1.5e20, "1.5E20"}, {-1.25e-7, "-1.25E-7"},
      {0.00001, "0.00001"}, {0.000012, "0.000012"}, {9.9e-6, "9.9E-6"}, {0.0001, "0.0001"}, {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},    {1.0 / 3, "0.333333333333333"}, {2.0 / 3, "0.666666666666667"},
      {double(1.1f), "1.10000002384186"},  {100, "100"}, {1234.5, "1234.5"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"}, {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(FormatGeneral(c.value), c.want);
  }
}

TEST_P(NumberFormat, Patterns) {
  // Halves round away from zero. The double nearest 1.005 lies slightly below it and still gives
  // 1.01, so the rounding follows the decimal digits and not the exact binary value. A result of
  // zero drops its minus sign, as -0.4 shows, and an empty pattern means the general format.
  const struct {
    double value;
    const char* pattern;
    const char* want;
  } kCases[] = {
      {2.5, "0", "3"},         {-2.5, "0", "-3"},       {0.125, "0.00", "0.13"}, {1.005, "0.00", "1.01"},
      {2, "0.000", "2.000"},   {0.1, "", "0.1"},        {0.4, "0", "0"},         {-0.4, "0", "0"},
      {9.96, "0.0", "10.0"},   {1e-6, "0.000", "0.000"}, {1.5e20, "0", "150000000000000000000"},
      {0.05, "0.0", "0.1"},    {3.14159, "0.000", "3.142"}, {7, "00", "07"},     {-0.06, "0.0", "-0.1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.want);
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.want);
  }
  EXPECT_THROW(FormatPattern(1, "#,##0"), std::invalid_argument);
}

TEST_P(NumberFormat, ThousandsSwitchGroupsTheIntegerDigits) {
  // The comma is a switch and may stand before or after the digits. Grouping is applied to the
  // rounded number: -1234567.5 first becomes -1234568.
  const struct {
    double value;
    const char* pattern;
    const char* want;
  } kCases[] = {
      {1234567, ",0", "1,234,567"},      {1234.5, ",0.00", "1,234.50"},   {1234.567, "0.00,", "1,234.57"},
      {999, ",0", "999"},                {-1234567.5, ",0", "-1,234,568"}, {1000, "0,", "1,000"},
      {-0.4, ",0", "0"},                 {0.5, ",0.0", "0.5"},           {1234567, "0", "1234567"},
      {1234.5, "0.00", "1234.50"},       {123456, ",0", "123,456"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.want);
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.want);
  }
}

TEST_P(NumberFormat, LiteralsAroundTheDigitsAreCopiedWhereTheyStand) {
  // The run of zeros and point is replaced by the number and the text around it is kept. A percent
  // sign is plain text, so 12.5 gives 13% without multiplying by 100. The minus goes in front of
  // the leading text, as in -£1.50.
  const struct {
    double value;
    const char* pattern;
    const char* want;
  } kCases[] = {
      {5.25, " (0.0 ha)", " (5.3 ha)"}, {12.5, "0%", "13%"},        {37.5, "0kg", "38kg"},
      {1.5, "£0.00", "£1.50"},          {-1.5, "£0.00", "-£1.50"},  {-0.04, "0.0%", "0.0%"},
      {1234.5, "£,0 each", "£1,235 each"}, {0, "0 ha", "0 ha"},     {2, "x0y", "x2y"},
      {3, "0 m²", "3 m²"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.want);
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.want);
  }
  // Refused are a second group of digits, a second point, the signs # and ;, quotes, and a pattern
  // without any digit place.
  for (const char* bad : {"0 of 0", "#0", "0;-0", "\"$\"0", "ha", "0.0.0"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(FormatPattern(1, bad), std::invalid_argument);
  }
}

// The card formats: a "," among the literal characters groups too and is not copied; the sign leads the literals.
TEST_P(NumberFormat, CommaAmongTheLiteralsSwitchesGroupingOn) {
  const struct {
    double value;
    const char* pattern;
    const char* want;
  } kCases[] = {
      {1234, "$0,", "$1,234"},   {1234, "£0,", "£1,234"},      {5, "$0.00", "$5.00"},
      {95.2, "0%,", "95%"},      {1234, "0%,", "1,234%"},      {-1234, "$0,", "-$1,234"},
      {-0.4, "0", "0"},          {1234, ",kg 0", "kg 1,234"},  {-0.4, "0%,", "0%"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.want);
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.want);
  }
}

TEST_P(NumberFormat, ParsingIsStrictAndUsesAPoint) {
  double v = -1;
  EXPECT_TRUE(TryParseNumber("1.5", v));
  EXPECT_EQ(v, 1.5);
  EXPECT_TRUE(TryParseNumber("-1E-6", v));
  EXPECT_EQ(v, -1e-6);
  EXPECT_TRUE(TryParseNumber("+2", v));
  EXPECT_EQ(v, 2);
  // Blanks, a decimal comma, trailing text, the words nan and inf, and a value too large for a
  // double are all refused. The 7 shows that a refusal leaves the output as it was.
  for (const char* bad : {"", "1,5", " 1", "1 ", "abc", "1.5x", "nan", "inf", "-", "+-1", "1e999"}) {
    SCOPED_TRACE(bad);
    v = 7;
    EXPECT_FALSE(TryParseNumber(bad, v));
    EXPECT_EQ(v, 7);
  }
  int32_t i = 0;
  EXPECT_TRUE(TryParseInt32("-12", i));
  EXPECT_EQ(i, -12);
  // 2147483648 is one more than the largest 32-bit integer.
  for (const char* bad : {"", "12-3", "-", "1.0", "2147483648", " 1"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(TryParseInt32(bad, i));
  }
}

TEST_P(NumberFormat, FixedTextOfSevenSignificantDigits) {
  // The value is first cut to seven significant digits and then padded to the decimals asked for:
  // 98765.4321 becomes 98765.43 and is written 98765.430. When more than seven integer digits are
  // needed the exponent form takes over; 9999999.5 rounds up to that point and 9999999.4 does not.
  // Negative decimals count as 0.
  const struct {
    double value;
    int decimals;
    const char* want;
  } kCases[] = {
      {2.346, 2, "2.35"},           {98765.4321, 3, "98765.430"},  {123456.789, 2, "123456.80"},
      {-0.5, 1, "-0.5"},            {0, 2, "0.00"},                {12345678, 0, "1.234568E+07"},
      {0.125, 2, "0.13"},           {-0.004, 2, "0.00"},           {9999999.5, 0, "1.000000E+07"},
      {9999999.4, 0, "9999999"},    {1e8, 3, "1.000000E+08"},      {0.000123456789, 9, "0.000123457"},
      {double(2.346f), 2, "2.35"},  {99.96, 1, "100.0"},           {5, -1, "5"},
      {-1234567.89, 2, "-1234568.00"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(FormatFixed7(c.value, c.decimals), c.want);
  }
  EXPECT_EQ(ReadFixed7("1.234568E+07"), 12345680.0f);
  EXPECT_EQ(ReadFixed7("-2.5"), -2.5f);
  // Unreadable text and values beyond the range of a float give 0, which a caller cannot tell from
  // a real zero.
  for (const char* bad : {"-", ".", "1-2", "", "1,5", "1e60"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ReadFixed7(bad), 0.0f);
  }
}

// The empty name is the run in the unchanged locale, so the tests run at least once even where
// neither of the others is installed.
INSTANTIATE_TEST_SUITE_P(Locales, NumberFormat, ::testing::Values("", "de_DE.UTF-8", "fr_FR.UTF-8"));

TEST(Rounding, HalvesGoToEven) {
  // An exact half goes to the even neighbour, 2.5 to 2 but 3.5 to 4, unlike the text formats
  // above, which round halves away from zero.
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundToInt32(0.5), 0);
  EXPECT_EQ(RoundToInt32(1.5), 2);
  // Results stop at the ends of the integer range and NaN becomes 0; a plain cast of such values
  // would be undefined in C++.
  EXPECT_EQ(RoundToInt32(1e12), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(RoundToInt32(std::nan("")), 0);
  EXPECT_EQ(RoundToInt64(-1e30), std::numeric_limits<int64_t>::min());
}

TEST(Rounding, TruncationTakesTheWholePartWithinTheRange) {
  // The fraction is dropped towards zero, so -2.9 gives -2 and not -3. Values beyond 32 bits stop
  // at the nearest limit.
  const struct {
    double value;
    int32_t want;
  } kCases[] = {{2.9, 2},
                {-2.9, -2},
                {-2.5e9, std::numeric_limits<int32_t>::min()},
                {3e9, std::numeric_limits<int32_t>::max()},
                {std::nan(""), 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TruncToInt32(c.value), c.want);
  }
}

}  // namespace
