// The plan's queries of its own results: denominators, areas, stock units, stock presence, the expense years' view of
// the plan and the annualised model costs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/acquire_age.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mob_event_type.h"
#include "model/events/shear.h"
#include "model/feed/feed.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_kinds.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/periods/compound_field.h"
#include "model/periods/simple_field.h"
#include "model/periods/transaction_field.h"
#include "model/stock/deer.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/ownership.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"
#include "model/stock/sheep.h"
#include "model/stock/velvet.h"
#include "support/expense_plans_fill.h"
#include "support/plan_mob_systems.h"
#include "support/period_builder.h"
#include "support/plan_supplements.h"
#include "support/stretch_mobs.h"

namespace {

constexpr double kStdQualityME = 10.8;  // MJ ME per kg of standard dry matter

// A plan of an open farm whose run and display are the ACount months from January 2024, with three farmlets, a sheep
// and a beef enterprise whose test mobs run as their tables of stretches say.
class PlanQueries : public ::testing::Test {
protected:
  // Tops the farmlets up to three, keeping those already there, so units 0, 1 and 2 are farmlets
  // of the plan in the tests below.
  void SetUp() override {
    while (Plan.GetFarmlets().GetList().GetCount() < 3) Plan.GetFarmlets().GetList().AddItem();
  }

  TPastoralBlock& AddPastoral(float AArea, int AUnit, TPlan* APlan = nullptr) {
    // A null APlan means the fixture's own plan; a test passes another to give a second plan its
    // own land.
    TPlan& plan = APlan ? *APlan : Plan;
    auto& block = static_cast<TPastoralBlock&>(*plan.GetPastoralBlocks().AddItem());
    block.SetArea(AArea);
    block.SetInitialUnit(AUnit);
    return block;
  }

  // A run of ACount months from January 2024, displayed whole or for its first ADisplay months; the plan's results go
  // stale as after a change of range.
  void SetRun(int ACount, int ADisplay = 0) {
    S.Farm->GetCalendar().GetRun().SetCount(ACount);
    S.Farm->GetCalendar().GetDisplay().SetCount(ADisplay > 0 ? ADisplay : ACount);
    // The months changed under results that may already be worked out, so they are made stale
    // before anything reads them.
    Plan.TouchAll();
  }

  // From now on AList fills with one period per run month whose data AFill writes (month index, days, data); AFills
  // counts the fills.
  void FillByMonth(TStockPeriodList& AList, std::function<void(int, int, TStockData&)> AFill, int* AFills = nullptr) {
    // The callback stays on the list after this method returns and runs at a later read, so AFill
    // is moved into it and whatever AFills points to must live as long as the list may still be
    // filled.
    AList.SetOnFill([this, AFill = std::move(AFill), AFills](TPeriodList& AFilled) {
      if (AFills) ++*AFills;
      auto& list = static_cast<TStockPeriodList&>(AFilled);
      // The list can be filled more than once, so the old periods go first; otherwise a second
      // fill would append another run of months.
      list.Clear();
      const TMonthList& months = S.Farm->GetCalendar().GetRun().GetMonths();
      for (int m = 0; m < months.GetCount(); ++m) {
        const int code = months.GetMonth(m)->GetCode();
        TStockPeriod& period = list.Add();
        period.SetStartDate(SubMonthStartDay(code, 0));
        period.SetEndDate(SubMonthEndDay(code, 0));
        AFill(m, SubMonthDays(code, 0), period.GetData());
      }
      // The sets are refreshed after the last month is added, so that they are built from the
      // whole list of periods.
      list.RefreshSets();
    });
    // Setting the callback is not enough: a list already filled would keep its old periods, so it
    // is made stale to run the new fill at the next read.
    AList.Touch();
  }
  // The stock of AList ate AME(month index) MJ ME in each month, on the farm and in all.
  void EatByMonth(TStockPeriodList& AList, std::function<double(int)> AME, int* AFills = nullptr) {
    FillByMonth(
        AList,
        [AME = std::move(AME)](int AMonth, int /*ADays*/, TStockData& AData) {
          // The same amount goes into the on-farm part and the part including off-farm stock, so a
          // query gives the same answer whichever of the two it reads.
          for (TStockSubData* part : {&AData.GetOnFarm(), &AData.GetInclOffFarm()})
            part->GetDemandInclShed().GetPasture().GetEaten().GetME().SetTotal(static_cast<float>(AME(AMonth)));
        },
        AFills);
  }
  // Month m's stock ate m + 1 stock units' standard dry matter.
  static double StockUnitsByMonth(int AMonth) { return (AMonth + 1) * 550 * kStdQualityME; }

  TStockPeriodList& AllStock() { return *Plan.GetStockPeriods()->GetAllUnits(); }

