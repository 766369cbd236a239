/*
 * Checks the plan that combines the open farms of a set: its stock, land, financial and model
 * period lists, the areas it sums and the denominators it works out. The lists start as one period
 * per month of the set's run, and each farm's current plan adds its own periods, moved back by the
 * farm's offset years when years are aligned. Touching the combined plan, or changing a current
 * plan, leaves the lists stale until they are next read. The later tests replace the plans' own
 * fills with hand-made periods, so expected figures can be traced to a farm.
 */
#include "model/core/aggregate_plan.h"

#include <string>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/area_data.h"
#include "model/periods/compound_field.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"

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
  // Puts one pastoral and one forestry block into the farm's plan. The casts are unchecked and
  // hold only while these lists create those block types.
  TFarm& AddFarm(float APastoral, float AForestry) {
    TFarm& farm = Set().AddFarm();
    TPlan& plan = *farm.GetPlan();
    static_cast<TPastoralBlock&>(*plan.GetPastoralBlocks().AddItem()).SetArea(APastoral);
    static_cast<TForestryBlock&>(*plan.GetBlocks().GetForestry().GetList().AddItem()).SetArea(AForestry);
    return farm;
  }
  // Asking for a list here does not fill it, so a stale one shows as such; GetAll, as in ReadAll,
  // is what brings it up to date.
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

  // Declared before Env so that the clock exists while the farm set is made and until it is gone.
  TFakeClock Clock{EncodeDate(2021, 3, 15) + 0.5};
  TFarmSetEnv Env;
};

void ExpectOneEmptyPeriodPerMonth(TPeriodList& AList) {
  // A failed ASSERT leaves this helper only; the calling test goes on with the next list.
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
  // Empty periods must give 0 rather than a division by nothing. 'T' is not among these codes, as
  // the next test expects 1 for it.
  for (const char code : {'A', 'E', 'F', 'G', 'B', 'D', 'H', 'S'}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Combined().GetDenom(code, first, last, -1), 0.0f);
  }
}

TEST_F(AggregatePlanTest, DenominatorsComeFromTheLandAndStockLists) {
  SetRun(202007, 12);
  // The lists are filled before the figures go in, because a fill at a later read would replace
  // them.
  ReadAll();
  // July: 40 ha pastoral and 10 ha forestry a day, 100 head on the farm a day; August nothing.
  TAreaData& area = Combined().GetLandPeriods().GetPeriod(0)->GetData().GetArea();
  area.SetPastoral(40);
  area.SetForestry(10);
  // Stock is held as head-days: 3100 over 31 days is 100 head a day.
  Combined().GetStockPeriods().GetPeriod(0)->GetData().GetOnFarm().GetNumber().SetAllTotals(3100);
  const int july1 = static_cast<int>(EncodeDate(2020, 7, 1));
  const int july31 = static_cast<int>(EncodeDate(2020, 7, 31));
  const int aug31 = static_cast<int>(EncodeDate(2020, 8, 31));
  // Areas and head are averaged over all the days asked for. July and August have 62 days, so 'A'
  // falls from 50 to 50 * 31 / 62 = 25 and 'H' from 100 to 3100 / 62 = 50. 'A' takes both areas,
  // while 'E', 'F' and 'G' come to the pastoral 40 here. The code 'X' gives 0.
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
  // A span that ends before it starts gives 0.
  EXPECT_EQ(Combined().GetDenom('A', july31, july1, -1), 0.0f);
}

TEST_F(AggregatePlanTest, AreasSumEveryOpenFarmsPlan) {
  EXPECT_EQ(Combined().FarmArea(), 0.0f);
  AddFarm(100, 20);
  TFarm& second = AddFarm(50, 5);
  // Leaving a farm out of reports does not take it out of these sums: 100 + 50 pastoral, and 25
  // more with forestry.
  second.SetIncludeInReports(false);
  EXPECT_FLOAT_EQ(Combined().FarmArea(), 150);
  EXPECT_FLOAT_EQ(Combined().TotalArea(), 175);
  // The argument changes nothing here: 3, -1 and 0 lead to the combined plan's own figures and
  // list.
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
  // RefreshSets rebuilds the display sets from periods already computed, here the three months
  // from January 2021, without marking a list stale.
  Set().RefreshSets();
  EXPECT_TRUE(AllIntact());
  EXPECT_EQ(Combined().GetStockPeriods().GetDisplay().GetCount(), 3);
  EXPECT_EQ(Combined().GetFinancialPeriods().GetDisplay().GetCount(), 3);
}

