/*
 * Checks tax years, which hold a name and six groups of seven capital values, and the lists that
 * keep them. The tests cover the choice of a value by sex, age and breed, the choice of a year for
 * a run or a date, and saving, loading and undo. The helpers address the groups by number so that
 * a whole year can be filled with distinct values and compared later. The list caches its current
 * year, so several tests ask for it before a change and again afterwards to show whether the cache
 * was dropped.
 */
#include "model/stock/tax_year.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_guid.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/lifetime_id.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year_list.h"
#include "support/fake_clock.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

// Indexed by the same group numbers as TaxGroup and used only in failure messages, so the two
// orders must stay the same.
const char* const kTaxGroupNames[] = {"Sheep", "Beef", "Friesian", "Jersey", "RedDeer", "Wapiti"};

// Hands out a group that can be changed even from a const year, which lets the filling and the
// checking helper share it. The order of the cases is also the order of the groups in the legacy
// record test.
TTaxValueGroup& TaxGroup(const TTaxYear& AYear, int AGroup) {
  switch (AGroup) {
    case 0:
      return AYear.GetSheep();
    case 1:
      return AYear.GetBeef();
    case 2:
      return AYear.GetFriesian();
    case 3:
      return AYear.GetJersey();
    case 4:
      return AYear.GetRedDeer();
    // Group 5, and also any number outside 0 to 5.
    default:
      return AYear.GetWapiti();
  }
}

// Keeps list order, so comparing the result checks the order of the years as well as which ones
// are present.
std::vector<std::string> TaxYearNames(const TTaxYearList& AList) {
  std::vector<std::string> names;
  for (int i = 0; i < AList.GetCount(); ++i) names.push_back(AList.GetYear(i)->GetName());
  return names;
}

// Every value of AYear set from its group and index, so that copies can be told apart.
void FillTaxYear(TTaxYear& AYear, float ABase) {
  // The step of 10 between groups is wider than the seven values in one, so no two values of a
  // year coincide: with base 100, value 2 of group 3 is 100 + 30 + 2 = 132.
  for (int g = 0; g < 6; ++g)
    for (int i = 0; i < TTaxValueGroup::kValues; ++i) TaxGroup(AYear, g).SetByIndex(i, ABase + 10.0f * g + i);
}

// Needs the base that was given to FillTaxYear. Exact comparison works because these small whole
// numbers have exact float values.
void ExpectTaxYearFilled(const TTaxYear& AYear, float ABase) {
  for (int g = 0; g < 6; ++g)
    for (int i = 0; i < TTaxValueGroup::kValues; ++i)
      EXPECT_EQ(TaxGroup(AYear, g).GetByIndex(i), ABase + 10.0f * g + i) << kTaxGroupNames[g] << " " << i;
}

// A real farm (with its calendar) whose run ends in June of AEndYear.
class TaxYearTest : public ::testing::Test {
protected:
  TTaxYearList& Years() { return FFarm.GetTaxYears(); }
  // The run is twelve months from July of the year before: 2019 gives start code 201807, so July
  // 2018 to June 2019. Moving the run does not drop a current year that the list has already
  // cached.
  void RunEndsIn(int AEndYear) {
    FFarm.GetCalendar().GetRun().SetStart1Code((AEndYear - 1) * 100 + 7);
    FFarm.GetCalendar().GetRun().SetCount(12);
  }
  // Appends to whatever the list already holds, in the order given, and returns the list so that
  // it can be filled where it is declared.
  TTaxYearList& ListOf(TTaxYearList& AList, const std::vector<int>& AYears) {
    for (const int y : AYears) static_cast<TTaxYear*>(AList.AddItem())->SetName(std::to_string(y));
    return AList;
  }

  // Noon on 1 March 2024. Declared before the farm, so it exists when the farm is built and
  // outlives it.
  TFakeClock FClock{EncodeDate(2024, 3, 1) + 0.5};
  TFarm FFarm{nullptr};
};

