/*
 * Checks the XML and JSON text that the value leaves of a test tree produce, and what their JSON
 * readers make of good, odd and malformed text. A value goes in through SetValue and comes out
 * through XMLContent or JSONContent, while reading runs over a memory stream that holds one value
 * and the delimiter after it. Round trips write from one tree and read into another, so the result
 * can come only from the text. Refused text must raise TConvertError, and two tests also pin the
 * message.
 */
#include <clocale>
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "support/test_tree.h"

namespace {

// Reads one JSON value (as it stands after the member name) into a leaf; the delimiter must come back.
void ReadValue(TUndoObject& ALeaf, const std::string& AValue) {
  // The leading space stands for the gap after a member name and the comma for the start of the
  // next member. Getting the comma back shows that the reader stopped at the delimiter, neither
  // inside the value nor beyond it.
  TMemoryStream s(" " + AValue + ",");
  EXPECT_EQ(ALeaf.ReadJSON(s), ',');
}

class ValueText : public ::testing::Test {
protected:
  // GoogleTest builds a new fixture for each test, so this tree starts out with default values,
  // but within one test its leaves carry their values from one read to the next.
  TValueTree Tree{nullptr};
};

TEST_F(ValueText, WrittenForms) {
  // A whole day number, 45063 when counted from 30 December 1899. The casts to int below therefore
  // lose nothing, and adding 0.75 or an EncodeTime fraction changes only the time of day.
  const double may17 = EncodeDate(2023, 5, 17);
  const struct {
    const char* name;
    // Cases named with a 0 set nothing, because they check the text of a leaf's default value.
    std::function<void(TValueTree&)> set;
    TUndoObject* TValueTree::*leaf;
    // Colours keep red in the lowest byte, so 0x7F123456 gives 56, 34, 12 and its top byte is
    // dropped. A single is written with enough digits to show its stored value: 1.1f becomes
    // 1.10000002. In strings, the control character 1 vanishes from XML, while tab and line breaks
    // become numeric references.
    const char* xml;
    const char* json;
  } kCases[] = {
      {"integer", [](TValueTree& t) { t.Integer->SetValue(-42); }, nullptr, "-42", "-42"},
      {"colour", [](TValueTree& t) { t.Color->SetValue(255); }, nullptr, "#FF0000", "\"#FF0000\""},
      {"colour bytes", [](TValueTree& t) { t.Color->SetValue(0x7F123456); }, nullptr, "#563412", "\"#563412\""},
      {"day of year 60", [](TValueTree& t) { t.DayOfYear->SetValue(60); }, nullptr, "03-01", "\"03-01\""},
      {"day of year 365", [](TValueTree& t) { t.DayOfYear->SetValue(365); }, nullptr, "12-31", "\"12-31\""},
      {"int date 0", [](TValueTree&) {}, nullptr, "", "null"},
      {"int date", [may17](TValueTree& t) { t.IntDate->SetValue(static_cast<int>(may17)); }, nullptr, "2023-05-17",
       "\"2023-05-17\""},
      {"word", [](TValueTree& t) { t.Word->SetValue(65535); }, nullptr, "65535", "65535"},
      {"word date 0", [](TValueTree&) {}, nullptr, "", "null"},
      {"word date", [may17](TValueTree& t) { t.WordDate->SetValue(static_cast<int>(may17)); }, nullptr,
       "2023-05-17", "\"2023-05-17\""},
      {"single 1.1", [](TValueTree& t) { t.Single->SetValue(1.1f); }, nullptr, "1.10000002", "1.10000002"},
      {"single large", [](TValueTree& t) { t.Single->SetValue(1e11f); }, nullptr, "99999997952", "99999997952"},
      {"single NaN", [](TValueTree& t) { t.Single->SetValue(std::nanf("")); }, nullptr, "NaN", "null"},
      {"single inf", [](TValueTree& t) { t.Single->SetValue(-INFINITY); }, nullptr, "-INF", "null"},
      {"double 1e-6", [](TValueTree& t) { t.Double->SetValue(1e-6); }, nullptr, "1E-6", "1E-6"},
      {"double 1.5e20", [](TValueTree& t) { t.Double->SetValue(1.5e20); }, nullptr, "1.5E20", "1.5E20"},
      {"double NaN", [](TValueTree& t) { t.Double->SetValue(std::nan("")); }, nullptr, "NaN", "null"},
      {"double inf", [](TValueTree& t) { t.Double->SetValue(INFINITY); }, nullptr, "INF", "null"},
      {"date", [may17](TValueTree& t) { t.Date->SetValue(may17 + 0.75); }, nullptr, "2023-05-17", "\"2023-05-17\""},
      {"date 0", [](TValueTree&) {}, nullptr, "", "null"},
      {"date-time", [may17](TValueTree& t) { t.DateTime->SetValue(may17 + EncodeTime(8, 30, 15)); }, nullptr,
       "2023-05-17 08:30:15", "\"2023-05-17 08:30:15\""},
      {"string", [](TValueTree& t) { t.Text->SetValue("a<b>&\"c\\ \xC3\xA9\t\n\r\x01"); }, nullptr,
       "a&lt;b&gt;&amp;\"c\\ &#233;&#9;&#10;&#13;", "\"a<b>&\\\"c\\\\ \\u00e9\\u0009\\u000a\\n\\u0001\""},
      {"string euro", [](TValueTree& t) { t.Text->SetValue("\xE2\x82\xAC"); }, nullptr, "&#8364;", "\"\\u20ac\""},
      {"boolean", [](TValueTree& t) { t.Boolean->SetValue(true); }, nullptr, "true", "true"},
      {"byte", [](TValueTree& t) { t.Byte->SetValue(200); }, nullptr, "200", "200"},
      {"guid 0", [](TValueTree&) {}, nullptr, "00000000-0000-0000-0000-000000000000",
       "\"00000000-0000-0000-0000-000000000000\""},
  };
  // Which leaf each case reads, by the order of the cases above.
  const std::function<TUndoObject*(TValueTree&)> kLeaf[] = {
      [](TValueTree& t) { return t.Integer; },  [](TValueTree& t) { return t.Color; },
      [](TValueTree& t) { return t.Color; },    [](TValueTree& t) { return t.DayOfYear; },
      [](TValueTree& t) { return t.DayOfYear; }, [](TValueTree& t) { return t.IntDate; },
      [](TValueTree& t) { return t.IntDate; },  [](TValueTree& t) { return t.Word; },
      [](TValueTree& t) { return t.WordDate; }, [](TValueTree& t) { return t.WordDate; },
      [](TValueTree& t) { return t.Single; },   [](TValueTree& t) { return t.Single; },
      [](TValueTree& t) { return t.Single; },   [](TValueTree& t) { return t.Single; },
      [](TValueTree& t) { return t.Double; },   [](TValueTree& t) { return t.Double; },
      [](TValueTree& t) { return t.Double; },   [](TValueTree& t) { return t.Double; },
      [](TValueTree& t) { return t.Date; },     [](TValueTree& t) { return t.Date; },
      [](TValueTree& t) { return t.DateTime; }, [](TValueTree& t) { return t.Text; },
      [](TValueTree& t) { return t.Text; },     [](TValueTree& t) { return t.Boolean; },
      [](TValueTree& t) { return t.Byte; },     [](TValueTree& t) { return t.GUID; },
  };
  // This compares only the lengths. A case inserted in one table needs its leaf at the same
  // position in the other, or later cases would read the wrong leaf.
  static_assert(std::size(kCases) == std::size(kLeaf));
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(c.name);
    // A tree per case keeps values set by earlier cases away from those that expect a default.
    TValueTree tree(nullptr);
    c.set(tree);
    const TUndoObject* leaf = kLeaf[i](tree);
    EXPECT_EQ(leaf->XMLContent(), c.xml);
    EXPECT_EQ(leaf->JSONContent(), c.json);
  }
}