  // A run of four months from January 2024. S stands first because the members below are
  // initialised from it in the order they are declared.
  TEnterprisePlan S{202401, 4, true};
  TPlan& Plan = S.Plan;
  TEnterprise& Sheep = S.AddEnterprise(spSheep, "Sheep");
  TEnterprise& Beef = S.AddEnterprise(spBeef, "Beef");
  TStretchMobs Mobs{S};
};

// GetDenomSU adds the stock units eaten over a block of twelve run months. Month 25 of 30 gets the
// last full block, months 18 to 29, and not a short one from 24: 19 + 20 + ... + 30 = 294. Month 5
// gets months 0 to 11, which is 78. A month outside the run falls back on the first block, and a
// run of 8 months is summed whole, giving 36.
TEST_F(PlanQueries, StockUnitsCoverTheTwelveMonthBlockOfTheRunHoldingTheMonth) {
  const struct {
    const char* name;
    int months, index, first, last;
  } kCases[] = {
      {"30 months, month 25", 30, 25, 18, 29},
      {"30 months, month 5", 30, 5, 0, 11},
      {"24 months, month 23", 24, 23, 12, 23},
      {"a month outside the run", 30, -1, 0, 11},
      {"a run shorter than a year", 8, 6, 0, 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SetRun(c.months);
    EatByMonth(AllStock(), StockUnitsByMonth);
    const TMonthList& months = S.Farm->GetCalendar().GetRun().GetMonths();
    // Index -1 stands for a month outside the run; the code 209901 lies long after the 30 months
    // from January 2024.
    const int code = c.index < 0 ? 209901 : months.GetMonth(c.index)->GetCode();
    double want = 0;
    for (int m = c.first; m <= c.last; ++m) want += m + 1;
    EXPECT_NEAR(Plan.GetDenomSU(code), want, 1e-3);
    // GetDenomSUYear tells which block the last query used, by the index of the block's first
    // month: 18 for month 25 of 30.
    EXPECT_EQ(Plan.GetDenomSUYear(), c.first);
  }
}

TEST_F(PlanQueries, StockUnitsOfOneBlockAreKeptUntilTheNextChange) {
  SetRun(24);
  int fills = 0;
  EatByMonth(AllStock(), StockUnitsByMonth, &fills);
  // March 2024 lies in months 0 to 11 of the run, so the sum is 1 + 2 + ... + 12 = 78.
  EXPECT_NEAR(Plan.GetDenomSU(202403), 78, 1e-3);
  EXPECT_EQ(fills, 1);
  // The list alone going stale is not seen: another month of the same block reads the cache, not the list.
  AllStock().Touch();
  EXPECT_NEAR(Plan.GetDenomSU(202412), 78, 1e-3);
  EXPECT_EQ(fills, 1);
  EXPECT_TRUE(Plan.GetDenomSUCache().GetIntact());
  // Another block is worked out afresh.
  EXPECT_NEAR(Plan.GetDenomSU(202502), 222, 1e-3);
  // The list has been stale since the Touch above, but it is filled again only now, when a block
  // that is not in the cache has to be summed: 13 + 14 + ... + 24 = 222.
  EXPECT_EQ(fills, 2);
  // A change of the plan clears it.
  Plan.SetScheduleIndex(3);
  EXPECT_FALSE(Plan.GetDenomSUCache().GetIntact());
  EXPECT_NEAR(Plan.GetDenomSU(202502), 222, 1e-3);
  // A third fill shows that the change of the plan made the stock list stale too, not just the
  // cached sum.
  EXPECT_EQ(fills, 3);
}

TEST_F(PlanQueries, DenominatorsByLetter) {
  // A stretch gives its first day, its length in days, the unit and the head. Here 121 days are
  // the whole run: 31 + 29 + 31 + 30.
  Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  Mobs.AddMob(Beef, "Steers", {{D(2024, 1, 1), 121, 1, 20}});
  AddPastoral(12, 0);
  AddPastoral(30, 1);
  static_cast<TForestryBlock*>(Plan.GetBlocks().GetForestry().GetList().AddItem())->SetArea(5);
  const int d1 = D(2024, 2, 1), d2 = D(2024, 2, 29);
  // The forestry block was given no unit, yet it counts towards unit 0: 'A' gives 12 + 5 = 17
  // there and 12 + 30 + 5 = 47 for the whole farm. 'F' leaves forestry out, so the whole farm has
  // 42. 'S', 'B' and 'D' count one species, 'H' adds them up (10 + 20 = 30), 'T' is 1, and the
  // letters 'Q' and 'M' give 0. A unit without a list also gives 0.
  const struct {
    char code;
    int unit;
    float want;
  } kCases[] = {
      {'A', -1, 47}, {'A', 0, 17}, {'F', -1, 42}, {'F', 1, 30},  // blocks
      {'S', -1, 10}, {'B', -1, 20}, {'H', -1, 30}, {'H', 1, 20}, {'D', -1, 0},  // the unit's stock list
      {'H', 2, 0},  // no stock list for unit 2
      {'G', 0, 12}, {'E', 1, 30}, {'G', -1, 42},  // the unit's land list
      {'E', 2, 0},  // no land list for unit 2
      {'T', 2, 1}, {'Q', -1, 0}, {'M', 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(1, c.code) + " unit " + std::to_string(c.unit));
    EXPECT_NEAR(Plan.GetDenom(c.code, d1, d2, c.unit), c.want, 1e-4);
  }
  // 'T' depends on neither the dates nor the unit: with the range reversed and a unit the plan
  // does not have, it is still 1.
  EXPECT_EQ(Plan.GetDenom('T', d2, d1, 7), 1);
}

TEST_F(PlanQueries, AreasOfUnitsAndMobSystems) {
  AddPastoral(12, 0);
  AddPastoral(30, 1);
  static_cast<TForestryBlock*>(Plan.GetBlocks().GetForestry().GetList().AddItem())->SetArea(5);
  // The mob systems are addressed by units from 1000 up: 1000 is the first, 1001 the second, and
  // 1002, past the last one, has no area.
  plan_mob_systems::Fill(Plan);  // 120 ha and 45.5 ha
  const struct {
    int unit;
    float want;
  } kDenomCases[] = {{-1, 42}, {0, 12}, {1, 30}, {2, 0}, {1000, 120}, {1001, 45.5f}, {1002, 0}};
  for (const auto& c : kDenomCases) {
    SCOPED_TRACE(c.unit);
    EXPECT_FLOAT_EQ(Plan.GetDenomArea(c.unit), c.want);
  }
  // GetArea takes the same letters as GetDenom but no dates. Forestry is counted by 'A' (12 + 5 =
  // 17) and left out by 'F'.
  EXPECT_FLOAT_EQ(Plan.GetArea(0, 'A'), 17);
  EXPECT_FLOAT_EQ(Plan.GetArea(-1, 'F'), 42);
  EXPECT_NEAR(Plan.GetArea(1, 'E'), 30, 1e-4);
  EXPECT_NEAR(Plan.GetArea(-1, 'G'), 42, 1e-4);
  EXPECT_EQ(Plan.GetArea(2, 'G'), 0);  // no land list
  EXPECT_EQ(Plan.GetArea(0, 'Q'), 0);
}

TEST_F(PlanQueries, StockIsThereWhenAMobThatIsNotEmptyIsInTheUnit) {
  TTestMob& ewes = Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 1, 10}});
  TTestMob& steers = Mobs.AddMob(Beef, "Steers", {{D(2024, 1, 1), 121, 2, 10}});
  // The query interface is looked up from the plan's undo base, as a caller that holds only a
  // TUndoObject would do; the result must point at this same plan.
  TPlanResultsQuery* results = TPlanResultsQuery::Find(static_cast<TUndoObject*>(&Plan));
  ASSERT_EQ(results, static_cast<TPlanResultsQuery*>(&Plan));
  // The stretches put both mobs in units with 10 head, but their initial events hold no animals
  // yet, so the mobs still count as empty.
  EXPECT_FALSE(Plan.GetAnyStock(-1));
  EXPECT_FALSE(results->GetAnyStock());
  // The number in the initial event is what makes a mob count as stock; from here on the ewes are
  // found in unit 1.
  ewes.GetEvents().GetInitialEvent().GetAdult().SetNumber(10);
  EXPECT_TRUE(results->GetAnyStock());
  EXPECT_TRUE(Plan.GetAnyStock(1));
  EXPECT_FALSE(Plan.GetAnyStock(2));  // the steers are empty
  EXPECT_TRUE(Plan.GetAnyBySpecies(spSheep, -1));
  // Species and unit must both match: the sheep are in unit 1, so asking for sheep in unit 0 finds
  // nothing.
  EXPECT_FALSE(Plan.GetAnyBySpecies(spSheep, 0));
  EXPECT_FALSE(Plan.GetAnyBySpecies(spBeef, -1));
  steers.GetEvents().GetInitialEvent().GetAdult().SetNumber(4);
  EXPECT_TRUE(Plan.GetAnyBySpecies(spBeef, 2));
  EXPECT_FALSE(Plan.GetAnyBySpecies(spDeer, -1));
}

