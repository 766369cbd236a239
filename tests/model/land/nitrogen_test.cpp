/*
 * Checks nitrogen applications and the list that holds them for a block: daily growth, area and
 * map position, cost, urea share, stored forms, and sums by month and range. Applications are
 * added through the list and changed by setters that limit or refuse values. Accepted changes can
 * make the list's cached visible view stale, and reading the view rebuilds it. Many results also
 * depend on the calendar, whose run and display range decide which applications count.
 */
#include "model/land/nitrogen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_guid.h"
#include "common/series/missing_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/lifetime_id.h"
#include "model/land/nitrogen_list.h"
#include "model/land/paddock_pointer_list.h"
#include "support/form_seeds.h"
#include "support/land_event_scene.h"
#include "support/legacy_bytes.h"
#include "support/period_builder.h"

namespace {

// Nitrogen applications of the scene's block, in a farm whose current month is December 2025.
class NitrogenTest : public ::testing::Test, protected TLandEventScene {
protected:
  // The current month is the limit that UpdateActualFlag compares with, so it is fixed here rather
  // than left to the scene.
  NitrogenTest() {
    FCal->SetMonitoring(true);
    FCal->SetCurrent1Code(202512);
  }

  TNitrogenList& List() { return *FBlock.Nitrogen; }
  // An application of ARate kg N/ha on AArea ha from AStart for ADays days, response 10.
  TNitrogen& Add(double AStart, float AArea, int ADays = 61, float ARate = 40) {
    // With the default rate, 10 ha receive 40 × 10 = 400 kg N, and at a response of 10 that grows
    // 4000 kg over 61 days. Many expected values below build on these numbers.
    auto& n = *static_cast<TNitrogen*>(List().AddItem());
    n.SetDate1(AStart);
    n.SetDays(ADays);
    n.SetRate(ARate);
    // The area is limited to the block's 20 ha, so a larger AArea would not be kept.
    n.SetArea(AArea);
    return n;
  }
};

}  // namespace

// The end date counts as a day of the window: 61 days from 1 September are 30 + 31 and end on 31
// October.
TEST_F(NitrogenTest, NewApplicationsStartOnTheFirstOfSeptemberOfTheDisplayRange) {
  auto& first = *static_cast<TNitrogen*>(List().AddItem());
  EXPECT_EQ(first.GetName(), "Nitrogen");
  // A name already in the list gets a number, starting with 2.
  EXPECT_EQ(static_cast<TNitrogen*>(List().AddItem())->GetName(), "Nitrogen 2");
  EXPECT_EQ(first.GetDate1(), Day(2025, 9, 1));
  EXPECT_EQ(first.GetDays(), 61);
  EXPECT_EQ(first.GetDate2(), Day(2025, 10, 31));
  EXPECT_EQ(first.GetRate(), 40);
  EXPECT_EQ(first.GetResponse(), 10);
  EXPECT_EQ(first.GetArea(), 0);
  EXPECT_EQ(first.GetMapPos1(), 0);
  EXPECT_EQ(first.GetFertType(), ftUnassigned);
  EXPECT_FALSE(first.GetActual());
  EXPECT_TRUE(first.GetActualCost().GetMissing());
  EXPECT_EQ(first.GetCode(), 'N');
  EXPECT_EQ(first.GetCaption(), "Nitrogen");
  EXPECT_EQ(first.GetDatedCaption(), "[Sep 25]   Nitrogen");
  EXPECT_EQ(first.GetDate1AsString(), "[Sep 25]");
  EXPECT_EQ(first.GetYear1AsString(), "25");
  EXPECT_EQ(first.GetBlockIndex(), -1);  // the block lies in no group
}

