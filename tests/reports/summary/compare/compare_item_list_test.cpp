/*
 * Checks the list that a comparison report takes its columns from: an item per farm or farmlet,
 * then made-up total and difference items without a source. The tests open farms in a farm set,
 * fill the list from the set or from one plan, and read the items back against the objects they
 * came from. Farms are filtered by their report flag before the list is built, while farmlets stay
 * listed and are merely disabled. Items point into the open farms, so a list has to be filled
 * again once farms are closed or settings change.
 */
#include "reports/summary/compare/compare_item_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/draw/color_utils.h"
#include "common/text/text_utils.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "platform/canvas/system_colors.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"

namespace {

class CompareItemListTest : public ::testing::Test {
protected:
  TFarmData& Set() { return FEnv.Set(); }
  // An open farm running a year from AStartCode, with a plan, taking part in reports or not.
  TFarm& AddFarm(const std::string& AName, bool AIncluded = true, int AStartCode = 202307) {
    TFarm& farm = AddOpenFarm(Set(), AName, AStartCode, 12);
    // Called for its side effect: GetPlan makes the plan when the farm has none, whereas FindPlan
    // would leave it without one.
    farm.GetPlan();
    farm.SetIncludeInReports(AIncluded);
    Set().AlignCalendars();
    return farm;
  }
  // A plan with farmlets of these names and colours (a new plan has one farmlet).
  TPlan& PlanWithFarmlets(const std::vector<std::string>& ANames) {
    TPlan& plan = *AddFarm("Units").GetPlan();
    const TColour kColours[] = {RGBColor(200, 40, 40), RGBColor(40, 160, 60), RGBColor(60, 80, 220)};
    TFarmletData& farmlets = plan.GetFarmlets();
    while (farmlets.Count() < static_cast<int>(ANames.size())) farmlets.GetList().AddItem();
    // The loop above can add farmlets but not remove them, so this also catches a plan that starts
    // with more than were asked for. ASSERT_EQ cannot be used here, as it returns without a value.
    EXPECT_EQ(farmlets.Count(), static_cast<int>(ANames.size()));
    for (size_t i = 0; i < ANames.size(); ++i) {
      TFarmlet& farmlet = *farmlets.GetUnit(static_cast<int>(i));
      farmlet.SetName(ANames[i]);
      // Three colours go round, so a fourth farmlet would get the colour of the first.
      farmlet.SetColor(kColours[i % 3]);
    }
    return plan;
  }
  // The header lines of every item, "Name1/Name2" each.
  static std::vector<std::string> Headers(const TCompareItemList& AList) {
    // An empty second line still leaves the slash: "Alpha" gives "Alpha/", while "Runoff block",
    // which is split at its space, gives "Runoff/block".
    std::vector<std::string> result;
    for (int i = 0; i < AList.Count(); ++i)
      result.push_back(AList.GetItem(i).GetName1() + "/" + AList.GetItem(i).GetName2());
    return result;
  }

  // Declared before FList so that it is destroyed after it: the items of the list point to farms
  // that this environment holds.
  TFarmSetEnv FEnv;
  TCompareItemList FList;
};

}  // namespace

TEST(CompareItem, ANewItemHasTheDefaultsAndTheMadeUpItemsTheirOwnHeaders) {
  TCompareItem item;
  EXPECT_EQ(item.GetName(), "");
  EXPECT_EQ(item.GetCal(), nullptr);
  EXPECT_EQ(item.GetCalDelta(), 0);
  EXPECT_EQ(item.GetStockPeriods(), nullptr);
  EXPECT_EQ(item.GetModelPeriods(), nullptr);
  EXPECT_EQ(item.GetSource(), nullptr);
  EXPECT_EQ(item.GetLineColor(), 0u);
  EXPECT_EQ(item.GetBackColor(), RGBColor(224, 224, 224));
  EXPECT_TRUE(item.GetEnabled());
  EXPECT_FALSE(item.GetIsUnit());
  // An item counts as data until it is marked as a total or a difference.
  EXPECT_TRUE(item.IsData());

  item.SetName1("Kowhai");
  item.SetName2("Downs");
  EXPECT_EQ(item.GetName1() + "/" + item.GetName2(), "Kowhai/Downs");
  // The flag changes what the name getters return, not the stored names: "Kowhai" and "Downs" come
  // back below once both flags are cleared.
  item.SetTotal(true);
  EXPECT_EQ(item.GetName1() + "/" + item.GetName2(), "Total/");
  EXPECT_FALSE(item.IsData());
  item.SetTotal(false);
  item.SetDifference(true);
  EXPECT_EQ(item.GetName1() + "/" + item.GetName2(), "Difference/");
  EXPECT_FALSE(item.IsData());
  item.SetDifference(false);
  EXPECT_EQ(item.GetName1() + "/" + item.GetName2(), "Kowhai/Downs");
}