TEST_F(TaxYearTest, TheDefaultYearHoldsTheBuiltInTable) {
  TTaxYear& year = *Years().Add2017Year();
  EXPECT_EQ(TaxYearNames(Years()), std::vector<std::string>{"2017"});
  // The positions are those CapitalValue picks from: in the sheep row 109 is the ewe hogget, 103
  // the other hoggets, 150 the two-tooth ewe, 131 the MA ewe, 110 the five-year ewe, 86 wethers
  // and rams not breeding, and 349 the breeding ram.
  const float kSheep[] = {109, 103, 150, 131, 110, 86, 349};
  const float kBeef[] = {824, 1171, 1431, 986, 1325, 1614, 3095};
  // Serves both red deer and wapiti. The last position is 0, as the breeding stag's 1861 sits one
  // place earlier than the breeding male in the other two rows.
  const float kDeer[] = {303, 473, 526, 343, 595, 1861, 0};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(year.GetSheep().GetByIndex(i), kSheep[i]);
    EXPECT_EQ(year.GetBeef().GetByIndex(i), kBeef[i]);
    EXPECT_EQ(year.GetRedDeer().GetByIndex(i), kDeer[i]);
    EXPECT_EQ(year.GetWapiti().GetByIndex(i), kDeer[i]);
    EXPECT_EQ(year.GetFriesian().GetByIndex(i), 0);
    EXPECT_EQ(year.GetJersey().GetByIndex(i), 0);
  }
  // One past the last value reads as 0.
  EXPECT_EQ(year.GetSheep().GetByIndex(7), 0);
}