// Growth is rate × area × response divided by the days, 40 × 10 × 10 / 61 = 65.57 a day, for day
// offsets 0 to 60 from the start. A date with a time part is first rounded to a whole offset,
// halves going to the even number: 60.5 becomes 60 and still grows, 61.5 becomes 62 and does not.
TEST_F(NitrogenTest, GrowthIsSpreadEvenlyOverTheWindow) {
  TNitrogen& n = Add(Day(2025, 9, 1), 10);
  const double start = Day(2025, 9, 1);
  const struct {
    const char* name;
    double date;
    float want, wantArea;
  } kCases[] = {
      {"first day", start, 4000.0f / 61, 10},
      {"last day", start + 60, 4000.0f / 61, 10},
      {"the day after", start + 61, 0, 0},
      {"the day before", start - 1, 0, 0},
      {"halfway through day 60 rounds to day 60", start + 60.5, 4000.0f / 61, 10},
      {"halfway through day 61 rounds to day 62", start + 61.5, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(n.GetGrowthOn(c.date), c.want, 1e-3);
    EXPECT_EQ(n.GetGrowthAreaOn(c.date), c.wantArea);
    EXPECT_NEAR(List().GetGrowthOn(c.date), c.want, 1e-3);
  }
  EXPECT_NEAR(n.GetGrowthOn(start), 65.57, 0.005);
  EXPECT_EQ(n.GetAmount(), 400);
  // Nothing grows at rate 0, nor out of the run.
  Add(Day(2025, 9, 1), 5, 61, 0);
  EXPECT_NEAR(List().GetGrowthOn(start), 4000.0f / 61, 1e-3);
  EXPECT_EQ(Add(Day(2025, 3, 1), 5).GetGrowthOn(Day(2025, 3, 2)), 0);
}

TEST_F(NitrogenTest, ALongTermFarmGrowsALateApplicationEarlyInTheRunToo) {
  // The window runs from 1 June to 31 July 2026, late in a run that starts in July 2025.
  TNitrogen& n = Add(Day(2026, 6, 1), 10);
  const double july = Day(2025, 7, 15);
  EXPECT_EQ(n.GetGrowthOn(july), 0);
  // A long-term farm repeats its year, so 15 July 2025 is looked up as 15 July 2026, which is
  // inside the window. The flag is changed on an existing application and must act at the next
  // read.
  FFarm.LongTerm = true;
  EXPECT_NEAR(n.GetGrowthOn(july), 4000.0f / 61, 1e-3);
  EXPECT_EQ(n.GetGrowthAreaOn(july), 10);
  EXPECT_EQ(n.GetGrowthOn(Day(2025, 8, 1)), 0);  // 1 August 2026: past the window
}

// The limits differ at the lower end: a rate of 0 is accepted but a response of 0 is refused, and
// 100 is refused for both. A refused value leaves the old one in place.
TEST_F(NitrogenTest, SettersIgnoreValuesOutOfRangeWithoutANotice) {
  TNitrogen& n = Add(Day(2025, 9, 1), 5);
  // Reading the view builds it, so that later staleness can be traced to a setter.
  List().GetVisible();
  const struct {
    const char* name;
    void (TNitrogen::*set)(float);
    float (TNitrogen::*get)() const;
    float value, want;
  } kCases[] = {
      {"rate 100", &TNitrogen::SetRate, &TNitrogen::GetRate, 100, 40},
      {"rate below 0", &TNitrogen::SetRate, &TNitrogen::GetRate, -1, 40},
      {"rate 99.9", &TNitrogen::SetRate, &TNitrogen::GetRate, 99.9f, 99.9f},
      {"rate 0", &TNitrogen::SetRate, &TNitrogen::GetRate, 0, 0},
      {"response 0", &TNitrogen::SetResponse, &TNitrogen::GetResponse, 0, 10},
      {"response 100", &TNitrogen::SetResponse, &TNitrogen::GetResponse, 100, 10},
      {"response 99", &TNitrogen::SetResponse, &TNitrogen::GetResponse, 99, 99},
  };
  // The rows share one application, so their order matters: each expected value after a refusal is
  // what the rows before it left behind.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    (n.*c.set)(c.value);
    EXPECT_EQ((n.*c.get)(), c.want);
  }
  // The accepted values above have made the view stale. It is rebuilt here so that the refused
  // values below are tested against an intact one.
  List().GetVisible();
  n.SetDays(0);
  n.SetDays(200);
  n.SetRate(100);
  EXPECT_EQ(n.GetDays(), 61);
  EXPECT_TRUE(List().GetVisible().GetIntact());  // nothing was announced
  // The accepted range of days is 1 to 199: 0 and 200 were refused just before.
  n.SetDays(199);
  EXPECT_EQ(n.GetDays(), 199);
}

