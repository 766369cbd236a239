#include "model/core/mob_cluster.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/app/app_log.h"
#include "common/persist/memory_stream.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_out.h"
#include "model/events/transfer_resolve.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/stability.h"
#include "platform/cursor/busy_cursor.h"

namespace {

bool AllUnitsIntact(const TMob& AMob) {
  const TMobPeriodList* list = AMob.GetMobPeriods().GetAllUnits();
  return list && list->GetIntact();
}

// Every mob of the open farms' plans that is not intact, farm by farm and enterprise by enterprise.
template <typename F>
void ForEachStaleMob(const TOpenFarmList& AFarms, F AVisit) {
  for (int f = 0; f < AFarms.GetCount(); ++f) {
    const TPlan* plan = AFarms.GetFarm(f)->FindPlan();
    if (!plan) continue;
    const TEnterpriseList& enterprises = plan->GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      const TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
      for (int m = 0; m < mobs.GetCount(); ++m)
        if (TMob* x = mobs.GetMob(m); x && !AllUnitsIntact(*x)) AVisit(x);
    }
  }
}

// The open farm list above AMob, when its farm is open.
const TOpenFarmList* OpenFarmsOf(const TMob& AMob) {
  for (const TUndoObject* o = AMob.GetParent(); o; o = o->GetParent())
    if (const auto* farms = dynamic_cast<const TOpenFarmList*>(o)) return farms;
  return nullptr;
}

// Calls AVisit with each mating of AMob's apparent matings that was weaned this year.
template <class F>
void ForEachWeanedMating(const TMob& AMob, F AVisit) {
  TMatingYearList& years = AMob.GetMatings()->GetApparent();
  for (int i = 0; i < years.Count(); ++i) {
    TMating* mating = years.GetItem(i)->GetMating();
    if (mating && mating->WeanedThisYear()) AVisit(*mating);
  }
}

// What a pass of AMob leaves for the next pass of the cluster to read: its events and matings as stored (the
// transfers in with the weights, numbers and prices their sources passed, the weanings, the month openings, the sale
// numbers and the mating counts), the gain table the next pass starts from and the final state a mob aged from it
// adopts, appended to AState.
void AppendExchangedState(const TMob& AMob, TMemoryStream& AState) {
  AMob.GetEvents().WriteStream(AState);
  AMob.GetMatings()->WriteStream(AState);
  AMob.GetBWGStore().WriteStream(AState);
  for (const float value : {AMob.GetFinalNumber(), AMob.GetFinalLiveWt(), AMob.GetFinalLiveCV(),
                            AMob.GetFinalPregPct(), AMob.GetFinalLactPct(), AMob.GetFinalWoolWt()})
    AState.WriteSingle(value);
}

std::string MobNames(const std::vector<TMob*>& AMobs) {
  std::string names;
  for (const TMob* mob : AMobs) names += (names.empty() ? "" : ", ") + mob->GetName();
  return names;
}

}  // namespace

TMobCluster::TMobCluster() : FStability(std::make_unique<TStability>()) {}

TMobCluster::~TMobCluster() = default;

bool TMobCluster::AnyUnstable() const {
  return std::any_of(FList.begin(), FList.end(), [](const TMob* m) { return m->GetUnstable(); });
}

void TMobCluster::Add(TMob* AMob) {
  if (AMob && std::find(FList.begin(), FList.end(), AMob) == FList.end()) FList.push_back(AMob);
}

void TMobCluster::AddIfNotIntact(TMob* AMob) {
  if (AMob && !AllUnitsIntact(*AMob)) Add(AMob);
}

void TMobCluster::BuildAroundMob(TMob* AMob) {
  Clear();
  if (!AMob) return;
  Add(AMob);
  // A member's own events are refreshed when it is visited, which can change whom it transfers into; but by then it
  // is in the list, where a search that finds it again adds nothing: the sources kept at the start serve every member.
  if (const TOpenFarmList* farms = OpenFarmsOf(*AMob)) KeepStaleSources(*farms);
  try {
    // The list grows while it is walked: the mobs added on the way are visited too.
    for (size_t i = 0; i < FList.size(); ++i) AddLinkedMobs(FList[i]);
  } catch (...) {
    FSourcesFarms = nullptr;
    FStaleSources.clear();
    throw;
  }
  FSourcesFarms = nullptr;
  FStaleSources.clear();
}