// Age is in months, with the first step at 12: a ewe of 11.9 is a hogget at 109 and one of 12 a
// two-tooth at 150. At 60 she drops to 110, but 999 months gives the MA value of 131 again. The
// breeding flag does not lift young males, so a ram of 6 months stays at 103 and a stag of 11.9 at
// 343.
TEST_F(TaxYearTest, CapitalValueBySexAgeAndBreed) {
  TTaxYear& year = *Years().Add2017Year();
  // The built-in table gives both deer groups the same numbers, so without this the red x wapiti
  // case could not show which group its 999 came from.
  year.GetWapiti().SetByIndex(2, 999);  // apart from the red deer value of MA hinds
  const struct {
    const char* name;
    TSexType sex;
    float age;
    bool breeding;
    TBreedType dam;
    float want;
  } kCases[] = {
      {"ewe hogget", sxEwe, 11.9f, false, brRomney, 109},
      {"two-tooth ewe", sxEwe, 12, false, brRomney, 150},
      {"MA ewe", sxEwe, 30, false, brRomney, 131},
      {"five-year ewe", sxEwe, 60, false, brRomney, 110},
      {"ewe of 999 months", sxEwe, 999, false, brRomney, 131},
      {"breeding ram", sxRam, 20, true, brRomney, 349},
      {"ram not breeding", sxRam, 20, false, brRomney, 86},
      {"ram hogget", sxRam, 6, true, brRomney, 103},
      {"wether", sxWether, 30, false, brRomney, 86},
      {"mixed sheep hogget", sxMixedSheep, 3, false, brRomney, 103},
      {"heifer rising two", sxHeifer, 18, false, brAngus, 1171},
      {"cow", sxHeifer, 40, false, brAngus, 1431},
      {"breeding bull", sxBull, 30, true, brAngus, 3095},
      {"bull not breeding", sxBull, 30, false, brAngus, 1614},
      {"steer calf", sxSteer, 5, false, brAngus, 986},
      {"mixed beef rising two", sxMixedBeef, 20, false, brAngus, 1325},
      {"stag calf", sxStag, 11.9f, true, brRedDeer, 343},
      {"breeding stag", sxStag, 30, true, brRedDeer, 1861},
      {"stag not breeding", sxStag, 30, false, brRedDeer, 595},
      {"red hind", sxHind, 40, false, brRedDeer, 526},
      {"red x wapiti hind", sxHind, 40, false, brRedxWap, 999},
      {"mixed deer", sxMixedDeer, 30, false, brRedDeer, 595},
      {"dairy cow", sxDairyHeifer, 40, false, brRedDeer, 0},
      {"dairy bull", sxDairyBull, 40, true, brRedDeer, 0},
      {"mixed dairy", sxMixedDairy, 4, false, brRedDeer, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(year.CapitalValue(c.sex, c.age, c.breeding, c.dam), c.want);
  }
}

// Digits are joined across whatever separates them, so "Year 2019/20" reads as 201920. A name
// without digits gives 0, and so does one whose number is too large for a 32-bit int.
TEST_F(TaxYearTest, YearIsTheDigitsOfTheName) {
  const struct {
    const char* name;
    int want;
  } kCases[] = {{"2017", 2017}, {"Year 2019/20", 201920}, {"FY", 0}, {"", 0}, {"202420252026", 0}};
  TTaxYear year(nullptr);
  for (const auto& c : kCases) {
    year.SetName(c.name);
    EXPECT_EQ(year.GetYear(), c.want) << c.name;
  }
}

// Pins the order and names of the children, for the year and for one of its groups.
TEST_F(TaxYearTest, ChildrenAndCode) {
  TTaxYear year(nullptr);
  const char* kNames[] = {"Name", "Sheep", "Beef", "Friesian", "Jersey", "RedDeer", "Wapiti", "LifetimeID"};
  ASSERT_EQ(year.GetChildCount(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(year.GetChildName(i), kNames[i]);
  EXPECT_EQ(year.GetCode(), 42);
  ASSERT_EQ(year.GetSheep().GetChildCount(), 8);
  EXPECT_EQ(year.GetSheep().GetChildName(0), "Name");
  // Shifted by one because child 0 is the group's name.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(year.GetSheep().GetChildName(i + 1), "TaxValues" + std::to_string(i));
}

TEST_F(TaxYearTest, CurrentYearIsNearestTheRunsEndAndCached) {
  // Both years are one away from a run ending in 2018, and the tie goes to the earlier one in the
  // list.
  ListOf(Years(), {2017, 2019});
  RunEndsIn(2018);
  EXPECT_EQ(Years().CurrentYear()->GetName(), "2017");
  EXPECT_TRUE(Years().GetYear(0)->GetIsInUse());
  EXPECT_FALSE(Years().GetYear(1)->GetIsInUse());

  RunEndsIn(2019);
  EXPECT_EQ(Years().CurrentYear()->GetName(), "2017");  // cached
  // Needed because moving the run alone left 2017 in place. The year is worked out afresh on the
  // next request.
  Years().TouchCurrentYear();
  EXPECT_EQ(Years().CurrentYear()->GetName(), "2019");
  EXPECT_TRUE(Years().GetYear(1)->GetIsInUse());

  RunEndsIn(2018);
  // Changing a value also drops the cached year: 2019 was cached, and the tie for 2018 now gives
  // 2017 again.
  Years().GetYear(0)->GetSheep().SetByIndex(0, 5);
  EXPECT_EQ(Years().CurrentYear()->GetName(), "2017");
  RunEndsIn(2019);
  // Renaming drops the cache too. Both years are now called 2019, and the first in the list wins.
  Years().GetYear(0)->SetName("2019");
  EXPECT_EQ(Years().CurrentYear(), Years().GetYear(0));

  TTaxYearList empty(&FFarm);
  EXPECT_EQ(empty.CurrentYear(), nullptr);
}

TEST_F(TaxYearTest, UndoingAnAddedYearForgetsItAsTheCurrentYear) {
  ListOf(Years(), {2019});
  RunEndsIn(2020);
  // The clock is moved before and after the snapshot so that its time differs from those of the
  // changes on either side.
  FClock.AdvanceSeconds(1);
  const double snapshot = FClock.Now();
  FFarm.SaveSnapshot();
  FClock.AdvanceSeconds(1);
  Years().FindOrAddYear(2020);
  // Makes the list cache the added year, which the undo is about to remove. Without this request
  // the last check would not exercise a stale cache.
  EXPECT_EQ(Years().CurrentYear()->GetName(), "2020");
  FFarm.Undo(snapshot);
  ASSERT_EQ(TaxYearNames(Years()), std::vector<std::string>{"2019"});
  EXPECT_EQ(Years().CurrentYear(), Years().GetYear(0));
}

TEST_F(TaxYearTest, AddingAndFindingYears) {
  EXPECT_EQ(Years().AddYear()->GetName(), "2024");  // the clock's year on an empty list
  ListOf(Years(), {2019});
  Years().DeleteItem(0);
  // With 2019 in the list the new year follows on from it, and the clock's 2024 no longer counts.
  EXPECT_EQ(Years().AddYear()->GetName(), "2020");
  EXPECT_EQ(TaxYearNames(Years()), (std::vector<std::string>{"2019", "2020"}));

  TTaxYearList list(&FFarm);
  ListOf(list, {2019});
  EXPECT_EQ(list.FindOrAddYear(2019), list.GetYear(0));
  EXPECT_EQ(list.FindOrAddYear(2022)->GetName(), "2022");
  EXPECT_EQ(list.FindByYear(2022), list.GetYear(1));
  EXPECT_EQ(list.FindByYear(2021), nullptr);

  TTaxYearList ties(&FFarm);
  EXPECT_EQ(ties.MostRecent(), nullptr);
  ListOf(ties, {2019, 2020, 2020});
  // Two years are named 2020, and the first of them is returned.
  EXPECT_EQ(ties.MostRecent(), ties.GetYear(1));
}

// The list's own years and the other list's compete for a date. Among years before the date, the
// last one in list order is taken rather than the largest, so {2018, 2016} gives 2016 for 2019. If
// neither list has one, the smaller of the first years is used.
TEST_F(TaxYearTest, YearInForce) {
  const struct {
    const char* name;
    std::vector<int> mine, other;
    int dateYear, want;
  } kCases[] = {
      {"the other's latest before", {2017}, {2016, 2018, 2020}, 2019, 2018},
      {"the last in list order, not the largest", {2018, 2016}, {}, 2019, 2016},
      {"none before: the smaller first year", {2020}, {2021}, 2019, 2020},
      {"none before, the other empty", {2020}, {}, 2019, 2020},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TTaxYearList mine(&FFarm), other(&FFarm);
    ListOf(mine, c.mine);
    ListOf(other, c.other);
    EXPECT_EQ(mine.YearInForce(other, EncodeDate(c.dateYear, 5, 1)), c.want);
  }
}

TEST_F(TaxYearTest, UpdateFromTakesTheReferenceYearInForce) {
  RunEndsIn(2019);
  TTaxYearList reference(nullptr);
  ListOf(reference, {2016, 2018, 2020});
  // Only the 2018 reference year gets values, so finding them in the farm's list proves which year
  // was copied.
  FillTaxYear(*reference.GetYear(1), 100);

  ListOf(Years(), {2017});
  // Caches 2017 before the update replaces it, so that the later request shows the cache was
  // renewed.
  EXPECT_EQ(Years().CurrentYear()->GetName(), "2017");
  Years().UpdateFrom(reference);
  EXPECT_EQ(TaxYearNames(Years()), std::vector<std::string>{"2018"});
  ExpectTaxYearFilled(*Years().GetYear(0), 100);
  EXPECT_EQ(Years().CurrentYear()->GetName(), "2018");

  TFarm other(nullptr);
  // Here the farm's own 2019 is the year in force. It stays with its own values, 2017 is dropped,
  // and nothing comes from the reference list.
  other.GetCalendar().GetRun().SetStart1Code(201807);
  TTaxYearList& own = ListOf(other.GetTaxYears(), {2017, 2019});
  FillTaxYear(*own.GetYear(1), 7);
  own.UpdateFrom(reference);
  EXPECT_EQ(TaxYearNames(own), std::vector<std::string>{"2019"});
  ExpectTaxYearFilled(*own.GetYear(0), 7);

  TFarm referenceFarm(nullptr);
  // A farm marked as reference keeps its list untouched by UpdateFrom.
  referenceFarm.SetReference(true);
  TTaxYearList& kept = ListOf(referenceFarm.GetTaxYears(), {2017});
  kept.UpdateFrom(reference);
  EXPECT_EQ(TaxYearNames(kept), std::vector<std::string>{"2017"});
}

TEST_F(TaxYearTest, AValueChangeTouchesFinancialResultsThenClimbs) {
  TTestFarm testFarm;
  TTaxYearList list(&testFarm);
  TTaxYear& year = *list.FindOrAddYear(2020);
  // Clears whatever adding the year may have counted, so only the value changes below are
  // measured.
  testFarm.TouchFinancialCount = 0;
  year.GetBeef().SetByIndex(3, 1000);
  EXPECT_EQ(testFarm.TouchFinancialCount, 1);
  // Setting the value it already has is not a change and notifies nobody.
  year.GetBeef().SetByIndex(3, 1000);
  EXPECT_EQ(testFarm.TouchFinancialCount, 1);

  ListOf(Years(), {2020});
  RunEndsIn(2020);
  TTaxYear& current = *Years().CurrentYear();
  // Starts from saved, so the flag turning false shows that the change climbed from the group up
  // to the farm.
  FFarm.SetSaved(true);
  FClock.AdvanceSeconds(1);
  const double snapshot = FClock.Now();
  FFarm.SaveSnapshot();
  FClock.AdvanceSeconds(1);
  current.GetSheep().SetByIndex(2, 155);
  EXPECT_FALSE(FFarm.GetSaved());
  EXPECT_NE(Years().CurrentYear(), nullptr);
  FFarm.Undo(snapshot);
  // The undo puts the old value back into the same year object, since the reference taken before
  // it is still used here.
  EXPECT_EQ(current.GetSheep().GetByIndex(2), 0);
}

// Builds the expected bytes by hand: the name as text, then 42 singles in TaxGroup's order with no
// lifetime ID. Since the record carries no ID, reading it leaves the copy's ID unassigned.
TEST_F(TaxYearTest, LegacyRecordIsTheNameThenSixGroupsWithoutTheStamp) {
  TTaxYear year(nullptr);
  year.SetName("2021");
  FillTaxYear(year, 1);
  TMemoryStream written;
  year.WriteStream(written);
  TLegacyBytes want;
  want.Text("2021");
  for (int g = 0; g < 6; ++g)
    for (int i = 0; i < 7; ++i) want.Single(1.0f + 10.0f * g + i);
  EXPECT_EQ(written.AsString(), want.Stream().AsString());

  TTaxYear copy(nullptr);
  // Shows that a new year starts with another status, so the unassigned one checked below comes
  // from the read.
  ASSERT_EQ(copy.GetLifetimeID().GetStatus(), idsInternal);
  written.SetPosition(0);
  copy.ReadStream(written);
  EXPECT_EQ(written.Remaining(), 0u);
  EXPECT_EQ(copy.GetName(), "2021");
  ExpectTaxYearFilled(copy, 1);
  EXPECT_EQ(copy.GetLifetimeID().GetStatus(), idsUnassigned);
  EXPECT_EQ(copy.GetLifetimeID().GetGUID()->GetAsString(), "00000000-0000-0000-0000-000000000000");
}

TEST_F(TaxYearTest, ListsRoundTripInEveryForm) {
  TTaxYearList list(nullptr);
  ListOf(list, {2019, 2020});
  FillTaxYear(*list.GetYear(0), 1);
  FillTaxYear(*list.GetYear(1), 2);
  const std::string guid = "01234567-89ab-cdef-0123-456789abcdef";
  // Only the second year gets a known ID, which the tagged and JSON forms must bring back and the
  // legacy form must lose.
  list.GetYear(1)->GetLifetimeID().GetGUID()->SetAsString(guid);

  const struct {
    const char* name;
    void (*write)(const TTaxYearList&, TMemoryStream&);
    void (*read)(TTaxYearList&, TMemoryStream&);
    bool keepsStamp;
  } kForms[] = {
      {"legacy", [](const TTaxYearList& l, TMemoryStream& s) { l.WriteStream(s); },
       [](TTaxYearList& l, TMemoryStream& s) { l.ReadStream(s); }, false},
      {"tagged", [](const TTaxYearList& l, TMemoryStream& s) { l.WriteStream2(s); },
       [](TTaxYearList& l, TMemoryStream& s) { l.ReadStream2(s); }, true},
      {"JSON", [](const TTaxYearList& l, TMemoryStream& s) { l.WriteJSON(s, "", "", "", ""); },
       [](TTaxYearList& l, TMemoryStream& s) { l.ReadJSON(s); }, true},
  };
  for (const auto& f : kForms) {
    SCOPED_TRACE(f.name);
    TMemoryStream stream;
    f.write(list, stream);
    stream.SetPosition(0);
    TTaxYearList copy(nullptr);
    // A year already in the list must be replaced by the read, not joined by the ones read.
    ListOf(copy, {1999});
    f.read(copy, stream);
    ASSERT_EQ(TaxYearNames(copy), (std::vector<std::string>{"2019", "2020"}));
    ExpectTaxYearFilled(*copy.GetYear(0), 1);
    ExpectTaxYearFilled(*copy.GetYear(1), 2);
    EXPECT_EQ(copy.GetYear(1)->GetLifetimeID().GetGUID()->GetAsString(),
              f.keepsStamp ? guid : "00000000-0000-0000-0000-000000000000");
  }
}

}  // namespace