// The days are the rounded difference between the dates plus one, as both ends count: 10 September
// gives 9 + 1 = 10. Differences of 9.5 and 10.5 both round to 10 and give 11.
TEST_F(NitrogenTest, Date2SetsTheDaysRoundedHalvesToEven) {
  TNitrogen& n = Add(Day(2025, 9, 1), 5);
  const struct {
    double date2;
    int wantDays;
  } kCases[] = {{Day(2025, 9, 1), 1},        {Day(2025, 9, 10), 10},
                {Day(2025, 9, 10) + 0.5, 11},  // 9.5 days round to 10
                {Day(2025, 9, 11) + 0.5, 11},  // 10.5 days round to 10
                {Day(2025, 9, 1) - 1, 11}};    // 0 days: refused
  // The last row relies on the row before it: 31 August would give 0 days, so the 11 already set
  // remains.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date2);
    n.SetDate2(c.date2);
    EXPECT_EQ(n.GetDays(), c.wantDays);
  }
}

// The area is drawn as a strip from MapPos1 to MapPos2 on the block's 20 ha. Changing the area may
// move the strip, and changing its upper end changes the area.
TEST_F(NitrogenTest, AreaFollowsThePaddocksAndStaysOnTheBlock) {
  TNitrogen& n = Add(Day(2025, 9, 1), 5);
  n.SetMapPos1(12);
  // The area is cut to 20 ha first. A strip of that length starting at 12 would end at 32, so its
  // start moves down to 0.
  n.SetArea(30);  // above the block's 20 ha
  EXPECT_EQ(n.GetArea(), 20);
  EXPECT_EQ(n.GetMapPos1(), 0);
  // A negative area becomes 0 instead of being refused as a bad rate is.
  n.SetArea(-3);
  EXPECT_EQ(n.GetArea(), 0);
  n.SetMapPos1(15);
  n.SetArea(8);  // 15 + 8 would pass the top: the strip moves down to end there
  EXPECT_EQ(n.GetMapPos1(), 12);
  EXPECT_EQ(n.GetMapPos2(), 20);
  // The lower end stays at 12, so the area becomes 18 - 12 = 6.
  n.SetMapPos2(18);
  EXPECT_EQ(n.GetArea(), 6);
  // Chosen paddocks set the area at the next read, replacing what was typed.
  n.GetPaddockList().Add(&FBlock.AddPaddock(3.5f));
  // The two paddocks add up to 7.5 ha, and the amount follows at once: 7.5 × 40 = 300 kg.
  n.GetPaddockList().Add(&FBlock.AddPaddock(4));
  EXPECT_EQ(n.GetArea(), 7.5f);
  EXPECT_EQ(n.GetAmount(), 300);
  // Moving the strip marks nothing stale.
  List().GetVisible();
  n.SetMapPos1(1);
  EXPECT_TRUE(List().GetVisible().GetIntact());
}

// An assigned fertiliser type decides alone, and the comment is then ignored. Otherwise the first
// number after NPK decides: above 40 counts as urea, 40 or less does not. The marker is found in
// all capitals or all small letters, but not as Npk. Without a marker the type is unknown, whereas
// a marker without a number is known and gives 0.
TEST_F(NitrogenTest, UreaProportionReadsTheFertiliserTypeOrTheNPKGrade) {
  const struct {
    const char* comment;
    TFertType type;
    float want;
    bool wantUnknown;
  } kCases[] = {
      {"NPK 46:0:0", ftUnassigned, 1, false},
      {"NPK 30", ftUnassigned, 0, false},
      {"npk S46", ftUnassigned, 1, false},
      {"Npk 46", ftUnassigned, 0, true},
      {"NPK", ftUnassigned, 0, false},
      {"Urea NPK 41", ftUnassigned, 1, false},
      {"NPK 40", ftUnassigned, 0, false},
      {"", ftUnassigned, 0, true},
      {"", ftUrea, 1, false},
      {"NPK 46", ftOther, 0, false},
      {"Npk 46", ftOther, 0, false},
  };
  TNitrogen& n = Add(Day(2025, 9, 1), 5);
  // Both fields are set in each row, so nothing carries over from the row before.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.comment);
    n.SetComment(c.comment);
    n.SetFertType(c.type);
    EXPECT_EQ(n.GetUreaProportion(), c.want);
    EXPECT_EQ(n.GetUnknownType(), c.wantUnknown);
  }
  // Characters that are not digits are skipped until the first run of digits, and reading stops
  // where that run ends. A number too large for the integer gives 0.
  EXPECT_EQ(NPKFirstNumber("NPK ::s 12S:3"), 12);
  EXPECT_EQ(NPKFirstNumber("NPK 99999999999"), 0);
}