TEST_F(CompareItemListTest, FarmsTakingPartInReportsGetAnItemEachAndTwoADifference) {
  // A difference is added at exactly two included farms, however many are open: three open with
  // one left out still get it, three included do not. dataCount leaves the difference out.
  const struct {
    const char* name;
    std::vector<bool> included;
    std::vector<std::string> headers;
    int dataCount;
  } kCases[] = {
      {"none included", {false, false}, {}, 0},
      {"one", {true}, {"Alpha/"}, 1},
      {"two", {true, true}, {"Alpha/", "Bravo/", "Difference/"}, 2},
      {"two of three", {true, false, true}, {"Alpha/", "Charlie/", "Difference/"}, 2},
      {"three", {true, true, true}, {"Alpha/", "Bravo/", "Charlie/"}, 3},
  };
  const char* const kNames[] = {"Alpha", "Bravo", "Charlie"};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Closes the farms of the case before. Until the next fill FList still holds items that point
    // to them, so it must not be read in between.
    Set().CloseAll();
    // kNames has three entries, so a case with more farms needs more names.
    for (size_t i = 0; i < c.included.size(); ++i) AddFarm(kNames[i], c.included[i]);
    FList.FillWithFarms(Set());
    // The list takes the calendar of the set even when no farm is included and it stays empty.
    EXPECT_EQ(FList.GetCal(), &Set().GetCal());
    EXPECT_EQ(Headers(FList), c.headers);
    EXPECT_EQ(FList.DataCount(), c.dataCount);
    EXPECT_EQ(FList.None(), c.headers.empty());
    EXPECT_EQ(FList.Any(), !c.headers.empty());
    // Data items come first and made-up ones after them. With two farms, items 0 and 1 are data
    // and item 2, the difference, is not.
    for (int i = 0; i < FList.Count(); ++i) EXPECT_EQ(FList.GetItem(i).IsData(), i < c.dataCount) << i;
  }
}

TEST_F(CompareItemListTest, AFarmItemCarriesItsNameCalendarListsAndColour) {
  // Opened first, so that colours counted over all open farms would be one off for both items
  // below.
  TFarm& skipped = AddFarm("Excluded", false);
  TFarm& first = AddFarm("Kowhai Station");
  first.SetScenarioName("Dry year");
  TFarm& second = AddFarm("Totara Flats");
  FList.FillWithFarms(Set());
  // The two included farms and their difference.
  ASSERT_EQ(FList.Count(), 3);
  EXPECT_EQ(first.GetCompareName().GetShortName(), "Kowhai Station Dry year");
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TFarm& farm = i == 0 ? first : second;
    const TCompareItem& item = FList.GetItem(i);
    EXPECT_EQ(item.GetSource(), &farm);
    EXPECT_EQ(item.GetName(), farm.GetCompareName().GetShortName());
    const auto [line1, line2] = SplitInTwoLines(item.GetName());
    EXPECT_EQ(item.GetName1(), line1);
    EXPECT_EQ(item.GetName2(), line2);
    EXPECT_EQ(item.GetCal(), &farm.GetCalendar());
    // FindPlan can be dereferenced without a check because AddFarm has already made the plan.
    EXPECT_EQ(item.GetStockPeriods(), farm.FindPlan()->GetStockPeriods()->GetAllUnits());
    EXPECT_EQ(item.GetModelPeriods(), farm.FindPlan()->GetModelPeriods()->GetAllUnits());
    // The model ran so that its pasture quality could reach the stock's diets.
    EXPECT_TRUE(item.GetModelPeriods()->GetIntact());
    // The excluded farm before them takes no colour.
    EXPECT_EQ(item.GetLineColor(), IndexToColor(i));
    EXPECT_EQ(item.GetBackColor(), RGBColor(224, 224, 224));
    EXPECT_TRUE(item.GetEnabled());
    EXPECT_FALSE(item.GetIsUnit());
  }
  // The loop compares with the result of SplitInTwoLines itself, so this literal pins where the
  // name breaks: at the second of its three spaces.
  EXPECT_EQ(FList.GetItem(0).GetName1() + "|" + FList.GetItem(0).GetName2(), "Kowhai Station|Dry year");
  EXPECT_EQ(FList.GetItem(2).GetSource(), nullptr);
  EXPECT_EQ(FList.GetItem(2).GetStockPeriods(), nullptr);
  EXPECT_NE(&skipped, nullptr);
}

