/*
 * Finds one common factor for the animal numbers of the ticked enterprises that suits the feed
 * available in the display range. Execute may first double the numbers in place, and FindBestScale
 * then bisects downward from whatever numbers it finds. ScaleNumbers changes the plan and reports
 * feasibility, while Numbers reads head counts back for the profiles. Items and enterprises are
 * matched by position alone.
 */
#include "analysis/modify/modify_numbers.h"

#include <algorithm>
#include <vector>

#include "analysis/modify/modify_search.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mating_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/livestock_species.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

// Null entries are dropped here and nowhere else. Items, head counts and scaling all index this
// compacted list, so they must keep using this helper to stay aligned.
std::vector<TEnterprise*> Enterprises(const TPlan& APlan) {
  std::vector<TEnterprise*> enterprises;
  const TEnterpriseList& list = APlan.GetEnterprises();
  for (int i = 0; i < list.GetCount(); ++i)
    if (TEnterprise* enterprise = list.GetEnterprise(i)) enterprises.push_back(enterprise);
  return enterprises;
}

int EnterpriseImage(const TEnterprise& AEnterprise) {
  switch (AEnterprise.GetSpecies()) {
    case spSheep:
      return miSheepEnterprise;
    case spBeef:
    case spDairy:
      return miCattleEnterprise;
    case spDeer:
      return miDeerEnterprise;
  }
  return miNone;
}

}  // namespace

// The outer index is the enterprise and the inner one the position in DisplayCodes, not the month
// code. A mob without a period set in a month adds nothing to it.
std::vector<std::vector<float>> TModifyNumbers::Numbers() const {
  const std::vector<int> codes = DisplayCodes();
  std::vector<std::vector<float>> numbers;
  for (TEnterprise* enterprise : Enterprises(GetPlan())) {
    std::vector<float> sums(codes.size(), 0);
    const TMobList& mobs = enterprise->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob* mob = mobs.GetMob(m);
      if (!mob) continue;
      for (size_t c = 0; c < codes.size(); ++c)
        if (const TMobPeriodSet* set = mob->GetMobPeriods().GetAllUnits()->GetMonthByCode(codes[c], 0))
          sums[c] += static_cast<float>(set->StartNumber());
    }
    numbers.push_back(std::move(sums));
  }
  return numbers;
}

void TModifyNumbers::FillObjectList() {
  Clear();
  const std::vector<int> codes = DisplayCodes();
  const std::vector<std::vector<float>> numbers = Numbers();
  const std::vector<TEnterprise*> enterprises = Enterprises(GetPlan());
  for (size_t e = 0; e < enterprises.size(); ++e) {
    auto item = std::make_unique<TModifyNumbersEnterprise>();
    item->SetName(enterprises[e]->GetName());
    item->SetSelected(true);
    item->SetImageIndex(EnterpriseImage(*enterprises[e]));
    float largest = 0;
    for (size_t c = 0; c < codes.size(); ++c) {
      item->GetBefore().SetValue(codes[c], numbers[e][c]);
      largest = std::max(largest, numbers[e][c]);
    }
    item->SetRangeMax(kRangeMargin * largest);
    Add(std::move(item));
  }
}

void TModifyNumbers::UpdateDisplayData() {
  const std::vector<int> codes = DisplayCodes();
  // The model is read before the lock is taken, so a dialog drawing the profiles does not wait for
  // it.
  const std::vector<std::vector<float>> numbers = Numbers();
  {
    const std::lock_guard lock(GetProfileLock());
    for (size_t e = 0; e < numbers.size() && static_cast<int>(e) < Count(); ++e)
      for (size_t c = 0; c < codes.size(); ++c) GetItem(static_cast<int>(e))->GetAfter().SetValue(codes[c], numbers[e][c]);
  }
  Progress();
}

// Scales what the plan holds now, so successive factors multiply. Unticked enterprises keep their
// numbers but still count in the feasibility returned.
bool TModifyNumbers::ScaleNumbers(double AFactor) {
  const std::vector<TEnterprise*> enterprises = Enterprises(GetPlan());
  for (size_t e = 0; e < enterprises.size(); ++e) {
    const TModifyObject* item = GetItem(static_cast<int>(e));
    if (!item || !item->GetSelected()) continue;
    const TMobList& mobs = enterprises[e]->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob* mob = mobs.GetMob(m);
      if (!mob) continue;
      // Matings are optional for a mob, whereas its events are scaled in each case. Both take the
      // same factor so that they stay in proportion.
      if (TMatingList* matings = mob->GetMatings()) matings->Scale(AFactor);
      mob->GetEvents().Scale(AFactor);
    }
  }
  return DisplayFeasible();
}

void TModifyNumbers::Execute() {
  // The direction follows the whole run; every test inside reads the display range.
  if (RunFeasible()) {
    const modify_search::TDoubling doubling = modify_search::DoubleWhileFeasible(
        [this] {
          // Doublings are kept, not undone. From 100 head, a feasible 200 followed by an
          // infeasible 400 leaves 400 in the plan as the starting point for the bisection.
          const bool feasible = ScaleNumbers(2);
          UpdateDisplayData();
          return feasible;
        },
        [this] { return Stopping(); });
    // A stop here keeps the doublings made so far; without a need for bisection, the doubled
    // numbers are already the result.
    if (doubling.Stopped || !doubling.NeedsBisection) return;
  }
  FindBestScale();
}

void TModifyNumbers::FindBestScale() {
  const modify_search::TBisection bisection = modify_search::BestScale(
      [this](double AFactor) {
        // Marks the state each factor is measured from. On 400 head, factors 0.5 and 0.75 test 200
        // and 300; without the undo below, the second would test 150.
        const double moment = Trial();
        const bool feasible = ScaleNumbers(AFactor);
        UpdateDisplayData();
        UndoTo(moment);
        return feasible;
      },
      [this] { return Stopping(); });
  // The trials are already undone, so a stop leaves the numbers as they were on entry, including
  // doublings made by Execute.
  if (bisection.Stopped) return;
  // Applies the chosen factor for good: 0.75 on 400 head leaves 300.
  ScaleNumbers(bisection.Best);
  UpdateDisplayData();
}
