/*
 * Holds the state of one mob: adults, their offspring, and separate pregnancy and lactation
 * records, all built for the same species except the offspring herd. Events act on this state: an
 * acquisition merges new stock into all four parts, and a shed move changes the housed count and
 * perhaps the adult live weight. Snapshots of adults and young go into an event, the "pre" one
 * before it is applied and the "post" one after.
 */
#include "model/stock/mob_state.h"

#include <algorithm>

#include "common/number_format.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/shed_move.h"
#include "model/stock/herd.h"
#include "model/stock/hist.h"
#include "model/stock/lactation.h"
#include "model/stock/mob_hist.h"

TMobState::TMobState(TSpecies ASpecies)
    : FMain(std::make_unique<TMobHist>(ASpecies)),
      FOffspring(std::make_unique<THerd>()),
      FPreg(std::make_unique<TLactation>(ASpecies)),
      FLact(std::make_unique<TLactation>(ASpecies)),
      FSpecies(ASpecies) {}

TMobState::~TMobState() = default;

int32_t TMobState::GetNumShed() {
  // The clamp is stored, not just returned, so a housed count cut by a shrinking mob stays cut if
  // numbers later recover.
  FNumShed = std::min(FNumShed, FMain->GetNumber());
  return FNumShed;
}

// Judged by whether young are present; the percentages in FLact play no part.
bool TMobState::GetLactating() const { return FOffspring->GetNumber(hsAll) > 0; }

void TMobState::Clear() {
  FMain->Clear();
  FOffspring->Clear();
  FPreg->Clear();
  FLact->Clear();
}

void TMobState::AcquireStock(TAcquire& AEvent) {
  if (!AEvent.GetAny()) return;
  TAcquireAge& adult = AEvent.GetAdult();
  adult.DefaultLiveWt = FMain->GetLiveWt();
  // Total wool must be taken before the histograms are combined, while the head count still
  // excludes the newcomers.
  const double woolBefore = static_cast<double>(FMain->WoolWt) * FMain->GetNumber();
  {
    THist added;
    added.Assign(FMain->GetHist());
    added.SetNormal(adult.GetLiveWt(), adult.GetLiveSD(), static_cast<float>(adult.GetNumber()));
    FMain->GetHist().Combine(added);
  }
  // Head-weighted mean: 100 head at 2.0 joined by 50 carrying 250 in total gives (250 + 200) / 150
  // = 3.0. The test avoids dividing by zero in an empty mob.
  if (FMain->GetNumber() > 0)
    FMain->WoolWt = static_cast<float>((adult.GetTotWoolWt() + woolBefore) / FMain->GetNumber());

  const TAcquireRepro& preg = AEvent.GetPreg();
  if (preg.GetScanned())
    FPreg->AddFromScan(adult.GetNumber(), preg.GetDries(), preg.GetSingles(), preg.GetTwins(), preg.GetTriplets());
  else
    FPreg->Add(adult.GetNumber(), preg.GetPct());
  const float lactPct = AEvent.GetLact().GetPct();
  FLact->Add(adult.GetNumber(), lactPct);

  TAcquireAge& young = AEvent.GetOffspring();
  young.DefaultLiveWt = FOffspring->GetLwtMean(hsAll);
  const float weight = young.GetLiveWt();
  float cv = young.GetLiveCV();
  // A zero CV means unspecified: use the existing young's spread, then 0.1 if that is zero too.
  if (cv == 0) cv = FOffspring->GetLwtCV(hsAll);
  if (cv == 0) cv = 0.1f;
  const float female = young.LiveWtF > 0 ? young.LiveWtF : weight;
  const float male = young.LiveWtM > 0 ? young.LiveWtM : weight;
  // lactPct is young per 100 adults: 50 adults at 130 give 65 young, split into 32 females and 33
  // males, so an odd one is male.
  const int32_t n = RoundToInt32(static_cast<double>(adult.GetNumber()) * lactPct / 100);
  FOffspring->AddNormal(female, cv, n / 2, true);
  FOffspring->AddNormal(male, cv, n - n / 2, false);
}

void TMobState::ShedMoveStock(TShedMove& AEvent) {
  const int32_t head = FMain->GetNumber();
  const TShedMoveResult result = AEvent.Apply(head, GetNumShed(), FMain->GetLiveWt());
  FNumShed = result.Housed;
  if (result.LiveWt != FMain->GetLiveWt()) FMain->SetLiveWt(result.LiveWt);
}

void TMobState::SavePreEventData(TMobEvent& AEvent) { SaveEventData(AEvent, false); }
void TMobState::SavePostEventData(TMobEvent& AEvent) { SaveEventData(AEvent, true); }

void TMobState::SaveUnchangedPostEventData(TMobEvent& AEvent) {
  const TMobEventType type = AEvent.GetEventType();
  if (type == etOnceADay || type == etNewDryOff) return;
  AEvent.GetMain().PostAsPre();
  AEvent.GetLamb().PostAsPre();
}

void TMobState::SaveEventData(TMobEvent& AEvent, bool APost) {
  const TMobEventType type = AEvent.GetEventType();
  // SaveUnchangedPostEventData skips these same two types; keep both tests in step.
  if (type == etOnceADay || type == etNewDryOff) return;
  TMobSubEvent& main = AEvent.GetMain();
  TMobSubEvent& lamb = AEvent.GetLamb();
  const THist& young = FOffspring->GetAsHist(false);
  if (APost) {
    main.RecordPost(FMain->GetHist(), FMain->GetLiveWt(), true);
    lamb.RecordPost(young, FOffspring->GetLwtMean(hsAll), false);
  } else {
    main.RecordPre(FMain->GetHist(), FMain->GetLiveWt(), true);
    lamb.RecordPre(young, FOffspring->GetLwtMean(hsAll), false);
  }
}

void TMobState::Smooth(int32_t ADay) {
  FMain->GetHist().Smooth();
  FOffspring->Smooth(ADay);
}
