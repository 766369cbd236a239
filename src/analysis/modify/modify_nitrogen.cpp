/*
 * Searches for nitrogen applications that make an infeasible display range feasible, then lowers
 * their rates as far as feasibility allows. Execute finds the first infeasible month, clears old
 * automatic flags, adds applications month by month and trims only what is flagged afterwards.
 * FStopped carries a stop request out of the adding phase, and FFirstProblemMonth anchors the
 * months tried. Block b and item b belong together throughout, so the block order must not change
 * while the items are in use.
 */
#include "analysis/modify/modify_nitrogen.h"

#include <algorithm>
#include <map>
#include <vector>

#include "analysis/modify/modify_search.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/area_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"

namespace {

// The block's application rates summed by month code (kg N/ha).
std::map<int, float> RatesByMonth(const TPastoralBlock& ABlock) {
  // Several applications in one month add up, and a month without one has no key, so readers must
  // supply the zero themselves.
  std::map<int, float> sums;
  const TNitrogenList& list = ABlock.GetNitrogen();
  for (int i = 0; i < list.GetCount(); ++i)
    if (const TNitrogen* nitrogen = list.GetNitrogen(i)) sums[nitrogen->GetMonthCode()] += nitrogen->GetRate();
  return sums;
}

}  // namespace

// A response of zero or less counts as nothing selected, even with blocks ticked.
bool TModifyNitrogen::AnySelected() const { return TModify::AnySelected() && FResponse > 0; }

bool TModifyNitrogen::Ticked(size_t AIndex) const {
  const TModifyObject* item = GetItem(static_cast<int>(AIndex));
  return item && item->GetSelected();
}

void TModifyNitrogen::FillObjectList() {
  Clear();
  const std::vector<int> codes = DisplayCodes();
  for (TPastoralBlock* block : Blocks()) {
    auto item = std::make_unique<TModifyNitrogenBlock>();
    item->SetName(block->GetName());
    item->SetSelected(true);
    item->SetImageIndex(miBlock);
    const std::map<int, float> sums = RatesByMonth(*block);
    // Start values cover each month with an application, inside the display range or not; end
    // values are written for display months only, with zero where there is none.
    for (const auto& [code, sum] : sums) item->GetBefore().SetStartValue(code, sum);
    // Starting at 1 keeps the axis from collapsing to zero height on a block without nitrogen.
    float largest = 1;
    for (const int code : codes) {
      const auto found = sums.find(code);
      const float sum = found == sums.end() ? 0 : found->second;
      item->GetBefore().SetEndValue(code, sum);
      largest = std::max(largest, sum);
    }
    item->SetRangeMax(kRangeMargin * largest);
    Add(std::move(item));
  }
}

void TModifyNitrogen::UpdateDisplayData() {
  const std::vector<int> codes = DisplayCodes();
  const std::vector<TPastoralBlock*> blocks = Blocks();
  std::vector<std::map<int, float>> sums;
  for (TPastoralBlock* block : blocks) sums.push_back(RatesByMonth(*block));
  {
    const std::lock_guard lock(GetProfileLock());
    for (size_t b = 0; b < blocks.size() && static_cast<int>(b) < Count(); ++b) {
      auto& item = static_cast<TModifyNitrogenBlock&>(*GetItem(static_cast<int>(b)));
      // Display months are zeroed first because a month whose application was undone has no key in
      // the sums and would otherwise keep its old value.
      for (const int code : codes) item.GetAfter().SetValue(code, 0);
      // Dividing by the margin recovers the largest rate seen so far. With a margin of 1.2, a top
      // of 54 gives back 45, so a smaller trial leaves the axis where it was.
      float largest = item.GetRangeMax() / kRangeMargin;
      for (const auto& [code, sum] : sums[b]) {
        item.GetAfter().SetStartValue(code, sum);
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) continue;
        item.GetAfter().SetEndValue(code, sum);
        largest = std::max(largest, sum);
      }
      item.SetRangeMax(kRangeMargin * largest);
    }
  }
  Progress();
}

void TModifyNitrogen::Execute() {
  // Reset here because the flag may still be set from an earlier run of the same tool.
  FStopped = false;
  // Applications are put in date order however the search ends.
  struct TSortGuard {
    // Held by the guard itself, so its destructor can sort on each way out of Execute, the early
    // returns included.
    const std::vector<TPastoralBlock*> FBlocks;
    ~TSortGuard() {
      for (TPastoralBlock* block : FBlocks) block->GetNitrogen().SortByDate();
    }
  } sort{Blocks()};
  if (DisplayFeasible()) return;
  FindFirstProblemMonth();
  // Must come before the adding: ScaleAutoRates picks applications by this flag, and one left from
  // an earlier search would be trimmed too.
  ClearAutoFlags();
  AddApplications();
  // The range is tested again because the adding phase can run out of months without success; the
  // applications then stay at their full rate.
  if (!FStopped && DisplayFeasible()) TrimRates();
}