TEST(AggregatePlanShift, PeriodsMoveBackByWholeYearsKeepingFebruaryEnds) {
  // Start and end move back by whole years. An end on the last day of February stays on the last
  // day, so 28 February 2019 becomes 29 February 2016 and the leap day is not left uncovered. 28
  // February 2024 is not the last day of its month and keeps its day number.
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
  // A new name alters no figure but still counts as a change of the plan, which is enough to tell
  // which plan the lists follow: the one added last.
  earlier.SetName("Earlier");
  EXPECT_TRUE(AllIntact());
  current.SetName("Current");
  EXPECT_FALSE(Combined().GetStockPeriods().GetIntact());
  EXPECT_FALSE(Combined().GetLandPeriods().GetIntact());
  EXPECT_FALSE(Combined().GetFinancialPeriods().GetIntact());
  EXPECT_FALSE(Combined().GetModelPeriods().GetIntact());
}

namespace {

// The periods AAdd lays into a plan's list in place of the plan's own fill (the list cleared first, its sets rebuilt
// after), made stale so that its next read takes them.
template <class TList, class F>
void FillWith(TList& AList, F AAdd) {
  // The handler runs at a later read, after FillWith has returned, so AAdd is captured by value.
  // The cast relies on the list calling back with itself.
  AList.SetOnFill([AAdd](TPeriodList& APeriods) {
    auto& list = static_cast<TList&>(APeriods);
    list.Clear();
    AAdd(list);
    list.RefreshSets();
  });
  AList.Touch();
}

template <class TList>
auto& AddPeriod(TList& AList, double AStart, double AEnd) {
  // Both dates belong to the period. The result refers to the period in the list, so callers can
  // set its data in place.
  auto& period = AList.Add();
  period.SetStartDate(AStart);
  period.SetEndDate(AEnd);
  return period;
}

// Two open farms with years aligned: "Early" runs July 2019 to June 2020, "Late" two years later, so that its periods
// move back two years into the set's run of July 2019 to June 2020 (which holds the leap day of 2020).
class AggregatePlanFillTest : public AggregatePlanTest {
protected:
  AggregatePlanFillTest() {
    Early = &AddOpenFarm(Set(), "Early", 201907, 12);
    Late = &AddOpenFarm(Set(), "Late", 202107, 12);
    // The results are dropped: the calls give each farm a plan, which PlanOf needs because it
    // dereferences FindPlan without a check.
    Early->GetPlan();
    Late->GetPlan();
    Set().SetAlignYears(true);
  }
  static TPlan& PlanOf(TFarm& AFarm) { return *AFarm.FindPlan(); }

  TFarm* Early = nullptr;
  TFarm* Late = nullptr;
};

}  // namespace

TEST_F(AggregatePlanFillTest, AlignedYearsMoveEveryAllUnitsListOfTheCurrentPlans) {
  EXPECT_EQ(Late->GetCalendar().GetOffsetYears(), 2);
  for (TFarm* farm : {Early, Late}) {
    TPlan& plan = PlanOf(*farm);
    const int want = farm == Late ? 2 : 0;
    EXPECT_EQ(plan.GetStockPeriods()->GetAllUnits()->GetOffsetYears(), want);
    EXPECT_EQ(plan.GetLandPeriods()->GetAllUnits()->GetOffsetYears(), want);
    EXPECT_EQ(plan.GetFinancialPeriods()->GetAllUnits()->GetOffsetYears(), want);
    // The model set has two all-units lists, plain and average, and both must carry the offset.
    EXPECT_EQ(plan.GetModelPeriods()->GetPlainAllUnits()->GetOffsetYears(), want);
    EXPECT_EQ(plan.GetModelPeriods()->GetAllUnitsAvg()->GetOffsetYears(), want);
  }
  Set().SetAlignYears(false);
  EXPECT_EQ(PlanOf(*Late).GetStockPeriods()->GetAllUnits()->GetOffsetYears(), 0);
  EXPECT_EQ(PlanOf(*Late).GetModelPeriods()->GetAllUnitsAvg()->GetOffsetYears(), 0);
}

