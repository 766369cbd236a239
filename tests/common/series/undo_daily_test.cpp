/*
 * Tests the stored forms of the daily and annual step series, and the mapping from month codes to
 * day ranges that CodeToDays makes. Series are filled from text or through their list, written as
 * JSON, XML, legacy stream, tagged stream or zip file, and then read into a second series that
 * often holds an old step to show whether reading replaces it. The Empty flag runs through several
 * tests: a tagged read clears it, while a JSON or legacy read leaves it set. The last test
 * compares two ways of copying a single step.
 */
#include "common/series/undo_daily.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/series/daily_boolean.h"
#include "common/series/daily_byte.h"
#include "common/series/daily_single.h"
#include "common/series/series_test_util.h"
#include "support/fake_folders.h"
#include "support/test_tree.h"

namespace {

std::string JSONOf(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteJSON(s, "", "", "", "");
  return s.AsString();
}

std::string XMLOf(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteXML(s, "Root", "", "");
  return s.AsString();
}

// A root holding one float series named "Growth".
struct TGrowthRoot {
  // Root must stay declared above Growth: members are initialised in declaration order, and Growth
  // is made by calling Root.
  TTestObject Root{nullptr};
  TDailySingle* Growth = Root.Add<TDailySingle>("Growth");
};

}  // namespace

// Part 0 is the whole month, 1 is days 1 to 10, 2 is days 11 to 20 and 3 the rest, so its end
// depends on month length and leap year. A bare month gives days of a 365-day year: month 2, part
// 3 starts at 31 + 21 = 52 and ends at 31 + 28 = 59.
TEST(UndoDaily, CodeToDays) {
  const struct {
    int32_t code;
    int part;
    int32_t first, last;
  } kCases[] = {
      {202402, 0, Day(2024, 2, 1), Day(2024, 2, 29)},  {202402, 1, Day(2024, 2, 1), Day(2024, 2, 10)},
      {202402, 2, Day(2024, 2, 11), Day(2024, 2, 20)}, {202402, 3, Day(2024, 2, 21), Day(2024, 2, 29)},
      {202102, 3, Day(2021, 2, 21), Day(2021, 2, 28)}, {202312, 3, Day(2023, 12, 21), Day(2023, 12, 31)},
      {1, 0, 1, 31},                                   {2, 3, 52, 59},
      {12, 0, 335, 365},                               {3, 2, 70, 79},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code * 10 + c.part);
    int32_t first = 0, last = 0;
    CodeToDays(c.code, c.part, first, last);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
  }
  int32_t first = 0, last = 0;
  // The two bad inputs raise different errors: a month that does not exist is a conversion error,
  // a part outside 0 to 3 an invalid argument.
  EXPECT_THROW(CodeToDays(202313, 0, first, last), TConvertError);
  EXPECT_THROW(CodeToDays(202301, 4, first, last), std::invalid_argument);
}

TEST(UndoDaily, JSONIsTheListInTheSeriesOwnPlace) {
  TGrowthRoot t;
  EXPECT_EQ(JSONOf(t.Root), "{\r\n  \"growth\": []\r\n}\r\n");
  // The second step has the date 18991230, which is written as null and must come back from null
  // as the same step.
  t.Growth->SetAsString("20230701,2.5,18991230,0");
  const std::string want =
      "{\r\n"
      "  \"growth\":\r\n"
      "  [\r\n"
      "    {\r\n"
      "      \"date\": \"2023-07-01\",\r\n"
      "      \"value\": 2.5\r\n"
      "    },\r\n"
      "    {\r\n"
      "      \"date\": null,\r\n"
      "      \"value\": 0\r\n"
      "    }\r\n"
      "  ]\r\n"
      "}\r\n";
  EXPECT_EQ(JSONOf(t.Root), want);

  TGrowthRoot back;
  // This step must be gone after the read: reading JSON replaces the list of a daily series
  // instead of adding to it.
  back.Growth->SetAsString("20200101,9");
  TMemoryStream s(want);
  back.Root.ReadJSON(s);
  EXPECT_EQ(StepsOf(*back.Growth), StepsOf(*t.Growth));
  EXPECT_TRUE(back.Growth->GetEmpty());  // only the tagged stream counts as holding the series
}