// The model cost is the amount times the price of the month in which the window ends: 40 × 5 = 200
// kg at November's 2.5 is 500.
TEST_F(NitrogenTest, CostsComeFromTheEntryOrThePriceOfTheLastMonth) {
  FPlan.Prices = {{202509, 1.5f}, {202510, 2}};
  TNitrogen& n = Add(Day(2025, 9, 20), 5);  // ends 19 November
  // Added after the application exists, which shows that the price is looked up when the cost is
  // read.
  FPlan.Prices[202511] = 2.5f;
  EXPECT_TRUE(n.GetCostApplies());
  EXPECT_EQ(n.GetModelCost(), 200 * 2.5f);
  EXPECT_EQ(n.GetBestCost(), 500);
  // An entered cost replaces the calculated one in GetBestCost.
  n.GetActualCost().SetValue(320);
  EXPECT_EQ(n.GetBestCost(), 320);
  // Starts in June 2025, before the run, and ends in August. A price for August exists, yet no
  // cost applies, because the start is outside the run.
  TNitrogen& before = Add(Day(2025, 6, 20), 5);
  FPlan.Prices[202508] = 3;
  EXPECT_FALSE(before.GetCostApplies());
  EXPECT_EQ(before.GetModelCost(), 0);
  // The 20th lies in the second half of the month. Sub-code 1 is the first half and 2 the second.
  EXPECT_EQ(n.GetSubCode(), 2);
  EXPECT_EQ(n.GetMonthCode(), 202509);
  Add(Day(2025, 9, 5), 1);  // 40 × 2.5 (ends in November too)
  // Costs are booked in the month of the start, so October has none. Sub-code 0 takes both halves,
  // 320 + 100 = 420, and unit -1 takes all units. Unit 0 finds the scene's block, unit 1 finds
  // nothing.
  const struct {
    int code, sub, unit;
    float want;
  } kCases[] = {{202509, 0, -1, 420}, {202509, 2, -1, 320}, {202509, 1, -1, 100},
                {202509, 0, 0, 420}, {202509, 0, 1, 0},      {202510, 0, -1, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.sub) + "/" + std::to_string(c.unit));
    EXPECT_EQ(List().GetCostByMonth(c.code, c.sub, c.unit), c.want);
  }
  EXPECT_EQ(List().GetCost(), 420);
}

// Whole months are compared, so 1 December 2025 counts as reached in the current December.
TEST_F(NitrogenTest, ActualIsSetForPastAndCurrentMonthsAndNeverCleared) {
  const struct {
    double date;
    bool want;
  } kCases[] = {{Day(2025, 11, 30), true}, {Day(2025, 12, 1), true}, {Day(2026, 1, 1), false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date);
    TNitrogen& n = Add(c.date, 1);
    n.UpdateActualFlag();
    EXPECT_EQ(n.GetActual(), c.want);
  }
  TNitrogen& n = Add(Day(2026, 2, 1), 1);
  // Set by hand for a future month. The update may only switch the flag on, so this must survive
  // it.
  n.SetActual(true);
  n.UpdateActualFlag();
  EXPECT_TRUE(n.GetActual());
}