TEST_F(AggregatePlanFillTest, FarmPeriodsLandByTheirDatesMovedBackByTheFarmsYears) {
  // Land: Early 10 ha from 10 to 25 March 2020, Late 30 ha over March 2022.
  FillWith(*PlanOf(*Early).GetLandPeriods()->GetAllUnits(), [](TLandPeriodList& AList) {
    AddPeriod(AList, EncodeDate(2020, 3, 10), EncodeDate(2020, 3, 25)).GetData().GetArea().SetPastoral(10);
  });
  FillWith(*PlanOf(*Late).GetLandPeriods()->GetAllUnits(), [](TLandPeriodList& AList) {
    AddPeriod(AList, EncodeDate(2022, 3, 1), EncodeDate(2022, 3, 31)).GetData().GetArea().SetPastoral(30);
  });
  TLandPeriodList& land = Combined().GetLandPeriods();
  // Early's dates cut March 2020 into three, so twelve months become 14 periods. March is index 8
  // from July: 30 ha before the 10th, 30 + 10 = 40 to the 25th, then 30 again.
  ASSERT_EQ(land.Count(), 14);
  const struct {
    double Start, End;
    float Pastoral;
  } kMarch[] = {{EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 9), 30},
                {EncodeDate(2020, 3, 10), EncodeDate(2020, 3, 25), 40},
                {EncodeDate(2020, 3, 26), EncodeDate(2020, 3, 31), 30}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TLandPeriod& period = *land.GetPeriod(8 + i);
    EXPECT_EQ(period.GetStartDate(), kMarch[i].Start);
    EXPECT_EQ(period.GetEndDate(), kMarch[i].End);
    EXPECT_FLOAT_EQ(period.GetData().GetArea().GetPastoral(), kMarch[i].Pastoral);
  }
  EXPECT_FLOAT_EQ(land.GetPeriod(7)->GetData().GetArea().GetPastoral(), 0);

  // Stock: Late's period to 28 February 2022 ends on the leap day of 2020.
  FillWith(*PlanOf(*Late).GetStockPeriods()->GetAllUnits(), [](TStockPeriodList& AList) {
    // 800 head-days over 8 days are 100 a day. Moved into 2020 the period covers 9 days, and the
    // daily 100 is what is kept, as the check of 'H' below shows; 800 / 9 would give about 89.
    AddPeriod(AList, EncodeDate(2022, 2, 21), EncodeDate(2022, 2, 28)).GetData().GetOnFarm().GetNumber().SetAllTotals(800);
  });
  // Early is emptied so that the stock comes from Late alone.
  FillWith(*PlanOf(*Early).GetStockPeriods()->GetAllUnits(), [](TStockPeriodList&) {});
  TStockPeriodList& stock = Combined().GetStockPeriods();
  // February is cut once, at the 21st, which makes 12 + 1 periods.
  ASSERT_EQ(stock.Count(), 13);
  EXPECT_EQ(stock.GetPeriod(7)->GetEndDate(), EncodeDate(2020, 2, 20));
  EXPECT_EQ(stock.GetPeriod(8)->GetStartDate(), EncodeDate(2020, 2, 21));
  EXPECT_EQ(stock.GetPeriod(8)->GetEndDate(), EncodeDate(2020, 2, 29));
  const int feb21 = static_cast<int>(EncodeDate(2020, 2, 21));
  EXPECT_FLOAT_EQ(Combined().GetDenom('H', feb21, feb21 + 8, -1), 100);
  EXPECT_FLOAT_EQ(Combined().GetDenom('H', feb21 - 20, feb21 - 1, -1), 0);

  // Model: the same placement.
  FillWith(*PlanOf(*Early).GetModelPeriods()->GetAllUnits(), [](TModelPeriodList& AList) {
    AddPeriod(AList, EncodeDate(2020, 3, 10), EncodeDate(2020, 3, 25));
  });
  FillWith(*PlanOf(*Late).GetModelPeriods()->GetAllUnits(), [](TModelPeriodList&) {});
  EXPECT_EQ(Combined().GetModelPeriods().Count(), 14);
}

