#include "analysis/modify/modify_lwt.h"

#include <cmath>
#include <vector>

#include "analysis/modify/modify_search.h"
#include "model/core/plan.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

// The mob's whole-farm mob period set of the month; none when the mob has no animals then (no periods, or none
// held at either end of the month).
TMobPeriodSet* StockedMonth(TMob& AMob, int ACode) {
  TMobPeriodSet* set = AMob.GetMobPeriods().GetAllUnits()->GetMonthByCode(ACode, 0);
  return set && set->GetAny() && (set->StartNumber() > 0 || set->EndNumber() > 0) ? set : nullptr;
}

struct TWeights {
  float Start = 0, End = 0;  // kg/head
};

}  // namespace

void TModifyLwt::FillObjectList() {
  Clear();
  const std::vector<int> codes = DisplayCodes();
  for (TMob* mob : Mobs()) {
    auto item = std::make_unique<TModifyLwtMob>();
    item->SetName(mob->LongName());
    item->SetSelected(false);
    item->SetImageIndex(MobImage(*mob));
    item->SetRangeMax(static_cast<float>(mob->GetDisplayRangeMax()));
    for (const int code : codes) {
      const TMobPeriodSet* set = StockedMonth(*mob, code);
      item->GetBefore().SetStartValue(code, set ? set->StartLiveWt() : 0);
      item->GetBefore().SetEndValue(code, set ? set->EndLiveWt() : 0);
    }
    Add(std::move(item));
  }
}

void TModifyLwt::UpdateDisplayData() {
  const std::vector<int> codes = DisplayCodes();
  const std::vector<TMob*> mobs = Mobs();
  // The model is read first, the profiles written after under the lock, so that readers never wait for a model run.
  std::vector<std::vector<TWeights>> weights(mobs.size(), std::vector<TWeights>(codes.size()));
  for (size_t m = 0; m < mobs.size() && static_cast<int>(m) < Count(); ++m)
    for (size_t c = 0; c < codes.size(); ++c)
      if (const TMobPeriodSet* set = StockedMonth(*mobs[m], codes[c])) weights[m][c] = {set->StartLiveWt(), set->EndLiveWt()};
  {
    const std::lock_guard lock(GetProfileLock());
    for (size_t m = 0; m < weights.size() && static_cast<int>(m) < Count(); ++m)
      for (size_t c = 0; c < codes.size(); ++c) {
        GetItem(static_cast<int>(m))->GetAfter().SetStartValue(codes[c], weights[m][c].Start);
        GetItem(static_cast<int>(m))->GetAfter().SetEndValue(codes[c], weights[m][c].End);
      }
  }
  Progress();
}

bool TModifyLwt::CutGains(int ACode, int AFactor) {
  const std::vector<TMob*> mobs = Mobs();
  std::vector<TMob*> ticked;
  for (size_t m = 0; m < mobs.size(); ++m)
    if (const TModifyObject* item = GetItem(static_cast<int>(m)); item && item->GetSelected()) ticked.push_back(mobs[m]);
  // The start weights are read before any gain of the month changes: a month's gain never moves its own start.
  std::vector<double> cuts;
  for (TMob* mob : ticked) {
    // Without animals at the start there is no start weight, so no step: the pass leaves the gain as it is.
    const TMobPeriodSet* set = StockedMonth(*mob, ACode);
    cuts.push_back((set && set->StartNumber() > 0 ? set->StartLiveWt() : 0) * modify_search::kGainUnit * AFactor);
  }
  bool unchanged = true;
  for (size_t i = 0; i < ticked.size(); ++i) {
    const float old = ticked[i]->GetBwg(ACode, 0);
    ticked[i]->SetBwg(ACode, 0, static_cast<float>(old - cuts[i]));
    if (!modify_search::GainUnchanged(old, ticked[i]->GetBwg(ACode, 0))) unchanged = false;
  }
  return unchanged;
}

void TModifyLwt::Execute() {
  const modify_search::TTrialSteps steps{[this] { return Trial(); }, [this](double AMoment) { UndoTo(AMoment); },
                                         [this] { return Stopping(); }, [this] { UpdateDisplayData(); }};
  for (const int code : DisplayCodes())
    if (modify_search::ReduceMonthGain([&] { return MonthFeasible(code); },
                                       [&](int AFactor) { return CutGains(code, AFactor); }, steps)
            .Stopped)
      return;
}