void TMobCluster::FindStaleSources(const TOpenFarmList& AFarms, const TMob& AMob, std::vector<TMob*>& ASources) {
  // An intact mob is not added whatever it transfers: its events are searched only when it is stale.
  ForEachStaleMob(AFarms, [&](TMob* x) {
    if (AMob.HasTransfersFromMob(x) && std::find(ASources.begin(), ASources.end(), x) == ASources.end())
      ASources.push_back(x);
  });
}

void TMobCluster::KeepStaleSources(const TOpenFarmList& AFarms) {
  FStaleSources.clear();
  ForEachStaleMob(AFarms, [this](TMob* x) {
    // The live transfers out of the mob's events as they stand, as TEventSequence::HasTransfersInto reads them.
    const TEventSet& all = x->GetEvents().GetAll();
    if (!all.GetAnyTransfersOut()) return;
    for (TMobEvent* event : all.GetEvents()) {
      if (event->GetIsNull() || !event->InheritsFrom(TTransferOut::ClassInfo())) continue;
      const TMobOwnerQuery* dest = ResolvedRemoteMob(static_cast<TTransferOut*>(event)->GetDest());
      if (!dest) continue;
      std::vector<TMob*>& sources = FStaleSources[dest];
      if (sources.empty() || sources.back() != x) sources.push_back(x);
    }
  });
  FSourcesFarms = &AFarms;
}

void TMobCluster::AddLinkedMobs(TMob* AMob) {
  if (!AMob || !TPlan::GetOwnerPlan(AMob)) return;
  const std::vector<TMob*> siblings = AMob->ListMobs();
  const auto isSibling = [&siblings](const TUndoObject* AObject) {
    return std::find(siblings.begin(), siblings.end(), AObject) != siblings.end();
  };
  const bool longTerm = AMob->GetLongTerm();
  const bool dairy = AMob->GetSpecies() == spDairy;

  // What this mob's results feed, whatever the state of theirs.
  if (longTerm)
    for (TMob* x : siblings)
      if (x->GetOpenState() == osAged && x->GetOtherMobObject() == AMob) Add(x);
  AMob->GetEvents().RefreshSets();
  for (TMobEvent* event : AMob->GetEvents().GetAll().GetEvents()) {
    if (event->GetIsNull() || !event->InheritsFrom(TTransferOut::ClassInfo())) continue;
    Add(dynamic_cast<TMob*>(static_cast<TTransferOut*>(event)->GetDest().GetMob()));
  }
  if (!dairy)
    ForEachWeanedMating(*AMob, [&](const TMating& AMating) {
      const TMateWean& wean = AMating.GetWean();
      if (isSibling(wean.GetMobMale())) Add(static_cast<TMob*>(wean.GetMobMale()));
      if (isSibling(wean.GetMobFemale())) Add(static_cast<TMob*>(wean.GetMobFemale()));
    });
  if (longTerm && AnyUnstable())
    for (TMob* x : siblings) Add(x);

  // What this mob's results depend on, when those results are stale.
  if (longTerm && AMob->GetOpenState() == osAged) AddIfNotIntact(AMob->GetOtherMobObject());
  if (const TOpenFarmList* farms = OpenFarmsOf(*AMob)) {
    if (farms == FSourcesFarms) {
      const auto kept = FStaleSources.find(static_cast<const TMobOwnerQuery*>(AMob));
#ifndef NDEBUG
      std::vector<TMob*> fresh;
      FindStaleSources(*farms, *AMob, fresh);
      // A member's own refreshed events may name it where the kept ones did not, or the reverse: it is in the list.
      const auto outsideList = [this](std::vector<TMob*> ASources) {
        ASources.erase(std::remove_if(ASources.begin(), ASources.end(),
                                      [this](TMob* AMember) {
                                        return std::find(FList.begin(), FList.end(), AMember) != FList.end();
                                      }),
                       ASources.end());
        return ASources;
      };
      if (outsideList(fresh) != outsideList(kept == FStaleSources.end() ? std::vector<TMob*>{} : kept->second))
        throw std::logic_error("A cluster's kept sources of transfers differ from a fresh search.");
#endif
      if (kept != FStaleSources.end())
        for (TMob* x : kept->second) Add(x);
    } else {
      std::vector<TMob*> sources;
      FindStaleSources(*farms, *AMob, sources);
      for (TMob* x : sources) Add(x);
    }
  }
  if (dairy) return;
  for (TMob* x : siblings)
    ForEachWeanedMating(*x, [&](const TMating& AMating) {
      const TMateWean& wean = AMating.GetWean();
      if (wean.GetMobMale() == AMob) AddIfNotIntact(x);
      if (wean.GetMobFemale() == AMob) AddIfNotIntact(x);
    });
}