TEST_F(AggregatePlanFillTest, FinancialMonthsAddByMonthCode) {
  // Each farm's months of its own run, with a nitrogen cost in March: 200 on Early, 500 on Late.
  for (TFarm* farm : {Early, Late}) {
    const int start = farm->GetCalendar().GetRun().GetStart1Code();
    const float march = farm == Early ? 200 : 500;
    // start and march are locals of this pass and gone when the list fills, so they are captured
    // by value.
    FillWith(*PlanOf(*farm).GetFinancialPeriods()->GetAllUnits(), [start, march](TPlanFinancialPeriodList& AList) {
      for (int m = 0, code = start; m < 12; ++m, code = NextMonthCode(code)) {
        auto& period = AddPeriod(AList, SubMonthStartDate(code, 0), SubMonthEndDate(code, 0));
        if (code % 100 == 3) period.GetData().GetFeed().GetModelNitrogenCost().SetFarmer(march);
      }
    });
  }
  TPlanFinancialPeriodList& money = Combined().GetFinancialPeriods();
  // Financial periods are matched by month and not cut by dates, so there are still twelve.
  ASSERT_EQ(money.Count(), 12);
  // Late's March 2022 counts as March 2020, index 8: 200 + 500.
  EXPECT_FLOAT_EQ(money.GetPeriod(8)->GetData().GetFeed().GetModelNitrogenCost().GetFarmer(), 700);
  EXPECT_FLOAT_EQ(money.GetPeriod(9)->GetData().GetFeed().GetModelNitrogenCost().GetFarmer(), 0);
}

// A month of the set's run that lies outside a farm's own run (its years moved back) takes nothing from that farm,
// even where the farm's list holds a period; a month of its run whose set holds no period adds nothing either.
TEST_F(AggregatePlanFillTest, FinancialMonthsSkipAFarmOutsideItsRunAndEmptyMonths) {
  // Moved back two years, Late's run covers only July to December 2019.
  Late->GetCalendar().GetRun().SetCount(6);  // July to December 2021
  const struct {
    TFarm* Farm;
    float Cost;
  } kFarms[] = {{Early, 200}, {Late, 500}};
  for (const auto& f : kFarms) {
    const int start = f.Farm->GetCalendar().GetRun().GetStart1Code();
    const float cost = f.Cost;
    const bool late = f.Farm == Late;
    // Twelve months from the farm's start; Late's list leaves out its October and runs on past its run's end.
    TPlanFinancialPeriodList& list = *PlanOf(*f.Farm).GetFinancialPeriods()->GetAllUnits();
    FillWith(list, [start, cost, late](TPlanFinancialPeriodList& AList) {
      for (int m = 0, code = start; m < 12; ++m, code = NextMonthCode(code)) {
        if (late && code % 100 == 10) continue;
        auto& period = AddPeriod(AList, SubMonthStartDate(code, 0), SubMonthEndDate(code, 0));
        period.GetData().GetFeed().GetModelNitrogenCost().SetFarmer(cost);
      }
    });
  }
  TPlanFinancialPeriodList& money = Combined().GetFinancialPeriods();
  ASSERT_EQ(money.Count(), 12);
  // Index 3 is October, where Late has no period, and 5 is December, the last month of its run.
  // From index 6 on Late's list still holds 500 a month, but those months lie outside its run and
  // only Early's 200 counts.
  const struct {
    int Index;
    float Want;
  } kMonths[] = {{0, 700}, {2, 700}, {3, 200}, {5, 700}, {6, 200}, {8, 200}, {11, 200}};
  for (const auto& m : kMonths) {
    SCOPED_TRACE(m.Index);
    EXPECT_FLOAT_EQ(money.GetPeriod(m.Index)->GetData().GetFeed().GetModelNitrogenCost().GetFarmer(), m.Want);
  }
}
