/*
 * Checks the supply and demand tables, which show feed per hectare and day by month with an
 * average at the end. TSDFarm hands a 100 ha farm its land, growth and stock figures through fill
 * callbacks; each test then gives a block its data, builds it and compares cell texts. Demand's
 * enterprise rows take their figures from mobs filled separately in the test. A month's amount is
 * entered as one total, so an expected text is that total divided by the days and by 100 ha.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/periods/area_data.h"
#include "model/periods/feed_data.h"
#include "model/periods/land_data.h"
#include "model/periods/model_data.h"
#include "reports/summary/supplydemand/ds_block1.h"
#include "reports/summary/supplydemand/sd_summary_layout.h"
#include "reports/summary/supplydemand/ss_block1.h"
#include "support/analysis_farm.h"
#include "support/open_farms.h"

namespace {

using TTexts = std::vector<std::string>;

// The texts of a module's row at its month columns (8, 10, ...), the average last.
TTexts SDMonthTexts(const TReportModule& AModule, int ARow) {
  TTexts result;
  // A month spans two columns with its text in the first, hence the step of 2.
  for (int c = 8; c < AModule.ColCount(); c += 2) result.push_back(AModule.GetCol(c).GetCell(ARow).Text);
  return result;
}
std::string SDText(const TReportModule& AModule, int AC, int AR) { return AModule.GetCol(AC).GetCell(AR).Text; }

// A farm of 100 ha run and shown from AStart: by month, net growth, supplement eaten, pasture eaten by the plan's
// stock (kg DM), each in the month's first ten-day part.
struct TSDFarm {
  struct TMonthFeed {
    float Growth = 0;
    float Supp = 0;
    float Pasture = 0;
  };
  // Months is initialised from the moved argument before Farm, following the order of their
  // declarations, so the map is ready before any callback can read it.
  explicit TSDFarm(std::map<int, TMonthFeed> AMonths, int AStart = 202401, int ACount = 2)
      : Months(std::move(AMonths)), Farm(AStart, ACount) {
    Farm.AddBlock("Home Block", 100);
    Farm.HandFillLand([](TLandPeriod& APeriod, int, int) {
      APeriod.GetData().GetArea().SetPastoral(100);
      // The grazed area is a total over days: 100 ha in a part of 10 days is 1000, and dividing by
      // the days gives the hectares back.
      APeriod.GetData().GetArea().GetGrazeAreaField().SetAllTotals(100 * static_cast<float>(APeriod.GetDays()));
    });
    // The callback keeps the address of this object, so a TSDFarm must stay where it was built;
    // the farm of a copy would read the months of the first one.
    Farm.HandFillModel([this](TModelPeriod& APeriod, int ACode, int APart) {
      const auto month = Months.find(ACode);
      // The whole month's amount goes into part 1. Setting it in each part would count it three
      // times.
      if (APart == 1 && month != Months.end())
        APeriod.GetData().GetFeed().GetNetGrowth1().GetDM().SetTotal(month->second.Growth);
    });
    Farm.HandFillPlanStock([this](TStockPeriod& APeriod, int ACode, int APart) {
      const auto month = Months.find(ACode);
      if (APart != 1 || month == Months.end()) return;
      TDietField& diet = APeriod.GetData().GetOnFarm().GetDemandInclShed();
      diet.GetSupplement().GetEaten().GetDM().SetTotal(month->second.Supp);
      diet.GetPasture().GetEaten().GetDM().SetTotal(month->second.Pasture);
    });
  }
  TPlan& Plan() const { return Farm.Farm.Plan; }

  std::map<int, TMonthFeed> Months;
  TAnalysisFarm Farm;
};

}  // namespace

TEST(SDSummaryBlocksTest, OnePlansSupplyAndDemandPerFarmHectare) {
  TSDFarm farm({{202401, {15500, 3100, 9300}}, {202402, {20300, 0, 8700}}});
  TEnterprise& romney = farm.Farm.Farm.AddEnterprise(spSheep, "Romney");
  TTestMob& ewes = farm.Farm.AddMob(romney, "Ewes");
  // The mob's 12400 equals the plan's supplement and pasture for January, 3100 + 9300, and both
  // have 8700 in February, so the enterprise row and the total agree.
  farm.Farm.HandFillStock(ewes, {{202401, {.DM = 12400}}, {202402, {.DM = 8700}}});

  TSSBlock1 supply;
  supply.SetData(&farm.Plan());
  supply.Build(false, farm.Plan().GetContext(), 'F', "/Farm ha");
  ASSERT_EQ(supply.RowCount(), 4);
  // Eight label columns, two for each of the two months and two for the average.
  ASSERT_EQ(supply.ColCount(), 14);
  EXPECT_EQ(SDText(supply, 0, 0), "Supply (kg DM/Farm ha/d)");
  EXPECT_EQ(SDText(supply, 12, 0), "Avg.");
  // January is 15500 / (31 × 100) = 5.0 and February 20300 / (29 × 100) = 7.0, 2024 being a leap
  // year. The average goes over all 60 days: 35800 / 6000 = 5.97, shown as "6.0".
  EXPECT_EQ(SDMonthTexts(supply, 1), (TTexts{"5.0", "7.0", "6.0"}));
  // A month without supplement is left blank, yet its days still count in the average: 3100 / 6000
  // = 0.52.
  EXPECT_EQ(SDMonthTexts(supply, 2), (TTexts{"1.0", "", "0.5"}));
  EXPECT_EQ(SDMonthTexts(supply, 3), (TTexts{"6.0", "7.0", "6.5"}));
  const TTexts labels = {SDText(supply, 0, 1), SDText(supply, 0, 2), SDText(supply, 0, 3)};
  EXPECT_EQ(labels, (TTexts{"Pasture", "Supplement", "Total"}));
  const std::string name = SDText(supply, 5, 1);
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(SDText(supply, 5, 2), name);
  EXPECT_EQ(SDText(supply, 5, 3), name);
  EXPECT_TRUE(supply.GetCol(10).GetCell(3).Bold);

  TDSBlock1 demand;
  demand.SetData(&farm.Plan());
  demand.Build(false, 'F', "/Farm ha");
  ASSERT_EQ(demand.RowCount(), 3);
  EXPECT_EQ(SDText(demand, 0, 0), "Demand (kg DM/Farm ha/d)");
  EXPECT_EQ(SDText(demand, 0, 1), "Romney");
  EXPECT_EQ(SDText(demand, 0, 2), "Total");
  EXPECT_EQ(SDMonthTexts(demand, 1), (TTexts{"4.0", "3.0", "3.5"}));
  EXPECT_EQ(SDMonthTexts(demand, 2), (TTexts{"4.0", "3.0", "3.5"}));

  // The row label depends on the context's region and is written by Build, so a changed region
  // shows after building again.
  farm.Plan().GetContext()->SetRegion(11);
  supply.Build(false, farm.Plan().GetContext(), 'F', "/Farm ha");
  EXPECT_EQ(SDText(supply, 0, 2), "Forage & Feed");
}

TEST(SDSummaryBlocksTest, EmptyMonthsAndMonthsOutsideTheRun) {
  // Shown December to February: December lies before the run, February has no demand.
  TSDFarm farm({{202401, {15500, 0, 6200}}});
  farm.Farm.SetDisplay(202312, 3);
  TEnterprise& romney = farm.Farm.Farm.AddEnterprise(spSheep, "Romney");
  TTestMob& ewes = farm.Farm.AddMob(romney, "Ewes");
  farm.Farm.HandFillStock(ewes, {{202401, {.DM = 6200}}});
  TSSBlock1 supply;
  supply.SetData(&farm.Plan());
  // The block can be built without a context.
  supply.Build(false, nullptr, 'F', "/Farm ha");
  // The average is taken over the run's 60 days, 15500 / 6000 = 2.58. With December's 31 days it
  // would be 1.7.
  EXPECT_EQ(SDMonthTexts(supply, 1), (TTexts{"", "5.0", "", "2.6"}));  // 155 over 60 days
  TDSBlock1 demand;
  demand.SetData(&farm.Plan());
  demand.Build(false, 'F', "/Farm ha");
  EXPECT_EQ(SDMonthTexts(demand, 1), (TTexts{"", "2.0", "", "1.0"}));
  // February lies in the run, so the total shows "0.0" where the enterprise row is blank; December
  // lies outside it and is blank in both.
  EXPECT_EQ(SDMonthTexts(demand, 2), (TTexts{"", "2.0", "0.0", "1.0"}));
}

TEST(SDSummaryBlocksTest, EnterpriseGroupsOverTwoFarms) {
  TSDFarm farm({{202401, {15500, 0, 6200}}});
  farm.Farm.Farm.AddEnterprise(spSheep, "Sheep");
  farm.Farm.Farm.AddEnterprise(spBeef, "Beef");
  TFarmData& set = farm.Farm.Farm.Env.Set();
  TFarm& second = AddOpenFarm(set, "Second Farm", 202401, 2);
  TEnterpriseList& list = second.GetPlan()->GetEnterprises();
  for (const char* name : {"Sheep", "Deer"}) static_cast<TEnterprise*>(list.AddItem())->SetName(name);
  set.BuildCompareNames();
  TDSBlock1 demand;
  demand.SetData(&set);
  demand.Build(false, 'F', "/Farm ha");
  // Enterprises are matched by name across the farms, so "Sheep" is one group, followed by "Beef"
  // and "Deer". Three groups and the total with two rows each, plus the heading, make 9.
  ASSERT_EQ(demand.RowCount(), 9);
  const TTexts labels = {SDText(demand, 0, 1), SDText(demand, 0, 3), SDText(demand, 0, 5), SDText(demand, 0, 7),
                         SDText(demand, 0, 8)};
  EXPECT_EQ(labels, (TTexts{"Sheep", "Beef", "Deer", "Total", "Demand"}));
  EXPECT_EQ(SDMonthTexts(demand, 4), (TTexts{"", "", ""}));  // the second farm has no "Beef"
  EXPECT_EQ(SDMonthTexts(demand, 5), (TTexts{"", "", ""}));  // the first no "Deer"
  // Each group lists the farms in the same order, so the total's two rows carry the same names as
  // those of "Sheep".
  EXPECT_EQ(SDText(demand, 5, 7), SDText(demand, 5, 1));
  EXPECT_EQ(SDText(demand, 5, 8), SDText(demand, 5, 2));

  TSSBlock1 supply;
  supply.SetData(&set);
  supply.Build(false, nullptr, 'F', "/Farm ha");
  // A heading and three groups of two rows. The second row of a group carries the rest of its
  // label, such as "(Net Growth)" under the pasture row.
  ASSERT_EQ(supply.RowCount(), 7);
  EXPECT_EQ(SDText(supply, 0, 2), "(Net Growth)");
  EXPECT_EQ(SDText(supply, 0, 6), "Supply");
}

TEST(SDSummaryBlocksTest, GraphWidthRoundsHalvesToEven) {
  // No items give a width of 0, and a second item brings the graph from 29 down to 15 for the same
  // 34 columns.
  const struct {
    int cols, items, want;
  } kCases[] = {{34, 1, 29}, {34, 2, 15}, {10, 1, 8}, {34, 0, 0}};
  for (const auto& c : kCases) EXPECT_EQ(SDGraphWidth(c.cols, c.items), c.want) << c.cols << " " << c.items;
}
