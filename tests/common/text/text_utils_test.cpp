/*
 * Compares the text helpers with fixed expected results, most of them in one table whose results
 * are turned into strings so that unlike routines share a loop. Separate tests cover what a table
 * row cannot: the overflow error, a hash check over 256 keys, and a comparison of very long texts.
 * The small helpers above the tests build strings for the table and work out expected hashes
 * independently of the routine under test.
 */
#include "common/text/text_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/code_page.h"
#include "common/day_number.h"
#include "common/persist/read_error.h"

namespace {

// The bar marks the split, so an empty second line still shows: "Liveweight" gives "Liveweight|".
std::string Lines(const std::pair<std::string, std::string>& ALines) { return ALines.first + "|" + ALines.second; }

// MurmurHash2 of a one-byte key, worked through the published steps by hand.
uint32_t OneByteMurmur(uint8_t AByte, uint32_t ASeed) {
  const uint32_t m = 0x5BD1E995;
  // The seed is mixed with the key length, which is 1 here.
  uint32_t h = ASeed ^ 1u;
  // A single byte never fills a four-byte block, so it goes straight into the closing steps. The
  // unsigned products wrap modulo 2^32, which the hash relies on.
  h ^= AByte;
  h *= m;
  h ^= h >> 13;
  h *= m;
  h ^= h >> 15;
  return h;
}

std::string Hex(uint32_t AValue) {
  static const char* const kDigits = "0123456789ABCDEF";
  std::string s(8, '0');
  // Fills from the right, four bits at a time, so small values keep their leading zeros and the
  // result has eight digits.
  for (int i = 7; i >= 0; --i, AValue >>= 4) s[static_cast<size_t>(i)] = kDigits[AValue & 15];
  return s;
}

}  // namespace