TEST_F(CompareItemListTest, TheFifteenthIncludedFarmIsBlackAndAFarmWithoutAPlanKeepsItsItem) {
  for (int i = 0; i < 15; ++i) AddFarm("Farm " + std::to_string(i + 1), true);
  // Opened directly and not through AddFarm, which would make a plan. Its report flag is left
  // alone too, so the item it gets below shows that a new farm takes part by default.
  TFarm& bare = AddOpenFarm(Set(), "Bare", 202307, 12);
  FList.FillWithFarms(Set());
  // Sixteen farms and nothing else, as there is no difference beyond two.
  ASSERT_EQ(FList.Count(), 16);
  EXPECT_EQ(FList.GetItem(13).GetLineColor(), IndexToColor(13));
  // Index 13 still has a colour of its own, so black begins with index 14.
  EXPECT_NE(FList.GetItem(13).GetLineColor(), 0u);
  EXPECT_EQ(FList.GetItem(14).GetLineColor(), 0u);
  // Read with FindPlan: no plan is added to a farm that has none.
  EXPECT_EQ(FList.GetItem(15).GetSource(), &bare);
  EXPECT_EQ(FList.GetItem(15).GetStockPeriods(), nullptr);
  EXPECT_EQ(FList.GetItem(15).GetModelPeriods(), nullptr);
  // Has to be asked with FindPlan, since GetPlan would itself add the plan whose absence is
  // checked.
  EXPECT_EQ(bare.FindPlan(), nullptr);
}

TEST_F(CompareItemListTest, AlignedYearsShiftALaterFarmsMonthCodes) {
  AddFarm("Early", true, 202307);
  TFarm& late = AddFarm("Late", true, 202507);
  FList.FillWithFarms(Set());
  // Without aligned years both shifts are 0, although the farms start two years apart.
  EXPECT_EQ(FList.GetItem(0).GetCalDelta(), 0);
  EXPECT_EQ(FList.GetItem(1).GetCalDelta(), 0);

  Set().SetAlignYears(true);
  FList.FillWithFarms(Set());
  ASSERT_EQ(FList.Count(), 3);
  EXPECT_EQ(FList.GetItem(0).GetCalDelta(), 0);
  const TCompareItem& item = FList.GetItem(1);
  ASSERT_EQ(item.GetSource(), &late);
  // A month code is the year times 100 plus the month, so two years make 200: 202307 + 200 =
  // 202507.
  EXPECT_EQ(item.GetCalDelta(), 200);
  EXPECT_EQ(item.GetCal()->GetOffsetYears(), 2);
  // The compared month 202307 is the late farm's 202507.
  EXPECT_TRUE(item.GetCal()->GetRun().GetMonthCodeInRangeOffset(202307, true));
  // Taken as it stands, 202307 lies before the twelve months that this farm runs from 202507.
  EXPECT_FALSE(item.GetCal()->GetRun().GetMonthCodeInRangeOffset(202307, false));
  const TStockPeriodSet* month = item.GetStockPeriods()->GetMonthByCodeOffset(202307, 0, true);
  // Two failed lookups would both give null and compare equal below, so the month must be found
  // first.
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month, item.GetStockPeriods()->GetMonthByCode(202507, 0));
  EXPECT_EQ(item.GetModelPeriods()->GetMonthByCodeOffset(202307, 0, true),
            item.GetModelPeriods()->GetMonthByCode(202507, 0));
}