// The expense years of a farm of one plan with supplements and pastoral blocks of 12 and 30 ha, whose stock ate 1, 2,
// 3 and 4 stock units in the four months of the run.
class PlanExpenseQuery : public PlanQueries {
protected:
  void SetUp() override {
    // This override replaces the base SetUp, so it has to call it, or the three farmlets would be
    // missing.
    PlanQueries::SetUp();
    AddPastoral(12, 0);
    AddPastoral(30, 1);
    expense_plans_fill::Fill(S.Farm->GetExpensePlans());  // "Expenses" 2024 and "Hill" 2023
    // Over the four months the stock eat 1 + 2 + 3 + 4 = 10 stock units, the divisor for amounts
    // per stock unit in the tests below.
    EatByMonth(AllStock(), StockUnitsByMonth);
  }
  // The first year of the expense plan at index APlan: 0 is "Expenses", 1 is "Hill".
  TExpenseYear& Year(int APlan) { return *S.Farm->GetExpensePlans().GetPlan(APlan)->GetYears().GetYear(0); }
};

TEST_F(PlanExpenseQuery, PerStockUnitAndPerHectareAmountsReadThePlan) {
  TExpenseYear& year = Year(0);
  year.GetField(ecWages).SetPerSU(4);
  // An amount per stock unit is multiplied by the plan's stock units: 4 x 10 = 40. Fuel is held
  // per hectare, so its total is 21.5 x 42 = 903, and per stock unit it is 903 / 10 = 90.3.
  EXPECT_NEAR(year.GetField(ecWages).GetTotal(202402), 4 * 10, 1e-3);
  EXPECT_NEAR(year.GetField(ecFuel).GetTotal(202402), 21.5 * 42, 1e-2);
  EXPECT_NEAR(year.GetField(ecFuel).GetPerSU(202402), 21.5 * 42 / 10, 1e-3);
}