TEST_F(NitrogenTest, LegacyRecordsFollowTheVersion) {
  // Record fields: reserved word (from 6303), name, date (from 6136), days, [half-month index, before 6136], rate,
  // response, [old integer list, before 6136], area (from 5551), map position and comment (from 6315), cost (from
  // 6338; a bare value until 6355), actual flag (from 6504).
  const auto record = [](int AVersion) {
    TLegacyBytes bytes;
    if (AVersion > 6302) bytes.Int(0);
    bytes.Text("Spring");
    if (AVersion > 6135) bytes.Double(Day(2025, 8, 20));
    // Before 6136 this field counts half-months, 4 of them, and the start is index 6, the second
    // half of March. The reader turns that into 16 March 2026, the one that lies in the run.
    bytes.Int(AVersion > 6135 ? 30 : 4);
    if (AVersion < 6136) bytes.Int(6);
    bytes.Single(35).Single(12);
    // A count of 2 followed by two values, which the reader has to step over to reach the area.
    if (AVersion < 6136) bytes.Int(2).Int(7).Int(8);
    if (AVersion > 5550) bytes.Single(6.5f);
    if (AVersion > 6314) bytes.Single(2).Text("NPK 46");
    // Versions 6338 to 6355 store a bare cost without a flag saying whether it exists; from 6356
    // the flag comes first.
    if (AVersion > 6337 && AVersion < 6356) bytes.Single(99);
    if (AVersion >= 6356) bytes.Bool(true).Single(150);
    if (AVersion > 6503) bytes.Bool(true);
    return bytes;
  };
  // The versions stand on both sides of the layout changes, so a limit that is off by one shows up
  // as a wrong or shifted field.
  const struct {
    int version;
    double wantDate;
    int wantDays;
    float wantArea, wantMapPos;
    const char* wantComment;
    bool wantCost, wantActual;
  } kCases[] = {
      {6135, Day(2026, 3, 16), 61, 6.5f, 0, "", false, false},
      {5550, Day(2026, 3, 16), 61, 0, 0, "", false, false},
      {6314, Day(2025, 8, 20), 30, 6.5f, 0, "", false, false},
      {6337, Day(2025, 8, 20), 30, 6.5f, 2, "NPK 46", false, false},
      {6340, Day(2025, 8, 20), 30, 6.5f, 2, "NPK 46", false, false},
      {6356, Day(2025, 8, 20), 30, 6.5f, 2, "NPK 46", true, false},
      {6503, Day(2025, 8, 20), 30, 6.5f, 2, "NPK 46", true, false},
      {6504, Day(2025, 8, 20), 30, 6.5f, 2, "NPK 46", true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TNitrogen& n = *static_cast<TNitrogen*>(List().AddItem());
    TMemoryStream stream = record(c.version).Stream();
    n.ReadStream(stream);
    // Nothing may be left over: a field read too little or too much would leave bytes behind or
    // displace the fields after it.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(n.GetName(), "Spring");
    EXPECT_EQ(n.GetDate1(), c.wantDate);
    EXPECT_EQ(n.GetDays(), c.wantDays);  // 4 half-months: 60.8 days, 61
    EXPECT_EQ(n.GetRate(), 35);
    EXPECT_EQ(n.GetResponse(), 12);
    EXPECT_EQ(n.GetArea(), c.wantArea);
    EXPECT_EQ(n.GetMapPos1(), c.wantMapPos);
    EXPECT_EQ(n.GetComment(), c.wantComment);
    EXPECT_EQ(n.GetActualCost().GetExists(), c.wantCost);
    // At 6340 the value of 99 is kept, but since that layout had no flag the cost does not count
    // as existing.
    const float wantCost = c.version == 6340 ? 99 : c.wantCost ? 150 : 0;
    EXPECT_EQ(n.GetActualCost().GetValue(), wantCost);
    EXPECT_EQ(n.GetActual(), c.wantActual);
    // These records hold no lifetime ID, so reading one must not make one up.
    EXPECT_EQ(n.GetLifetimeID().GetStatus(), idsUnassigned);
  }
  // The writer's record is the newest one.
  TNitrogen& written = *static_cast<TNitrogen*>(List().AddItem());
  {
    // The guard ends with this inner block, so the WriteStream call that follows is not run under
    // it and must still produce the 6504 layout byte for byte.
    TStreamVersionGuard version(6504);
    TMemoryStream stream = record(6504).Stream();
    written.ReadStream(stream);
  }
  TMemoryStream back;
  written.WriteStream(back);
  EXPECT_EQ(back.Bytes(), record(6504).Stream().Bytes());
}

// A damaged old record: a half-month index outside 1-24 places nothing, and a count of half-months too large for the
// field keeps the largest count it can hold instead of overflowing.
TEST_F(NitrogenTest, DamagedOldRecordsStayWithinTheirFields) {
  // Indexes 0, 99 and -7 leave the default start of 1 September. Index 24 is the second half of
  // December and falls in 2025; index 1 is early January and falls in 2026, as the run starts in
  // July. The extreme counts stop at the limits of the integer once they are converted to days.
  const struct {
    int32_t days, half;
    double wantDate;
    int wantDays;
  } kCases[] = {{4, 0, Day(2025, 9, 1), 61},
                {4, 99, Day(2025, 9, 1), 61},
                {4, -7, Day(2025, 9, 1), 61},
                {INT32_MAX, 24, Day(2025, 12, 16), INT32_MAX},
                {INT32_MIN, 1, Day(2026, 1, 1), INT32_MIN}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.days) + " " + std::to_string(c.half));
    TStreamVersionGuard version(6135);
    TNitrogen& n = *static_cast<TNitrogen*>(List().AddItem());
    // The layout of version 6135: no reserved word and no date, an empty integer list, then the
    // area.
    TMemoryStream stream =
        TLegacyBytes().Text("Old").Int(c.days).Int(c.half).Single(35).Single(12).Int(0).Single(1).Stream();
    n.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(n.GetDate1(), c.wantDate);
    EXPECT_EQ(n.GetDays(), c.wantDays);
  }
}