TEST(TextUtils, RoutinesGiveTheDocumentedResults) {
  const uint32_t kViewSeed = 0x9747B28C;
  // 5 March shows the order of the SQL text: month first gives 03/05, day first would give 05/03.
  const double march5 = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0);
  // SplitInTwoLines breaks near the middle only. In a text of 17 characters the middle is the
  // ninth: a blank at the 14th is five away and splits, one at the 15th is six away and leaves the
  // text whole. A blank is dropped at the break, but a hyphen or slash stays on the first line.
  const struct {
    // StripMonthYearSuffix looks for a month name followed by 0, so "May2005" stays. From the
    // match it removes at most 99 characters: in "XJan0" plus 100 letters, "Jan0" and 95 letters
    // go and five remain. An extension is dropped too, but a dot in a folder name does not count
    // as one.
    const char* routine;
    // These calls run while the table is built, before the loop starts, so an exception from one
    // row ends the test without a trace naming the routine.
    std::string got;
    // NaturalCompare ranks digit runs by value and ignores case at first; only a tie is settled by
    // the plain characters, so "007" comes before "7" and "A" before "a". IncYearsInText adds one
    // to years inside the given range, in long or short form, and short years lose their leading
    // zero: "05/06" becomes "6/7". MakeFileSafeName tests for a dot name after removing
    // characters, since ". ./" turns into ".." only then.
    std::string want;
  } kCases[] = {
      {"ReplaceAll", ReplaceAll("Sale $/hd, $/kg", "$", "£"), "Sale £/hd, £/kg"},
      {"ReplaceAll not searched again", ReplaceAll("aaa", "a", "aa"), "aaaaaa"},
      {"ReplaceAll none", ReplaceAll("Ewes", "$", "£"), "Ewes"},
      {"StripFolder", StripFolder("a\\b\\c.tvx"), "c.tvx"},
      {"StripFolder", StripFolder("c.tvx"), "c.tvx"},
      {"StripFolder", StripFolder("a\\"), ""},
      {"StripFolder /", StripFolder("/home/farms/c.tvx"), "c.tvx"},
      {"StripFolder mixed", StripFolder("C:\\farms/sub\\Pāua.tvx"), "Pāua.tvx"},
      {"StripMonthYearSuffix", StripMonthYearSuffix("Hill Farm Jul05.tvx"), "Hill Farm "},
      {"StripMonthYearSuffix none", StripMonthYearSuffix("Hill Farm.tvx"), "Hill Farm"},
      {"StripMonthYearSuffix mid", StripMonthYearSuffix("Farm Jan09 copy.tvx"), "Farm "},
      {"StripMonthYearSuffix 2005", StripMonthYearSuffix("Farm May2005.tvx"), "Farm May2005"},
      {"StripMonthYearSuffix Sep", StripMonthYearSuffix("Ōtāne Sep08.tvx"), "Ōtāne "},
      {"StripMonthYearSuffix 99", StripMonthYearSuffix("XJan0" + std::string(100, 'a')), "Xaaaaa"},
      {"StripMonthYearSuffix folder dot", StripMonthYearSuffix("C:\\a.b\\Farm"), "C:\\a.b\\Farm"},
      {"SplitInTwoLines blank", Lines(SplitInTwoLines("Total Feed")), "Total|Feed"},
      {"SplitInTwoLines hyphen", Lines(SplitInTwoLines("Dry-matter")), "Dry-|matter"},
      {"SplitInTwoLines none", Lines(SplitInTwoLines("Liveweight")), "Liveweight|"},
      {"SplitInTwoLines empty", Lines(SplitInTwoLines("")), "|"},
      {"SplitInTwoLines slash after", Lines(SplitInTwoLines("Wet/dry")), "Wet/|dry"},
      {"SplitInTwoLines before first", Lines(SplitInTwoLines("ab cd-ef")), "ab|cd-ef"},
      {"SplitInTwoLines k=5", Lines(SplitInTwoLines("abcdefghijklm nop")), "abcdefghijklm|nop"},
      {"SplitInTwoLines k=6", Lines(SplitInTwoLines("abcdefghijklmn op")), "abcdefghijklmn op|"},
      {"SplitInTwoLines characters", Lines(SplitInTwoLines("ĀĀĀĀ ab")), "ĀĀĀĀ|ab"},
      {"DigitsToInt", std::to_string(DigitsToInt("P-12a")), "12"},
      {"DigitsToInt none", std::to_string(DigitsToInt("none")), "0"},
      {"DigitsToInt spread", std::to_string(DigitsToInt("1 234,0")), "12340"},
      {"DigitsToInt max", std::to_string(DigitsToInt("2147483647")), "2147483647"},
      {"DigitsToInt zeros", std::to_string(DigitsToInt("000000000000042")), "42"},
      {"NaturalCompare", std::to_string(NaturalCompare("Farm 9", "Farm 10")), "-1"},
      {"NaturalCompare reverse", std::to_string(NaturalCompare("Farm 10", "Farm 9")), "1"},
      {"NaturalCompare case", std::to_string(NaturalCompare("a", "A")), "1"},
      {"NaturalCompare paddock", std::to_string(NaturalCompare("Paddock 2", "paddock 10")), "-1"},
      {"NaturalCompare runs", std::to_string(NaturalCompare("B2 x10", "B10 x1")), "-1"},
      {"NaturalCompare equal", std::to_string(NaturalCompare("x", "x")), "0"},
      {"NaturalCompare zeros", std::to_string(NaturalCompare("Farm 007", "Farm 7")), "-1"},
      {"NaturalCompare blanks", std::to_string(NaturalCompare("ab", "a b")), "1"},
      {"NaturalCompare empty", std::to_string(NaturalCompare("", "a")), "-1"},
      {"NaturalCompare accents", std::to_string(NaturalCompare("Ōhau 2", "Ōhau 10")), "-1"},
      {"CapitaliseWords", CapitaliseWords("north block"), "North Block"},
      {"CapitaliseWords folder", CapitaliseWords("farms\\my farm"), "Farms\\My Farm"},
      {"CapitaliseWords last folder", CapitaliseWords("a\\b\\c d"), "A\\b\\C D"},
      {"CapitaliseWords a-z only", CapitaliseWords("élan vital"), "élan Vital"},
      {"CapitaliseWords empty", CapitaliseWords(""), ""},
      {"SQLDateTime", SQLDateTime(march5), "'03/05/2024 14:07'"},
      {"SQLDateTime midnight", SQLDateTime(EncodeDate(1999, 12, 31)), "'12/31/1999 00:00'"},
      {"SQLQuotedString", SQLQuotedString("O'Brien \"Bob\""), "'OBrien Bob'"},
      {"SQLQuotedString empty", SQLQuotedString(""), "''"},
      {"EscapeHTML markup", EscapeHTML("<a href=\"x\">Tom & Jerry's</a>"),
       "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry's&lt;/a&gt;"},
      {"EscapeHTML entity kept literal", EscapeHTML("&amp; \xc4\x81"), "&amp;amp; \xc4\x81"},
      {"MakeFileSafeName blanks", MakeFileSafeName("Farm: X/Y", true), "Farm XY"},
      {"MakeFileSafeName no blanks", MakeFileSafeName("Farm: X/Y", false), "FarmXY"},
      {"MakeFileSafeName all", MakeFileSafeName("a<b>c:d\"e/f\\g|h?i*j", true), "abcdefghij"},
      {"MakeFileSafeName control", MakeFileSafeName("tab\there\n\x7f", true), "tabhere"},
      {"MakeFileSafeName dot", MakeFileSafeName(".", true), "_"},
      {"MakeFileSafeName dotdot", MakeFileSafeName("..", true), "_"},
      {"MakeFileSafeName dotdot made", MakeFileSafeName(". ./", false), "_"},
      {"MakeFileSafeName accents", MakeFileSafeName("Pāddock? 1", true), "Pāddock 1"},
      {"IncYearsInText", IncYearsInText("Plan 2020", 2019, 2021), "Plan 2021"},
      {"IncYearsInText short", IncYearsInText("Plan 20/21", 2019, 2021), "Plan 21/22"},
      {"IncYearsInText zeros", IncYearsInText("Plan 05/06", 2005, 2006), "Plan 6/7"},
      {"IncYearsInText outside", IncYearsInText("Plan 2022 v3", 2019, 2021), "Plan 2022 v3"},
      {"IncYearsInText long run", IncYearsInText("12345678901 2020", 2019, 2021), "12345678901 2021"},
      {"IncYearsInText accents", IncYearsInText("Māori 2020-21", 2019, 2021), "Māori 2021-22"},
      {"MurmurHash2 published", std::to_string(MurmurHash2("abcde", 3339675911u)), "730143326"},
      {"MurmurHash2 view seed", Hex(MurmurHash2("a", kViewSeed)), Hex(OneByteMurmur('a', kViewSeed))},
      {"MurmurHash2 code page", Hex(MurmurHash2("é", kViewSeed)), Hex(OneByteMurmur(0xE9, kViewSeed))},
      {"MurmurHash2 euro", Hex(MurmurHash2("€", kViewSeed)), Hex(OneByteMurmur(0x80, kViewSeed))},
      {"MurmurHash2 empty", Hex(MurmurHash2("", 0)), "00000000"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.routine);
    EXPECT_EQ(c.got, c.want);
  }
}