TEST_F(PlanExpenseQuery, AYearNoPlanPointsToIsCostedForTheFarmsLastPlan) {
  TExpenseYear& hill = Year(1);
  hill.GetField(ecFuel).SetPerHa(2);
  EXPECT_NEAR(hill.GetField(ecFuel).GetTotal(202402), 2 * 42, 1e-3);
  TPlan& last = *S.Farm->GetPlans().AddPlan();
  // The new last plan has 7 ha, so the same rate of 2 a hectare drops from 84 to 14 although
  // nothing in the expense year was changed.
  AddPastoral(7, 0, &last);
  ASSERT_EQ(S.Farm->GetPlan(), &last);
  EXPECT_NEAR(hill.GetField(ecFuel).GetTotal(202402), 2 * 7, 1e-3);
}

TEST_F(PlanExpenseQuery, AModelCategoryReadsThePlansModelAmountForTheMonthAndUnit) {
  Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
  plan_supplements::Fill(Plan);
  // A price on the bought feed gives conservation a cost; the check that the amount is above zero
  // keeps the comparisons below from passing as 0 against 0.
  Plan.GetSupps().GetSupp(0)->GetFeed()->SetCashPriceAvg(100);
  const TExpenseField& conservation = Year(0).GetField(ecConservation);
  ASSERT_EQ(conservation.GetDenom(), edModel);
  const float whole = Plan.GetModelConservation(202402, -1);
  EXPECT_GT(whole, 0);
  EXPECT_FLOAT_EQ(conservation.GetTotalByMonth(202402, -1), whole);
  EXPECT_FLOAT_EQ(conservation.GetTotalByMonth(202402, 0), Plan.GetModelConservation(202402, 0));
  // Month 0 asks for the annual amount instead of that of one month.
  EXPECT_FLOAT_EQ(conservation.GetTotalByMonth(0, -1), Plan.GetModelConservation(0, -1));
}

// Model costs of a plan whose supplements were bought in February and whose sheep (unit 0) and steers (unit 1) share
// them by what they ate.
class PlanModelCosts : public PlanQueries {
protected:
  void SetUp() override {
    PlanQueries::SetUp();
    Mobs.AddMob(Sheep, "Ewes", {{D(2024, 1, 1), 121, 0, 10}});
    Mobs.AddMob(Beef, "Steers", {{D(2024, 1, 1), 121, 1, 20}});
    plan_supplements::Fill(Plan);
    Plan.GetSupps().GetSupp(0)->GetFeed()->SetCashPriceAvg(100);
  }
  TPlanFinancialData& Month(int AUnit, int ACode) {
    // Unit -1 gives the list for the whole farm, 0 and up the list of that farmlet.
    return Plan.GetFinancialPeriods()->GetByUnit(AUnit)->GetMonthByCode(ACode, 0)->GetData();
  }
  TPlanFinancialData& Display(int AUnit) { return Plan.GetFinancialPeriods()->GetByUnit(AUnit)->GetDisplay().GetData(); }
  // The cost includes regrassing, which GetModelRegrassing reports as a category of its own, so it
  // is taken off here to avoid counting it twice.
  static float Conservation(const TPlanFinancialData& AData) {
    const TFeedClassFinancialData& group = AData.GetFeed().GetConservation();
    return group.GetCost().GetDollars() - group.GetRegrassingCost().GetDollars();
  }
};

