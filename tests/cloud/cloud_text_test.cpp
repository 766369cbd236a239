/*
 * Checks the cloud layer's text helpers against exact strings: Base64, XML escaping, numbers in
 * XML and texts for URLs. The tests call free functions and share no fixture. Only the number test
 * changes process-wide state, the C locale, and it ends by setting "C".
 */
#include "cloud/cloud_text.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(CloudText, EncodeBase64BreaksOnlyAfterACompleteLineOfWholeGroups) {
  const struct {
    std::string text;
    std::string want;
  } kCases[] = {
      {"42:abc", "NDI6YWJj"},
      {"", ""},
      {"\xC3\xA9", "w6k="},  // the two UTF-8 bytes of "é"
      {"a", "YQ=="},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EncodeBase64(c.text), c.want);
  }
  // Three bytes make four characters, so 57 bytes are 19 whole groups and fill a line of 76. With
  // 56 bytes the line is as long but ends in a padded group, so no break follows; byte 58 starts a
  // second line: 76 + 2 + 4 = 82.
  const std::string s56 = EncodeBase64(std::string(56, 'x'));
  EXPECT_EQ(s56.size(), 76u);
  EXPECT_EQ(s56.find('\r'), std::string::npos);
  const std::string s57 = EncodeBase64(std::string(57, 'x'));
  ASSERT_EQ(s57.size(), 78u);
  EXPECT_EQ(s57.substr(76), "\r\n");
  const std::string s58 = EncodeBase64(std::string(58, 'x'));
  ASSERT_EQ(s58.size(), 82u);
  EXPECT_EQ(s58.substr(76, 2), "\r\n");
  EXPECT_EQ(s58.substr(78), "eA==");
}

TEST(CloudText, EscapeXMLEscapesAmpersandsFirstAndLeavesOtherCharacters) {
  EXPECT_EQ(EscapeXML("Tom & Jerry's <\"\xC2\xA3" "5\">"),
            "Tom &amp; Jerry&apos;s &lt;&quot;&#163;5&quot;&gt;");
  EXPECT_EQ(EscapeXML("&amp;"), "&amp;amp;");
  EXPECT_EQ(EscapeXML("caf\xC3\xA9\tx"), "caf\xC3\xA9\tx");
}

TEST(CloudText, NumbersAreWrittenTheSameUnderAnyLocale) {
  // 2.5 and -1.25 are exact in binary, so they are true ties: both round away from zero, to 3 and
  // -1.3, where rounding to even would give 2 and -1.2.
  const struct {
    float value;
    int decimals;
    const char* want;
  } kCases[] = {{1234.56f, 1, "1234.6"}, {0.05f, 1, "0.1"}, {2.5f, 0, "3"}, {-1.25f, 1, "-1.3"}, {7, 2, "7.00"}};
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale);
    std::setlocale(LC_ALL, locale);  // may be missing; the texts must not change either way
    EXPECT_EQ(IntToXML(-42), "-42");
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.want);
      EXPECT_EQ(FloatToXML(c.value, c.decimals), c.want);
    }
  }
  std::setlocale(LC_ALL, "C");
}

TEST(CloudText, URLTextsEscapeOrDropTheMarksOfAnAddress) {
  EXPECT_EQ(EscapeURLText("a;b%c'd e/f", true), "'a%3Bb%25cd%20e%2Ff'");
  EXPECT_EQ(EscapeURLText("a;b%c'd e/f", false), "a%3Bb%25cd%20e%2Ff");
  EXPECT_EQ(EscapeURLText("x=1&y=2?z", false), "x%3D1%26y%3D2%3Fz");
  EXPECT_EQ(EscapeURLText("Abc.123,x", false), "Abc.123,x");
  EXPECT_EQ(StripURLChars("sheep & beef, 2024/25?"), "sheepbeef202425");
  // Letters outside ASCII are dropped, not transliterated: the last word keeps only "t" and "ne".
  EXPECT_EQ(LettersAndDigitsOnly("Hill Farm (No. 2) \xE2\x80\x93 \xC5\x8Ct\xC4\x81ne"), "HillFarmNo2tne");
  EXPECT_EQ(LettersAndDigitsOnly(" ,.-"), "");
}

}  // namespace
