#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/daily_byte.h"
#include "model/core/allocation.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/finance/weight_gain_contract.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_system.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/persist_mob_list.h"
#include "support/fake_event_mob.h"
#include "support/farm_set_env.h"
#include "support/period_builder.h"
#include "support/test_farm.h"
#include "support/test_mob.h"
#include "support/test_mob_period.h"

namespace {

// A plan whose expense years price animal health (HealthCost $/head/year for every class) and interest
// (InterestRate %), recording the years marked in use.
class TMoneyPlan : public TPlan {
public:
  using TPlan::TPlan;
  float GetAnimalHealthCost(int /*AStockClass*/, int /*ACode*/) const override { return HealthCost; }
  float GetInterestRate(int /*ACode*/) const override { return InterestRate; }
  void UseExpenseYear(int ACode, TUndoObject* AUser) override { YearsUsed.emplace_back(ACode, AUser); }

  float HealthCost = 0;
  float InterestRate = 0;
  std::vector<std::pair<int, TUndoObject*>> YearsUsed;
};

// A test-species mob whose stock is priced by a fake schedule (capital value 3 $/kg live weight plus the month).
class TPricedMob : public TTestMob {
public:
  TPricedMob(TUndoObject* AParent, TSpecies ASpecies) : TTestMob(AParent, ASpecies) {}
  const TEventPricingQuery* GetPricing() const override { return &Pricing; }
  TFakeEventPricing Pricing;
};

// One stretch of the mob's run: first day, days, unit, head and live weight (kg) gaining Gain kg a day.
struct TStretch {
  int Start;
  int Days;
  int Unit;
  int Number;
  float LiveWt;
  float Gain;
};

// A sheep mob of the test species under a plan (store valuation) of a farm whose run is the year 2024, in a plan of
// three farmlets; its all-units mob periods and its units by day come from a table of stretches.
class MobMoney : public ::testing::Test {
protected:
  void SetUp() override {
    Farm.Cal = Cal.get();
    Plan = std::make_unique<TMoneyPlan>(&Farm);
    Plan->SetCapValMethod(cmStore);
    while (Plan->GetFarmlets().GetList().GetCount() < 3) Plan->GetFarmlets().GetList().AddItem();
    Mob = std::make_unique<TPricedMob>(Plan.get(), spSheep);
    Env.Set().SetOnRunMobs([this](TPeriodList& AList) {
      auto& list = static_cast<TMobPeriodList&>(AList);
      list.Clear();
      for (const TStretch& s : Stretches)
        AddTestMobPeriod(list, s.Start, s.Days, s.Number, s.Number, s.LiveWt, s.Gain, s.Unit);
      list.RefreshSets();
    });
    Mob->GetAllocation().SetOnUpdate([this](TAllocation& AAllocation) {
      AAllocation.Clear();
      for (const TStretch& s : Stretches) AAllocation.GetUnits().SetValueAt(s.Start, static_cast<uint8_t>(s.Unit));
    });
  }

  void SetStretches(std::vector<TStretch> AStretches) {
    Stretches = std::move(AStretches);
    Mob->GetAllocation().TouchAll();
    Mob->Touch();
  }
  TStockPeriodList& Stock(int AUnit) { return *static_cast<TStockPeriodList*>(Mob->GetStockPeriods().GetUnitList(AUnit)); }
  TStockFinancialPeriodList& Money(int AUnit) { return *Mob->GetFinancialPeriods().GetByUnit(AUnit); }
  TStockFinancialData& MoneyIn(int AUnit, int ACode) { return Money(AUnit).GetMonthByCode(ACode, 0)->GetData(); }
  template <class TEvent>
  TEvent& AddEvent(int AType, int ADay) {
    auto& event = static_cast<TEvent&>(*Mob->GetEvents().AddByType(AType));
    event.SetEventDate(ADay);
    return event;
  }
  TSale& AddSale(int ADay, int AHead, float ALiveWt) {
    auto& sale = AddEvent<TSale>(etSale, ADay);
    sale.GetSell().SetNumber(AHead);
    sale.GetAdult().SetModelNum(AHead);
    sale.GetAdult().ModelLiveWt = ALiveWt;
    sale.GetAdult().ModelCarcWt = ALiveWt / 2;
    return sale;
  }