TEST_F(PlanModelCosts, AMonthsAmountIsThatOfTheUnitsList) {
  using TQuery = float (TPlan::*)(int, int);
  // Each row pairs a query of the plan with the figure it should read from a unit's financial
  // data, so one loop can check them all against the same month.
  const struct {
    const char* name;
    TQuery query;
    std::function<float(const TPlanFinancialData&)> value;
  } kCases[] = {
      {"conservation", &TPlan::GetModelConservation, Conservation},
      {"cash crop", &TPlan::GetModelCashCrop,
       [](const TPlanFinancialData& D) {
         return D.GetFeed().GetCashCrop().GetCost().GetDollars() -
                D.GetFeed().GetCashCrop().GetRegrassingCost().GetDollars();
       }},
      {"forage", &TPlan::GetModelForage,
       [](const TPlanFinancialData& D) {
         return D.GetFeed().GetFeedCrop().GetCost().GetDollars() -
                D.GetFeed().GetFeedCrop().GetRegrassingCost().GetDollars();
       }},
      {"feed", &TPlan::GetModelFeed,
       [](const TPlanFinancialData& D) { return D.GetFeed().GetBoughtFeed().GetCost().GetDollars(); }},
      {"grazing", &TPlan::GetModelGrazing,
       [](const TPlanFinancialData& D) { return D.GetStock().GetModelGrazingOff().GetDollars(); }},
      {"nitrogen", &TPlan::GetModelNitrogen,
       [](const TPlanFinancialData& D) { return D.GetFeed().GetModelNitrogenCost().GetDollars(); }},
      {"regrassing", &TPlan::GetModelRegrassing,
       [](const TPlanFinancialData& D) {
         // Regrassing is gathered from both crop groups, the amounts that the conservation, forage
         // and cash crop rows leave out.
         return D.GetFeed().GetNonCashCrop().GetRegrassingCost().GetDollars() +
                D.GetFeed().GetCashCrop().GetRegrassingCost().GetDollars();
       }},
      {"health", &TPlan::GetModelHealth,
       [](const TPlanFinancialData& D) { return D.GetStock().GetModelHealth().GetDollars(); }},
      {"shearing", &TPlan::GetModelShear,
       [](const TPlanFinancialData& D) { return D.GetStock().GetModelShearing().GetDollars(); }},
      {"velvetting", &TPlan::GetModelVelvet,
       [](const TPlanFinancialData& D) { return D.GetStock().GetModelVelveting().GetDollars(); }},
  };
  // At least one category must have a real cost, or the whole table could pass by comparing zeros.
  ASSERT_GT(Conservation(Month(-1, 202402)), 0);
  for (const auto& c : kCases)
    for (const int unit : {-1, 0, 1}) {
      SCOPED_TRACE(std::string(c.name) + " unit " + std::to_string(unit));
      // The brackets round Plan.*c.query are needed: a call binds tighter than the member pointer
      // operator.
      EXPECT_FLOAT_EQ((Plan.*c.query)(202402, unit), c.value(Month(unit, 202402)));
    }
}

TEST_F(PlanModelCosts, TheAnnualAmountIsKeptForEachUnitUntilTheFinancialResultsGoStale) {
  // The annual amount is that of the display range scaled to twelve months. With four months shown
  // the factor is 12 / 4, so a cost of 300 would become 900.
  const float whole = Conservation(Display(-1)) * 12 / 4;
  const float sheep = Conservation(Display(0)) * 12 / 4;
  // The two amounts must differ, or the test could not tell a farmlet's cached value from the
  // whole farm's.
  ASSERT_GT(whole, sheep);
  ASSERT_GT(sheep, 0);
  EXPECT_FLOAT_EQ(Plan.GetModelConservation(0, -1), whole);
  // A farmlet read after the whole farm gets its own amount, not the whole farm's.
  EXPECT_FLOAT_EQ(Plan.GetModelConservation(0, 0), sheep);
  // A unit below -1 is treated as the whole farm as well.
  EXPECT_FLOAT_EQ(Plan.GetModelConservation(0, -2), whole);
  TCacheSingle& cached = Plan.GetModelConservationCache().GetByUnit(0);
  EXPECT_TRUE(cached.GetIntact());
  // A value that no calculation would give is planted in unit 0's cache; reading 7 back proves
  // that the query uses the cache, and the next line that the whole farm has its own entry.
  cached.SetValue(7);
  EXPECT_FLOAT_EQ(Plan.GetModelConservation(0, 0), 7);
  EXPECT_FLOAT_EQ(Plan.GetModelConservation(0, -1), whole);
  // This clears the cached amounts, so the planted 7 is dropped and the next query works the
  // amount out again.
  Plan.TouchFinancial();
  EXPECT_FALSE(cached.GetIntact());
  EXPECT_FLOAT_EQ(Plan.GetModelConservation(0, 0), sheep);
}