TEST_F(ValueText, IntegerAndByteReading) {
  // Number text may carry a note in brackets after it. Null, empty or non-numeric text gives -1
  // for the integer but 0 for the byte. Out of range, the byte treats the two ends differently: -5
  // becomes 0, while 300 keeps its low eight bits, 300 - 256 = 44.
  const struct {
    const char* text;
    int integer;
    int byte;
  } kCases[] = {{"\"3 (Ewes)\"", 3, 3}, {"null", -1, 0}, {"17", 17, 17}, {"-5", -5, 0},
                {"300", 300, 44},     {"x", -1, 0},    {"\"\"", -1, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    ReadValue(*Tree.Integer, c.text);
    EXPECT_EQ(Tree.Integer->GetValue(), c.integer);
    // Starting from 99 shows that an expected 0 was written by the read and is not left over.
    Tree.Byte->SetValue(99);
    ReadValue(*Tree.Byte, c.text);
    EXPECT_EQ(Tree.Byte->GetValue(), c.byte);
  }
  // Unlike a plain x, text that opens with a digit or a minus sign but forms no whole number is an
  // error. The last entry has the right form but exceeds 32 bits.
  for (const char* bad : {"12-3", "-", "\"- (x)\"", "99999999999"}) {
    SCOPED_TRACE(bad);
    TMemoryStream s(std::string(bad) + ",");
    EXPECT_THROW(Tree.Integer->ReadJSON(s), TConvertError);
  }
  TMemoryStream s(std::string("12-3,"));
  try {
    Tree.Integer->ReadJSON(s);
    FAIL();
  } catch (const TConvertError& e) {
    EXPECT_STREQ(e.what(), "\"12-3\" is not a valid whole number.");
  }
}

TEST_F(ValueText, ColourDayOfYearAndDateReading) {
  ReadValue(*Tree.Color, "\"#ff0000\"");
  EXPECT_EQ(Tree.Color->GetValue(), 255);
  ReadValue(*Tree.Color, "\"#0080FF\"");
  // The text runs red, green, blue and the stored number runs the other way: 00, 80, FF becomes
  // 0xFF8000.
  EXPECT_EQ(Tree.Color->GetValue(), 0xFF8000);
  // Text without the leading # is not an error and resets the colour to 0, whereas a # followed by
  // bad hex digits throws.
  ReadValue(*Tree.Color, "\"red\"");
  EXPECT_EQ(Tree.Color->GetValue(), 0);
  TMemoryStream badColour(std::string("\"#GG0000\","));
  EXPECT_THROW(Tree.Color->ReadJSON(badColour), TConvertError);

  ReadValue(*Tree.DayOfYear, "\"03-01\"");
  // Days are counted in a year of 365 days: 31 + 28 + 1 = 60. That is why 02-29 is refused below,
  // while text that is no month and day at all falls back to day 1.
  EXPECT_EQ(Tree.DayOfYear->GetValue(), 60);
  ReadValue(*Tree.DayOfYear, "\"Mar\"");
  EXPECT_EQ(Tree.DayOfYear->GetValue(), 1);
  TMemoryStream leapDay(std::string("\"02-29\","));
  try {
    Tree.DayOfYear->ReadJSON(leapDay);
    FAIL();
  } catch (const TConvertError& e) {
    EXPECT_STREQ(e.what(), "\"02-29\" is not a valid day of the year.");
  }

  const double may17 = EncodeDate(2023, 5, 17);
  // The leaves have different types, so the list names their common base and the loop works
  // through virtual calls.
  for (TUndoObject* leaf : std::initializer_list<TUndoObject*>{Tree.IntDate, Tree.WordDate, Tree.Date, Tree.DateTime}) {
    SCOPED_TRACE(leaf->GetClass().Name);
    ReadValue(*leaf, "\"2023-05-17\"");
    // Only the first ten characters are compared, because the date-time leaf can write a time
    // after the date.
    EXPECT_EQ(leaf->XMLContent().substr(0, 10), "2023-05-17");
    ReadValue(*leaf, "null");  // leaves the value
    EXPECT_EQ(leaf->XMLContent().substr(0, 10), "2023-05-17");
    // In turn: month 13, 29 February in a year that is not a leap year, day first with slashes,
    // and empty text. Unlike null, an empty string is an error here.
    for (const char* bad : {"\"2023-13-01\"", "\"2023-02-29\"", "\"17/05/2023\"", "\"\""}) {
      SCOPED_TRACE(bad);
      TMemoryStream s(std::string(bad) + ",");
      EXPECT_THROW(leaf->ReadJSON(s), TConvertError);
    }
  }
  // These checks come after the refused texts, so they also show that a failed read leaves the
  // earlier value in place.
  EXPECT_EQ(Tree.IntDate->GetValue(), static_cast<int>(may17));
  EXPECT_EQ(Tree.Date->GetValue(), may17);
  EXPECT_EQ(Tree.DateTime->GetValue(), may17);  // a date alone is midnight
}

TEST_F(ValueText, DateTimeKeepsItsTime) {
  const double when = EncodeDate(2023, 5, 17) + EncodeTime(8, 30, 15);
  Tree.DateTime->SetValue(when);
  TValueTree copy(nullptr);
  ReadValue(*copy.DateTime, Tree.DateTime->JSONContent());
  // The text holds whole seconds and the value is a fraction of a day, so exact equality is not
  // asked for. The tolerance of 1e-9 day is under a tenth of a millisecond.
  EXPECT_NEAR(copy.DateTime->GetValue(), when, 1e-9);
  EXPECT_EQ(copy.DateTime->XMLContent(), "2023-05-17 08:30:15");
  // Hour 25, missing seconds, minute 61, and letters where the digits of the time belong.
  for (const char* bad : {"\"2023-05-17 25:00:00\"", "\"2023-05-17 08:30\"", "\"2023-05-17 08:61:00\"",
                          "\"2023-05-17Tab:cd:ef\""}) {
    SCOPED_TRACE(bad);
    TMemoryStream s(std::string(bad) + ",");
    EXPECT_THROW(copy.DateTime->ReadJSON(s), TConvertError);
  }
  // Before 30 December 1899 the time of day is the fraction's magnitude.
  const double old = EncodeDate(1899, 12, 29) - EncodeTime(6, 0, 0);
  Tree.DateTime->SetValue(old);
  // The stored number is -1 - 0.25 = -1.25. Its whole part gives 29 December and 0.25 gives 06:00;
  // rounding down to -2 instead would name the wrong day.
  EXPECT_EQ(Tree.DateTime->XMLContent(), "1899-12-29 06:00:00");
  ReadValue(*copy.DateTime, Tree.DateTime->JSONContent());
  EXPECT_NEAR(copy.DateTime->GetValue(), old, 1e-9);
}

TEST_F(ValueText, WordSingleDoubleBooleanReading) {
  ReadValue(*Tree.Word, "70000");
  // The word keeps the low 16 bits: 70000 - 65536 = 4464. A null then leaves that number alone,
  // unlike the integer leaf, which turns null into -1.
  EXPECT_EQ(Tree.Word->GetValue(), 4464);
  ReadValue(*Tree.Word, "null");
  EXPECT_EQ(Tree.Word->GetValue(), 4464);
  ReadValue(*Tree.Single, "2.5");
  EXPECT_EQ(Tree.Single->GetValue(), 2.5f);
  ReadValue(*Tree.Single, "null");
  EXPECT_EQ(Tree.Single->GetValue(), 2.5f);
  ReadValue(*Tree.Double, "-1.5E20");
  EXPECT_EQ(Tree.Double->GetValue(), -1.5e20);
  for (TUndoObject* leaf : std::initializer_list<TUndoObject*>{Tree.Word, Tree.Single, Tree.Double}) {
    for (const char* bad : {"\"\"", "1;5x", "abc", "1.2.3"}) {
      SCOPED_TRACE(bad);
      // A closing brace ends the value here, as it does for the last member of an object.
      TMemoryStream s(std::string(bad) + "}");
      EXPECT_THROW(leaf->ReadJSON(s), TConvertError);
    }
  }
  // Only lower-case true counts, with or without quotes; other text, even 1 or TRUE, reads as
  // false without an error.
  const struct {
    const char* text;
    bool want;
  } kBooleans[] = {{"true", true}, {"false", false}, {"TRUE", false}, {"1", false}, {"\"true\"", true}};
  for (const auto& c : kBooleans) {
    SCOPED_TRACE(c.text);
    // Starting from the opposite value makes a read that changes nothing fail the check.
    Tree.Boolean->SetValue(!c.want);
    ReadValue(*Tree.Boolean, c.text);
    EXPECT_EQ(Tree.Boolean->GetValue(), c.want);
  }
  Tree.Boolean->SetValue(true);
  ReadValue(*Tree.Boolean, "null");
  EXPECT_TRUE(Tree.Boolean->GetValue());
}

TEST_F(ValueText, StringEscapesReadBack) {
  // The backslash cases need the reader to take a doubled backslash as one unit: otherwise the n
  // after it would turn into a line break, or the closing quote would count as escaped. The quoted
  // null must stay text.
  const std::string texts[] = {"plain",
                               "quote \" and backslash \\",
                               "cr\rlf\ntab\t",
                               "caf\xC3\xA9 \xE2\x82\xAC \xC3\xBF",
                               "\\n is not a line break",
                               "ends with backslash\\",
                               "a, b: [c] {d}",
                               "null"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Tree.Text->SetValue(text);
    TValueTree copy(nullptr);
    ReadValue(*copy.Text, Tree.Text->JSONContent());
    EXPECT_EQ(copy.Text->GetValue(), text);
  }
  // Escapes a hand-written file may hold; \n keeps its stored meaning of a carriage return.
  const struct {
    const char* json;
    const char* want;
  } kEscapes[] = {{"\"\\u00E9\\/\\b\\f\\r\\t\\n\"", "\xC3\xA9/\b\f\r\t\r"},
                  {"\"\\u4e2d\"", "?"},
                  {"\"\\ud83d\\ude00!\"", "?!"},
                  {"\"\\ud83d\"", "?"},
                  {"\"\\x \\u12\"", "\\x \\u12"},
                  {"\"  padded  \"", "padded"},
                  {"null", "padded"}};
  for (const auto& c : kEscapes) {
    SCOPED_TRACE(c.json);
    ReadValue(*Tree.Text, c.json);
    EXPECT_EQ(Tree.Text->GetValue(), c.want);
  }
}

TEST_F(ValueText, NumbersDoNotDependOnTheLocale) {
  // The name is copied into a string because a later setlocale call may overwrite the buffer it
  // returns.
  const std::string old = std::setlocale(LC_ALL, nullptr);
  bool switched = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
    if (std::setlocale(LC_ALL, name)) {
      switched = true;
      break;
    }
  Tree.Single->SetValue(1.1f);
  Tree.Double->SetValue(1234.5);
  EXPECT_EQ(Tree.Single->XMLContent(), "1.10000002");
  EXPECT_EQ(Tree.Double->JSONContent(), "1234.5");
  ReadValue(*Tree.Double, "0.25");
  EXPECT_EQ(Tree.Double->GetValue(), 0.25);
  // The locale belongs to the whole process, so it is put back before the skip below can leave the
  // test.
  std::setlocale(LC_ALL, old.c_str());
  if (!switched) GTEST_SKIP() << "no decimal-comma locale is installed; checked under the C locale only";
}

}  // namespace