TEST(UndoDaily, XMLIsTheGenericFormWithAListElement) {
  TGrowthRoot t;
  // Without steps the list element is left out altogether, while JSON still writes an empty array.
  EXPECT_EQ(XMLOf(t.Root), "<Root>\r\n  <growth>\r\n  </growth>\r\n</Root>\r\n");
  t.Growth->SetAsString("20230701,2.5");
  EXPECT_EQ(XMLOf(t.Root),
            "<Root>\r\n"
            "  <growth>\r\n"
            "    <list>\r\n"
            "      <DailySingleItem>\r\n"
            "        <date>2023-07-01</date>\r\n"
            "        <value>2.5</value>\r\n"
            "      </DailySingleItem>\r\n"
            "    </list>\r\n"
            "  </growth>\r\n"
            "</Root>\r\n");
}

// A byte step takes 5 bytes, 4 for the date and 1 for the value, with no tags or padding between.
// A float step takes 8, which with the count of 4 makes the 12 bytes checked at the end.
TEST(UndoDaily, LegacyStreamIsCountThenDateAndValue) {
  TDailyByte s(nullptr);
  s.SetAsString("20230701,7,20230801,0");
  TMemoryStream out;
  s.WriteStream(out);
  TMemoryStream want;
  want.WriteInt32(2);
  want.WriteInt32(Day(2023, 7, 1));
  want.WriteByte(7);
  want.WriteInt32(Day(2023, 8, 1));
  want.WriteByte(0);
  EXPECT_EQ(out.Bytes(), want.Bytes());

  TDailyByte back(nullptr);
  back.SetAsString("20200101,9");
  out.SetPosition(0);
  back.ReadStream(out);
  EXPECT_EQ(back.GetAsString(), s.GetAsString());
  // The steps were read, yet Empty stays true, since the legacy form does not clear it.
  EXPECT_TRUE(back.GetEmpty());

  TDailySingle f(nullptr);
  f.SetAsString("20230701,2.5");
  TMemoryStream floats;
  f.WriteStream(floats);
  EXPECT_EQ(floats.Size(), 12u);
}

TEST(UndoDaily, TaggedReadingClearsEmpty) {
  TDailyBoolean s(nullptr);
  s.SetAsString("20230701,true,20230801,false");
  TDailyBoolean back(nullptr);
  EXPECT_TRUE(back.GetEmpty());
  TMemoryStream stream;
  s.WriteStream2(stream);
  // GetSize has to match the bytes actually written, not merely bound them.
  EXPECT_EQ(static_cast<int>(stream.Size()), s.GetSize());
  stream.SetPosition(0);
  back.ReadStream2(stream);
  EXPECT_FALSE(back.GetEmpty());
  EXPECT_EQ(back.GetAsString(), s.GetAsString());

  // An empty series read from a tagged stream is not Empty either: the stream held it.
  TDailyBoolean none(nullptr);
  TDailyBoolean fromNone(nullptr);
  TMemoryStream empty;
  none.WriteStream2(empty);
  empty.SetPosition(0);
  fromNone.ReadStream2(empty);
  EXPECT_FALSE(fromNone.GetEmpty());
}

TEST(UndoDaily, ZippedFarmFileRoundTrip) {
  TFakeFolders folders;
  const std::string path = folders.Temp() + "/growth.tvx";
  TGrowthRoot t;
  // The steps include a negative value and a zero; a zero step is real data, ending the value
  // before it, and must not be dropped.
  t.Growth->SetAsString("20230701,2.5,20230815,-1.25,20240229,0");
  t.Root.SaveToZipFile2(path);

  TGrowthRoot back;
  back.Growth->SetAsString("20200101,9");
  back.Root.LoadFromFile(path);
  EXPECT_EQ(StepsOf(*back.Growth), StepsOf(*t.Growth));
  EXPECT_EQ(back.Growth->GetAsString(), t.Growth->GetAsString());
  // Empty is false after loading, as it is after a tagged stream read.
  EXPECT_FALSE(back.Growth->GetEmpty());
}

