#include "model/core/aggregate_plan.h"

#include <string>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "model/core/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/month_range.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/area_data.h"
#include "model/periods/compound_field.h"
#include "model/periods/land_period_list.h"
#include "model/periods/model_period_list.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_sub_data.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace {

class AggregatePlanTest : public ::testing::Test {
protected:
  TFarmData& Set() { return Env.Set(); }
  TAggregatePlan& Combined() { return Set().GetCombined(); }
  // The set's run: July 2020 to June 2021 (no farm open).
  void SetRun(int AStart, int ACount) {
    Set().GetCal().GetRun().SetStart1Code(AStart);
    Set().GetCal().GetRun().SetCount(ACount);
  }
  TFarm& AddFarm(float APastoral, float AForestry) {
    TFarm& farm = Set().AddFarm();
    TPlan& plan = *farm.GetPlan();
    static_cast<TPastoralBlock&>(*plan.GetPastoralBlocks().AddItem()).SetArea(APastoral);
    static_cast<TForestryBlock&>(*plan.GetBlocks().GetForestry().GetList().AddItem()).SetArea(AForestry);
    return farm;
  }
  bool AllIntact() {
    return Combined().GetStockPeriods().GetIntact() && Combined().GetLandPeriods().GetIntact() &&
           Combined().GetFinancialPeriods().GetIntact() && Combined().GetModelPeriods().GetIntact();
  }
  void ReadAll() {
    Combined().GetStockPeriods().GetAll();
    Combined().GetLandPeriods().GetAll();
    Combined().GetFinancialPeriods().GetAll();
    Combined().GetModelPeriods().GetAll();
  }

  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env;
};

void ExpectOneEmptyPeriodPerMonth(TPeriodList& AList) {
  ASSERT_EQ(AList.GetCount(), 12);
  EXPECT_EQ(AList.GetItem(0)->GetStartDate(), EncodeDate(2020, 7, 1));
  EXPECT_EQ(AList.GetItem(0)->GetEndDate(), EncodeDate(2020, 7, 31));
  EXPECT_EQ(AList.GetItem(7)->GetStartDate(), EncodeDate(2021, 2, 1));
  EXPECT_EQ(AList.GetItem(7)->GetEndDate(), EncodeDate(2021, 2, 28));
  EXPECT_EQ(AList.GetItem(11)->GetEndDate(), EncodeDate(2021, 6, 30));
  EXPECT_EQ(AList.GetAll().GetCount(), 12);
}

}  // namespace

TEST_F(AggregatePlanTest, WithNoFarmOpenEveryListHoldsOneEmptyPeriodPerMonthOfTheSetsRun) {
  SetRun(202007, 12);
  EXPECT_EQ(Combined().GetCode(), 'L');
  EXPECT_EQ(Combined().GetCal(), &Set().GetCal());
  ReadAll();
  ExpectOneEmptyPeriodPerMonth(Combined().GetStockPeriods());
  ExpectOneEmptyPeriodPerMonth(Combined().GetLandPeriods());
  ExpectOneEmptyPeriodPerMonth(Combined().GetFinancialPeriods());
  ExpectOneEmptyPeriodPerMonth(Combined().GetModelPeriods());
  const int first = static_cast<int>(EncodeDate(2020, 7, 1));
  const int last = static_cast<int>(EncodeDate(2021, 6, 30));
  for (const char code : {'A', 'E', 'F', 'G', 'B', 'D', 'H', 'S'}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Combined().GetDenom(code, first, last, -1), 0.0f);
  }
}

TEST_F(AggregatePlanTest, DenominatorsComeFromTheLandAndStockLists) {
  SetRun(202007, 12);
  ReadAll();
  // July: 40 ha pastoral and 10 ha forestry a day, 100 head on the farm a day; August nothing.
  TAreaData& area = Combined().GetLandPeriods().GetPeriod(0)->GetData().GetArea();
  area.SetPastoral(40);
  area.SetForestry(10);
  Combined().GetStockPeriods().GetPeriod(0)->GetData().GetOnFarm().GetNumber().SetAllTotals(3100);
  const int july1 = static_cast<int>(EncodeDate(2020, 7, 1));
  const int july31 = static_cast<int>(EncodeDate(2020, 7, 31));
  const int aug31 = static_cast<int>(EncodeDate(2020, 8, 31));
  const struct {
    char Code;
    int Last;
    float Want;
  } kCases[] = {
      {'A', july31, 50},  {'F', july31, 40}, {'E', july31, 40}, {'G', july31, 40}, {'A', aug31, 25},
      {'H', july31, 100}, {'H', aug31, 50},  {'S', july31, 0},  {'T', july31, 1},  {'M', july31, 0},
      {'N', july31, 0},   {'X', july31, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(1, c.Code) + " to " + std::to_string(c.Last));
    EXPECT_FLOAT_EQ(Combined().GetDenom(c.Code, july1, c.Last, -1), c.Want);
  }
  EXPECT_EQ(Combined().GetDenom('A', july31, july1, -1), 0.0f);
}

