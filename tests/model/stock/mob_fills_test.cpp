#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "common/month_code.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/daily_byte.h"
#include "model/core/allocation.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "model/feed/unit_intake.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/finance/weight_gain_contract.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/diet_field.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/simple_field1.h"
#include "model/periods/start_finish_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/transaction_field.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_system.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/persist_mob_list.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/fake_event_mob.h"
#include "support/farm_set_env.h"
#include "support/period_builder.h"
#include "support/plan_results.h"
#include "support/scaled_farm.h"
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

// The demo farm with two copies of its enterprises, read from its farm file. A run after edits keeps the stock lists
// of mobs and enterprises whose inputs stayed the same; every list, stock and money, must then read as on the same
// farm read afresh with the same edits and run once.
class StockListsAfterEdits : public ::testing::Test {
protected:
  StockListsAfterEdits() {
    TFarm& farm = Env.Set().AddFarm();
    BuildScaledFarm(farm, 1, 2);
    farm.SaveToZipFile2(File);
    Env.Set().CloseCurrent();
  }
  ~StockListsAfterEdits() override {
    std::filesystem::remove(File);
    std::filesystem::remove(Saved);
  }

  TPlan& Load() {
    TFarm& farm = Env.Set().AddFarm();
    farm.LoadFromFile(File);
    return *farm.GetPlan();
  }

  static TMob& MobNamed(TPlan& APlan, const std::string& AName) {
    TEnterpriseList& enterprises = APlan.GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
      for (int m = 0; m < mobs.GetCount(); ++m)
        if (mobs.GetMob(m)->GetName() == AName) return *mobs.GetMob(m);
    }
    throw std::logic_error("No mob " + AName);
  }

  // The whole model run as the console's dumps make it, then the stock lists of the plan, of each enterprise and of
  // each mob, for all units and for each farmlet, and the land and model lists; the first mob's all-units list then
  // takes the model's pasture quality, as its dump does.
  static std::string RunAndDump(TPlan& APlan) {
    TModelPeriodList& model = *APlan.GetModelPeriods()->GetAllUnits();
    plan_results::RunAll(APlan);
    std::ostringstream out;
    const TMonthRange& run = APlan.GetCal()->GetRun();
    plan_results::DumpStock(APlan, run, false, out);
    plan_results::DumpLandAndModel(APlan, run, out);
    TEnterpriseList& enterprises = APlan.GetEnterprises();
    model.UpdatePastureQuality(enterprises.GetEnterprise(0)->GetMobs().GetMob(0)->GetStockPeriods().GetAllUnits());
    return out.str();
  }

  // An edit of the farm; KeepsLand: it leaves the land lists of the plan and of the blocks as they were.
  struct TEdit {
    const char* Name;
    bool KeepsLand;
    std::function<void(TPlan&)> Edit;
  };
  static std::vector<TEdit> Edits() {
    using demo_farm::Day;
    return {
        {"one mob's opening number", true,
         [](TPlan& APlan) {
           TAcquireAge& adult = MobNamed(APlan, "Ewes").GetEvents().GetInitialEvent().GetAdult();
           adult.SetNumber(adult.GetNumber() + 40);
         }},
        {"a mob of another enterprise", true,
         [](TPlan& APlan) {
           TAcquireAge& adult = MobNamed(APlan, "Cows 2").GetEvents().GetInitialEvent().GetAdult();
           adult.SetNumber(adult.GetNumber() - 10);
         }},
        {"a sale", true,
         [](TPlan& APlan) { demo_farm::AddWorksSale(MobNamed(APlan, "Hoggets"), Day(2025, 12, 5), 60); }},
        {"a block's area and cover", false,
         [](TPlan& APlan) {
           auto& block = *static_cast<TPastoralBlock*>(APlan.GetPastoralBlocks().GetBlock(1));
           block.SetArea(block.GetArea() + 30);
           block.SetInitialCover(2050);
         }},
        {"another mob moves onto the fed farmlet", true,
         [](TPlan& APlan) { MobNamed(APlan, "Hoggets 2").SetInitialUnit(0); }},
        {"the farmlet's supplement fed", false,
         [](TPlan& APlan) {
           APlan.GetFarmlets().GetUnit(0)->GetIntake().GetFeed(0)->GetField().SetDMFed(202508, 2, 2000);
         }},
        {"a mob grazed off", true, [](TPlan& APlan) { MobNamed(APlan, "R2 Steers 2").SetOwnership(osGrazedOff); }},
        // The run a month shorter as the farm cuts it, which drops what lay in that month: a bare shorter count
        // would leave that month's events beyond the run, where a saved farm does not keep them (reading it moves
        // them a year back into the run), so that no fresh run could be of the same farm.
        {"the plan's dates", false,
         [](TPlan& APlan) {
           TFarm& farm = *APlan.GetOwnerFarm();
           farm.DropLastYear(1);
           APlan.GetCal()->GetDisplay().SetCount(10);
           farm.TouchAll();
         }},
    };
  }

  TFakeClock Clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv Env;
  std::string File = (std::filesystem::temp_directory_path() /
                      ("tovrel_stock_kept_" + std::to_string(::getpid()) + ".tvx"))
                         .string();
  std::string Saved = File + ".saved.tvx";
};