TEST_F(CompareItemListTest, FarmletsGetAnItemEachThenTotalThenDifference) {
  // The total follows the caller's wish, even for a single farmlet. The difference depends on the
  // count alone: it comes at exactly two farmlets, after the total if there is one.
  const struct {
    const char* name;
    std::vector<std::string> farmlets;
    bool total;
    std::vector<std::string> headers;
  } kCases[] = {
      {"one with total", {"Hill"}, true, {"Hill/", "Total/"}},
      {"one without", {"Hill"}, false, {"Hill/"}},
      {"two with total", {"Hill", "Flats"}, true, {"Hill/", "Flats/", "Total/", "Difference/"}},
      {"two without", {"Hill", "Flats"}, false, {"Hill/", "Flats/", "Difference/"}},
      {"three with total", {"Hill", "Flats", "Runoff block"}, true, {"Hill/", "Flats/", "Runoff/block", "Total/"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Set().CloseAll();
    TPlan& plan = PlanWithFarmlets(c.farmlets);
    FList.FillWithUnits(plan, c.total);
    // For farmlets the list uses the calendar of their plan, not that of the farm set.
    EXPECT_EQ(FList.GetCal(), plan.GetCal());
    EXPECT_EQ(Headers(FList), c.headers);
    EXPECT_EQ(FList.DataCount(), static_cast<int>(c.farmlets.size()));
  }
}

TEST_F(CompareItemListTest, AFarmletItemCarriesItsFlagsColoursAndLists) {
  TPlan& plan = PlanWithFarmlets({"Hill", "Flats"});
  TFarmlet& flats = *plan.GetFarmlets().GetUnit(1);
  flats.SetIncludeInReport(false);
  FList.FillWithUnits(plan, true);
  // Two farmlets, the total and the difference: the excluded farmlet still counts towards the two
  // that call for a difference.
  ASSERT_EQ(FList.Count(), 4);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TFarmlet& farmlet = *plan.GetFarmlets().GetUnit(i);
    const TCompareItem& item = FList.GetItem(i);
    EXPECT_EQ(item.GetSource(), &farmlet);
    EXPECT_EQ(item.GetName(), farmlet.GetName());
    EXPECT_EQ(item.GetEnabled(), i == 0);  // an excluded farmlet is still listed
    EXPECT_TRUE(item.GetIsUnit());
    // Farmlets share the calendar of their plan, so there is nothing to shift.
    EXPECT_EQ(item.GetCalDelta(), 0);
    EXPECT_EQ(item.GetCal(), plan.GetCal());
    EXPECT_EQ(item.GetLineColor(), farmlet.LineColor());
    EXPECT_EQ(item.GetBackColor(), farmlet.TreeColor());
    // Unit lists are looked up by index, so the items must keep the order of the farmlets.
    EXPECT_EQ(item.GetStockPeriods(), plan.GetStockPeriods()->GetByUnit(i));
    EXPECT_EQ(item.GetModelPeriods(), plan.GetModelPeriods()->GetByUnit(i));
    ASSERT_NE(item.GetModelPeriods(), nullptr);
    EXPECT_TRUE(item.GetModelPeriods()->GetIntact());
  }
  EXPECT_NE(FList.GetItem(0).GetLineColor(), FList.GetItem(1).GetLineColor());
  for (int i : {2, 3}) {
    EXPECT_EQ(FList.GetItem(i).GetSource(), nullptr);
    // The made-up items stay enabled although one of the farmlets is not.
    EXPECT_TRUE(FList.GetItem(i).GetEnabled());
    EXPECT_FALSE(FList.GetItem(i).GetIsUnit());
  }
  EXPECT_THROW(FList.GetItem(-1), std::out_of_range);
  EXPECT_THROW(FList.GetItem(FList.Count()), std::out_of_range);

  // Every fill starts afresh.
  FList.FillWithUnits(plan, false);
  // Adding to the earlier four items would have given seven headers.
  EXPECT_EQ(Headers(FList), (std::vector<std::string>{"Hill/", "Flats/", "Difference/"}));
  FList.Clear();
  EXPECT_TRUE(FList.None());
  EXPECT_THROW(FList.GetItem(0), std::out_of_range);
}
