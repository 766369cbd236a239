/*
 * Checks the conversion between Windows-1252 and UTF-8 in both directions, over whole strings and
 * over single code points. Valid text has to survive the round trip unchanged, while anything the
 * code page cannot hold becomes a question mark on the way back.
 */
#include "common/code_page.h"

#include <cstdint>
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
                {"undefined byte", "a\x81", "a\xc2\x81"},
                // Plain runs longer than a word, ending at, just before and just after a word's end.
                {"accent after eight plain bytes", "Kowhai D\xe9owns", "Kowhai D\xc3\xa9owns"},
                {"accent after seven plain bytes", "Kowhai \xe9 Downs 7", "Kowhai \xc3\xa9 Downs 7"},
                {"accents between long runs", "Te Awamutu\x80Hill Country\x99" "End of the farm",
                 "Te Awamutu\xe2\x82\xacHill Country\xe2\x84\xa2" "End of the farm"},
                {"two together after a long run", "Paddock number nine\xe9\xe8", "Paddock number nine\xc3\xa9\xc3\xa8"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

// These replacements go one way only. A whole three-byte character gives one question mark, not
// three, and an invalid or cut-off byte gives one as well without swallowing the plain text after
// it.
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

TEST(CodePage, FindsEveryCharacterOfTheCodePageAndNoOther) {
  // The code page's characters beyond Latin-1 lie between U+0152 and U+2122 (and the five undefined bytes' own).
  const struct {
    uint32_t codePoint;
    int byte;
  } kCases[] = {{0x0152, 0x8C}, {0x0151, -1}, {0x2122, 0x99}, {0x2123, -1}, {0x20AC, 0x80}, {0x20AB, -1},
                {0x0081, 0x81}, {0x0080, -1}, {0x009D, 0x9D}, {0x009F, -1}, {0xFFFD, -1}, {0x10FFFF, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.codePoint);
    EXPECT_EQ(CodePointToCp1252(c.codePoint), c.byte);
  }
  for (int b = 0; b < 256; ++b) EXPECT_EQ(CodePointToCp1252(Cp1252ToCodePoint(static_cast<uint8_t>(b))), b) << b;
}