  TFarmSetEnv Env;
  TTestSpecies Species;
  std::unique_ptr<TCalendar> Cal = MakeTestCalendar(202401, 12, 202401, 12);
  TTestFarm Farm;
  std::unique_ptr<TMoneyPlan> Plan;
  std::unique_ptr<TPricedMob> Mob;
  std::vector<TStretch> Stretches;
};

TEST_F(MobMoney, AUnitNeverVisitedAndAMobSystemWithoutTheMobGiveEmptyLists) {
  SetStretches({{D(2024, 1, 1), 31, 0, 10, 40, 0}, {D(2024, 2, 1), 29, 1, 10, 40, 0}});
  TMobSystemList& systems = Plan->GetMobSystems();
  systems.AddItem();
  static_cast<TMobSystem*>(systems.AddItem())->GetMobs().AddMob(Mob.get());
  EXPECT_EQ(Mob->GetStockPeriods().GetByUnit(2), nullptr);  // no list at all for the unit
  EXPECT_EQ(Stock(2).Count(), 0);
  EXPECT_EQ(Money(2).Count(), 0);
  EXPECT_EQ(Stock(1000).Count(), 0);
  EXPECT_EQ(Money(1000).Count(), 0);
  // The system that holds the mob shows its whole results.
  ASSERT_EQ(Stock(1001).Count(), 2);
  EXPECT_FLOAT_EQ(Stock(1001).GetPeriod(0)->GetData().GetInclOffFarm().GetNumber().GetTotal(), 310);
  EXPECT_EQ(Money(1001).Count(), 12);
  EXPECT_FLOAT_EQ(MoneyIn(1001, 202402).GetCapValStart().GetDollars(), Money(-1).GetPeriod(1)->GetData().GetCapValStart().GetDollars());
}

TEST_F(MobMoney, AUnitsStockListHasEveryMobPeriodFilledOnlyWhereTheMobIsInTheUnit) {
  SetStretches({{D(2024, 1, 1), 31, 0, 10, 40, 0}, {D(2024, 2, 1), 29, 1, 10, 40, 0}, {D(2024, 3, 1), 31, 0, 8, 40, 0}});
  TStockPeriodList& unit1 = Stock(1);
  ASSERT_EQ(unit1.Count(), 3);
  EXPECT_EQ(unit1.GetPeriod(1)->GetStartDateInt(), D(2024, 2, 1));
  EXPECT_EQ(unit1.GetPeriod(1)->GetEndDateInt(), D(2024, 2, 29));
  EXPECT_EQ(unit1.GetPeriod(0)->GetData().GetInclOffFarm().GetNumber().GetTotal(), 0);
  EXPECT_FLOAT_EQ(unit1.GetPeriod(1)->GetData().GetInclOffFarm().GetNumber().GetTotal(), 290);
  EXPECT_FLOAT_EQ(unit1.GetPeriod(1)->GetData().GetOnFarm().GetNumber().GetTotal(), 290);
  EXPECT_EQ(unit1.GetPeriod(2)->GetData().GetInclOffFarm().GetNumber().GetTotal(), 0);
  EXPECT_FLOAT_EQ(Stock(-1).GetPeriod(2)->GetData().GetInclOffFarm().GetNumber().GetTotal(), 248);
}

TEST_F(MobMoney, AGrazedOffMobHasNoOnFarmStockData) {
  Mob->SetOwnership(osGrazedOff);
  SetStretches({{D(2024, 1, 1), 31, 0, 10, 40, 0}});
  const TStockData& data = Stock(-1).GetPeriod(0)->GetData();
  EXPECT_FLOAT_EQ(data.GetInclOffFarm().GetNumber().GetTotal(), 310);
  EXPECT_EQ(data.GetOnFarm().GetNumber().GetTotal(), 0);
  EXPECT_EQ(data.GetOnFarm().GetLiveWt().GetTotal(), 0);
}

TEST_F(MobMoney, HealthAndInterestCountALeapFebruaryAs28DaysAndEveryMonthUsesItsExpenseYear) {
  Plan->HealthCost = 365;
  Plan->InterestRate = 10;
  SetStretches({{D(2024, 1, 1), 31, 0, 10, 40, 0}, {D(2024, 2, 1), 29, 0, 10, 40, 0}});
  const TStockFinancialData& february = MoneyIn(-1, 202402);
  EXPECT_NEAR(february.GetModelHealth().GetDollars(), 10 * 28, 1e-3);
  const double capital = 10 * (40 * 3 + 2);  // store value of ten head at 40 kg in February
  EXPECT_NEAR(february.GetCapValStart().GetDollars(), capital, 1e-2);
  EXPECT_NEAR(february.GetModelInterest().GetDollars(), capital * 0.1 * 28 / 365, 1e-3);
  EXPECT_NEAR(MoneyIn(-1, 202401).GetModelHealth().GetDollars(), 10 * 31, 1e-3);
  EXPECT_NEAR(february.GetDMEaten(), Mob->GetMobPeriods().GetAllUnits()->GetMonthByCode(202402, 0)->TotalDM(), 1e-2);
  ASSERT_EQ(Plan->YearsUsed.size(), 12u);
  EXPECT_EQ(Plan->YearsUsed[1], std::make_pair(202402, static_cast<TUndoObject*>(Mob.get())));
  Mob->SetExcludeHealth(true);
  EXPECT_EQ(MoneyIn(-1, 202402).GetModelHealth().GetDollars(), 0);
}

TEST_F(MobMoney, AMonthStartedOutsideTheUnitHasNoOpeningCapitalHealthOrInterest) {
  Plan->HealthCost = 365;
  Plan->InterestRate = 10;
  SetStretches({{D(2024, 1, 1), 15, 1, 10, 40, 0}, {D(2024, 1, 16), 16, 0, 10, 40, 0}, {D(2024, 2, 1), 29, 0, 10, 40, 0}});
  const TStockFinancialData& january = MoneyIn(0, 202401);
  EXPECT_EQ(january.GetCapValStart().GetDollars(), 0);
  EXPECT_EQ(january.GetModelHealth().GetDollars(), 0);
  EXPECT_EQ(january.GetModelInterest().GetDollars(), 0);
  EXPECT_GT(january.GetCapValEnd().GetDollars(), 0);  // it ends in the unit
  const TStockFinancialData& february = MoneyIn(0, 202402);
  EXPECT_GT(february.GetCapValStart().GetDollars(), 0);
  EXPECT_GT(february.GetModelHealth().GetDollars(), 0);
  EXPECT_GT(february.GetModelInterest().GetDollars(), 0);
  EXPECT_EQ(MoneyIn(1, 202401).GetCapValEnd().GetDollars(), 0);  // it ends in the other unit
}

TEST_F(MobMoney, AWeightGainContractChargesTheGainAndNothingInALosingMonthWhenItExcludesLosses) {
  TWeightGainContract contract(&Farm);
  contract.SetValue(2);
  contract.SetExcludeLosses(true);
  Mob->SetOwnership(osGrazedOn);
  Mob->GetContractPointer().SetObject(&contract);
  // January gains 0.2 kg a head a day (10 head × 31 days × 0.2 = 62 kg), February loses 0.1.
  SetStretches({{D(2024, 1, 1), 31, 0, 10, 40, 0.2f}, {D(2024, 2, 1), 29, 0, 10, 46.2f, -0.1f}});
  EXPECT_NEAR(MoneyIn(-1, 202401).GetGrazingOn().GetDollars(), 62 * 2, 1e-2);
  EXPECT_EQ(MoneyIn(-1, 202401).GetGrazingOn().GetMaxNumber(), 10);
  EXPECT_EQ(MoneyIn(-1, 202402).GetGrazingOn().GetDollars(), 0);
  contract.SetExcludeLosses(false);
  Mob->Touch();
  EXPECT_NEAR(MoneyIn(-1, 202402).GetGrazingOn().GetDollars(), -29 * 2, 1e-2);
  // Stock of normal ownership books no contract money.
  Mob->SetOwnership(osNormal);
  Mob->GetContractPointer().SetObject(&contract);
  EXPECT_EQ(MoneyIn(-1, 202401).GetGrazingOn().GetDollars(), 0);
  EXPECT_EQ(MoneyIn(-1, 202401).GetModelGrazingOff().GetDollars(), 0);
  EXPECT_EQ(MoneyIn(-1, 202401).GetGrazingOn().GetMaxNumber(), 0);
  Mob->GetContractPointer().SetObject(nullptr);
}

TEST_F(MobMoney, EventsAreBookedByKind) {
  SetStretches({{D(2024, 1, 1), 31, 0, 20, 40, 0}, {D(2024, 2, 1), 29, 1, 20, 40, 0}});
  TSale& works = AddSale(D(2024, 1, 10), 3, 40);
  works.SetDest(sdWorks);
  TSale& store = AddSale(D(2024, 1, 12), 2, 40);
  store.SetDest(sdStore);
  auto& external = AddEvent<TTransferOut>(etTransferOut, D(2024, 1, 14));
  external.GetSell().SetNumber(1);
  external.GetAdult().SetModelNum(1);
  external.GetAdult().ModelLiveWt = 40;
  external.GetDest().SetName("[Other farm] Sheep: Hoggets");
  auto& offFarm = AddEvent<TTransferOut>(etTransferOut, D(2024, 1, 15));
  offFarm.GetSell().SetNumber(1);
  offFarm.GetAdult().SetModelNum(1);
  auto& shear = AddEvent<TShear>(etShear, D(2024, 1, 20));
  shear.GetActualNumberShorn().SetValue(10);
  shear.GetActualFleeceWeight().SetValue(4);
  shear.GetActualPricePerKg().SetValue(5);
  shear.GetActualShearCostPerHead().SetValue(3);
  auto& move = AddEvent<TUnitMove2>(etUnitMove2, D(2024, 2, 1));
  move.SetDestIndex(1);
  move.SourceIndex = 0;
  move.GetAdult().SetNumber(20);
  Mob->GetEvents().RefreshSets();
  Mob->Touch();
  ASSERT_EQ(external.GetDest().GetSaleStatus(), rssExternal);
  ASSERT_EQ(offFarm.GetDest().GetSaleStatus(), rssNone);

  const TStockFinancialData& january = MoneyIn(-1, 202401);
  EXPECT_FLOAT_EQ(january.GetWorks().GetDollars(), works.GetPriceTotal());
  EXPECT_EQ(january.GetWorks().GetTotNumber(), 3);
  EXPECT_FLOAT_EQ(january.GetWorks().GetTotKg(), works.GetTotalCarcWt());
  EXPECT_FLOAT_EQ(january.GetStore().GetDollars(), store.GetPriceTotal() + external.GetPriceTotal());
  EXPECT_EQ(january.GetStore().GetTotNumber(), 3);
  EXPECT_FLOAT_EQ(january.GetStore().GetTotKg(), store.GetTotalLiveWt() + external.GetTotalLiveWt());
  EXPECT_EQ(january.GetInternalSales().GetTotNumber(), 0);  // the off-farm transfer is not valued
  EXPECT_FLOAT_EQ(january.GetWool().GetDollars(), 200);
  EXPECT_FLOAT_EQ(january.GetModelShearing().GetDollars(), 30);
  EXPECT_EQ(january.GetWool().GetTotNumber(), 10);
  EXPECT_FLOAT_EQ(january.GetWool().GetTotKg(), 40);
  // The move leaves unit 0 as an internal sale and enters unit 1 as an internal purchase; the farm sees neither.
  EXPECT_FLOAT_EQ(MoneyIn(0, 202402).GetInternalSales().GetDollars(), move.GetPriceTotal());
  EXPECT_EQ(MoneyIn(0, 202402).GetInternalSales().GetTotNumber(), 20);
  EXPECT_EQ(MoneyIn(1, 202402).GetInternalPurchases().GetTotNumber(), 20);
  EXPECT_EQ(MoneyIn(1, 202402).GetInternalSales().GetTotNumber(), 0);
  EXPECT_EQ(MoneyIn(-1, 202402).GetInternalSales().GetTotNumber(), 0);
  // Events on days the mob is in another unit are not booked by a unit's list.
  EXPECT_EQ(MoneyIn(1, 202401).GetWorks().GetTotNumber(), 0);
}

}  // namespace
