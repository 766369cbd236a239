/*
 * Relieves infeasible months by selling stock in the month before. The items are built in the
 * order of Mobs(), and the display update and the search pair item and mob by that position, so
 * the two orders must stay the same. The search writes sales into the mobs' event sets, and after
 * each step the start numbers are read again into the after profiles.
 */
#include "analysis/modify/modify_sell.h"

#include <algorithm>
#include <vector>

#include "analysis/modify/modify_search.h"
#include "common/month_code.h"
#include "model/events/acquire.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

TMobPeriodSet* MonthOfMob(TMob& AMob, int ACode) { return AMob.GetMobPeriods().GetAllUnits()->GetMonthByCode(ACode, 0); }

}  // namespace

std::vector<std::vector<float>> TModifySell::Numbers() const {
  const std::vector<int> codes = DisplayCodes();
  std::vector<std::vector<float>> numbers;
  for (TMob* mob : Mobs()) {
    // A mob without a period set in a month keeps 0 there, so every row has one value per display
    // month.
    std::vector<float> row(codes.size(), 0);
    for (size_t c = 0; c < codes.size(); ++c)
      if (const TMobPeriodSet* set = MonthOfMob(*mob, codes[c])) row[c] = static_cast<float>(set->StartNumber());
    numbers.push_back(std::move(row));
  }
  return numbers;
}

void TModifySell::FillObjectList() {
  Clear();
  const std::vector<int> codes = DisplayCodes();
  const std::vector<std::vector<float>> numbers = Numbers();
  const std::vector<TMob*> mobs = Mobs();
  for (size_t m = 0; m < mobs.size(); ++m) {
    auto item = std::make_unique<TModifySellMob>();
    item->SetName(mobs[m]->LongName());
    item->SetSelected(false);
    item->SetImageIndex(MobImage(*mobs[m]));
    float largest = 0;
    for (size_t c = 0; c < codes.size(); ++c) {
      item->GetBefore().SetValue(codes[c], numbers[m][c]);
      largest = std::max(largest, numbers[m][c]);
    }
    item->SetRangeMax(kRangeMargin * largest);
    Add(std::move(item));
  }
}

void TModifySell::UpdateDisplayData() {
  const std::vector<int> codes = DisplayCodes();
  const std::vector<std::vector<float>> numbers = Numbers();
  {
    // The numbers are gathered before the lock is taken, so it covers only the copying.
    const std::lock_guard lock(GetProfileLock());
    for (size_t m = 0; m < numbers.size() && static_cast<int>(m) < Count(); ++m)
      for (size_t c = 0; c < codes.size(); ++c) GetItem(static_cast<int>(m))->GetAfter().SetValue(codes[c], numbers[m][c]);
  }
  Progress();
}

void TModifySell::Execute() {
  const std::vector<int> codes = DisplayCodes();
  const std::vector<TMob*> mobs = Mobs();
  // The first display month is never tested: its month before lies outside the range.
  for (size_t c = 1; c < codes.size(); ++c) {
    const int code = codes[c];
    const int prev = PrevMonthCode(code);
    // Feasibility is read again before each step, so a feasible month causes no sales; the
    // percentage starts from 0 for each month.
    for (int pct = 0; !MonthFeasible(code) && pct < 100;) {
      pct += modify_search::kSaleStepPct;
      for (size_t m = 0; m < mobs.size(); ++m) {
        const TModifyObject* item = GetItem(static_cast<int>(m));
        if (!item || !item->GetSelected()) continue;
        TEventSet* events = mobs[m]->GetEvents().GetMonthByCode(prev, 0);
        const TMobPeriodSet* set = MonthOfMob(*mobs[m], prev);
        if (!events || !set) continue;
        // Read after the sales already added: each step is taken of what would then remain.
        const int32_t target = modify_search::SaleTarget(pct, set->EndNumber());
        // The target is the month's total, not an addition. If 5 sales bring an end number of 100
        // down to 95, the 10 % step asks for 9 in all. A larger sale already planned stays.
        if (events->SaleNumber(saMain) < target) events->SetSaleNumber(saMain, target);
      }
      // Polled once all ticked mobs have had the step, so a stop never leaves it applied to only
      // some of them.
      if (Stopping()) return;
      UpdateDisplayData();
    }
  }
}