TEST(UndoDaily, AnnualStoredForms) {
  TTestObject root(nullptr);
  auto* s = root.Add<TAnnualSingle>("Energy");
  auto* item = static_cast<TAnnualSingleItem*>(s->GetList().AddItem());
  // Annual steps carry a day of the year instead of a date. Day 182 is 1 July in a 365-day year,
  // 181 days having passed by the end of June, and the text forms write it as 07-01.
  item->SetDay(182);
  item->SetValue(11.5f);
  const std::string want =
      "{\r\n"
      "  \"energy\":\r\n"
      "  [\r\n"
      "    {\r\n"
      "      \"from\": \"07-01\",\r\n"
      "      \"value\": 11.5\r\n"
      "    }\r\n"
      "  ]\r\n"
      "}\r\n";
  EXPECT_EQ(JSONOf(root), want);
  TTestObject back(nullptr);
  auto* read = back.Add<TAnnualSingle>("Energy");
  TMemoryStream json(want);
  back.ReadJSON(json);
  EXPECT_EQ(StepsOf(*read), StepsOf(*s));

  TMemoryStream legacy;
  s->WriteStream(legacy);
  TMemoryStream wantLegacy;
  wantLegacy.WriteInt32(1);
  wantLegacy.WriteInt32(182);
  wantLegacy.WriteSingle(11.5f);
  EXPECT_EQ(legacy.Bytes(), wantLegacy.Bytes());

  TAnnualSingle tagged(nullptr);
  EXPECT_TRUE(tagged.GetEmpty());
  tagged.Assign(*s);
  // Assign clears Empty, just as reading a tagged stream does.
  EXPECT_FALSE(tagged.GetEmpty());
  EXPECT_EQ(StepsOf(tagged), StepsOf(*s));
  EXPECT_EQ(XMLOf(root),
            "<Root>\r\n"
            "  <energy>\r\n"
            "    <list>\r\n"
            "      <AnnualSingleItem>\r\n"
            "        <from>07-01</from>\r\n"
            "        <value>11.5</value>\r\n"
            "      </AnnualSingleItem>\r\n"
            "    </list>\r\n"
            "  </energy>\r\n"
            "</Root>\r\n");
}

namespace {

// Sets AValue on a step and copies it into two steps holding AOther, once through the step's stream (Assign) and once
// as a series splitting the step for a day copies it: both copies must end alike, to the bit.
template <class TItem, class TValue>
void ExpectSplitCopyAsStreamed(TValue AValue, TValue AOther) {
  TItem source(nullptr), streamed(nullptr), copied(nullptr);
  source.SetDate(45000);
  source.SetValue(AValue);
  // Both targets start with the other value, so a source value that is left out shows: after a NaN
  // both must still hold 7.
  streamed.SetValue(AOther);
  copied.SetValue(AOther);
  streamed.Assign(source);
  copied.CopyFrom(source);
  EXPECT_EQ(copied.GetDate(), streamed.GetDate());
  // Floats are compared by their bits, because == takes -0.0 and 0.0 as equal and never finds a
  // NaN equal to itself.
  if constexpr (std::is_same_v<TValue, float>)
    EXPECT_EQ(std::bit_cast<uint32_t>(copied.GetValue()), std::bit_cast<uint32_t>(streamed.GetValue()));
  else
    EXPECT_EQ(copied.GetValue(), streamed.GetValue());
}

}  // namespace

// The copy of a step a series makes when it splits the step for a day sets what Assign, through the step's stream,
// sets: the date and the value, a NaN left out and a negative zero kept, for each kind of step.
TEST(UndoDaily, SplittingAStepCopiesItAsItsStreamDoes) {
  for (const float value : {2.5f, -0.0f, std::nanf("")}) {
    SCOPED_TRACE(value);
    ExpectSplitCopyAsStreamed<TDailySingleItem>(value, 7.0f);
  }
  for (const uint8_t value : {uint8_t{0}, uint8_t{255}}) ExpectSplitCopyAsStreamed<TDailyByteItem>(value, uint8_t{7});
  // The other value is the opposite flag, so a copy that did nothing could not pass by chance.
  for (const bool value : {false, true}) ExpectSplitCopyAsStreamed<TDailyBooleanItem>(value, !value);
}