TEST_F(StockListsAfterEdits, EveryListReadsAsAFreshRunOfTheEditedFarm) {
  const std::vector<TEdit> kEdits = Edits();
  TPlan& edited = Load();
  TFarm& editedFarm = *Env.Set().GetCurrent();
  RunAndDump(edited);
  for (size_t k = 0; k < std::size(kEdits); ++k) {
    SCOPED_TRACE(kEdits[k].Name);
    Env.Set().SetCurrent(&editedFarm);
    TStockPeriodList& untouched = *MobNamed(edited, "Cows 2").GetStockPeriods().GetAllUnits();
    TStockPeriodList& ewes = *MobNamed(edited, "Ewes").GetStockPeriods().GetAllUnits();
    // The copy of the edited mob shares its farmlet's supplement, so its share of it changes in the months fed; so
    // does the sum of its enterprise.
    TMob& ewes2 = MobNamed(edited, "Ewes 2");
    TStockPeriodList* const sharing[] = {ewes2.GetStockPeriods().GetAllUnits(),
                                         ewes2.GetEnterprise()->GetStockPeriods().GetAllUnits()};
    const std::uint64_t untouchedMark = untouched.GetStamp();
    const std::uint64_t ewesMark = ewes.GetStamp();
    std::vector<std::uint64_t> sharingMarks;
    std::vector<std::vector<const TPeriod*>> sharingPeriods;
    for (TStockPeriodList* list : sharing) {
      sharingMarks.push_back(list->GetStamp());
      sharingPeriods.emplace_back();
      for (int i = 0; i < list->GetCount(); ++i) sharingPeriods.back().push_back(list->GetItem(i));
    }
    kEdits[k].Edit(edited);
    std::vector<TPeriodList*> land = {edited.GetLandPeriods()->GetAllUnits()};
    for (int b = 0; b < edited.GetPastoralBlocks().GetCount(); ++b)
      land.push_back(edited.GetPastoralBlocks().GetBlock(b)->GetLandPeriods().GetAllUnits());
    for (const TPeriodList* list : land) EXPECT_EQ(list->GetIntact(), kEdits[k].KeepsLand);
    EXPECT_FALSE(edited.GetModelPeriods()->GetAllUnits()->GetIntact());
    const std::string rerun = RunAndDump(edited);
    if (k == 0) {
      // The edit reached every mob's stock lists, but only those whose inputs changed were laid out again, and of
      // those, and of the sums over them, only the periods whose inputs changed were made again.
      EXPECT_EQ(untouched.GetStamp(), untouchedMark);
      EXPECT_NE(ewes.GetStamp(), ewesMark);
      for (size_t l = 0; l < std::size(sharing); ++l) {
        SCOPED_TRACE(l);
        const TStockPeriodList& list = *sharing[l];
        EXPECT_NE(list.GetStamp(), sharingMarks[l]);
        ASSERT_EQ(static_cast<size_t>(list.GetCount()), sharingPeriods[l].size());
        int kept = 0;
        for (int i = 0; i < list.GetCount(); ++i) kept += list.GetItem(i) == sharingPeriods[l][static_cast<size_t>(i)];
        EXPECT_GT(kept, list.GetCount() / 2);
        EXPECT_LT(kept, list.GetCount());
      }
    }
    TPlan& fresh = Load();
    for (size_t j = 0; j <= k; ++j) kEdits[j].Edit(fresh);
    const std::string once = RunAndDump(fresh);
    Env.Set().CloseCurrent();
    if (rerun != once) {
      const size_t at = static_cast<size_t>(
          std::mismatch(rerun.begin(), rerun.end(), once.begin(), once.end()).first - rerun.begin());
      const size_t from = rerun.rfind('\n', at) == std::string::npos ? 0 : rerun.rfind('\n', at) + 1;
      // The list's heading is the last line before the difference that holds no colon.
      size_t list = from;
      while (list > 0) {
        const size_t previous = list >= 2 ? rerun.rfind('\n', list - 2) : std::string::npos;
        list = previous == std::string::npos ? 0 : previous + 1;
        if (rerun.find(':', list) > rerun.find('\n', list)) break;
      }
      ADD_FAILURE() << "In " << rerun.substr(list, rerun.find('\n', list) - list) << ", after the edit:\n"
                    << rerun.substr(from, 300) << "\nread afresh:\n"
                    << once.substr(from, 300);
    }
  }
}

// The money after the same edits: every month's money item of the plan, of each enterprise and of each mob, for all
// units and for each farmlet, as a fresh run of the edited farm saved and read back books it.
TEST_F(StockListsAfterEdits, EveryMoneyListReadsAsAFreshRunOfTheEditedFarm) {
  const auto runAndDump = [](TPlan& APlan) {
    plan_results::RunAll(APlan);
    std::ostringstream out;
    plan_results::DumpStockAndMoney(APlan, APlan.GetCal()->GetRun(), false, true, out);
    return out.str();
  };
  TPlan& edited = Load();
  TFarm& editedFarm = *Env.Set().GetCurrent();
  runAndDump(edited);
  for (const TEdit& edit : Edits()) {
    SCOPED_TRACE(edit.Name);
    Env.Set().SetCurrent(&editedFarm);
    edit.Edit(edited);
    const std::string rerun = runAndDump(edited);
    editedFarm.SaveToZipFile2(Saved);
    TFarm& fresh = Env.Set().AddFarm();
    fresh.LoadFromFile(Saved);
    const std::string once = runAndDump(*fresh.GetPlan());
    Env.Set().CloseCurrent();
    EXPECT_EQ(plan_results::FirstDifference(once, rerun), "");
  }
}

}  // namespace
