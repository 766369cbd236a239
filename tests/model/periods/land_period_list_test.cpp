/*
 * Checks land areas from a single record up to the lists kept for each unit. A record derives
 * crop, effective and pasture area from the areas set on it, and validation shrinks crops that do
 * not fit. A period list averages those areas over dates and splits periods when a set must match
 * a date range. The list set then chooses which list answers for a unit, from the owner's land
 * facts.
 */
#include "model/periods/land_period_list.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "model/calendar/calendar.h"
#include "model/periods/land_period_list_set.h"
#include "support/fake_family_owner.h"
#include "support/period_builder.h"

namespace {

// Member order matters: the list holds the owner's address and the owner holds the calendar's, so
// reverse destruction removes the list first and the calendar last. The constructor body links the
// calendar only after the list has been built.
struct TLandFixture {
  TLandFixture() { owner.Cal = cal.get(); }
  std::unique_ptr<TCalendar> cal = MakeTestCalendar(202401, 2, 202401, 2);
  TFakeFamilyOwner owner{'P'};
  TLandPeriodList list{&owner};

  TLandPeriod& Add(int AStart, int AEnd) {
    // The dates come first because they fix the period's days, and area totals are kept as
    // hectares times days.
    TLandPeriod& period = list.Add();
    period.SetStartDate(AStart);
    period.SetEndDate(AEnd);
    return period;
  }
};

}  // namespace

TEST(LandData, CropsBeyondThePastoralAreaAreScaledToFillIt) {
  TLandData data(nullptr);
  data.SetDays(10);
  TAreaData& area = data.GetArea();
  area.SetPastoral(20);
  area.SetCashCrop(15);
  area.SetFeedCrop(9);
  area.SetConservation(6);
  // Crops of 15 + 9 + 6 = 30 ha exceed the 20 ha pastoral area, so each is scaled by 20 / 30 and
  // cash crop becomes 10. The raw crop keeps the 30 ha from before scaling, stored as 30 × 10 days
  // = 300.
  data.ValidateAreas();
  EXPECT_FLOAT_EQ(area.GetRawCrop(), 30);
  EXPECT_FLOAT_EQ(area.GetCrop(), 20);
  EXPECT_FLOAT_EQ(area.GetCashCrop(), 10);
  EXPECT_FLOAT_EQ(area.GetPasture(), 0);
  EXPECT_FLOAT_EQ(area.GetEffective(), 10);
  EXPECT_FLOAT_EQ(area.GetRawCropField().GetTotal(), 300);
}

TEST(LandData, DerivedAreasAreNeverNegativeAndReadableByName) {
  TLandData data(nullptr);
  data.SetDays(5);
  TAreaData& area = data.GetArea();
  area.SetPastoral(10);
  area.SetForestry(4);
  area.SetUndeveloped(2);
  area.SetCashCrop(12);  // not yet validated
  // Cash crop of 12 ha is more than the 10 ha pastoral area, so both differences would be -2
  // without the floor at zero.
  EXPECT_FLOAT_EQ(area.GetEffective(), 0);
  EXPECT_FLOAT_EQ(area.GetPasture(), 0);
  area.SetCashCrop(3);
  area.SetFeedCrop(1);
  // Total is 10 + 4 + 2 = 16. Effective takes just the cash crop from the pastoral area (10 - 3),
  // while pasture takes all crops (10 - 4).
  const struct {
    const char* Name;
    float Want;
  } kNames[] = {{"crop", 4}, {"TOTAL", 16}, {"farm", 10}, {"effective", 7}, {"pasture", 6}, {"Graze", 6}};
  std::string out;
  for (const auto& c : kNames) {
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(area.StringByName(c.Name, out));
    EXPECT_EQ(out, TDataNode::FormatValue(c.Want));
  }
  ASSERT_TRUE(data.StringByName("Area.Forestry.daily", out));
  EXPECT_EQ(out, TDataNode::FormatValue(4));
  EXPECT_FALSE(area.StringByName("meadow", out));
  EXPECT_EQ(out, "meadow not found");
  const struct {
    char Code;
    float Want;
  } kCodes[] = {{'A', 16}, {'E', 7}, {'F', 10}, {'G', 6}, {'Z', 0}};
  for (const auto& c : kCodes) EXPECT_FLOAT_EQ(area.GetByCode(c.Code), c.Want) << c.Code;
  EXPECT_EQ(data.GetHeadCount(ppMean), 0);
  EXPECT_FLOAT_EQ(data.GetFarmArea(ppStart), 10);
  std::ostringstream listing;
  area.ListAllColumns(listing, "Area", "", false);
  const std::string text = listing.str();
  EXPECT_NE(text.find("Area.Other\n"), std::string::npos);
  EXPECT_NE(text.find("Area.Crop\nArea.Total\nArea.Farm\nArea.Effective\nArea.Pasture\nArea.Graze\n"),
            std::string::npos);
}