TEST_F(PlanModelCosts, AShorterDisplayRangeIsScaledToAYear) {
  S.Farm->GetCalendar().GetDisplay().SetCount(2);
  // The display figures are brought to the new two months before they are read. The factor to a
  // year is then 12 / 2 = 6 in place of 3.
  Plan.DisplayRangeChanged();
  Plan.RefreshSets();
  EXPECT_FLOAT_EQ(Plan.GetModelConservation(0, -1), Conservation(Display(-1)) * 12 / 2);
}

TEST_F(PlanModelCosts, TheShearingRatioIsTheEnteredExpenseOverTheModelCost) {
  const TPlanFinancialData& whole = Plan.GetFinancialPeriods()->GetAllUnits()->GetAll().GetData();
  ASSERT_EQ(whole.GetStock().GetModelShearing().GetDollars(), 0);
  // Without a model cost the ratio is 0 instead of a division by zero.
  EXPECT_EQ(Plan.ShearCostRatio(), 0);
  // Both figures are written straight into the results already worked out, so nothing may make
  // those stale before the ratio is read: 300 / 200 = 1.5.
  whole.GetStock().GetModelShearing().SetValue(200);
  whole.GetExpenses().GetShearing().SetValue(300);
  EXPECT_FLOAT_EQ(Plan.ShearCostRatio(), 1.5f);
}

// Breeding statistics over a two-year run from January 2024 displayed for its first year.
class PlanBreeding : public PlanQueries {
protected:
  void SetUp() override {
    PlanQueries::SetUp();
    // The run is longer than the display, so a mating can belong to the plan and still fall
    // outside the range that the statistics cover.
    SetRun(24, 12);
  }
  TMob& AddMob(TEnterprise& AEnterprise, TSexType ASex, TOwnership AOwnership = osNormal) {
    // The mob is named after the number of mobs already there, which keeps the names within an
    // enterprise distinct.
    TMob& mob = S.AddMob(AEnterprise, "Mob " + std::to_string(AEnterprise.GetMobs().GetCount()));
    mob.GetMobClass().GetSex().SetSex(ASex);
    mob.SetOwnership(AOwnership);
    return mob;
  }
  static TMating& AddMating(TMob& AMob, double AMateDate, int AMated, float ATailPct, float AWeanWt) {
    TMating& mating = *AMob.GetMatings()->AddMating();
    mating.SetMateDate(AMateDate);
    // The mated count is set for both tailing and weaning, so the birth and the weaning statistics
    // give this mating the same weight.
    mating.GetNumbers().GetTail().SetMatedCount(AMated);
    mating.GetNumbers().GetWean().SetMatedCount(AMated);
    mating.GetBirth().SetTailPctUser(ATailPct);
    mating.GetWean().SetWtMeanUser(AWeanWt);
    return mating;
  }
  bool Displayed(double ADate) const { return S.Farm->GetCalendar().GetDisplay().GetDateInRange(ADate); }
};

// Two matings count, with weights of 100 and 50 mated: birth is (100 x 120 + 50 x 80) / 150 =
// 106.7 percent and weaning weight (3000 + 1300) / 150 = 28.7. The late mating, the wethers and
// the ewes grazed off carry quite different figures, so counting any of them would shift the
// means.
TEST_F(PlanBreeding, TheStatisticsWeighTheMatingsOfTheOwnFemalesInTheDisplayRange) {
  TMob& ewes = AddMob(Sheep, sxEwe);
  TMating& early = AddMating(ewes, D(2024, 3, 1), 100, 120, 30);
  TMating& late = AddMating(ewes, D(2025, 3, 1), 80, 90, 20);
  TMating& hoggets = AddMating(AddMob(Sheep, sxEwe), D(2024, 3, 15), 50, 80, 26);
  AddMating(AddMob(Sheep, sxWether), D(2024, 3, 1), 70, 200, 50);
  AddMating(AddMob(Sheep, sxEwe, osGrazedOff), D(2024, 3, 1), 60, 10, 5);
  // These checks fix what the test rests on: birth and weaning of the two counted matings lie in
  // the display range, those of the late one do not.
  for (TMating* m : {&early, &hoggets}) {
    ASSERT_TRUE(Displayed(m->GetBirthDate()));
    ASSERT_TRUE(Displayed(m->GetWeanDate()));
  }
  ASSERT_FALSE(Displayed(late.GetBirthDate()));
  ASSERT_FALSE(Displayed(late.GetWeanDate()));
  const auto weighed = [&](auto AValue) {
    return (100 * AValue(early) + 50 * AValue(hoggets)) / 150;
  };
  // Checked twice: against the matings' own figures, then against the percentages entered above.
  EXPECT_NEAR(Plan.GetBirthPct(spSheep), weighed([](TMating& m) { return m.GetBirth().GetTailPct(); }), 1e-3);
  EXPECT_NEAR(Plan.GetBirthPct(spSheep), (100 * 120 + 50 * 80) / 150.0, 1e-3);
  EXPECT_NEAR(Plan.GetWeanWt(spSheep), (100 * 30 + 50 * 26) / 150.0, 1e-3);
  EXPECT_NEAR(Plan.GetBirthDate(spSheep), weighed([](TMating& m) { return m.GetBirthDate(); }), 0.05);
  EXPECT_NEAR(Plan.GetWeanDate(spSheep), weighed([](TMating& m) { return m.GetWeanDate(); }), 0.05);
  // A species without breeding females.
  AddMob(Beef, sxSteer);
  // Beef has only steers and deer has no enterprise at all; both must give 0 and not divide by a
  // mated count of zero.
  for (const TSpecies species : {spBeef, spDeer}) {
    EXPECT_EQ(Plan.GetBirthPct(species), 0);
    EXPECT_EQ(Plan.GetBirthDate(species), 0);
    EXPECT_EQ(Plan.GetWeanDate(species), 0);
    EXPECT_EQ(Plan.GetWeanWt(species), 0);
  }
}