void TModifyNitrogen::FindFirstProblemMonth() {
  // Zero stands for no infeasible month, and TryApplication then refuses to add anything.
  FFirstProblemMonth = 0;
  for (const int code : DisplayCodes())
    if (!MonthFeasible(code)) {
      FFirstProblemMonth = code;
      return;
    }
}

void TModifyNitrogen::ClearAutoFlags() {
  const std::vector<TPastoralBlock*> blocks = Blocks();
  for (size_t b = 0; b < blocks.size(); ++b) {
    if (!Ticked(b)) continue;
    const TNitrogenList& list = blocks[b]->GetNitrogen();
    for (int i = 0; i < list.GetCount(); ++i)
      if (TNitrogen* nitrogen = list.GetNitrogen(i)) nitrogen->SetAutoCreated(false);
  }
}

bool TModifyNitrogen::TryApplication(int AOffset) {
  const std::vector<int> codes = DisplayCodes();
  if (codes.empty() || FFirstProblemMonth == 0) return false;
  const int code = modify_search::NitrogenMonth(FFirstProblemMonth, AOffset, codes.front(), GetLongTerm());
  // A skipped month still polls for a stop, since the loops in AddApplications learn of it only
  // through FStopped.
  if (GetPlan().GetCovers().GetAnyByMonth(code, 0)) {
    FStopped = Stopping();
    return false;
  }
  const std::vector<TPastoralBlock*> blocks = Blocks();
  for (size_t b = 0; b < blocks.size(); ++b) {
    if (!Ticked(b)) continue;
    TPastoralBlock& block = *blocks[b];
    const TLandPeriodSet* land = block.GetLandPeriods().GetAllUnits()->GetMonthByCode(code, 0);
    // A block without land data or pasture in this month is passed over, while the other ticked
    // blocks still get their application.
    if (!land || land->GetData().GetArea().GetPasture() <= 0) continue;
    TNitrogen* nitrogen = block.GetNitrogen().FindOrCreateNitrogen(code);
    if (!nitrogen) continue;
    nitrogen->SetDays(modify_search::kNitrogenDays);
    nitrogen->SetArea(block.GetArea());
    nitrogen->SetRate(modify_search::kNitrogenRate);
    nitrogen->SetResponse(FResponse);
  }
  // The whole display range is judged, not just the first problem month. Feasibility and stop are
  // reported separately, so Execute must look at FStopped before it trims.
  const bool feasible = DisplayFeasible();
  FStopped = Stopping();
  if (!FStopped) UpdateDisplayData();
  return feasible;
}

void TModifyNitrogen::AddApplications() {
  // Single tries: each month alone, taken back when it does not suffice. The moment needs no snapshot of its own.
  for (const int offset : modify_search::kNitrogenOffsets) {
    // Taken before the try so that UndoTo removes exactly this month's applications. A success or
    // a stop returns before the undo and leaves them in place.
    const double moment = Moment();
    if (TryApplication(offset) || FStopped) return;
    UndoTo(moment);
  }
  // Cumulative tries, never taken back.
  for (const int offset : modify_search::kNitrogenOffsets)
    if (TryApplication(offset) || FStopped) return;
}

// Multiplies the current rates, so repeated calls compound: 45 scaled by 0.5 twice gives 11.25.
// Trials must therefore be undone before the next share is tested.
bool TModifyNitrogen::ScaleAutoRates(double AFactor) {
  const std::vector<TPastoralBlock*> blocks = Blocks();
  for (size_t b = 0; b < blocks.size(); ++b) {
    // Only the ticked blocks: an application an earlier search left flagged on a block not chosen now stays as it is.
    if (!Ticked(b)) continue;
    const TNitrogenList& list = blocks[b]->GetNitrogen();
    for (int i = 0; i < list.GetCount(); ++i)
      if (TNitrogen* nitrogen = list.GetNitrogen(i); nitrogen && nitrogen->GetAutoCreated())
        nitrogen->SetRate(static_cast<float>(nitrogen->GetRate() * AFactor));
  }
  return DisplayFeasible();
}

void TModifyNitrogen::TrimRates() {
  // Every trial is taken back, so each scales the rates as added (45 kg N/ha).
  const modify_search::TBisection bisection = modify_search::TrimShare(
      [this](double AShare) {
        const double moment = Trial();
        const bool feasible = ScaleAutoRates(AShare);
        // Shown before the undo, so the After profiles display the trial and not the restored
        // rates.
        UpdateDisplayData();
        UndoTo(moment);
        return feasible;
      },
      [this] { return Stopping(); });
  // Each trial has been undone by now, so a stop leaves the added applications at their full,
  // feasible rates.
  if (bisection.Stopped) return;
  // The best share is applied once more, this time to stay: a share of 0.5 would leave 22.5 of the
  // 45 kg N/ha.
  ScaleAutoRates(bisection.Best);
  UpdateDisplayData();
}
