#include "common/code_page.h"

#include <string>

#include <gtest/gtest.h>

TEST(CodePage, RoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(CodePage, CopiesPlainTextAndConvertsTheRest) {
  const struct {
    const char* name;
    std::string cp1252;
    std::string utf8;
  } kCases[] = {{"empty", "", ""},
                {"plain", "Kowhai Downs 7", "Kowhai Downs 7"},
                {"control characters", std::string("a\0b\t\x7f", 5), std::string("a\0b\t\x7f", 5)},
                {"accent at the end", "Caf\xe9", "Caf\xc3\xa9"},
                {"euro sign first", "\x80" "5", "\xe2\x82\xac" "5"},
                {"undefined byte", "a\x81", "a\xc2\x81"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(CodePage, MapsAndReplaces) {
  const struct {
    const char* utf8;
    const char* cp1252;
  } kCases[] = {{"caf\xc3\xa9", "caf\xe9"},          // é
                {"\xe2\x82\xac" "5", "\x80" "5"},   // euro sign
                {"\xe4\xb8\xad", "?"},              // a character the code page lacks
                {"a\xff" "b", "a?b"},               // invalid UTF-8
                {"\xc3", "?"}};                     // truncated sequence
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}