TEST_F(PlanBreeding, ReplacementsAreTheMixedAgeFemalesLossesOverTheirOpeningNumber) {
  const auto stock = [this](TMob& AMob, int AOpening, int ADied, int ASold, int AOut) {
    // The values are captured by copy because the list keeps this callback after the lambda has
    // returned and runs it when the query reads it.
    FillByMonth(*AMob.GetStockPeriods().GetAllUnits(), [=](int AMonth, int ADays, TStockData& AData) {
      TStockSubData& all = AData.GetInclOffFarm();
      // The opening number is stored as head times days, so 100 head in a month of 31 days are
      // written as 3100.
      all.GetNumber().GetStart().SetTotal(static_cast<float>(AOpening * ADays));
      // The losses fall in one month, April 2024, while the opening number is written for every
      // month.
      if (AMonth != 3) return;
      all.GetDied().SetCount(static_cast<float>(ADied));
      all.GetSold().SetCount(static_cast<float>(ASold));
      all.GetTransferOut().SetCount(static_cast<float>(AOut));
    });
  };
  // With no mobs yet there is no opening number to divide by, and the result is 0.
  EXPECT_EQ(Plan.GetReplacementPct(spSheep), 0);
  const struct {
    TSexType sex;
    TOwnership ownership;
    bool mixedAge;
    int opening, died, sold, out;
  } kMobs[] = {
      {sxEwe, osNormal, true, 100, 3, 5, 2},
      {sxEwe, osNormal, true, 50, 0, 5, 0},
      {sxEwe, osNormal, false, 100, 50, 0, 0},     // not mixed-age
      {sxWether, osNormal, true, 100, 50, 0, 0},   // not female
      {sxEwe, osGrazedOff, true, 100, 50, 0, 0},   // not the plan's own
  };
  for (const auto& m : kMobs) {
    TMob& mob = AddMob(Sheep, m.sex, m.ownership);
    mob.SetMixedAge(m.mixedAge);
    stock(mob, m.opening, m.died, m.sold, m.out);
  }
  // The two counted mobs lost 3 + 5 + 2 = 10 and 5 head out of 100 + 50, which is 10 percent. Each
  // of the other three lost 50 of 100, so letting one in would give 65 / 250 = 26 percent.
  EXPECT_NEAR(Plan.GetReplacementPct(spSheep), 100.0 * 15 / 150, 1e-3);
}