TEST_F(NitrogenTest, TaggedAndJSONFormsHoldEveryChild) {
  TNitrogen& n = Add(Day(2025, 10, 3), 4, 45, 30.5f);
  n.SetName("Autumn");
  n.SetResponse(11);
  n.SetComment("NPK 46");
  n.SetMapPos1(3);
  n.SetActual(true);
  n.SetFertType(ftUrea);
  n.GetActualCost().SetValue(77.5f);
  TPaddock& paddock = FBlock.AddPaddock(2.5f);
  // From here on the area comes from this paddock, 2.5 ha instead of the 4 given to Add.
  n.GetPaddockList().Add(&paddock);
  // No child has id 10; the paddocks are 11.
  EXPECT_EQ(n.GetChildID(9), 9);
  EXPECT_EQ(n.GetChildName(10), "Paddocks");
  EXPECT_EQ(n.GetChildID(10), 11);
  EXPECT_EQ(n.GetChildID(12), 13);
  for (uint8_t form : {1, 2}) {
    SCOPED_TRACE(static_cast<int>(form));
    TNitrogen& copy = *static_cast<TNitrogen*>(List().AddItem());
    CopyThroughForm(n, copy, form);
    // A form stores references to paddocks, so they must be resolved before the paddock list or
    // the area is read. The copy then points to the same paddock object as the source.
    copy.ResolvePaddocks();
    EXPECT_EQ(copy.GetName(), "Autumn");
    EXPECT_EQ(copy.GetDate1(), Day(2025, 10, 3));
    EXPECT_EQ(copy.GetDays(), 45);
    EXPECT_EQ(copy.GetRate(), 30.5f);
    EXPECT_EQ(copy.GetResponse(), 11);
    EXPECT_EQ(copy.GetComment(), "NPK 46");
    EXPECT_EQ(copy.GetMapPos1(), 3);
    EXPECT_TRUE(copy.GetActual());
    EXPECT_EQ(copy.GetFertType(), ftUrea);
    EXPECT_EQ(copy.GetActualCost().GetValue(), 77.5f);
    ASSERT_EQ(copy.GetPaddockList().GetCount(), 1);
    EXPECT_EQ(copy.GetPaddockList().GetItem(0), &paddock);
    EXPECT_EQ(copy.GetArea(), 2.5f);
    // The identity travels with the data: the copy has the same GUID as its source.
    EXPECT_EQ(copy.GetLifetimeID().GetGUID()->GetAsString(), n.GetLifetimeID().GetGUID()->GetAsString());
  }
  TMemoryStream json;
  n.WriteJSON(json, "", "", "", "");
  // JSON writes the fertiliser type by name rather than as a number.
  EXPECT_NE(json.AsString().find("Urea"), std::string::npos);
}

// The order is by start date, then days, then name: D has 20 days and comes before A and B, which
// have 30 and differ in name alone. An application after the display range is left out, while one
// from before the run is still shown.
TEST_F(NitrogenTest, VisibleHoldsTheShownApplicationsSorted) {
  Add(Day(2025, 10, 1), 1, 30).SetName("B");
  Add(Day(2025, 9, 1), 1, 30).SetName("C");
  Add(Day(2025, 10, 1), 1, 20).SetName("D");
  Add(Day(2025, 10, 1), 1, 30).SetName("A");
  Add(Day(2026, 3, 1), 1, 30).SetName("after the display range");
  Add(Day(2024, 3, 1), 1, 30).SetName("before the run");
  const auto names = [&] {
    std::vector<std::string> result;
    TAuxNitrogenList& visible = List().GetVisible();
    for (int i = 0; i < visible.GetCount(); ++i) result.push_back(visible.GetNitrogen(i)->GetName());
    return result;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"before the run", "C", "D", "A", "B"}));
  // Item 0 is B. Its new date puts it ahead of C, and the setter marks the view stale without any
  // call to TouchVisible.
  List().GetNitrogen(0)->SetDate1(Day(2025, 8, 1));
  EXPECT_EQ(names(), (std::vector<std::string>{"before the run", "B", "C", "D", "A"}));
  // A change of the display range reaches the view through TouchVisible.
  FCal->GetDisplay().SetCount(12);
  // Still 5, because the calendar does not tell the list that its display range has grown. After
  // TouchVisible the March application comes in as the sixth.
  EXPECT_EQ(names().size(), 5u);
  List().TouchVisible();
  EXPECT_EQ(names().size(), 6u);
}

