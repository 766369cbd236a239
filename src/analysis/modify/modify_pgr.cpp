/*
 * Moves the pasture growth of the ticked blocks to the edge of feasibility. An infeasible display
 * range first has growth raised around its infeasible months; once feasible, the range total is
 * lowered by a series of amounts, each repeated until it goes too far and its last step is undone.
 * Both phases change the plan's daily growth directly, and GrowthInto copies it to the profiles.
 */
#include "analysis/modify/modify_pgr.h"

#include <vector>

#include "analysis/modify/modify_search.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

void TModifyPGR::FillObjectList() {
  Clear();
  for (TPastoralBlock* block : Blocks()) {
    auto item = std::make_unique<TModifyPGRBlock>();
    item->SetName(block->GetName());
    item->SetSelected(true);
    item->SetImageIndex(miBlock);
    Add(std::move(item));
  }
  // Runs after the items are added, because it writes into existing items and would otherwise find
  // none to fill.
  GrowthInto(true);
}

// Growth is collected without the lock and copied under it, which keeps the locked stretch short.
// The flag picks the profile: Before when the list is filled, After on each refresh.
void TModifyPGR::GrowthInto(bool ABefore) {
  const std::vector<int> codes = DisplayCodes();
  const std::vector<TPastoralBlock*> blocks = Blocks();
  std::vector<std::vector<float>> growth(blocks.size());
  for (size_t b = 0; b < blocks.size(); ++b)
    for (const int code : codes) growth[b].push_back(blocks[b]->GetPGRDaily().GetDailyByMonth(code, 0));
  const std::lock_guard lock(GetProfileLock());
  for (size_t b = 0; b < blocks.size() && static_cast<int>(b) < Count(); ++b) {
    TModifyObject& item = *GetItem(static_cast<int>(b));
    for (size_t c = 0; c < codes.size(); ++c) (ABefore ? item.GetBefore() : item.GetAfter()).SetValue(codes[c], growth[b][c]);
  }
}

void TModifyPGR::UpdateDisplayData() {
  GrowthInto(false);
  Progress();
}

void TModifyPGR::Execute() {
  // IncreaseGrowth returns false only for a stop. Using up its passes returns true, which is why
  // feasibility is tested again before any reduction.
  if (!DisplayFeasible() && !IncreaseGrowth()) return;
  if (!DisplayFeasible()) return;
  for (const float amount : modify_search::kGrowthReductions)
    if (!ReduceGrowthBy(amount)) return;
}

bool TModifyPGR::IncreaseGrowth() {
  const std::vector<int> codes = DisplayCodes();
  const std::vector<TPastoralBlock*> blocks = Blocks();
  const bool longTerm = GetLongTerm();
  for (int pass = 0; pass < modify_search::kGrowthIncreasePasses && !DisplayFeasible(); ++pass) {
    for (size_t j = 0; j < codes.size(); ++j) {
      // Read after the changes this pass already made: a month can rise several times in one pass.
      if (MonthFeasible(codes[j])) continue;
      for (const int i : modify_search::GrowthRaiseIndices(static_cast<int>(j), longTerm)) {
        // Raise indices can run past the end of the display range; those months are left alone.
        if (i >= static_cast<int>(codes.size())) continue;
        const int code = codes[static_cast<size_t>(i)];
        for (size_t b = 0; b < blocks.size(); ++b) {
          const TModifyObject* item = GetItem(static_cast<int>(b));
          if (!item || !item->GetSelected()) continue;
          TDailySingle& pgr = blocks[b]->GetPGRDaily();
          // Adds 1 to the month's daily growth for each infeasible month that names it, so a month
          // named by two of them gains 2 in one pass.
          pgr.SetDailyByMonth(code, 0, pgr.GetDailyByMonth(code, 0) + 1);
        }
      }
    }
    // Polled once per pass; raises already made stay in the plan when the search stops here.
    if (Stopping()) return false;
    UpdateDisplayData();
  }
  return true;
}

// Takes the amount off each ticked block's total over the whole display range, not off each day: a
// total of 3000 less 100 becomes 2900. Returning false tells Execute to skip the remaining
// amounts.
bool TModifyPGR::ReduceGrowthBy(float AAmount) {
  const TMonthRange& display = GetPlan().GetCal()->GetDisplay();
  const int first = display.GetStartDateInt(), last = display.GetEndDateInt();
  const std::vector<TPastoralBlock*> blocks = Blocks();
  // Gives the final undo a valid target even if the loop never runs.
  double moment = Moment();
  bool stopped = false;
  while (DisplayFeasible()) {
    // Overwritten on each pass, so the undo after the loop takes back one step and keeps the
    // earlier ones.
    moment = Trial();
    for (size_t b = 0; b < blocks.size(); ++b) {
      const TModifyObject* item = GetItem(static_cast<int>(b));
      if (!item || !item->GetSelected()) continue;
      TDailySingle& pgr = blocks[b]->GetPGRDaily();
      pgr.SetTotalBetween(first, last, pgr.GetTotalBetween(first, last) - AAmount);
    }
    if (Stopping()) {
      stopped = true;
      // Leaves the loop instead of returning, so that the unfinished step is still undone.
      break;
    }
    UpdateDisplayData();
  }
  // The last pass goes back, also when stopped: the range ends on its last feasible state.
  UndoTo(moment);
  // The last refresh may have shown the step just undone, so the profiles are read again.
  UpdateDisplayData();
  return !stopped;
}