namespace {

TEST(ValueTextRange, DatesNoTextCanHoldWriteNoDate) {
  TValueTree tree(nullptr);
  // None of these four values falls on a day that a four-digit year or a day of the year can
  // express, so they are written like an unset date.
  tree.Date->SetValue(1e300);
  tree.DateTime->SetValue(std::nan(""));
  tree.IntDate->SetValue(std::numeric_limits<int32_t>::max());
  tree.DayOfYear->SetValue(std::numeric_limits<int32_t>::min());
  for (const TUndoObject* leaf : std::initializer_list<const TUndoObject*>{tree.Date, tree.DateTime, tree.IntDate,
                                                                          tree.DayOfYear}) {
    SCOPED_TRACE(leaf->GetClass().Name);
    EXPECT_EQ(leaf->XMLContent(), "");
    EXPECT_EQ(leaf->JSONContent(), "null");
  }
  tree.Date->SetValue(EncodeDate(9999, 12, 31) + 0.5);
  EXPECT_EQ(tree.Date->XMLContent(), "9999-12-31");
  // This day number is negative, so subtracting 0.5 adds to the size of the fraction and means
  // noon of the same day, not the day before.
  tree.Date->SetValue(EncodeDate(1, 1, 1) - 0.5);
  EXPECT_EQ(tree.Date->XMLContent(), "0001-01-01");
}

}  // namespace