TEST_F(PlanQueries, StockUnitsAndTheOverseerAnimalTypeFollowWhatEachSpeciesAte) {
  TEnterprise& deer = S.AddEnterprise(spDeer, "Deer");
  TEnterprise& dairy = S.AddEnterprise(spDairy, "Dairy");
  // The species that ate most decides the type: 2 for sheep, 3 for beef, 4 for deer. On a tie the
  // later of these wins, so sheep must be strictly ahead, and with nothing eaten all three are
  // level and the answer is 4.
  const struct {
    const char* name;
    double sheep, beef, deer;
    int want;
  } kCases[] = {
      {"sheep and beef alike, no deer", 6000, 6000, 0, 3},
      {"sheep most", 6000, 5999, 5999, 2},
      {"beef most", 100, 6000, 200, 3},
      {"deer most", 100, 200, 6000, 4},
      {"beef and deer alike", 100, 6000, 6000, 4},
      {"sheep and deer alike", 6000, 100, 6000, 4},
      {"nothing eaten", 0, 0, 0, 4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EatByMonth(*Sheep.GetStockPeriods().GetAllUnits(), [&c](int) { return c.sheep; });
    EatByMonth(*Beef.GetStockPeriods().GetAllUnits(), [&c](int) { return c.beef; });
    EatByMonth(*deer.GetStockPeriods().GetAllUnits(), [&c](int) { return c.deer; });
    // Dairy eats far more than the others in every case, so the type would change if it were
    // counted.
    EatByMonth(*dairy.GetStockPeriods().GetAllUnits(), [](int) { return 1e6; });  // not counted
    EXPECT_EQ(Plan.OverseerAnimalTypeFedTo(), c.want);
    // Four months of the display range.
    EXPECT_NEAR(Plan.GetRevisedStockUnits(spSheep), 4 * c.sheep / 6000, 1e-4);
    // A stock unit is 6000 MJ here, not the 550 x 10.8 = 5940 behind GetDenomSU: 6000 in each of
    // four months gives 4.
    EXPECT_NEAR(Plan.GetRevisedStockUnits(spDeer), 4 * c.deer / 6000, 1e-4);
  }
}

TEST_F(PlanQueries, WoolAndVelvetAreThoseOfTheOwnMobsEventsInTheDisplayRange) {
  const auto addSheep = [this](TOwnership AOwnership) -> TSheep& {
    TMobList& mobs = Sheep.GetMobs();
    // The mob is made as a TSheep and handed to the list, which owns it from then on; the
    // reference stays for the test to use.
    auto& sheep = static_cast<TSheep&>(*mobs.Add(std::make_unique<TSheep>(&mobs)));
    sheep.SetOwnership(AOwnership);
    return sheep;
  };
  const auto shear = [](TMob& AMob, int ADay, int AHead, float AFleece) -> TShear& {
    auto& shearing = static_cast<TShear&>(*AMob.GetEvents().AddByType(etShear));
    shearing.SetEventDate(ADay);
    shearing.GetActualNumberShorn().SetValue(AHead);
    shearing.GetActualFleeceWeight().SetValue(AFleece);
    // The sets are refreshed after the event has its date and amounts, so that they reflect the
    // finished shearing.
    AMob.GetEvents().RefreshSets();
    return shearing;
  };
  EXPECT_EQ(Plan.GetDisplayTotalWool(), 0);
  TSheep& ewes = addSheep(osNormal);
  shear(ewes, D(2024, 2, 1), 100, 4.5f);
  shear(ewes, D(2024, 3, 1), 10, 1).SetIsNull(true);
  // The event was made null after shear had refreshed the sets, so they are refreshed again;
  // otherwise its 10 x 1 kg could still be counted.
  ewes.GetEvents().RefreshSets();
  TSheep& hoggets = addSheep(osGrazedOn);
  shear(hoggets, D(2024, 4, 10), 20, 2);
  shear(addSheep(osGrazedOff), D(2024, 2, 1), 100, 4);
  // Wool is head times fleece weight: 100 x 4.5 = 450 for the ewes and 20 x 2 = 40 for the
  // hoggets, whose ownership osGrazedOn counts. The 400 of the mob grazed off is left out.
  EXPECT_NEAR(Plan.GetDisplayTotalWool(), 450 + 40, 1e-3);
  // With January and February displayed, the shearing of 10 April drops out and 450 is left. The
  // events' sets depend on the display range, so they are refreshed before the query.
  S.Farm->GetCalendar().GetDisplay().SetCount(2);
  ewes.GetEvents().RefreshSets();
  hoggets.GetEvents().RefreshSets();
  EXPECT_NEAR(Plan.GetDisplayTotalWool(), 450, 1e-3);

  TEnterprise& herd = S.AddEnterprise(spDeer, "Herd");
  TMobList& mobs = herd.GetMobs();
  for (const TOwnership ownership : {osNormal, osGrazedOff}) {
    auto& hinds = static_cast<TDeer&>(*mobs.Add(std::make_unique<TDeer>(&mobs)));
    hinds.SetOwnership(ownership);
    auto& velvet = static_cast<TVelvet&>(*hinds.GetEvents().AddByType(etVelvet));
    velvet.SetEventDate(D(2024, 1, 20));
    velvet.SetActualNumberVelveted(40);
    velvet.SetActualVelvetWeight(2.5f);
    hinds.GetEvents().RefreshSets();
  }
  // Each mob yields 40 x 2.5 = 100, but only the one with normal ownership counts; with the mob
  // grazed off it would be 200.
  EXPECT_NEAR(Plan.GetDisplayTotalVelvet(), 100, 1e-3);
}

}  // namespace