// The search finds just those applications that this method created itself. The one made by hand
// in the same month is passed over, and a second call returns the first result instead of adding
// another. The rate starts at 0, so a created application adds no nitrogen yet.
TEST_F(NitrogenTest, FindOrCreateMakesOneApplicationAMonth) {
  Add(Day(2026, 3, 1), 2);  // made by hand: not found
  TNitrogen* made = List().FindOrCreateNitrogen(202603);
  EXPECT_EQ(made->GetName(), "1 Mar 26");
  EXPECT_EQ(made->GetDate1(), Day(2026, 3, 1));
  EXPECT_EQ(made->GetRate(), 0);
  EXPECT_TRUE(made->GetAutoCreated());
  EXPECT_EQ(List().FindOrCreateNitrogen(202603), made);
  EXPECT_EQ(List().GetCount(), 2);
}

TEST_F(NitrogenTest, SumsOverTheListAndTheDisplayRange) {
  Add(Day(2025, 9, 1), 5);  // 200 kg N
  Add(Day(2025, 9, 1), 3, 20, 50);  // 150 kg N
  Add(Day(2025, 9, 16), 2);  // 80 kg N
  Add(Day(2026, 2, 1), 4);  // 160 kg N, after the display range
  EXPECT_EQ(List().GetAmount(), 590);
  EXPECT_EQ(List().GetTotArea(), 14);
  EXPECT_EQ(List().GetDisplayAmount(), 430);
  // The AppliedOn sums take applications that start on that very day: 5 + 3 ha, 200 + 150 kg and,
  // at a response of 10, 3500 kg of growth.
  EXPECT_EQ(List().GetNAreaAppliedOn(Day(2025, 9, 1)), 8);
  EXPECT_EQ(List().GetNAmountAppliedOn(Day(2025, 9, 1)), 350);
  EXPECT_EQ(List().GetNResponseAppliedOn(Day(2025, 9, 1)), 3500);
  // Counts the applications whose window holds the day: 5 + 2 ha.
  EXPECT_EQ(List().GetNAreaOn(Day(2025, 9, 25)), 7);  // the 20-day one has ended
  // The second argument numbers the halves of the month from 0, unlike the sub-codes 1 and 2 of
  // GetCostByMonth. An index of 2 matches nothing.
  EXPECT_EQ(List().GetArea(202509, 0), 8);
  EXPECT_EQ(List().GetArea(202509, 1), 2);
  EXPECT_EQ(List().GetArea(202509, 2), 0);
  EXPECT_EQ(List().GetArea(202409, 0), 0);
  // 430 kg N in the display range over 20 ha.
  EXPECT_EQ(List().GetQAString(), "22");
  FBlock.SetArea(0);
  // With no area there is nothing to divide by, and the text is empty.
  EXPECT_EQ(List().GetQAString(), "");
}

// An exact quotient, 400 / 20, printed without decimals.
TEST_F(NitrogenTest, QAStringOf400KgOn20Hectares) {
  Add(Day(2025, 9, 1), 10);
  EXPECT_EQ(List().GetQAString(), "20");
}

// Nitrogen and crop areas together may pass the block's 20 ha by up to 0.1. September reaches
// 20.05 and is accepted, October reaches 20.2 and is reported, and November's 23 is not reached
// because the first offence counts. July has 25 ha but no nitrogen, so it is skipped.
TEST_F(NitrogenTest, PastureAreaCheckFindsTheFirstOffendingPeriod) {
  FBlock.Periods = {{D(2025, 7, 1), 0, 25, 25},  // crops alone: no nitrogen in the period
                    {D(2025, 9, 1), 5, 15.05f, 15.05f},  // within 0.1 ha
                    {D(2025, 10, 11), 5, 15.2f, 15.2f},
                    {D(2025, 11, 1), 8, 15, 15}};
  EXPECT_TRUE(List().GetPastureAreaExceeded());
  EXPECT_EQ(List().GetWarningMonth(), "Oct 25");
  // Leaves the two periods that pass. The warning month is not cleared by a check that finds
  // nothing, so it means something only while the check returns true.
  FBlock.Periods.resize(2);
  EXPECT_FALSE(List().GetPastureAreaExceeded());
  EXPECT_EQ(List().GetWarningMonth(), "Oct 25");  // kept
}