TEST(TextUtils, DigitsBeyondThirtyTwoBitsRaise) {
  try {
    // One above 2147483647, the largest value accepted.
    DigitsToInt("Paddock 2147483648");
    FAIL() << "no error";
  } catch (const TConvertError& e) {
    EXPECT_STREQ(e.what(), "A number in the text is beyond the 32-bit range.");
  }
  // 26 digits would overflow even a 64-bit total, so the range has to be checked while digits are
  // being added, not only at the end.
  EXPECT_THROW(DigitsToInt("99999999999999999999999999"), TConvertError);
}

// The check of the hash's author: keys {}, {0}, {0,1}, ... {0..254} hashed with seed 256 - length, the 256 results
// written little-endian and hashed with seed 0. The keys go in as texts whose Windows-1252 bytes are the key.
TEST(TextUtils, MurmurHash2PassesTheAuthorsVerification) {
  std::string key, hashes;
  for (int i = 0; i < 256; ++i) {
    // MurmurHash2 hashes the Windows-1252 bytes of its UTF-8 text, so the key is converted first
    // and must come back unchanged, including the byte values that code page leaves undefined.
    const uint32_t h = MurmurHash2(Cp1252ToUtf8(key), static_cast<uint32_t>(256 - i));
    // Shifting out the low byte first fixes the little-endian order whatever the machine's own
    // byte order.
    for (int b = 0; b < 4; ++b) hashes += static_cast<char>((h >> (8 * b)) & 0xFF);
    // Extended after hashing, so the first key is empty and the key in round i has i bytes.
    key += static_cast<char>(i);
  }
  EXPECT_EQ(MurmurHash2(Cp1252ToUtf8(hashes), 0), 0x27864C1Eu);
}

// Padding every short run to the longest one in a copy would need billions of characters here.
TEST(TextUtils, NaturalCompareOfALongDigitRunBesideManyShortOnes) {
  // 200,000 digits beside 20,000 one-digit runs: padding them all would take about 4 billion
  // characters.
  std::string a = std::string(200000, '5') + "x";
  for (int i = 0; i < 20000; ++i) a += " 1";
  std::string b = a;
  // Only the last digit differs, so the comparison has to pass through the whole text to find it.
  b.back() = '2';
  EXPECT_EQ(NaturalCompare(a, b), -1);
  EXPECT_EQ(NaturalCompare(b, a), 1);
  // The final runs become 10 and 100, so the order must come from their values.
  EXPECT_EQ(NaturalCompare(a + "0", a + "00"), -1);
}
