/*
 * Lists the farm's feeds with the amounts fed, then searches for the share of demand to feed.
 * Filling the list also flags the infeasible display months, and the search feeds just the flagged
 * months, so the list must be filled first unless the flags are set by hand. Execute prepares the
 * feed and guarantees the closing step, while Search hands the plan's operations to the generic
 * bisection as callbacks.
 */
#include "analysis/modify/modify_supp.h"

#include <vector>

#include "analysis/modify/modify_search.h"
#include "common/series/monthly_boolean.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/periods/intake_types.h"

namespace {

int FeedImage(TFeedClass AClass) {
  switch (AClass) {
    case fcConserved:
      return miConserved;
    case fcFeed:
      return miFeed;
    case fcBought:
      return miBought;
    case fcForage:
      return miForage;
    case fcCashCrop:
    case fcCalfFeed:
      break;
  }
  // Calf feed ends here; cash crops would too, but FillObjectList leaves them out.
  return miNone;
}

}  // namespace

TModifySupp::TModifySupp(TPlan& APlan) : TModify(APlan), FNeedsFeed(std::make_unique<TMonthlyBoolean>(nullptr)) {}

// The join comes first because a running search uses FNeedsFeed and this class's overrides, which
// are gone once the destructor has finished.
TModifySupp::~TModifySupp() { StopAndJoin(); }

bool TModifySupp::GetNeedsFeed(int ACode) const { return FNeedsFeed->GetByCode(ACode); }

void TModifySupp::SetNeedsFeed(int ACode, bool AValue) { FNeedsFeed->SetByCode(ACode, AValue); }

bool TModifySupp::AnySelected() const { return TModify::AnySelected() && FMaxPct > 0; }

// One amount per display month; all 0 when the plan has no supplement of this feed.
std::vector<float> TModifySupp::FedToFarm(TFeed* AFeed) const {
  const std::vector<int> codes = DisplayCodes();
  std::vector<float> amounts(codes.size(), 0);
  if (TSupplement* supplement = GetPlan().GetSupps().FindByFeed(AFeed))
    for (size_t c = 0; c < codes.size(); ++c) amounts[c] = supplement->GetFedToFarm(codes[c], 0, false);
  return amounts;
}

void TModifySupp::FillObjectList() {
  Clear();
  TSupplementList& supplements = GetPlan().GetSupps();
  supplements.CalculateMobDemands();
  const TFarm* farm = GetPlan().GetOwnerFarm();
  const std::vector<int> codes = DisplayCodes();
  if (farm) {
    TFeedList& feeds = farm->GetFeeds();
    // Sorts the farm's own list, not a copy, and the items follow its order.
    feeds.SortByFeedClass();
    const float maxDemand = supplements.MaxDemand();  // kg standard DM per month
    for (int i = 0; i < feeds.GetCount(); ++i) {
      TFeed* feed = feeds.GetFeed(i);
      if (!feed || feed->GetFeedClass() == fcCashCrop) continue;
      auto item = std::make_unique<TModifySuppFeed>(feed);
      item->SetName(feed->GetCaption());
      item->SetSelected(false);
      item->SetImageIndex(FeedImage(feed->GetFeedClass()));
      const std::vector<float> amounts = FedToFarm(feed);
      for (size_t c = 0; c < codes.size(); ++c) item->GetBefore().SetValue(codes[c], amounts[c]);
      item->SetRangeMax(feed->MeasureToUnits(maxDemand, 0, fmStdDM));
      Add(std::move(item));
    }
  }
  // Takes every flag afresh, which drops the months an earlier search added by widening. Execute
  // does not reset them and starts from the flags as they stand.
  for (const int code : codes) SetNeedsFeed(code, !MonthFeasible(code));
}

void TModifySupp::UpdateDisplayData() {
  const std::vector<int> codes = DisplayCodes();
  std::vector<std::vector<float>> amounts;
  // The cast relies on FillObjectList adding nothing but TModifySuppFeed items.
  for (int i = 0; i < Count(); ++i) amounts.push_back(FedToFarm(static_cast<TModifySuppFeed*>(GetItem(i))->GetFeed()));
  {
    const std::lock_guard lock(GetProfileLock());
    for (int i = 0; i < Count(); ++i)
      for (size_t c = 0; c < codes.size(); ++c)
        GetItem(i)->GetAfter().SetValue(codes[c], amounts[static_cast<size_t>(i)][c]);
  }
  Progress();
}

void TModifySupp::Execute() {
  // With no feed chosen the search changes nothing.
  if (!FFeed) return;
  TSupplementList& supplements = GetPlan().GetSupps();
  supplements.FindOrCreateByFeed(FFeed);
  const double start = Trial();
  const bool autoBuy = FFeed->GetAutoBuy();
  FFeed->SetAutoBuy(true);
  // However the search ends, a feed that did not buy automatically buys its deficits explicitly, and gets its setting
  // back.
  const auto finalStep = [&] {
    // Looks the supplement up again, and does not create one, because undoing may have removed it.
    // The purchases come before the old setting is put back.
    if (!autoBuy)
      if (TSupplement* supplement = supplements.FindByFeed(FFeed)) supplement->BuyToFillDeficit();
    FFeed->SetAutoBuy(autoBuy);
  };
  try {
    Search(start);
  } catch (...) {
    finalStep();
    throw;
  }
  finalStep();
}

void TModifySupp::Search(double AStart) {
  TSupplementList& supplements = GetPlan().GetSupps();
  const std::vector<int> codes = DisplayCodes();
  const bool longTerm = GetLongTerm();
  // The returned record is dropped: the result is the plan itself, as the last applied pass left
  // it.
  modify_search::SupplementShare(
      FMaxPct,
      [&](float APercent) {
        // Every pass starts from the plan as it was, which may have lost the supplement made for the search.
        UndoTo(AStart);
        TSupplement& supplement = supplements.FindOrCreateByFeed(FFeed);
        // Months not flagged keep what the plan fed at the start. With a maximum of 80 and a share
        // of 0.75 the flagged months get 60 % of demand.
        for (const int code : codes)
          if (GetNeedsFeed(code)) supplement.SetTotalPctOfDemand(code, 0, APercent);
      },
      [this] { return RunFeasible(); },
      [&] {
        // The widening works on positions in the display range, so the flags are copied out by
        // month code and written back the same way.
        std::vector<bool> needs;
        for (const int code : codes) needs.push_back(GetNeedsFeed(code));
        const bool marked = modify_search::ExtendNeedsFeed(needs, longTerm);
        for (size_t c = 0; c < codes.size(); ++c) SetNeedsFeed(codes[c], needs[c]);
        return marked;
      },
      [this] { return Stopping(); }, [this] { UpdateDisplayData(); },
      [this](float APosition) { SetProgressPos(APosition); });
}