TEST_F(NitrogenTest, ExtendCopiesTheSameMonthAYearEarlier) {
  TNitrogen& source = Add(Day(2025, 8, 31), 3);
  source.SetName("Late");
  source.SetComment("NPK 46");
  source.GetPaddockList().Add(&FBlock.AddPaddock(3));
  Add(Day(2025, 10, 5), 3).SetName("October");
  // The two added months are July and August 2026. The August application has a counterpart there;
  // October 2026 is still outside the run, so that one is not copied.
  FCal->GetRun().SetCount(14);  // to August 2026
  // The list is its own source, so the copies appended on the way must not be copied again; the
  // count of 3 confirms it.
  List().Extend(List(), 2);
  ASSERT_EQ(List().GetCount(), 3);
  TNitrogen& copy = *List().GetNitrogen(2);
  // The copy takes the dates, days, rate and lifetime ID, but gets a numbered name and loses the
  // comment and the paddocks.
  EXPECT_EQ(copy.GetName(), "Late 2");
  EXPECT_EQ(copy.GetDate1(), Day(2026, 8, 31));
  EXPECT_EQ(copy.GetComment(), "");
  EXPECT_EQ(copy.GetPaddockList().GetCount(), 0);
  EXPECT_EQ(copy.GetDays(), 61);
  EXPECT_EQ(copy.GetRate(), 40);
  EXPECT_EQ(copy.GetLifetimeID().GetGUID()->GetAsString(), source.GetLifetimeID().GetGUID()->GetAsString());
  // MoveYear keeps the day of the month.
  List().MoveYear(1);
  EXPECT_EQ(source.GetDate1(), Day(2026, 8, 31));
  List().MoveYear(-2);
  EXPECT_EQ(source.GetDate1(), Day(2024, 8, 31));
}

TEST_F(NitrogenTest, DropsAndMapPositions) {
  Add(Day(2025, 7, 10), 8).SetName("July");  // ends 8 September
  Add(Day(2025, 9, 10), 8).SetName("September");
  Add(Day(2025, 12, 10), 8).SetName("December");
  // Strips are laid end to end in list order, 8 ha each, starting again at 0 when the next would
  // not fit.
  List().SetDefaultMapPositions();
  EXPECT_EQ(List().GetNitrogen(0)->GetMapPos1(), 0);
  EXPECT_EQ(List().GetNitrogen(1)->GetMapPos1(), 8);
  EXPECT_EQ(List().GetNitrogen(2)->GetMapPos1(), 0);  // 16 + 8 would pass the block's 20 ha
  // Removes what starts after November, here the December application.
  List().DropAfter(202511);
  ASSERT_EQ(List().GetCount(), 2);
  // The end of the window decides, not its start. July's ended on 8 September and goes;
  // September's runs to 9 November and stays, although it began before October.
  List().DropBefore(202510);
  ASSERT_EQ(List().GetCount(), 1);
  EXPECT_EQ(List().GetNitrogen(0)->GetName(), "September");
}

// The run starts in July 2025. An application that ended in November 2024 is prior and is dropped
// on writing, while one that ended in January 2025 is still kept.
TEST_F(NitrogenTest, ApplicationsEndedLongBeforeTheRunAreNotWritten) {
  Add(Day(2024, 11, 1), 2, 30).SetName("seven months before");  // ends 30 November 2024
  Add(Day(2024, 12, 15), 2, 30).SetName("six months before");  // ends 13 January 2025
  Add(Day(2025, 9, 1), 2).SetName("in the run");
  EXPECT_TRUE(List().GetNitrogen(0)->GetPrior());
  EXPECT_FALSE(List().GetNitrogen(1)->GetPrior());
  for (uint8_t form : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(form));
    // A fresh list on the same block in each pass, so the count shows exactly what that form
    // stored.
    TNitrogenList copy(&FBlock);
    TStreamVersionGuard version(8002);
    EXPECT_EQ(CopyThroughForm(List(), copy, form), 0u);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetNitrogen(0)->GetName(), "six months before");
    EXPECT_EQ(copy.GetNitrogen(1)->GetDate1(), Day(2025, 9, 1));
  }
  TMemoryStream tagged;
  List().WriteStream2(tagged);
  // GetSize has to leave out the application that is not written, or the announced size would
  // differ from the bytes in the stream.
  EXPECT_EQ(tagged.Size(), static_cast<size_t>(List().GetSize()));
}