TEST(LandPeriodList, AvgAreaBetweenAveragesOnlyTheDaysInside) {
  TLandFixture f;
  f.Add(D(2024, 1, 1), D(2024, 1, 10)).GetData().GetArea().SetPastoral(10);
  f.Add(D(2024, 1, 11), D(2024, 1, 20)).GetData().GetArea().SetPastoral(30);
  // Five days before the list, which do not count, and ten in each period.
  EXPECT_FLOAT_EQ(f.list.AvgAreaBetween('F', D(2023, 12, 27), D(2024, 1, 20)), 20);
  // Only 18 to 20 January are covered, so the average is over three days, not the 24 asked for.
  EXPECT_FLOAT_EQ(f.list.AvgAreaBetween('F', D(2024, 1, 18), D(2024, 2, 10)), 30);
  EXPECT_FLOAT_EQ(f.list.AvgAreaBetween('Q', D(2024, 1, 1), D(2024, 1, 20)), 0);
  EXPECT_FLOAT_EQ(f.list.AvgAreaBetween('F', D(2024, 2, 1), D(2024, 2, 10)), 0);
  EXPECT_FLOAT_EQ(f.list.AvgAreaBetween('F', D(2024, 1, 5), D(2024, 1, 4)), 0);
}

TEST(LandPeriodList, SplittingCarriesCoverValuesToTheCut) {
  TLandFixture f;
  TLandPeriod& period = f.Add(D(2024, 1, 1), D(2024, 1, 20));
  TCoverField& target = period.GetData().GetTargetCover();
  // The mean is stored as a total over 20 days, but the start and finish values are single
  // readings and are not multiplied by days.
  target.SetTotal(20 * 1500.0f);
  target.GetStart().SetTotal(1000);
  target.GetFinish().SetTotal(2000);
  period.GetData().GetPGRAdjusted().SetTotal(400);
  TLandPeriodSet& matched = f.list.FindOrCreateToMatch(D(2024, 1, 11), D(2024, 1, 20), true);
  ASSERT_EQ(matched.GetCount(), 1);
  EXPECT_EQ(matched.GetDays(), 10);
  const TLandData& later = matched.GetPeriod(0)->GetData();
  // Growth is an amount over the period, so the cut shares it by days: 10 of 20 each, 200 and 200.
  // The original object stays as the earlier part.
  EXPECT_FLOAT_EQ(period.GetData().GetPGRAdjusted().GetTotal(), 200);
  EXPECT_FLOAT_EQ(later.GetPGRAdjusted().GetTotal(), 200);
  EXPECT_FLOAT_EQ(period.GetData().GetTargetCover().GetStart().GetTotal(), 1000);
  EXPECT_FLOAT_EQ(later.GetTargetCover().GetFinish().GetTotal(), 2000);
  // Both parts must agree on the cover at the cut, or the line from 1000 to 2000 would jump there.
  EXPECT_FLOAT_EQ(later.GetTargetCover().GetStart().GetTotal(),
                  period.GetData().GetTargetCover().GetFinish().GetTotal());
  EXPECT_NEAR(matched.GetData().GetPGRAdjusted().GetTotal(), 200, 1e-3);
}

TEST(LandPeriodListSet, UnitsFollowTheBlocksAllocations) {
  TFakeFamilyOwner block('B');
  block.OnlyIn(akLand, 1);
  TLandPeriodListSet set(&block);
  EXPECT_EQ(set.GetByUnit(-2), set.GetAllUnits());
  EXPECT_EQ(set.GetByUnit(1), set.GetAllUnits());
  EXPECT_EQ(set.GetByUnit(2), nullptr);
  TLandPeriodList* system = set.GetByUnit(1003);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->GetUnitIndex(), 1003);
  // The facts change after the set was built, so the lookup must read them when asked. Land that
  // the unit shares gives it a list of its own instead of the all-units list.
  block.Facts[{akLand, 4}] = {{true, false}};
  ASSERT_NE(set.GetByUnit(4), nullptr);
  EXPECT_EQ(set.GetByUnit(4)->GetUnitIndex(), 4);
}
