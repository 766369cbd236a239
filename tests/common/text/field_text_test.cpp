/*
 * Pins down the text handling of entry fields: capitalising words, writing a float with a set
 * number of decimals, reading it back, and filtering typed characters. Number rows go both ways,
 * from value to text and from that text to a float, so the second value shows what survives the
 * rounding.
 */
#include "common/text/field_text.h"

#include <gtest/gtest.h>

// A letter is raised when the byte before it is no ASCII letter or digit. So the "n" of "2nd"
// stays small, the "s" after an apostrophe does not, and capitals already there are kept.
TEST(FieldText, CapitaliseUpperCasesAsciiWordStartsOnly) {
  const struct {
    const char* text;
    const char* want;
  } kCases[] = {
      {"o'brien 2nd ave", "O'Brien 2nd Ave"},
      {"mcdonald's farm", "Mcdonald'S Farm"},
      {"café au lait", "Café Au Lait"},
      {"über", "üBer"},  // the letter after a multi-byte character starts a word
      {"ALREADY up", "ALREADY Up"},
      {"", ""},
      {"x1y z-w", "X1y Z-W"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Capitalise(c.text), c.want);
  }
}

TEST(FieldText, NumberTextFormatsAndReadsBack) {
  // Rounding to 7 significant digits comes first, then the decimals are filled: 98765.4321 becomes
  // 98765.43 and is written with three decimals as "98765.430".
  const struct {
    float value;
    int decimals;
    const char* text;
    float readBack;
  } kCases[] = {
      {2.346f, 2, "2.35", 2.35f},
      {98765.4321f, 3, "98765.430", 98765.43f},
      {123456.789f, 2, "123456.80", 123456.8f},  // 7 significant digits, the rest zeros
      {0.0f, 2, "0.00", 0.0f},
      {-2.5f, 1, "-2.5", -2.5f},
      {-0.001f, 2, "0.00", 0.0f},  // no negative zero
      {0.000123456789f, 9, "0.000123457", 0.000123457f},
      {42.0f, 0, "42", 42.0f},
      {1234567.0f, 0, "1234567", 1234567.0f},
      {1234567.0f, 2, "1234567.00", 1234567.0f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatFieldNumber(c.value, c.decimals), c.text);
    EXPECT_FLOAT_EQ(ReadFieldNumber(c.text), c.readBack);
  }
  // More than 7 digits before the point: scientific, and that text reads back.
  const std::string big = FormatFieldNumber(12345678.0f, 0);
  EXPECT_NE(big.find('e'), std::string::npos) << big;
  // The scientific form also carries 7 digits, so 12345678 comes back as 12345680.
  EXPECT_FLOAT_EQ(ReadFieldNumber(big), 12345680.0f);
}

TEST(FieldText, UnreadableNumberTextIsZero) {
  // An exponent alone is no reason for refusal, since scientific text reads back above; 1e99 is
  // simply beyond the range of a float.
  for (const char* text : {"", "   ", "-", ".", "1-2", "--1", "1.2.3", "abc", "1e99", "inf", "nan", "1,5"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadFieldNumber(text), 0.0f);
  }
  // Blanks around a number are skipped, while text of blanks alone gives zero.
  EXPECT_FLOAT_EQ(ReadFieldNumber("  -3.25 "), -3.25f);
}

TEST(FieldText, NumberFieldAdmitsDigitsMinusPointAndBackspace) {
  for (char32_t c : {U'0', U'9', U'-', U'.', char32_t{8}}) EXPECT_TRUE(NumberFieldAdmits(c)) << int(c);
  for (char32_t c : {U',', U'a', U'+', U' ', U'é', char32_t{3}, char32_t{22}, char32_t{24}, char32_t{13}})
    EXPECT_FALSE(NumberFieldAdmits(c)) << int(c);
}
