/*
 * Tests the general settings of a farm by driving them through setters, streams, Undo and Clear,
 * then reading back the settings, the calendar and the farm. Legacy records are built field by
 * field for a chosen version, and a version guard set to the same number tells the reader which
 * layout to expect. The long-term mode runs through many of the tests: the farm's calendar mirrors
 * it, and a program-wide flag decides whether leaving it shows a warning. The last two tests
 * switch a farm with mobs, crops and matings and check what the switch converts.
 */
#include "model/core/general.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/calendar/calendar.h"
#include "model/core/corvith_info.h"
#include "model/core/target_cover_info.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/events/event_set.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mob_event.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "support/fake_clock.h"
#include "support/fake_message_prompt.h"
#include "support/test_farm.h"
#include "support/years_farm.h"

namespace {

const char* const kSwitchBack =
    "Switching from Short-Term to Long-Term and back may have caused changes\rto the initial cover, and to mating "
    "numbers.\r\r(You can use Undo to revert any such changes.)";

// A farm with a calendar that counts the change notices reaching it.
class TCountingFarm : public TTestFarm {
public:
  // The constructor body runs once FCalendar is built, so Cal points at a finished calendar owned
  // by this farm.
  TCountingFarm() { Cal = &FCalendar; }
  // Counts the notice and stops there; the base class's handling is not called.
  void Change() override { ++Notices; }
  TCalendar FCalendar{this};
  int Notices = 0;
};

// An int32 byte count followed by the bytes, with no terminator. An empty text is thus four zero
// bytes, which puts the next field of a record at offset 4.
void PutText(TMemoryStream& AStream, const std::string& AText) {
  AStream.WriteInt32(static_cast<int32_t>(AText.size()));
  AStream.WriteString(AText);
}

// A general record as a file of AVersion holds it: run start March 2021 and current calendar month ACurrentMonth
// where the version has them; old ranges i/10 + 1 at position i (above) and i/10 + 2 (below), target covers i + 100
// and i + 200; new ranges 300 + i and 400 + i; LongTerm set, AutoRun 0; all display switches off.
TMemoryStream RecordOf(int AVersion, int32_t ACurrentMonth = 5, int32_t AStartYear = 2021) {
  TMemoryStream s;
  PutText(s, "");
  // Month, then year, of the run's start. With only the empty name ahead of it the month sits at
  // offset 4, where LegacyReadErrors overwrites it, so a field added before this one would break
  // that test.
  if (AVersion < 6136) {
    s.WriteInt32(3);
    s.WriteInt32(AStartYear);
  }
  PutText(s, "ID-7");
  PutText(s, "Hill");
  s.WriteInt32(42);
  s.WriteByte(1);
  s.WriteByte(0);
  // No test expects this value back, but a reader that failed to step over the byte would take the
  // floats after it from the wrong offset.
  if (AVersion < 6136) s.WriteByte(0xEE);
  if (AVersion < 6112) {
    // Two positions per month, counted from 1, each with its own value, so a result shows which
    // position was read: 1.2 in the ranges above can only come from position 2.
    for (int i = 1; i <= 24; ++i) s.WriteSingle(static_cast<float>(i) / 10 + 1);
    for (int i = 1; i <= 24; ++i) s.WriteSingle(static_cast<float>(i) / 10 + 2);
    for (int i = 1; i <= 24; ++i) s.WriteSingle(static_cast<float>(i + 100));
    for (int i = 1; i <= 24; ++i) s.WriteSingle(static_cast<float>(i + 200));
  } else {
    // From 6112 on there are 13 values per array, index 0 to 12, and the target covers are gone
    // from the record.
    for (int i = 0; i < 13; ++i) s.WriteSingle(static_cast<float>(300 + i));
    for (int i = 0; i < 13; ++i) s.WriteSingle(static_cast<float>(400 + i));
  }
  if (AVersion < 6136) s.WriteInt32(ACurrentMonth);
  // Eight one-byte display switches, four for Corvith and four for the cover, present from 6132
  // on.
  if (AVersion > 6131) s.WriteString(std::string(8, '\0'));
  // Writing left the position at the end; the reader has to start at the first byte.
  s.SetPosition(0);
  return s;
}

TEST(GeneralTest, NewObjectDefaultsAndChildTable) {
  TGeneral general(nullptr);
  EXPECT_FALSE(general.GetLongTerm());
  EXPECT_TRUE(general.GetAutoRun());
  EXPECT_EQ(general.GetTovvrelID(), "");
  EXPECT_EQ(general.GetPriceIndex(), 0);
  EXPECT_EQ(general.GetLastUsedFileName(), "");
  EXPECT_FALSE(general.GetRememberFile());
  for (int m = 0; m <= 12; ++m) {
    EXPECT_EQ(general.GetRangeAbove(m), 200);
    EXPECT_EQ(general.GetRangeBelow(m), 200);
  }
  EXPECT_TRUE(general.GetCover().GetShowTarget());
  EXPECT_TRUE(general.GetCorvith().GetShowLand());
  EXPECT_FALSE(general.GetCorvith().GetShowFeeds());
  // Nine single settings, then 13 ranges above and 13 below: 9 + 13 + 13 = 35. Range above i sits
  // at 9 + i and range below i at 22 + i, so NewRangeBelow12 is the last, at 34.
  ASSERT_EQ(general.GetChildCount(), 35);
  const char* const kNames[9] = {"Name",     "AutoRun",    "Cover",        "TovvrelID",   "Corvith",
                                 "LongTerm", "PriceIndex", "LastFileName", "RememberFile"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(general.GetChildName(i), kNames[i]);
  for (int i = 0; i <= 12; ++i) {
    EXPECT_EQ(general.GetChildName(9 + i), "NewRangeAbove" + std::to_string(i));
    EXPECT_EQ(general.GetChildName(22 + i), "NewRangeBelow" + std::to_string(i));
  }
  for (int i = 0; i < 35; ++i) {
    EXPECT_NE(general.GetChild(i), nullptr) << i;
    EXPECT_EQ(general.GetChildID(i), i);
  }
  // One past the last index gives null.
  EXPECT_EQ(general.GetChild(35), nullptr);
}

TEST(GeneralTest, LongTermAsString) {
  TGeneral general(nullptr);
  EXPECT_EQ(general.GetLongTermAsString1(), "Short");
  EXPECT_EQ(general.GetLongTermAsString(), "Short Term");
  general.SetLongTerm(true);
  EXPECT_EQ(general.GetLongTermAsString1(), "Long");
  EXPECT_EQ(general.GetLongTermAsString(), "Long Term");
}

TEST(GeneralTest, TheModeSetsTheCalendarsFlag) {
  TFakeMessagePrompt prompt;
  TCountingFarm farm;
  TGeneral general(&farm);
  general.SetLongTerm(true);
  EXPECT_TRUE(farm.FCalendar.GetLongTerm());
  general.SetLongTerm(false);
  EXPECT_FALSE(farm.FCalendar.GetLongTerm());
}

TEST(GeneralTest, SwitchBackWarningShowsOnceAfterASwitchToLongTerm) {
  TFakeMessagePrompt prompt;
  // Construction clears the program-wide flag, so the checks start from false whatever ran earlier
  // in the same process.
  TGeneral general(nullptr);
  general.SetLongTerm(false);  // the mode held: nothing
  EXPECT_FALSE(TGeneral::GetSwitchedToLongTerm());
  general.SetLongTerm(true);
  EXPECT_TRUE(TGeneral::GetSwitchedToLongTerm());
  general.SetLongTerm(true);  // held again: the flag stays
  EXPECT_TRUE(TGeneral::GetSwitchedToLongTerm());
  general.SetLongTerm(false);
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, kSwitchBack);
  EXPECT_EQ(prompt.Shown()[0].Kind, TPromptKind::Warning);
  EXPECT_EQ(prompt.Shown()[0].Buttons, std::vector<TPromptButton>{TPromptButton::OK});
  EXPECT_FALSE(TGeneral::GetSwitchedToLongTerm());

  // The flag is one for the whole program: another farm's switch to long-term arms this one's warning.
  TGeneral other(nullptr);
  other.SetLongTerm(true);
  general.SetLongTerm(true);
  general.SetLongTerm(false);
  // Both switches to long-term set the same flag, so the pair brings one more warning, not two.
  EXPECT_EQ(prompt.Shown().size(), 2u);
  // A second switch back with no switch to long-term between says nothing.
  other.SetLongTerm(false);
  // This object was still in long-term mode, but the switch back of the first one had already
  // cleared the flag they share.
  EXPECT_EQ(prompt.Shown().size(), 2u);

  // Long-term again, then Clear: the switch back inside Clear says nothing.
  general.SetLongTerm(true);
  general.Clear();
  EXPECT_FALSE(general.GetLongTerm());
  EXPECT_EQ(prompt.Shown().size(), 2u);
}

// Each step acts on one object while another is the one in long-term mode, so a cleared flag shows
// that the step reaches beyond its own object.
TEST(GeneralTest, ConstructionLegacyReadAndUndoClearTheSwitchFlagButTaggedAndJsonReadsLeaveIt) {
  TFakeMessagePrompt prompt;
  TFakeClock clock;
  TGeneral source(nullptr);
  TMemoryStream tagged, json;
  // The source keeps the default short-term mode, so reading it into a reader in the same mode
  // makes no switch that could set the flag afresh.
  source.WriteStream2(tagged);
  source.WriteJSON(json, "", "", "", "");

  enum TStep { sConstruction, sLegacyRead, sUndo, sTaggedRead, sJSONRead };
  const struct {
    const char* name;
    TStep step;
    bool cleared;
  } kSteps[] = {{"construction", sConstruction, true},
                {"legacy read", sLegacyRead, true},
                {"undo", sUndo, true},
                {"tagged read", sTaggedRead, false},
                {"JSON read", sJSONRead, false}};
  for (const auto& c : kSteps) {
    SCOPED_TRACE(c.name);
    // Both objects must exist before the switch below: constructing either of them after it would
    // clear the flag and hide the effect of the step.
    TGeneral reader(nullptr);
    TGeneral general(nullptr);
    general.SetLongTerm(true);
    ASSERT_TRUE(TGeneral::GetSwitchedToLongTerm());
    switch (c.step) {
      case sConstruction: {
        TGeneral another(nullptr);
        break;
      }
      case sLegacyRead: {
        // The guard must name the version the record was built for, or the reader would expect
        // another layout.
        TStreamVersionGuard guard(7011);
        TMemoryStream s = RecordOf(7011);
        reader.ReadStream(s);
        break;
      }
      case sUndo:
        reader.Undo(clock.Now());
        break;
      case sTaggedRead:
        tagged.SetPosition(0);
        reader.ReadStream2(tagged);
        break;
      case sJSONRead:
        json.SetPosition(0);
        reader.ReadJSON(json);
        break;
    }
    EXPECT_EQ(TGeneral::GetSwitchedToLongTerm(), !c.cleared);
    // The prompt gathers the warnings of all passes, so each pass compares with its own starting
    // count: a cleared flag adds none, a kept one adds 1.
    const size_t before = prompt.Shown().size();
    general.SetLongTerm(false);
    EXPECT_EQ(prompt.Shown().size(), before + (c.cleared ? 0 : 1));
  }
}

TEST(GeneralTest, UndoRestoresTheModeWithoutConvertingAndTheCalendarFollows) {
  TFakeMessagePrompt prompt;
  TFakeClock clock;
  TCountingFarm farm;
  TGeneral general(&farm);
  general.SaveSnapshot();
  // The moment is taken after the snapshot and before the switch, and the clock then moves on a
  // second, so the switch is clearly later than the point that Undo goes back to.
  const double before = clock.Now();
  clock.AdvanceSeconds(1);
  general.SetLongTerm(true);
  ASSERT_TRUE(farm.FCalendar.GetLongTerm());
  general.Undo(before);
  EXPECT_FALSE(general.GetLongTerm());
  EXPECT_FALSE(farm.FCalendar.GetLongTerm());
  // The mode went from long to short without the warning that SetLongTerm(false) would have shown
  // here.
  EXPECT_TRUE(prompt.Shown().empty());
}

TEST(GeneralTest, LegacyRecordByteLayout) {
  TFakeMessagePrompt prompt;
  TCountingFarm farm;
  farm.SetName("Hill Farm");
  TGeneral general(&farm);
  general.SetName("G");
  general.SetTovvrelID("ID-7");
  general.SetPriceIndex(42);
  general.SetLongTerm(true);
  general.SetAutoRun(false);
  general.SetRangeAbove(0, 150);
  general.SetRangeAbove(12, 160);
  general.SetRangeBelow(0, 240);
  general.SetRangeBelow(12, 250);
  general.SetLastUsedFileName("/farms/hill.tvx");
  general.SetRememberFile(true);
  general.GetCorvith().SetShowFeeds(true);
  general.GetCover().SetShowRange(false);
  TMemoryStream s;
  general.WriteStream(s);
  // In order: name 4 + 1, ID 4 + 4, farm name 4 + 9, price index 4, LongTerm 1, AutoRun 1, two
  // arrays of 13 four-byte floats, and two groups of four switches, 144 bytes in all.
  ASSERT_EQ(s.Size(), 5u + 8 + 13 + 4 + 1 + 1 + 52 + 52 + 4 + 4);
  s.SetPosition(0);
  EXPECT_EQ(s.ReadInt32(), 1);
  EXPECT_EQ(s.ReadString(1), "G");
  EXPECT_EQ(s.ReadInt32(), 4);
  EXPECT_EQ(s.ReadString(4), "ID-7");
  EXPECT_EQ(s.ReadInt32(), 9);  // the farm's name, not the general object's
  EXPECT_EQ(s.ReadString(9), "Hill Farm");
  EXPECT_EQ(s.ReadInt32(), 42);
  EXPECT_EQ(s.ReadByte(), 1);  // LongTerm
  EXPECT_EQ(s.ReadByte(), 0);  // AutoRun
  // Only the two ends of each array differ from the default 200, so an array shifted by one index
  // shows at once.
  EXPECT_EQ(s.ReadSingle(), 150);
  for (int i = 1; i < 12; ++i) EXPECT_EQ(s.ReadSingle(), 200);
  EXPECT_EQ(s.ReadSingle(), 160);
  EXPECT_EQ(s.ReadSingle(), 240);
  for (int i = 1; i < 12; ++i) EXPECT_EQ(s.ReadSingle(), 200);
  EXPECT_EQ(s.ReadSingle(), 250);
  // The length 4 is passed because a plain literal would end at its first zero byte. Feeds was
  // switched on above and land is on by default, while graphs and summary stay off.
  EXPECT_EQ(s.ReadString(4), std::string("\1\0\1\0", 4));  // feeds, graphs, land, summary
  EXPECT_EQ(s.ReadString(4), std::string("\1\1\0\1", 4));  // actual, plan, range, target
  // Writing put the farm's name into the general object's own leaf, as a change of the farm like any other.
  EXPECT_EQ(general.GetFarmNameNotUsed(), "Hill Farm");
}

TEST(GeneralTest, WritingTheRecordIsAChangeOfTheFarm) {
  TCountingFarm farm;
  farm.SetName("Hill");
  TGeneral general(&farm);
  // Setting up the farm may already have raised notices, so the count starts here.
  farm.Notices = 0;
  TMemoryStream s;
  general.WriteStream(s);
  EXPECT_EQ(general.GetFarmNameNotUsed(), "Hill");
  EXPECT_EQ(farm.Notices, 1);
  general.WriteStream(s);  // the name held: no second notice
  EXPECT_EQ(farm.Notices, 1);
}

// The versions stand in pairs on either side of each layout change: 6111 and 6112 for the ranges,
// 6131 and 6132 for the switches, 6135 and 6136 for the run start and current month. In the old
// ranges month m comes from position 2m: month 1 above is 2/10 + 1 = 1.2 and month 12 is 24/10 + 1
// = 3.4. Index 0 has no old counterpart and keeps the default 200.
TEST(GeneralTest, LegacyReadsByVersion) {
  const struct {
    int version;
    float above0, above1, above12, below1, below12;
    bool switches;
  } kCases[] = {
      {6108, 200, 1.2f, 3.4f, 2.2f, 4.4f, false}, {6111, 200, 1.2f, 3.4f, 2.2f, 4.4f, false},
      {6112, 300, 301, 312, 401, 412, false},     {6131, 300, 301, 312, 401, 412, false},
      {6132, 300, 301, 312, 401, 412, true},      {6135, 300, 301, 312, 401, 412, true},
      {6136, 300, 301, 312, 401, 412, true},      {7011, 300, 301, 312, 401, 412, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard guard(static_cast<uint16_t>(c.version));
    TMemoryStream s = RecordOf(c.version);
    TCountingFarm farm;
    TGeneral general(&farm);
    general.ReadStream(s);
    // Reading to the exact end proves that the fields present only in some versions were consumed
    // where they exist and not looked for elsewhere.
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(general.GetName(), "");
    EXPECT_EQ(general.GetTovvrelID(), "ID-7");
    EXPECT_EQ(general.GetFarmNameNotUsed(), "Hill");
    // The name in the record goes to the farm itself as well as to the leaf of the general object.
    EXPECT_EQ(farm.GetName(), "Hill");
    EXPECT_EQ(general.GetPriceIndex(), 42);
    EXPECT_TRUE(general.GetLongTerm());
    EXPECT_TRUE(farm.FCalendar.GetLongTerm());
    // The byte is consumed but its value is not taken over, in any version of the table.
    EXPECT_TRUE(general.GetAutoRun());  // stored 0
    EXPECT_FLOAT_EQ(general.GetRangeAbove(0), c.above0);
    EXPECT_FLOAT_EQ(general.GetRangeAbove(1), c.above1);
    EXPECT_FLOAT_EQ(general.GetRangeAbove(12), c.above12);
    EXPECT_FLOAT_EQ(general.GetRangeBelow(0), c.version < 6112 ? 200 : 400);
    EXPECT_FLOAT_EQ(general.GetRangeBelow(1), c.below1);
    EXPECT_FLOAT_EQ(general.GetRangeBelow(12), c.below12);
    // From 6132 on the stored zeros turn the switches off; older records have none, so the
    // defaults, which are on for these two, remain.
    EXPECT_EQ(general.GetCorvith().GetShowLand(), !c.switches);
    EXPECT_EQ(general.GetCover().GetShowTarget(), !c.switches);
    if (c.version < 6112) {
      // Start covers come from the odd positions, 2m - 1, and end covers from the even ones, 2m.
      // Month 12 therefore starts with 23 + 100 = 123 and ends with 24 + 200 = 224.
      EXPECT_EQ(general.GetTargetStartCoverM(1), 101);  // position 1
      EXPECT_EQ(general.GetTargetStartCoverM(12), 123);
      EXPECT_EQ(general.GetTargetEndCoverM(1), 202);
      EXPECT_EQ(general.GetTargetEndCoverM(12), 224);  // position 24
    } else {
      // Newer records hold no target covers, so these stay at 0.
      EXPECT_EQ(general.GetTargetStartCoverM(1), 0);
      EXPECT_EQ(general.GetTargetEndCoverM(12), 0);
    }
  }
}

// Files older than 6136 carry the run's start and the current month (a calendar month of the run); from one older
// than 6109 the current month moves back one month.
TEST(GeneralTest, OlderFilesSetTheRunStartAndTheCurrentMonth) {
  TFakeClock clock;  // 45000.5: 15 March 2023
  // The run goes from March 2021 to February 2022, so a current month of 5 falls in 2021, and 1,
  // being before the start month, falls in January 2022. The step back for 6108 comes after that
  // and may leave the run: month 3 becomes February 2021. A month outside 1 to 12 gives code 0, no
  // current month, and is not moved back.
  const struct {
    const char* name;
    int version;
    int32_t currentMonth, startYear;
    int start1Code, current1Code;
  } kCases[] = {
      {"6135", 6135, 5, 2021, 202103, 202105},
      {"6135, month before the start", 6135, 1, 2021, 202103, 202201},
      {"6109", 6109, 5, 2021, 202103, 202105},
      {"6108 moves back", 6108, 5, 2021, 202103, 202104},
      {"6108 from the first month", 6108, 3, 2021, 202103, 202102},
      {"no current month", 6135, 0, 2021, 202103, 0},
      {"negative current month", 6108, -4, 2021, 202103, 0},
      {"no such calendar month", 6135, 13, 2021, 202103, 0},
      {"start without a year: this year's March is not yet past", 6135, 0, 0, 202403, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TStreamVersionGuard guard(static_cast<uint16_t>(c.version));
    TMemoryStream s = RecordOf(c.version, c.currentMonth, c.startYear);
    TCountingFarm farm;
    farm.FCalendar.SetMonitoring(true);
    // A count other than 12 beforehand, so that the 12 checked below must come from the read.
    farm.FCalendar.GetRun().SetCount(24);
    TGeneral general(&farm);
    general.ReadStream(s);
    farm.FCalendar.SetLongTerm(false);  // so the current month reads as stored
    EXPECT_EQ(farm.FCalendar.GetRun().GetStart1Code(), c.start1Code);
    EXPECT_EQ(farm.FCalendar.GetRun().GetCount(), 12);
    // The display range starts where the run does, so the read has to move both.
    EXPECT_EQ(farm.FCalendar.GetDisplay().GetStart1Code(), c.start1Code);
    EXPECT_EQ(farm.FCalendar.GetCurrent1Code(), c.current1Code);
  }
}

TEST(GeneralTest, FilesFrom6136LeaveTheRunAndTheCurrentMonth) {
  TStreamVersionGuard guard(6136);
  TFakeClock clock;
  TCountingFarm farm;
  farm.FCalendar.SetMonitoring(true);
  // Values unlike the March 2021 and month 5 of the older records, so any overwriting would show.
  farm.FCalendar.GetRun().SetStart1Code(202207);
  farm.FCalendar.SetCurrent1Code(202209);
  TMemoryStream s = RecordOf(6136);
  TGeneral general(&farm);
  general.ReadStream(s);
  farm.FCalendar.SetLongTerm(false);
  EXPECT_EQ(farm.FCalendar.GetRun().GetStart1Code(), 202207);
  EXPECT_EQ(farm.FCalendar.GetCurrent1Code(), 202209);
}

TEST(GeneralTest, LegacyReadErrors) {
  TStreamVersionGuard guard(6135);
  TMemoryStream whole = RecordOf(6135);
  // A 6135 record ends with the eight switch bytes, so the cut leaves five of them and the reader
  // runs out of data inside the switches.
  TMemoryStream cut(whole.AsString().substr(0, whole.Size() - 3));
  TGeneral general(nullptr);
  EXPECT_THROW(general.ReadStream(cut), TReadError);

  // Month 13 and month 0 lie just outside the valid range. In the last case the month is valid and
  // the year is the largest int32, which must be refused with the same message and not overflow in
  // a month calculation.
  const struct {
    int32_t month, year;
    const char* message;
  } kCases[] = {
      {13, 2021, "The general settings hold a run start of month 13 of year 2021, which is no month."},
      {0, 2021, "The general settings hold a run start of month 0 of year 2021, which is no month."},
      {3, 2147483647, "The general settings hold a run start of month 3 of year 2147483647, which is no month."},
  };
  for (const auto& c : kCases) {
    TMemoryStream s = RecordOf(6135, 5, c.year);
    // RecordOf always writes month 3, so the month is overwritten in place, just after the four
    // bytes of the empty name's length.
    s.SetPosition(4);
    s.WriteInt32(c.month);
    s.SetPosition(0);
    TCountingFarm farm;
    TGeneral reader(&farm);
    try {
      reader.ReadStream(s);
      // Reached only when the read raised nothing, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const TReadError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(GeneralTest, JsonLeavesOutIdAndPriceIndexAndTaggedKeepsAll) {
  TGeneral general(nullptr);
  general.SetTovvrelID("ID-7");
  general.SetPriceIndex(42);
  general.SetLongTerm(true);
  general.SetAutoRun(false);
  general.SetLastUsedFileName("/farms/hill.tvx");
  general.SetRememberFile(true);
  general.SetRangeAbove(0, 120);
  general.SetRangeBelow(12, 180);
  general.GetCorvith().SetShowGraphs(true);
  general.GetCover().SetShowPlan(false);
  TMemoryStream json;
  general.WriteJSON(json, "", "", "", "");
  const std::string text = json.AsString();
  EXPECT_EQ(text.find("tovvrelID"), std::string::npos);
  EXPECT_EQ(text.find("priceIndex"), std::string::npos);
  // The name is still empty here, and JSON leaves an empty name out; it appears once it is set
  // below.
  EXPECT_EQ(text.find("\"name\""), std::string::npos);
  EXPECT_NE(text.find("\"lastFileName\": \"/farms/hill.tvx\""), std::string::npos);
  EXPECT_NE(text.find("\"newRangeBelow12\": 180"), std::string::npos);

  general.SetName("General");
  TMemoryStream named;
  general.WriteJSON(named, "", "", "", "");
  EXPECT_NE(named.AsString().find("\"name\": \"General\""), std::string::npos);

  TMemoryStream tagged;
  general.WriteStream2(tagged);
  // The JSON pass reads the stream written after the name was set, since the first one holds no
  // name to restore.
  for (bool fromJson : {true, false}) {
    SCOPED_TRACE(fromJson ? "JSON" : "tagged");
    // A fresh farm for each pass, so that the calendar's mode cannot be left over from the
    // previous read.
    TCountingFarm farm;
    TGeneral copy(&farm);
    TMemoryStream& s = fromJson ? named : tagged;
    s.SetPosition(0);
    if (fromJson)
      copy.ReadJSON(s);
    else
      copy.ReadStream2(s);
    EXPECT_EQ(copy.GetName(), "General");
    // JSON never stored these two, so the copy keeps its defaults, an empty ID and index 0.
    EXPECT_EQ(copy.GetTovvrelID(), fromJson ? "" : "ID-7");
    EXPECT_EQ(copy.GetPriceIndex(), fromJson ? 0 : 42);
    EXPECT_TRUE(copy.GetLongTerm());
    EXPECT_TRUE(farm.FCalendar.GetLongTerm());  // the calendar follows the mode read
    EXPECT_FALSE(copy.GetAutoRun());
    EXPECT_EQ(copy.GetLastUsedFileName(), "/farms/hill.tvx");
    EXPECT_TRUE(copy.GetRememberFile());
    EXPECT_EQ(copy.GetRangeAbove(0), 120);
    EXPECT_EQ(copy.GetRangeBelow(12), 180);
    // A neighbour of the changed element, to show that the read did not shift or spread the value.
    EXPECT_EQ(copy.GetRangeBelow(11), 200);
    EXPECT_TRUE(copy.GetCorvith().GetShowGraphs());
    EXPECT_FALSE(copy.GetCover().GetShowPlan());
    EXPECT_TRUE(copy.GetCover().GetShowActual());
  }
}

TEST(GeneralTest, XmlHoldsAllThirtyFiveSettings) {
  TGeneral general(nullptr);
  general.SetName("General");
  TMemoryStream xml;
  general.WriteXML(xml, "General", "", "");
  const std::string text = xml.AsString();
  // An element with content, or an empty one.
  const auto holds = [&text](const std::string& AName) {
    return text.find("<" + AName + ">") != std::string::npos || text.find("<" + AName + "/>") != std::string::npos;
  };
  for (int i = 0; i < general.GetChildCount(); ++i) EXPECT_TRUE(holds(general.GetChildNameLCC(i))) << i;
  // These eight sit one level down, inside the cover and Corvith settings, so the loop over the
  // direct children does not reach them.
  for (const char* switchName : {"showLand", "showFeeds", "showGraphs", "showSummary", "showActual", "showPlan",
                                 "showRange", "showTarget"})
    EXPECT_TRUE(holds(switchName)) << switchName;
}

TEST(GeneralTest, TheFilePathOnAFarmWithoutASetIsStoredAndNothingElse) {
  TCountingFarm farm;
  TGeneral general(&farm);
  farm.Notices = 0;
  general.SetLastUsedFileName("/farms/a.tvx");
  general.SetRememberFile(true);
  EXPECT_EQ(general.GetLastUsedFileName(), "/farms/a.tvx");
  EXPECT_TRUE(general.GetRememberFile());
  // Neither the path nor the remember switch tells the farm of a change. The AutoRun change that
  // follows gives one notice, which shows that the counter does work.
  EXPECT_EQ(farm.Notices, 0);
  general.SetAutoRun(false);
  EXPECT_EQ(farm.Notices, 1);
}

TEST(GeneralTest, ClearKeepsThePathTheSwitchesAndThePriceIndex) {
  TFakeMessagePrompt prompt;
  TGeneral general(nullptr);
  general.SetTovvrelID("ID-7");
  general.SetFarmDesc("Old farm");
  general.SetAutoRun(false);
  // Each value set here differs from its default, so the checks after Clear can tell a reset value
  // from a kept one: 10 goes back to 200, while price index 3 stays.
  general.SetRangeAbove(4, 10);
  general.SetPriceIndex(3);
  general.SetLastUsedFileName("/farms/a.tvx");
  general.GetCover().SetShowPlan(false);
  general.Clear();
  EXPECT_EQ(general.GetTovvrelID(), "");
  EXPECT_EQ(general.GetFarmDesc(), "");
  EXPECT_TRUE(general.GetAutoRun());
  EXPECT_EQ(general.GetRangeAbove(4), 200);
  EXPECT_EQ(general.GetPriceIndex(), 3);
  EXPECT_EQ(general.GetLastUsedFileName(), "/farms/a.tvx");
  EXPECT_FALSE(general.GetCover().GetShowPlan());
}

}  // namespace

namespace {

// Every event of the mob, in date order.
std::vector<TMobEvent*> MobEventsOf(const TMob& AMob) { return AMob.GetEvents().GetAll().GetEvents(); }

// A mixed-age sheep mob of the farm with a mating inside the display range (1 March 2021) and one a year before it.
TMob& AddMatedMob(TYearsFarm& AFarm) {
  TMob& mob = AFarm.AddMob("Old", 80, 60);
  mob.SetMixedAge(true);
  mob.GetMatings()->AddMating()->SetMateDate(EncodeDate(2021, 3, 1));
  mob.GetMatings()->AddMating()->SetMateDate(EncodeDate(2020, 3, 1));
  return mob;
}

}  // namespace

TEST(GeneralSwitch, ToLongTermDetachesEveryEventFromItsImportAndConvertsTheMatings) {
  TFakeMessagePrompt prompt;
  // Twelve months from July 2020, so the range ends with June 2021. Of the two matings that
  // AddMatedMob gives, 1 March 2021 lies inside it and 1 March 2020 before it.
  TYearsFarm farm(202007, 12);
  TMob& ewes = farm.AddMob("Ewes", 100, 40);
  TYearsFarm::Buy(ewes, EncodeDate(2020, 10, 16), 20);
  TMob& old = AddMatedMob(farm);
  for (TMob* mob : {&ewes, &old})
    for (TMobEvent* event : MobEventsOf(*mob)) {
      // Marks each event as imported and gives it an ID, so that the switch has both a source and
      // an ID to clear.
      event->GetEventSource().SetSource(esCRS);
      event->GetCRS().GetID().SetValue("T-1");
    }
  // Without at least one event the checks on this mob's events would pass with nothing tested; the
  // purchase supplies it.
  ASSERT_EQ(MobEventsOf(ewes).size(), 1u);

  farm.Farm().GetGeneral().SetLongTerm(true);

  for (TMob* mob : {&ewes, &old})
    for (TMobEvent* event : MobEventsOf(*mob)) {
      EXPECT_EQ(event->GetEventSource().GetSource(), esTovrel);
      EXPECT_FALSE(event->GetCRS().GetAny());
    }
  // The long-term form keeps the mixed-age mob's matings of the display range only.
  ASSERT_EQ(old.GetMatings()->Count(), 1);
  EXPECT_EQ(old.GetMatings()->GetMating(0)->GetMateDate(), EncodeDate(2021, 3, 1));
  // Every mob has run again in the new mode.
  for (TMob* mob : {&ewes, &old}) EXPECT_TRUE(mob->GetStockPeriods().GetAllUnits()->GetIntact());
  EXPECT_TRUE(prompt.Shown().empty());
}

TEST(GeneralSwitch, ToShortTermTakesTheModelsOpeningCoverSplitsWrappedCropsAndConvertsTheMatings) {
  TFakeMessagePrompt prompt;
  TYearsFarm farm(202007, 12);
  TMob& ewes = farm.AddMob("Ewes", 100, 40);
  TPastoralBlock& block = farm.AddBlock();
  TFeed& kale = farm.Farm().GetFeeds().AddFeed("Kale", fcForage, "t", 1000, 20, 11, 80, 70, 40, 4, 100, 0, 0, 0, 0);
  TCrop& wrapped = *block.GetCrops().AddCrop(&kale);
  // The first date is later than the second, so the crop wraps round the year end, from 1 May to
  // 31 March. It stays one crop in long-term mode and becomes two in the short-term form.
  wrapped.SetDate1(EncodeDate(2021, 5, 1));
  wrapped.SetDate2(EncodeDate(2021, 3, 31));
  wrapped.SetArea(4);
  farm.Farm().GetGeneral().SetLongTerm(true);
  ASSERT_EQ(block.GetCrops().GetCount(), 1);
  // Any value but 1 would do: the switch back has to set the control to 1 again, which a block
  // already at 1 could not show.
  block.SetInitialControl(0.5f);
  TMob& old = AddMatedMob(farm);
  while (old.GetMatings()->Count() > 1) old.GetMatings()->DeleteItem(1);
  const TPastureData& pasture = farm.Plan().GetModelPeriods()->GetAllUnits()->GetAll().GetData().GetPasture();
  // Copied into plain floats before the switch, because the switch runs the model again and the
  // figures behind the reference may then be others.
  const float cover = pasture.GetStartCover(), green = pasture.GetStartPctGreen(), dead = pasture.GetStartPctDead();
  // A model that had not run could leave a cover of 0, and the comparison below would then prove
  // little.
  ASSERT_GT(cover, 0);

  farm.Farm().GetGeneral().SetLongTerm(false);

  EXPECT_NEAR(block.GetInitialCover(), cover, 0.5);
  EXPECT_FLOAT_EQ(block.GetInitialControl(), 1.0f);
  EXPECT_NEAR(block.GetInitialPctGreen(), green, 0.05);
  EXPECT_NEAR(block.GetInitialPctDead(), dead, 0.05);
  EXPECT_EQ(block.GetCrops().GetCount(), 2);
  // The short-term form carries a mixed-age sheep mob's mating a year back.
  EXPECT_EQ(old.GetMatings()->Count(), 2);
  for (TMob* mob : {&ewes, &old}) EXPECT_TRUE(mob->GetStockPeriods().GetAllUnits()->GetIntact());
  // One warning for the whole test, from the switch back, since the switch to long-term further up
  // set the flag.
  EXPECT_EQ(prompt.Shown().size(), 1u);
}
