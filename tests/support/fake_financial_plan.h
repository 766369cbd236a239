#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/feed/feed.h"
#include "model/finance/plan_financial_fill.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_source.h"
#include "model/finance/stock_financial_period.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/stock/livestock_species.h"
#include "support/fake_period_owner.h"
#include "support/period_builder.h"

// A plan for the financial fill, answered from fields a test sets: a run of whole months (its calendar), an expense
// plan and costing plan (none by default), the energy eaten by month and unit (0 when not set) and the units without a
// stock list, supplements with their feed class and money by month, enterprises and their mobs holding real stock
// financial lists of one period per run month (filled by hand, the same list for every unit), and pastoral blocks with
// a nitrogen cost by month. Its financial lists (FinancialPeriods) fill through the fill under test. It counts the
// fills its lists start and the supplement refreshes, and records the units whose land and stock lists were run.
class TFakeFinancialPlan : public TPlanFinancialSource {
public:
  struct TSupplement {
    TFeedClass Class = fcConserved;
    std::map<int, TSupplementMonthMoney> Months;  // by month code
  };
  struct TEnterprise {
    TSpecies Species = spSheep;
    std::unique_ptr<TStockFinancialPeriodList> List;
    std::vector<std::unique_ptr<TStockFinancialPeriodList>> Mobs;
  };

  TFakeFinancialPlan(int ARunStart, int ARunCount)
      : Cal(MakeTestCalendar(ARunStart, ARunCount, ARunStart, ARunCount)), FinancialPeriods(&Owner) {
    Owner.Cal = Cal.get();
    for (int i = 0, code = ARunStart; i < ARunCount; ++i, code = NextMonthCode(code)) Months.push_back(code);
    FinancialPeriods.SetOnFill([this](TPeriodList& AList) {
      ++Fills;
      FillPlanFinancialPeriods(*this, static_cast<TPlanFinancialPeriodList&>(AList));
    });
  }

  // An enterprise of ASpecies with AMobs mobs, every list holding one empty period per run month.
  TEnterprise& AddEnterprise(TSpecies ASpecies, int AMobs) {
    auto& enterprise = Enterprises.emplace_back();
    enterprise.Species = ASpecies;
    enterprise.List = MakeStockList();
    for (int m = 0; m < AMobs; ++m) enterprise.Mobs.push_back(MakeStockList());
    return enterprise;
  }
  // The record of month AIndex of a stock list.
  static TStockFinancialData& Month(TStockFinancialPeriodList& AList, int AIndex) {
    return static_cast<TStockFinancialPeriod*>(AList.GetItem(AIndex))->GetData();
  }

  std::vector<int> GetRunMonthCodes() override { return Months; }
  TExpensePlan* GetExpensePlan() override { return ExpensePlan; }
  TExpensePlanQuery* GetExpensePlanQuery() override { return ExpenseQuery; }
  bool GetHasStockList(int AUnit) override { return AUnit < 0 || !UnitsWithoutStock.contains(AUnit); }
  double GetEnergyEaten(int ACode, int AUnit) override {
    const auto it = Energy.find({ACode, AUnit});
    return it == Energy.end() ? 0.0 : it->second;
  }
  void RefreshSupplements() override { ++SupplementRefreshes; }
  int GetSupplementCount() override { return static_cast<int>(Supplements.size()); }
  TFeedClass GetSupplementFeedClass(int AIndex) override { return Supplements[static_cast<size_t>(AIndex)].Class; }
  TSupplementMonthMoney GetSupplementMonth(int AIndex, int ACode) override {
    const auto& months = Supplements[static_cast<size_t>(AIndex)].Months;
    const auto it = months.find(ACode);
    return it == months.end() ? TSupplementMonthMoney{} : it->second;
  }
  int GetEnterpriseCount() override { return static_cast<int>(Enterprises.size()); }
  TSpecies GetEnterpriseSpecies(int AIndex) override { return Enterprises[static_cast<size_t>(AIndex)].Species; }
  TStockFinancialPeriodList* GetEnterpriseFinancial(int AIndex, int /*AUnit*/) override {
    return Enterprises[static_cast<size_t>(AIndex)].List.get();
  }
  int GetMobCount(int AEnterprise) override {
    return static_cast<int>(Enterprises[static_cast<size_t>(AEnterprise)].Mobs.size());
  }
  TStockFinancialPeriodList* GetMobFinancial(int AEnterprise, int AMob, int /*AUnit*/) override {
    return Enterprises[static_cast<size_t>(AEnterprise)].Mobs[static_cast<size_t>(AMob)].get();
  }
  int GetPastoralBlockCount() override { return static_cast<int>(BlockNitrogen.size()); }
  float GetBlockNitrogenCost(int ABlock, int ACode, int /*AUnit*/) override {
    const auto& months = BlockNitrogen[static_cast<size_t>(ABlock)];
    const auto it = months.find(ACode);
    return it == months.end() ? 0.0f : it->second;
  }
  void RunUnitLists(int AUnit) override {
    UnitListRuns.push_back(AUnit);
    if (OnRunUnitLists) OnRunUnitLists(AUnit);
  }

  std::unique_ptr<TCalendar> Cal;
  TFakePeriodOwner Owner;
  std::vector<int> Months;
  TExpensePlan* ExpensePlan = nullptr;
  TExpensePlanQuery* ExpenseQuery = nullptr;
  std::map<std::pair<int, int>, double> Energy;  // MJ by (month code, unit); unit -1: all units
  std::set<int> UnitsWithoutStock;
  std::vector<TSupplement> Supplements;
  std::deque<TEnterprise> Enterprises;  // a deque: an enterprise added keeps the others in place
  std::vector<std::map<int, float>> BlockNitrogen;  // $ by month code, per block
  int SupplementRefreshes = 0;
  std::vector<int> UnitListRuns;
  int Fills = 0;
  std::function<void(int AUnit)> OnRunUnitLists;  // runs inside the fill, after the unit's lists are recorded
  TPlanFinancialPeriodListSet FinancialPeriods;

private:
  std::unique_ptr<TStockFinancialPeriodList> MakeStockList() {
    auto list = std::make_unique<TStockFinancialPeriodList>(&Owner);
    for (const int code : Months) {
      TStockFinancialPeriod& period = list->Add();
      period.SetStartDate(SubMonthStartDate(code, 0));
      period.SetEndDate(SubMonthEndDate(code, 0));
    }
    list->RefreshSets();
    list->SetIntact(true);
    return list;
  }
};