TEST_F(AggregatePlanTest, AreasSumEveryOpenFarmsPlan) {
  EXPECT_EQ(Combined().FarmArea(), 0.0f);
  AddFarm(100, 20);
  TFarm& second = AddFarm(50, 5);
  second.SetIncludeInReports(false);
  EXPECT_FLOAT_EQ(Combined().FarmArea(), 150);
  EXPECT_FLOAT_EQ(Combined().TotalArea(), 175);
  EXPECT_FLOAT_EQ(Combined().GetSourceFarmArea(3), 150);
  EXPECT_FLOAT_EQ(Combined().GetSourceTotalArea(-1), 175);
  EXPECT_EQ(Combined().GetSourceLandList(0), &Combined().GetLandPeriods());
  EXPECT_EQ(Combined().GetStockPeriods().GetAreaSource(), &Combined());
}

TEST_F(AggregatePlanTest, TouchingMakesEveryListFillAgainAndRefreshingComputesNothing) {
  SetRun(202007, 12);
  ReadAll();
  EXPECT_TRUE(AllIntact());
  Combined().TouchAll();
  EXPECT_FALSE(Combined().GetStockPeriods().GetIntact());
  EXPECT_FALSE(Combined().GetLandPeriods().GetIntact());
  EXPECT_FALSE(Combined().GetFinancialPeriods().GetIntact());
  EXPECT_FALSE(Combined().GetModelPeriods().GetIntact());
  ReadAll();
  Set().TouchAll();
  EXPECT_FALSE(Combined().GetStockPeriods().GetIntact());
  EXPECT_FALSE(Combined().GetModelPeriods().GetIntact());

  // The display range moves: the sets follow, the lists stay as they are.
  ReadAll();
  Set().GetCal().GetDisplay().SetStart1Code(202101);
  Set().GetCal().GetDisplay().SetCount(3);
  Set().RefreshSets();
  EXPECT_TRUE(AllIntact());
  EXPECT_EQ(Combined().GetStockPeriods().GetDisplay().GetCount(), 3);
  EXPECT_EQ(Combined().GetFinancialPeriods().GetDisplay().GetCount(), 3);
}

TEST(AggregatePlanShift, PeriodsMoveBackByWholeYearsKeepingFebruaryEnds) {
  const struct {
    const char* Name;
    double Start, End;
    int Offset;
    double WantStart, WantEnd;
  } kCases[] = {
      {"no offset", EncodeDate(2021, 3, 10), EncodeDate(2021, 3, 25), 0, EncodeDate(2021, 3, 10),
       EncodeDate(2021, 3, 25)},
      {"March two years on", EncodeDate(2022, 3, 1), EncodeDate(2022, 3, 31), 2, EncodeDate(2020, 3, 1),
       EncodeDate(2020, 3, 31)},
      {"end of February into a leap year", EncodeDate(2019, 2, 21), EncodeDate(2019, 2, 28), 3,
       EncodeDate(2016, 2, 21), EncodeDate(2016, 2, 29)},
      {"leap day into a common year", EncodeDate(2020, 2, 21), EncodeDate(2020, 2, 29), 1, EncodeDate(2019, 2, 21),
       EncodeDate(2019, 2, 28)},
      {"end of February into a common year", EncodeDate(2019, 2, 1), EncodeDate(2019, 2, 28), 1,
       EncodeDate(2018, 2, 1), EncodeDate(2018, 2, 28)},
      {"28 February of a leap year stays", EncodeDate(2024, 2, 21), EncodeDate(2024, 2, 28), 4,
       EncodeDate(2020, 2, 21), EncodeDate(2020, 2, 28)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    int start = 0, end = 0;
    TAggregatePlan::ShiftPeriod(static_cast<int>(c.Start), static_cast<int>(c.End), c.Offset, start, end);
    EXPECT_EQ(start, static_cast<int>(c.WantStart));
    EXPECT_EQ(end, static_cast<int>(c.WantEnd));
  }
}

TEST_F(AggregatePlanTest, AChangeOfAFarmsCurrentPlanMakesTheListsStaleAndOfAnotherPlanNot) {
  TFarm& farm = Set().AddFarm();
  TPlan& earlier = *farm.GetPlan();
  TPlan& current = *farm.GetPlans().AddPlan();
  ReadAll();
  earlier.SetName("Earlier");
  EXPECT_TRUE(AllIntact());
  current.SetName("Current");
  EXPECT_FALSE(Combined().GetStockPeriods().GetIntact());
  EXPECT_FALSE(Combined().GetLandPeriods().GetIntact());
  EXPECT_FALSE(Combined().GetFinancialPeriods().GetIntact());
  EXPECT_FALSE(Combined().GetModelPeriods().GetIntact());
}
