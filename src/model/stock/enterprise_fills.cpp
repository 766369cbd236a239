// The fills of an enterprise's stock, financial, month and mating periods from its mobs' own lists and events.

#include <cstdint>
#include <utility>
#include <vector>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/mating_period_group.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/date_cache.h"
#include "model/periods/period_merge.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

// Each handler captures this, so it may run only while the enterprise exists. All of them take the
// mobs afresh through MobsInOrder when they run, so mobs added or removed since are accounted for.
void TEnterprise::SetFillHandlers() {
  FStockPeriods->SetOnFill([this](TPeriodList& AList) { FillStockPeriods(static_cast<TStockPeriodList&>(AList)); });
  FFinancialPeriods->SetOnFill(
      [this](TPeriodList& AList) { FillFinancialPeriods(static_cast<TStockFinancialPeriodList&>(AList)); });
  FMatingPeriods->SetMobs(
      [this] {
        const std::vector<TMob*> mobs = MobsInOrder();
        // The range constructor converts each TMob pointer to its query base; a vector of one
        // pointer type does not convert to a vector of the other.
        return std::vector<TMobOwnerQuery*>(mobs.begin(), mobs.end());
      },
      false);
  FMonthPeriods->SetOnFill([this](TPeriodList& /*AList*/) { FMonthPeriods->FillFromMobs(MobsInOrder()); });
}

// The pointers are borrowed from FMobs in list order, so the result is for immediate use and not
// for keeping.
std::vector<TMob*> TEnterprise::MobsInOrder() const {
  std::vector<TMob*> mobs;
  mobs.reserve(static_cast<size_t>(FMobs->GetCount()));
  for (int m = 0; m < FMobs->GetCount(); ++m) mobs.push_back(FMobs->GetMob(m));
  return mobs;
}

TStockPeriodList* TEnterprise::GetMonthStockPeriods() { return FStockPeriods->GetAllUnits(); }

void TEnterprise::FillStockPeriods(TStockPeriodList& AList) {
  const TCalendar* cal = GetCal();
  if (!cal) {
    ForgetMergedStockList(AList, FStockMergeMemos);
    return;
  }
  const int unit = AList.GetUnitIndex();
  // The mobs' lists of the unit, filled before any period is laid out: a mob that has none takes no part.
  std::vector<TStockPeriodList*> lists;
  // Runs parallel to lists: both grow together, so one index names the same mob's entry in each.
  // If the first of three mobs has no list for the unit, the second mob is index 0.
  std::vector<TStockMergeSource> sources;
  for (TMob* mob : MobsInOrder())
    if (TStockPeriodList* list = mob->GetStockPeriods().GetByUnit(unit)) {
      // Must precede GetStamp, so that the stamp belongs to the refilled contents that are about
      // to be summed.
      list->RunIfNeeded();
      lists.push_back(list);
      sources.push_back({list, list->GetStamp(), mob->GetOwnership() != osGrazedOff});
    }
  const auto add = [&sources](size_t AIndex, TStockPeriod& ATarget, const TStockPeriod& AFrom) {
    // Stock grazed off the farm is not on the farm.
    ATarget.GetData().AddRecordsFrom(AFrom.GetData(), sources[AIndex].OnFarm);
  };
  const TMonthRange& run = cal->GetRun();
  FillMergedStockList(AList, FStockMergeMemos, run.GetStartDateInt(), run.GetEndDateInt(), sources, lists, add);
}

void TEnterprise::FillFinancialPeriods(TStockFinancialPeriodList& AList) {
  // Comes before the mobs' monthly money is collected, so that the sums use current transfer
  // prices.
  FMobs->UpdateTransferPrices();
  const TCalendar* cal = GetCal();
  if (!cal) {
    AList.Clear();
    return;
  }
  std::vector<TStockFinancialPeriodList*> sources;
  for (TMob* mob : MobsInOrder()) sources.push_back(mob->GetFinancialPeriods().GetByUnit(AList.GetUnitIndex()));
  const TMonthRange& run = cal->GetRun();
  // The run's month count sets the length: a 24-month run gives 24 periods.
  SumStockFinancialByMonth(AList, run.GetStart1Code(), run.GetCount(), sources);
}