void TMobCluster::RunMobs() {
  const TBusyCursorGuard busy;
  for (TMob* mob : FList) {
    mob->GetMobPeriods().GetAllUnits()->MarkAsRunning();
    mob->StartClusterBWGs();
    mob->SetSuppressed(true);
    mob->SetUnstable(false);
  }
  std::exception_ptr failure;
  FPasses = 0;
  FSettled = false;
  try {
    // The exchanged state each pass left, in order. Settled when a pass leaves what the pass before left: a further
    // pass, or a later run, gives the same figures. Where the passes cycle instead (figures that alternate in their
    // last bits), the run goes on to the pass that leaves the least state of the cycle, byte for byte: a later run,
    // which starts from that state, goes round the same cycle and ends on the same pass.
    std::vector<std::vector<uint8_t>> left;
    TMemoryStream after;
    size_t cycleEnd = 0;  // with a cycle found, 1 + the index in left of the state to end on
    for (int pass = 0;; ++pass) {
      FStability->MakeStable();
      for (TMob* mob : FList) mob->GetMatings()->ResetCounts();
      for (TMob* mob : FList) {
        mob->RestoreBWGs();
        mob->RunMob(pass == 0, true, true);
        if (mob->GetLongTerm()) mob->GetMatings()->CombineCounts();
      }
      for (TMob* mob : FList) {
        mob->GetMatings()->UpdateCounts();
        mob->GetMatings()->CalculateMatedCounts();
      }
      for (TMob* mob : FList) mob->GetMatings()->FillMissingWeights();
      for (TMob* mob : FList) mob->RebuildBWGStore();
      FPasses = pass + 1;
      after.Clear();
      for (const TMob* mob : FList) AppendExchangedState(*mob, after);
      if (cycleEnd == 0) {
        const auto seen = std::find(left.begin(), left.end(), after.Bytes());
        if (seen != left.end())
          cycleEnd = 1 + static_cast<size_t>(std::min_element(seen, left.end()) - left.begin());
      }
      const bool ended = cycleEnd > 0 && after.Bytes() == left[cycleEnd - 1];
      left.push_back(after.Bytes());
      // Never before the third pass, and while the stability record finds something moving the passes go on. At
      // the limit the last figures stand (those of the state a cycle ends on, when the passes cycle: at most as many
      // passes again); what still moves by a head, a kilogram or a point (weights apart) marks the mobs.
      FSettled = ended && FStability->Stable();
      bool stop = FSettled && pass + 1 >= kMinPasses;
      if (!stop && pass + 1 >= kMaxPasses && (cycleEnd == 0 || ended || pass + 1 >= 2 * kMaxPasses)) {
        stop = true;
        FSettled = false;
        if (FStability->UnstableApartFromWeights())
          for (TMob* mob : FList) mob->SetUnstable(true);
        if (TFarmData* set = FindFarmData())
          set->GetAppLog().LogToFile("Warning: the linked mobs " + MobNames(FList) + " did not settle in " +
                                     std::to_string(FPasses) + " passes (" + FStability->AsString() +
                                     "); their last figures stand.");
      }
      if (stop) break;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // Every mob is finished, whatever failed before: its list must not stay held nor its notices suppressed.
  for (TMob* mob : FList) {
    try {
      FinishMob(*mob);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void TMobCluster::FinishMob(TMob& AMob) {
  AMob.EndClusterBWGs();
  TMobPeriodList& list = *AMob.GetMobPeriods().GetAllUnits();
  try {
    const TCalendar* cal = AMob.GetCal();
    if (!AMob.GetLongTerm() && cal && cal->GetCurrent1Code() > 0) AMob.GetEvents().SimplifyPastEvents();
    list.MarkAsIntact();
    AMob.GetMobPeriods().RefreshSets();
    AMob.GetEvents().UpdateLoopBreaker();
    AMob.GetMatings()->UpdatePastMatings();
  } catch (...) {
    list.MarkAsIntact();
    AMob.SetSuppressed(false);
    throw;
  }
  AMob.SetSuppressed(false);
  AMob.TouchAllExceptMobPeriods();
  if (TEnterprise* enterprise = AMob.GetEnterprise()) enterprise->TouchAllExceptMobs();
  if (TPlan* plan = TPlan::GetOwnerPlan(&AMob)) plan->TouchAllExceptEnterprises();
}
