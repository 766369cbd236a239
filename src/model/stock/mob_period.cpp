/*
 * Works out what a mob's period weighs, needs to eat and is worth from the numbers, start weights
 * and daily gain stored in it. End weights follow from the gain; energy per head is summed from
 * components that depend on those weights, the mob's matings and the model chosen by species and
 * farm; dry matter and mob totals are scaled from that sum. ConstrainLWG runs the chain the other
 * way, moving the gain until the demand fits the potential intake. The setters drop the cached
 * energy when a value changes, and that is what lets the search ask for the demand again at
 * another gain.
 */
#include "model/stock/mob_period.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "common/day_number.h"
#include "common/persist/undo_object_pointer.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"
#include "model/events/mating_year_list.h"
#include "model/finance/weight_gain_contract.h"
#include "model/periods/period_list.h"
#include "model/stock/aus_model2.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/single_precision.h"
#include "model/stock/tax_year.h"
#include "model/stock/tax_year_list.h"

namespace {

// Energy converts to dry matter at a fixed density, MJ ME per kg DM.
constexpr double kMobPeriodEnergyDensity = 10.8;

// A quotient whose divisor is 0 counts as 0: a mob without a mature weight must not make a period infinite.
double MobPeriodQuotient(double ANumerator, double ADenominator) {
  return ADenominator == 0 ? 0.0 : ANumerator / ADenominator;
}

// The class reference tells a mob for much less than a cross-cast: a run makes a period for every few days of every
// mob.
TMob* MobOfList(TPeriodList* AList) {
  // The static cast relies on the InheritsFrom test just before it. A missing list, a list without
  // a parent and a parent of another class all give null, which the constructor stores as having
  // no mob.
  TUndoObject* parent = AList ? AList->GetParent() : nullptr;
  return parent && parent->InheritsFrom(TMob::ClassInfo()) ? static_cast<TMob*>(parent) : nullptr;
}

// The mob's grazing contract pays by weight gain and leaves the offspring out: the adults' totals are kept apart.
bool KeepsAdultEvents(const TMob* AMob) {
  // No contract, or a contract of another kind, makes the cast null, and the answer is then false
  // just as for a missing mob.
  if (!AMob) return false;
  const auto* contract = dynamic_cast<const TWeightGainContract*>(AMob->GetContractPointer().GetObject());
  return contract && contract->GetExcludeOffspring();
}

}  // namespace

// ---- TMobPeriodAge, TMobPeriodSupp, TEventWeights, TEventGroup ----

float TMobPeriodAge::GetEndLwt() const {
  // The end weight is derived from the gain and the parent period's days, not read from FEndLwt:
  // 20 kg gaining 0.2 a day over 10 days ends at 22. The arithmetic runs in double and is narrowed
  // once.
  if (FNumber <= 0) return 0;
  return Single(static_cast<double>(FStartLwt) + static_cast<double>(FParent->GetDays()) * FLWG);
}

float TMobPeriodAge::GetTotStartLwt() const { return Single(static_cast<double>(FNumber) * FStartLwt); }

float TMobPeriodAge::GetTotEndLwt() const { return Single(static_cast<double>(FNumber) * GetEndLwt()); }

// The parent link is deliberately not among the copied fields: the copy goes on counting the days
// of its own period.
void TMobPeriodAge::CopyFrom(const TMobPeriodAge& AOther) {
  FNumber = AOther.FNumber;
  FStartLwt = AOther.FStartLwt;
  FEndLwt = AOther.FEndLwt;
  FLWG = AOther.FLWG;
}

void TMobPeriodSupp::CopyFrom(const TMobPeriodSupp& AOther) {
  FDailyMEPerHead = AOther.FDailyMEPerHead;
  FDailyDMPerHead = AOther.FDailyDMPerHead;
}

void TEventWeights::Clear() { *this = TEventWeights(); }

void TEventWeights::CopyFrom(const TEventWeights& AOther) { *this = AOther; }

// Returns null for stInitial and stFinal, which have no event totals. The GetTotal methods
// dereference the answer unchecked, so they must deal with those two kinds before they call this.
const TEventWeights* TEventGroup::ForTransaction(TStockTransaction AKind) const {
  switch (AKind) {
    case stWeanIn: return &FWeanIn;
    case stWeanOut: return &FWeanOut;
    case stDied: return &FDied;
    case stBought: return &FBought;
    case stSold: return &FSold;
    case stTrIn: return &FTrIn;
    case stTrOut: return &FTrOut;
    case stInitial:
    case stFinal: break;
  }
  return nullptr;
}

void TEventGroup::Clear() { *this = TEventGroup(); }

void TEventGroup::CopyFrom(const TEventGroup& AOther) { *this = AOther; }

// ---- TMobPeriod: life ----

TMobPeriod::TMobPeriod(TPeriodList* AParent)
    : TPeriod(AParent),
      FOffspringMale(this),
      FOffspringFemale(this),
      FSuppShed(this),
      FSuppField(this),
      FMob(MobOfList(AParent)) {
  // Whether this pointer is set is also the flag that adult totals are kept: GetTotalAdultLiveWt
  // answers 0 without it.
  if (KeepsAdultEvents(FMob)) FEventsAdult = std::make_unique<TEventGroup>();
}

TMobPeriod::~TMobPeriod() = default;

// Makes a used period fit for another range without building a new object. The link to the mob
// stays, while figures, offspring groups, supplements, models and caches go back to their first
// state.
void TMobPeriod::Renew() {
  ClearRange();
  // Copied from one kept at its first values rather than built anew for each period.
  static const TMobPeriodFigures kFirst;
  static_cast<TMobPeriodFigures&>(*this) = kFirst;
  // The groups are assigned from ones built on this period, so the parent they count their days by
  // is still this one.
  FOffspringMale = TMobPeriodAge(this);
  FOffspringFemale = TMobPeriodAge(this);
  FSuppShed = TMobPeriodSupp(this);
  FSuppField = TMobPeriodSupp(this);
  // The contract is looked at again because it may have changed since the period was built. A
  // group that is still wanted is emptied and kept, which saves an allocation.
  if (!KeepsAdultEvents(FMob))
    FEventsAdult.reset();
  else if (FEventsAdult)
    FEventsAdult->Clear();
  else
    FEventsAdult = std::make_unique<TEventGroup>();
  // Dropping the models makes GetAusModel build them again, which is also the one moment at which
  // it sets their gender.
  FAusModelStart.reset();
  FAusModelMean.reset();
  FAusModelFinish.reset();
  // This sweep is wider than TouchCache: potential intake and metabolic age are dropped along with
  // the three energy components.
  for (TCachePeriodSingle* cache : {&FMEMain, &FMEPreg, &FMELact, &FPotCov, &FPotLwg, &FMetAge}) cache->Touch();
  // Outside a running ConstrainLWG this pointer must be null, since it points to a local variable
  // of that method.
  FHeld = nullptr;
}

void TMobPeriod::ThrowNoMob() { throw std::logic_error("A mob period belongs to a list of a mob."); }

// Stores a value and drops the cached energy if it differs from the one held. Writing back the
// same value costs nothing and keeps the answers already worked out, which ConstrainLWG profits
// from when it sets the gain the period already has.
template <class T>
void TMobPeriod::SetAndTouch(T& AField, T AValue) {
  // Exact comparison: a NaN never equals what is stored, so it always counts as a change.
  if (AField == AValue) return;
  AField = AValue;
  TouchCache();
}

// A setter added for another figure that enters the energy demand needs this same route, or the
// cached answers would outlive the value they came from.
void TMobPeriod::SetBodyWtGain(float AValue) { SetAndTouch(FBodyWtGain, AValue); }
void TMobPeriod::SetEndPregWt(float AValue) { SetAndTouch(FEndPregWt, AValue); }
void TMobPeriod::SetInitialFleeceWt(float AValue) { SetAndTouch(FInitialFleeceWt, AValue); }
void TMobPeriod::SetInitialLiveWt(float AValue) { SetAndTouch(FInitialLiveWt, AValue); }
void TMobPeriod::SetInitialBodyWt(float AValue) { SetAndTouch(FInitialBodyWt, AValue); }
void TMobPeriod::SetInitialNumber(int32_t AValue) { SetAndTouch(FInitialNumber, AValue); }
void TMobPeriod::SetInitialNumLact(int32_t AValue) { SetAndTouch(FInitialNumLact, AValue); }
void TMobPeriod::SetInitialStDev(float AValue) { SetAndTouch(FInitialStDev, AValue); }
void TMobPeriod::SetInitialOffspring(int32_t AValue) { SetAndTouch(FInitialOffspring, AValue); }
void TMobPeriod::SetMating(TMating* AValue) { SetAndTouch(FMating, AValue); }
void TMobPeriod::SetNumber(int32_t AValue) { SetAndTouch(FNumber, AValue); }
void TMobPeriod::SetNumLact(int32_t AValue) { SetAndTouch(FNumLact, AValue); }
void TMobPeriod::SetNumShed(int32_t AValue) { SetAndTouch(FNumShed, AValue); }
void TMobPeriod::SetPregPct(float AValue) { SetAndTouch(FPregPct, AValue); }
void TMobPeriod::SetStartFleeceWt(float AValue) { SetAndTouch(FStartFleeceWt, AValue); }
void TMobPeriod::SetStartLiveWt(float AValue) { SetAndTouch(FStartLiveWt, AValue); }
void TMobPeriod::SetStartPregWt(float AValue) { SetAndTouch(FStartPregWt, AValue); }
void TMobPeriod::SetVelvet(float AValue) { SetAndTouch(FVelvet, AValue); }
void TMobPeriod::SetWoolShorn(float AValue) { SetAndTouch(FWoolShorn, AValue); }

void TMobPeriod::TouchCache() {
  FMEMain.Touch();
  FMEPreg.Touch();
  FMELact.Touch();
  // A negative value marks the factor as not worked out; GetSC027 fills it in when next asked.
  FSC027 = -1;
}

void TMobPeriod::CopyFrom(const TMobPeriod& AOther) {
  FOffspringMale.CopyFrom(AOther.FOffspringMale);
  FOffspringFemale.CopyFrom(AOther.FOffspringFemale);
  FEvents.CopyFrom(AOther.FEvents);
  // Whether adult totals are kept is settled by the mob's contract in the constructor and in
  // Renew, so the copy neither creates a group nor removes one.
  if (FEventsAdult && AOther.FEventsAdult) FEventsAdult->CopyFrom(*AOther.FEventsAdult);
  FSC027 = AOther.FSC027;
  FBodyWtGain = AOther.FBodyWtGain;
  FEndLiveWt = AOther.FEndLiveWt;
  FInitialLiveWt = AOther.FInitialLiveWt;
  FInitialBodyWt = AOther.FInitialBodyWt;
  FInitialFleeceWt = AOther.FInitialFleeceWt;
  FInitialNumber = AOther.FInitialNumber;
  FInitialNumLact = AOther.FInitialNumLact;
  FInitialStDev = AOther.FInitialStDev;
  FInitialOffspring = AOther.FInitialOffspring;
  FMating = AOther.FMating;
  FNumber = AOther.FNumber;
  FNumShed = AOther.FNumShed;
  FNumLact = AOther.FNumLact;
  FStartFleeceWt = AOther.FStartFleeceWt;
  FStartLiveWt = AOther.FStartLiveWt;
  FStartPregWt = AOther.FStartPregWt;
  FEndPregWt = AOther.FEndPregWt;
  FWoolShorn = AOther.FWoolShorn;
  FWoolShornModel = AOther.FWoolShornModel;
  FVelvet = AOther.FVelvet;
  FPregPct = AOther.FPregPct;
  FSuppShed.CopyFrom(AOther.FSuppShed);
  FSuppField.CopyFrom(AOther.FSuppField);
  FInitialUnitIndex = AOther.FInitialUnitIndex;
  FUnitIndex = AOther.FUnitIndex;
}

// ---- Derived state ----

float TMobPeriod::GetEndBodyWt() const {
  if (!GetAny()) return 0;
  // The gain applies to the body alone; fleece and pregnancy have weights of their own. A start
  // body of 55 kg gaining 0.1 a day over 10 days ends at 56.
  return Single(static_cast<double>(GetStartBodyWt()) + static_cast<double>(GetDays()) * FBodyWtGain);
}

// Body weight is live weight without fleece and pregnancy: 60 kg live with 3 of fleece and 2 of
// pregnancy leaves 55. GetEndWeights adds the same two parts back at the other end.
float TMobPeriod::GetStartBodyWt() const {
  if (!GetAny()) return 0;
  return Single(static_cast<double>(FStartLiveWt) - FStartFleeceWt - FStartPregWt);
}

float TMobPeriod::GetEndLiveWt() const { return GetEndWeights().LiveWt; }

// Gives live and fleece weight together, so that a caller needing both has the fleece worked out
// once. A body of 56 kg with 3.1 of fleece and 2.5 of pregnancy makes 61.6 live.
TMobPeriod::TEndWeights TMobPeriod::GetEndWeights() const {
  // With GetAny false the live weight is 0, but the fleece weight is still asked for and returned.
  if (!GetAny()) return {0, GetEndFleeceWt()};
  const float body = GetEndBodyWt();
  const float fleece = GetEndFleeceWt();
  return {Single(static_cast<double>(body) + fleece + FEndPregWt), fleece};
}

float TMobPeriod::GetStartPregBodyWt() const {
  if (!GetAny()) return 0;
  return Single(static_cast<double>(GetStartBodyWt()) + FStartPregWt);
}

float TMobPeriod::GetEndPregBodyWt() const {
  if (!GetAny()) return 0;
  return Single(static_cast<double>(GetEndBodyWt()) + FEndPregWt);
}

float TMobPeriod::GetMeanBodyWt() const {
  return Single((static_cast<double>(GetStartBodyWt()) + GetEndBodyWt()) / 2);
}

float TMobPeriod::GetMeanFleeceWt() const {
  return Single((static_cast<double>(FStartFleeceWt) + GetEndFleeceWt()) / 2);
}

float TMobPeriod::GetMeanLiveWt() const { return Single((static_cast<double>(FStartLiveWt) + GetEndLiveWt()) / 2); }

float TMobPeriod::GetMeanPregWt() const { return Single((static_cast<double>(FStartPregWt) + FEndPregWt) / 2); }

// Reads the gain back from the rounded start and end weights, so it can differ slightly from
// FBodyWtGain. A period of 0 days gives 0 through MobPeriodQuotient.
float TMobPeriod::GetBodyWtGain2() const {
  return Single(MobPeriodQuotient(static_cast<double>(GetEndBodyWt()) - GetStartBodyWt(), GetDays()));
}

// Unlike the body gain, this includes growth of fleece and pregnancy, so it can be positive while
// the body loses weight.
float TMobPeriod::GetLiveWtGain() const {
  return Single(MobPeriodQuotient(static_cast<double>(GetEndLiveWt()) - FStartLiveWt, GetDays()));
}

// The stored shed count may be higher than the animals present, so it is capped: 120 in the shed
// from a mob of 100 counts as 100.
int32_t TMobPeriod::GetNumShed() const { return std::min(FNumShed, FNumber); }

// Young per hundred head, male and female together. It may pass 100: 130 young in a mob of 100
// give 130.
float TMobPeriod::GetLactPct() const {
  if (FNumber <= 0) return 0;
  const double young = static_cast<double>(FOffspringMale.GetNumber()) + FOffspringFemale.GetNumber();
  return Single(young * 100 / FNumber);
}

int TMobPeriod::GetLactDay() const {
  TMatingList* matings = GetMob().GetMatings();
  return matings ? matings->GetLactationDay(GetStartDate() - 1) : 0;
}

TSexType TMobPeriod::GetSex() const { return GetMob().GetMobClass().GetSex().GetSex(); }

int TMobPeriod::GetStockClass() const { return GetMob().GetStockClassByDate(GetStartDate()); }

float TMobPeriod::GetMatureLiveWt() const { return GetMob().GetMatureLwt(); }
float TMobPeriod::GetMatureLiveWt027() const { return GetMob().GetMatureLwt027(); }
float TMobPeriod::GetMatureLiveWt073() const { return GetMob().GetMatureLwt073(); }
float TMobPeriod::GetMatureLiveWt075() const { return GetMob().GetMatureLwt075(); }

bool TMobPeriod::GetUseAusModel() const {
  const TFarm* farm = GetMob().GetOwnerFarm();
  return farm && farm->GetUseAusModel();
}

// The farm's setting chooses fmAussie for sheep, beef and deer alone. A dairy mob gets fmWexcot
// whatever the farm says, and sheep fall back to fmPvol when the setting is off.
TTovrelModel TMobPeriod::GetModel() const {
  const TSpecies species = GetMob().GetSpecies();
  const bool known = species == spSheep || species == spBeef || species == spDeer;
  if (known && GetUseAusModel()) return fmAussie;
  return species == spSheep ? fmPvol : fmWexcot;
}

// The result is a fraction, not a percentage: maintenance of 11 out of a total of 20 gives 0.55. A
// total of 0 returns early, which avoids the division.
float TMobPeriod::GetMainPct() {
  const float total = GetDailyMEPerHead(efTotal, ppMean, false);
  if (total <= 0) return 0;
  return Single(static_cast<double>(GetDailyMEPerHead(efMain, ppMean, false)) / total);
}

// Takes off the field supplement but not the shed one, and stops at 0: a need of 30 with 35 fed in
// the field leaves nothing for pasture.
float TMobPeriod::GetDailyPastMEPerHead() {
  const double past = static_cast<double>(GetDailyMEPerHead(efTotal, ppMean, false)) - FSuppField.GetDailyMEPerHead();
  return Single(std::max(0.0, past));
}

float TMobPeriod::GetDailyMEField() {
  return Single(static_cast<double>(GetDailyMEPerHead(efTotal, ppMean, false)) * GetNumField());
}

float TMobPeriod::GetTotalMEField() { return Single(static_cast<double>(GetDailyMEField()) * GetDays()); }

float TMobPeriod::GetTotalME() {
  return Single(static_cast<double>(GetDailyMEPerHead(efTotal, ppMean, false)) * FNumber * GetDays());
}

// Answers what GetTotalME and GetDailyPastMEPerHead answer, from one request for the total demand.
// The formulas are repeated here, so a change to either method has to be made in both places.
std::pair<float, float> TMobPeriod::GetTotalAndDailyPastME() {
  const double perHead = GetDailyMEPerHead(efTotal, ppMean, false);
  return {Single(perHead * FNumber * GetDays()),
          Single(std::max(0.0, perHead - static_cast<double>(FSuppField.GetDailyMEPerHead())))};
}

float TMobPeriod::GetTotalDM() { return Single(static_cast<double>(GetDailyDM(ppMean)) * GetDays()); }

// ---- Positions ----

float TMobPeriod::BodyWtAt(TPeriodPos AWhen) const {
  switch (AWhen) {
    case ppStart: return GetStartBodyWt();
    case ppMean: return GetMeanBodyWt();
    case ppFinish: break;
  }
  return GetEndBodyWt();
}

// The finish is the period's last day here, whereas ages and capital values at the finish are
// taken on the day after it.
double TMobPeriod::MatingDateAt(TPeriodPos AWhen) const {
  switch (AWhen) {
    case ppStart: return GetStartDate();
    case ppMean: return GetMidDate();
    case ppFinish: break;
  }
  return GetEndDate();
}

float TMobPeriod::AgeOn(double ADate) const { return GetMob().GetAgeByDate(ADate); }

// Has to give the same float as AgeOn for the same date, which HeldAges checks in debug builds. A
// mixed-age mob is 999 on any date, and without a calendar the age at the year's start is used
// unchanged.
float TMobPeriod::AgeFromHeldSource(double ADate) const {
  if (FHeldAges.MixedAge) return 999;
  if (!FHeldAges.Cal) return static_cast<float>(FHeldAges.AgeAtYearStart);
  return GetMob().AgeFromRunStart(FHeldAges.AgeAtYearStart, FHeldAges.RunStart, ADate);
}

// Keeps the three ages until the period's dates or the mob's age source change. The key is
// compared at each call, so no setter has to announce a change; a new input to the age calculation
// must join the key, or old ages would be returned.
const TMobPeriod::THeldAges& TMobPeriod::HeldAges() const {
  const TMob::TAgeSource source = GetMob().GetAgeSource();
  THeldAges& held = FHeldAges;
  if (!(held.Known && held.StartDay == GetStartDateInt() && held.EndDay == GetEndDateInt() &&
        held.MixedAge == source.MixedAge && held.AgeAtYearStart == source.AgeAtYearStart && held.Cal == source.Cal &&
        held.RunStart == source.RunStart)) {
    held.MixedAge = source.MixedAge;
    held.AgeAtYearStart = source.AgeAtYearStart;
    held.Cal = source.Cal;
    held.RunStart = source.RunStart;
    held.StartDay = GetStartDateInt();
    held.EndDay = GetEndDateInt();
    held.Start = AgeFromHeldSource(GetStartDate());
    // The period runs to the end of its last day, so the finish age is that of the next day: a
    // period from 1 to 10 June finishes at the age on 11 June.
    held.Finish = AgeFromHeldSource(GetEndDate() + 1);
    held.Mean = Single((static_cast<double>(held.Start) + held.Finish) / 2);
    held.Known = true;
  }
#ifndef NDEBUG
  // The bit patterns are compared, so even a difference in the last rounding shows up.
  if (std::bit_cast<uint32_t>(held.Start) != std::bit_cast<uint32_t>(AgeOn(GetStartDate())) ||
      std::bit_cast<uint32_t>(held.Finish) != std::bit_cast<uint32_t>(AgeOn(GetEndDate() + 1)))
    throw std::logic_error("A mob period's held ages differ from the mob's ages on its dates.");
#endif
  return held;
}

float TMobPeriod::GetAgeMonths(TPeriodPos AWhen) const {
  const THeldAges& held = HeldAges();
  switch (AWhen) {
    case ppStart: return held.Start;
    case ppFinish: return held.Finish;
    case ppMean: break;
  }
  return held.Mean;
}

// Body weight as a share of mature weight, held at 1 for animals above it: 45 kg against 60 gives
// 0.75. Without a mature weight the share is 0.
float TMobPeriod::GetMaturity(TPeriodPos AWhen) const {
  return Single(std::min(1.0, MobPeriodQuotient(BodyWtAt(AWhen), GetMatureLiveWt())));
}

// ---- Energy ----

std::unique_ptr<TAusModel2> TMobPeriod::NewAusModel() const { return nullptr; }

// Keeps one model for each position and makes it at the first request. TMobPeriod's own
// NewAusModel makes none, so callers must accept null; the energy methods then leave their
// component at 0.
TAusModel2* TMobPeriod::GetAusModel(TPeriodPos AWhen) {
  std::unique_ptr<TAusModel2>& slot = AWhen == ppStart ? FAusModelStart : AWhen == ppMean ? FAusModelMean
                                                                                          : FAusModelFinish;
  if (!slot) {
    slot = NewAusModel();
    if (!slot) return nullptr;
    slot->SetGender(static_cast<TGender>(AusGender()));
  }
  TAusModel2* model = slot.get();
  const float weight = BodyWtAt(AWhen);
  // These figures are handed over at each call and not just when the model is made, because weight
  // and gain can move while the model is kept.
  model->SetBodyWt(weight);
  model->SetBodyWtAverage(weight);
  model->SetBodyWtGain(FBodyWtGain);
  model->SetMatureWt(GetMatureLiveWt());
  model->SetAgeMonths(GetAgeMonths(AWhen));
  return model;
}

// Adds up a term over the mob's apparent mating years at the date that belongs to the position. It
// gives 0 when GetAny is false or the mob has no matings, so the terms themselves need no such
// checks.
template <class F>
float TMobPeriod::SumOverMatings(TPeriodPos AWhen, F ATerm) const {
  if (!GetAny()) return 0;
  TMatingList* matings = GetMob().GetMatings();
  if (!matings) return 0;
  const double date = MatingDateAt(AWhen);
  double sum = 0;
  TMatingYearList& years = matings->GetApparent();
  for (int i = 0; i < years.Count(); ++i) sum += ATerm(*years.GetItem(i)->GetMating(), date);
  return Single(sum);
}

// Maintenance depends on the body weight and so, except at the period's start, on the gain;
// setting the gain therefore has to drop this cache. Under fmPvol a body of 16 kg needs 0.55 times
// 8, which is 4.4.
float TMobPeriod::GetDailyMEMainPerHead(TPeriodPos AWhen) {
  return Cached(FMEMain, AWhen, [this, AWhen]() -> float {
    if (!GetAny()) return 0;
    const double weight = BodyWtAt(AWhen);
    switch (GetModel()) {
      // A fractional power of a negative weight would be NaN and spread into the total, hence the
      // test.
      case fmPvol: return weight > 0 ? Single(0.55 * std::pow(weight, 0.75)) : 0;
      case fmWexcot: return Single(MobPeriodQuotient(weight, GetTZero()));
      case fmAussie:
        if (TAusModel2* model = GetAusModel(AWhen)) return model->MEMaintenance();
        break;
      case fmNRC: break;
    }
    return 0;
  });
}

float TMobPeriod::GetDailyMEGainPerHead(TPeriodPos AWhen) {
  float result = 0;
  if (GetAny()) {
    const double gain = FBodyWtGain;
    switch (GetModel()) {
      case fmPvol: {
        // The divisor falls from 0.035 to 0.01 as maturity goes from 0 to 1, so gain costs more in
        // older animals. At maturity 0.6 it is 0.02: gaining 0.1 kg costs 5, while losing 0.1
        // gives back 0.1 times 22.5 over 0.5, which is 4.5.
        const double k = 0.035 - 0.025 * static_cast<double>(GetMaturity(AWhen));
        result = Single(gain > 0 ? MobPeriodQuotient(gain, k) : gain * MobPeriodQuotient(0.45, k) / 0.5);
        break;
      }
      case fmWexcot: {
        const double tZero = GetTZero();
        if (tZero == 0) break;
        const double release = 1 - std::exp(-static_cast<double>(GetAB()) / tZero);
        // The formula gives maintenance and gain together, so maintenance is taken off to leave
        // the gain's share; otherwise efBody would count it twice. At a gain of 0 the two cancel,
        // apart from rounding.
        const double main = GetDailyMEPerHead(efMain, AWhen, false);
        result = Single((1 / tZero) * (MobPeriodQuotient(gain, release) + BodyWtAt(AWhen)) - main);
        break;
      }
      case fmAussie:
        if (TAusModel2* model = GetAusModel(AWhen)) result = model->MEGain();
        break;
      case fmNRC: break;
    }
  }
  // Not cached like the other components: the gain moves too often for a cache to pay.
  return result;
}

// Makes the GetApparent call that SumOverMatings would have made, under the same conditions. The
// held answers skip the sum, and this keeps them from skipping that request as well.
void TMobPeriod::AskApparentMatings() const {
  if (!GetAny()) return;
  if (TMatingList* matings = GetMob().GetMatings()) matings->GetApparent();
}

// Pregnancy energy depends on the date and FPregPct but not on the gain, yet SetBodyWtGain drops
// its cache. During a gain search the first answer is therefore also kept in FHeld, and later
// gains reuse it.
float TMobPeriod::GetDailyMEPregPerHead(TPeriodPos AWhen) {
  return Cached(FMEPreg, AWhen, [this, AWhen] {
    THeldEnergy* held = HeldAt(AWhen);
    if (held && held->PregKnown) {
      AskApparentMatings();
      return held->Preg;
    }
    const float preg = SumOverMatings(AWhen, [this](TMating& AMating, double ADate) {
      return AMating.GetIsPregnant(ADate) ? static_cast<double>(AMating.GetMEPreg(ADate, FPregPct)) : 0.0;
    });
    if (held) {
      held->Preg = preg;
      held->PregKnown = true;
    }
    return preg;
  });
}

// Lactation takes the body's energy as an input, so it moves with the gain and cannot be held
// through a search as pregnancy is. It must ask for efBody: efTotal includes lactation and would
// call back into this method without end.
float TMobPeriod::GetDailyMELactPerHead(TPeriodPos AWhen) {
  return Cached(FMELact, AWhen, [this, AWhen] {
    return SumOverMatings(AWhen, [this, AWhen](TMating& AMating, double ADate) {
      if (!AMating.GetIsLactating(ADate)) return 0.0;
      return static_cast<double>(AMating.GetMELact(ADate, GetDailyMEPerHead(efBody, AWhen, false), GetLactPct()));
    });
  });
}

// Not cached in normal use, but held during a gain search, because the term reads nothing but the
// mating and the date.
float TMobPeriod::GetDailyMEOffspringPerHead(TPeriodPos AWhen) {
  THeldEnergy* held = HeldAt(AWhen);
  if (held && held->OffspringKnown) {
    AskApparentMatings();
    return held->Offspring;
  }
  const float offspring = SumOverMatings(AWhen, [](TMating& AMating, double ADate) {
    return static_cast<double>(AMating.GetMEOffspringWhileLactating(ADate));
  });
  if (held) {
    held->Offspring = offspring;
    held->OffspringKnown = true;
  }
  return offspring;
}

float TMobPeriod::GetDailyMEAusMainPerHead(TPeriodPos AWhen) {
  if (!GetAny()) return 0;
  // Intake is taken from the total demand of the mob's usual model, so this figure must stay out
  // of efTotal, or the two would call each other without end.
  const double intake = GetDailyMEPerHead(efTotal, AWhen, false) / kMobPeriodEnergyDensity;
  const double km = 0.02 * kMobPeriodEnergyDensity + 0.5;
  const TSexType sex = GetSex();
  const double sexFactor = sex == sxRam || sex == sxBull || sex == sxStag ? 1.15 : 1.0;
  const double weight = BodyWtAt(AWhen);
  // The age stops counting at 1825 days, which is just over 60 months of 30.4 days. A mixed-age
  // mob, with its age of 999 months, lands on that cap too.
  const double ageDays = std::min(static_cast<double>(GetAgeMonths(AWhen)) * 30.4, 1825.0);
  const double digestibility = (kMobPeriodEnergyDensity / 0.156 + 0.535) * 0.01;
  const double eating = weight * 0.0025 * intake * (0.9 - digestibility);
  const double moving = weight * 0.0026 / (1800 * 0.000052 + 0.16);
  const double walking = weight * (0.5 * 0.0039 + 0 * 0.042);
  const double base = weight > 0 ? sexFactor * 0.392 * std::pow(weight, 0.75) * std::exp(-0.00008 * ageDays) : 0;
  return Single((eating + moving + walking) / km + base / km);
}

// The one entry for energy per head by component, and the place where sums are formed.
// AAllowNegative matters for efTotal alone; the other factors can be negative whatever it says.
float TMobPeriod::GetDailyMEPerHead(TEnergyFactor AWhat, TPeriodPos AWhen, bool AAllowNegative) {
  switch (AWhat) {
    case efMain: return GetDailyMEMainPerHead(AWhen);
    case efGain: return GetDailyMEGainPerHead(AWhen);
    case efPreg: return GetDailyMEPregPerHead(AWhen);
    case efLact: return GetDailyMELactPerHead(AWhen);
    case efOffspring: return GetDailyMEOffspringPerHead(AWhen);
    case efDispMain: {
      const double gain = GetDailyMEGainPerHead(AWhen);
      const double main = GetDailyMEMainPerHead(AWhen);
      // A loss of weight covers part of the maintenance shown: maintenance 10 with a gain
      // component of -3 gives 7. A positive gain leaves maintenance as it is.
      return Single(gain < 0 ? main + gain : main);
    }
    case efBody:
      return Single(static_cast<double>(GetDailyMEMainPerHead(AWhen)) + GetDailyMEGainPerHead(AWhen));
    case efBodyPreg:
      return Single(static_cast<double>(GetDailyMEMainPerHead(AWhen)) + GetDailyMEGainPerHead(AWhen) +
                    GetDailyMEPregPerHead(AWhen));
    case efBodyPregLact:
      return Single(static_cast<double>(GetDailyMEMainPerHead(AWhen)) + GetDailyMEGainPerHead(AWhen) +
                    GetDailyMEPregPerHead(AWhen) + GetDailyMELactPerHead(AWhen));
    case efTotal: {
      const double total = static_cast<double>(GetDailyMEMainPerHead(AWhen)) + GetDailyMEGainPerHead(AWhen) +
                           GetDailyMEPregPerHead(AWhen) + GetDailyMELactPerHead(AWhen) +
                           GetDailyMEOffspringPerHead(AWhen);
      // Strong weight loss can release more energy than the other components need. Normal callers
      // see 0 then, while ConstrainLWG asks for the negative figure, which tells it that the loss
      // is too steep.
      return Single(total < 0 && !AAllowNegative ? 0.0 : total);
    }
    case efAusMain: return GetDailyMEAusMainPerHead(AWhen);
    case efAusGain: return GetDailyMEAusGainPerHead(AWhen);
    case efPotential: break;
  }
  return 0;
}

// Divides by the fixed energy density, so 108 MJ a day comes to 10 kg of dry matter.
float TMobPeriod::GetDailyDMPerHead(TEnergyFactor AWhat, TPeriodPos AWhen, bool AAllowNegative) {
  return Single(GetDailyMEPerHead(AWhat, AWhen, AAllowNegative) / kMobPeriodEnergyDensity);
}

float TMobPeriod::GetDailyDM(TPeriodPos AWhen) {
  return Single(static_cast<double>(GetDailyDMPerHead(efTotal, AWhen, false)) * FNumber);
}

float TMobPeriod::GetPotDailyDMForMinCover(TPeriodPos AWhen) {
  return Single(static_cast<double>(GetPotDailyDMForMinCoverPerHead(AWhen)) * FNumber);
}

float TMobPeriod::GetPotDailyDMForLWG(TPeriodPos AWhen) {
  return Single(static_cast<double>(GetPotDailyDMForLWGPerHead(AWhen)) * FNumber);
}

float TMobPeriod::GetAccessibility(TPeriodPos AWhen) {
  return Single(static_cast<double>(GetPotDailyDMForMinCoverPerHead(AWhen)) * GetMob().GetIParam());
}

float TMobPeriod::GetSC027() {
  if (FSC027 < 0) FSC027 = Single(GetMatureLiveWt027() / std::pow(1300.0, 0.27));
  return FSC027;
}

float TMobPeriod::GetPotDailyDMForMinCoverPerHead(TPeriodPos AWhen) {
  return Cached(FPotCov, AWhen, [this, AWhen] { return PotDailyDMForMinCoverBase(AWhen); });
}

float TMobPeriod::PotDailyDMForMinCoverBase(TPeriodPos AWhen) {
  const double metAge = GetMetabolicAge(AWhen);
  // The factor climbs towards 0.089 as the metabolic age grows: at 10 it is 0.089 less 0.15 times
  // 0.107, about 0.073. At very low metabolic ages it is negative, and there the rule for animals
  // up to 12 months can take over.
  double potential = (0.089 - 0.15 * std::pow(0.8, metAge)) * GetMatureLiveWt073();
  if (GetAgeMonths(AWhen) <= 12) {
    // The weight is held between 120 and 180, over which the rate falls from 0.042 to 0.039. At
    // 150 kg the rate is 0.0405, giving 6.075 before scaling; an animal of 40 kg is treated as one
    // of 120. The higher of this and the general figure counts.
    const double weight = std::clamp(static_cast<double>(BodyWtAt(AWhen)), 120.0, 180.0);
    const double rate = 0.042 - (weight - 120) * 0.003 / 60;
    const double young = rate * weight * GetSC027();
    if (young > potential) potential = young;
  }
  if (TMatingList* matings = GetMob().GetMatings()) {
    const int lactDay = matings->GetLactationDay(MatingDateAt(AWhen));
    if (lactDay > 0) {
      const double c = GetMob().GetMobClass().IsDairy() ? 0.0019 : 0.0013;
      // The uplift rises and then fades with the day of lactation, peaking near day 81 (1.7
      // divided by 0.021). There the potential is about 1.42 times the dry figure, or about 1.61
      // times for a dairy mob.
      potential *= 1 + c * std::pow(lactDay, 1.7) * std::exp(-0.021 * lactDay);
    }
  }
  return Single(potential);
}

float TMobPeriod::GetPotDailyDMForLWGPerHead(TPeriodPos AWhen) { return GetPotDailyDMForMinCoverPerHead(AWhen); }

bool TMobPeriod::GetIsPregnant() const {
  TMatingList* matings = GetMob().GetMatings();
  // Judged on the middle date alone: a pregnancy that ends before the middle of the period does
  // not count. GetIsLactating works the same way.
  return matings && matings->GetIsPregnant(GetMidDate());
}

bool TMobPeriod::GetIsLactating() const {
  TMatingList* matings = GetMob().GetMatings();
  return matings && matings->GetIsLactating(GetMidDate());
}

// ---- The gain the potential intake allows ----

namespace {

// The share of the potential intake a mob establishing its default gain may eat: the later rules win.
double DefaultLwgFraction(const TMob& AMob) {
  const double age = AMob.AgeAtYearStart();
  double f = 0.5;
  switch (AMob.GetSpecies()) {
    case spSheep:
      f = 0.6;
      if (AMob.GetMixedAge()) f = 0.7;
      // Age is tested last for sheep, so a mixed-age mob whose age at the year's start is under 6
      // gets 0.4 and not 0.7.
      if (age < 6) f = 0.4;
      break;
    case spBeef:
    case spDairy:
      f = 0.7;
      if (age < 12) f = 0.6;
      if (AMob.GetFinishing()) f = 0.8;
      // Mixed age is tested last here, so it overrides finishing: a mob that is both gets 0.7, not
      // 0.8. Deer follow the same order with their own shares.
      if (AMob.GetMixedAge()) f = 0.7;
      break;
    case spDeer:
      f = 0.7;
      if (age < 12) f = 0.6;
      if (AMob.GetFinishing()) f = 0.85;
      if (AMob.GetMixedAge()) f = 0.8;
      break;
  }
  return f;
}

}  // namespace

// Moves the daily gain until the mean demand neither exceeds the potential intake nor falls below
// 0, and tells whether the gain moved by more than 0.001. A quick test lets periods that already
// fit leave at once; otherwise a halving search closes in on the boundary and a walk on a fixed
// grid picks the final gain.
bool TMobPeriod::ConstrainLWG(bool ADefaultLwg) {
  THeldEnergy held;
  struct TRelease {
    // The guard clears FHeld on each way out, exceptions included. It is declared after the held
    // energy and so destroyed before it, which means that FHeld never points to a dead variable.
    THeldEnergy*& Slot;
    ~TRelease() { Slot = nullptr; }
  } release{FHeld};
  FHeld = &held;
  const double startGain = FBodyWtGain;
  // The limit is taken once, before the gain moves. Body weight can enter the potential intake, so
  // asking again during the search would shift the target.
  double limit = GetPotDailyDMForLWGPerHead(ppMean);
  if (ADefaultLwg) limit *= DefaultLwgFraction(GetMob());
  // Most periods fit at the gain they have: the search would stop at its first step and leave the gain as it is.
  const float startSingle = Single(startGain);
  SetBodyWtGain(startSingle);
  const double startIntake = GetDailyDMPerHead(efTotal, ppMean, true);
  // Written as negated comparisons so that a NaN demand leaves here as well, instead of starting a
  // search that could not end by fitting.
  if (!(startIntake > limit) && !(startIntake < 0)) return false;
  // While the search runs the demand is a function of the gain alone, and the halving search asks again at the gain
  // it has just left whenever it turns back: the last few answers are kept by the gain they were worked out at.
  struct TAsked {
    float Gain = 0;
    double Intake = 0;
  };
  constexpr int kAskedKept = 4;
  TAsked asked[kAskedKept] = {{startSingle, startIntake}};
  int askedCount = 1;
  int askedNext = 1;
  const auto intakeAt = [&](double AGain) {
    // Answers are looked up by the float the period stores, so two doubles that round to the same
    // gain share one answer.
    const float gain = Single(AGain);
    for (int i = 0; i < askedCount; ++i) {
      if (asked[i].Gain != gain) continue;
#ifndef NDEBUG
      SetBodyWtGain(gain);
      // Adding 0.0 turns a negative zero into a positive one, so the bit comparison does not
      // report a difference between the two zeros.
      if (std::bit_cast<uint64_t>(GetDailyDMPerHead(efTotal, ppMean, true) + 0.0) !=
          std::bit_cast<uint64_t>(asked[i].Intake + 0.0))
        throw std::logic_error("A mob period's demand at a gain changed while its gain search held it.");
#endif
      // On this path a release build leaves the period at the gain last worked out, not the one
      // asked for. The search must therefore set its final gain itself before it returns.
      return asked[i].Intake;
    }
    SetBodyWtGain(gain);
    const double intake = GetDailyDMPerHead(efTotal, ppMean, true);
    asked[askedNext] = {gain, intake};
    // The store is a ring: once its four places are taken, the oldest answer is overwritten,
    // starting with the one for the initial gain.
    askedNext = (askedNext + 1) % kAskedKept;
    askedCount = std::min(askedCount + 1, kAskedKept);
    return intake;
  };
  double gain = startGain;
  double step = 0;
  bool first = true;
  int passes = 0;
  do {
    ++passes;
    // The first pass asks at the starting gain, which has just been asked.
    const double intake = passes == 1 ? startIntake : intakeAt(gain);
    if (first) {
      step = 0;
      // The sign gives the direction: down when the demand is above the limit, up when it is
      // negative. The first stride is half of GetUnitsPerBin.
      if (intake > limit) step = -1;
      if (intake < 0) step = 1;
      step *= GetMob().GetUnitsPerBin() / 2.0;
      first = false;
    }
    // While the point does not fit, the gain strides on; once it fits, it goes back to the last
    // point that did not and halves the stride. From 0.5 with a stride of 0.1 and a boundary at
    // 0.33 it visits 0.4 and 0.3, returns to 0.4, then tries 0.35 and 0.3 again. The boundary thus
    // stays between the gain and two strides ahead.
    if ((step < 0 && intake > limit) || (step > 0 && intake < 0)) {
      gain += step;
    } else if ((step < 0 && intake <= limit) || (step > 0 && intake >= 0)) {
      gain -= step;
      step /= 2;
    }
  } while (!(std::fabs(step) < 0.001 || passes > 100));
  if (step == 0 || passes > 100) {
    // Fitting already, or nothing found that fits: as the search left it.
    SetBodyWtGain(Single(gain + step));
    return std::fabs(startGain - gain) > 0.001;
  }
  // The halving search ends within 0.001 kg a day of the gain that just fits, at a point that depends on the gain it
  // started from. The gain taken is the nearest point of a grid finer than that which fits: the largest below the
  // starting gain whose demand does not exceed the limit, or the smallest above it whose demand is not negative. It
  // depends only on what bounds the intake, so a gain already constrained, or one corrected by a weighing, gives the
  // same answer, and a run started from what the last run left reaches the figures of that run.
  const bool lowering = step < 0;
  const auto fits = [&](double AGain) {
    const double intake = intakeAt(AGain);
    return lowering ? intake <= limit : intake >= 0;
  };
  // A power of two, so for ordinary gains the grid points are exact in single precision and
  // storing one does not move it off the grid.
  constexpr double kGrid = 1.0 / 1024;
  const double toward = lowering ? -kGrid : kGrid;
  // Rounds away from the starting gain, towards the side that should fit: when lowering, 0.3333
  // becomes 341/1024, about 0.33301.
  double settled = (lowering ? std::floor((gain + step) / kGrid) : std::ceil((gain + step) / kGrid)) * kGrid;
  constexpr int kMostSteps = 64;
  if (fits(settled)) {
    // Back toward the starting gain while the next point still fits.
    for (int i = 0; i < kMostSteps; ++i) {
      const double next = settled - toward;
      // The walk back may reach the starting gain but not pass it, so lowering never ends in a
      // higher gain, nor raising in a lower one.
      if (lowering ? next > startGain : next < startGain) break;
      if (!fits(next)) break;
      settled = next;
    }
  } else {
    // The loop tests the point ahead, and the line after it steps onto that point, so a first
    // neighbour that fits is reached in one step.
    for (int i = 0; i < kMostSteps && !fits(settled + toward); ++i) settled += toward;
    settled += toward;
  }
  SetBodyWtGain(Single(settled));
  return std::fabs(startGain - settled) > 0.001;
}

// ---- Money and weights ----

float TMobPeriod::GetCapitalValue(TPeriodPos AWhen) {
  TMob& mob = GetMob();
  if (!mob.GetHasCapitalValue()) return 0;
  // The owner plan the mob keeps while no parent changes: the money fills value every period at its start and end.
  const TPlan* plan = mob.GetOwnerPlan();
  // Debug builds confirm that the plan kept by the mob is the one found by searching its owners.
  assert(plan == TPlan::GetOwnerPlan(&mob));
  if (!plan) return 0;
  const double date = AWhen == ppStart ? GetStartDate() : AWhen == ppMean ? GetMidDate() : GetEndDate() + 1;
  int monthCode = GetMonthCode();
  // The finish is valued on the day after the period, which can fall in the next month: a period
  // ending on 30 June 2023 is valued on 1 July, so its month code is 202307.
  if (AWhen == ppFinish) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    monthCode = year * 100 + month;
  }
  // The start is valued on the opening number; the mean and the finish both use the period's
  // number.
  const double number = AWhen == ppStart ? FInitialNumber : FNumber;
  const float age = AgeOn(date);
  switch (plan->GetCapValMethod()) {
    case cmTax: {
      const TFarm* farm = mob.GetOwnerFarm();
      const TTaxYear* year = farm ? farm->GetTaxYears().CurrentYear() : nullptr;
      if (!year) return 0;
      // Breeding stock is valued as such by the category of the mob's enterprise; until enterprises carry one, the
      // mob counts as trading stock.
      return Single(number * year->CapitalValue(GetSex(), age, false, mob.GetDamBreed()));
    }
    case cmStoreFixed:
    case cmStore:
    case cmDefra: {
      const TEventPricingQuery* pricing = mob.GetPricing();
      if (!pricing) return 0;
      // cmStore prices the animals in the month being valued, while the other two methods hold to
      // the plan's fixed valuation month. Age class and month code still follow the date.
      const int valuationMonth = plan->GetCapValMethod() == cmStore ? monthCode : plan->GetCapValMonthCode();
      const float weight = AWhen == ppStart ? FInitialLiveWt : AWhen == ppMean ? GetMeanLiveWt() : GetEndLiveWt();
      double value = number * pricing->CapitalValuePerHead(GetSex(), static_cast<int>(age), mob.GetAgeClass(monthCode),
                                                           monthCode, valuationMonth, weight);
      if (plan->GetCapValMethod() == cmDefra) value *= mob.GetSpecies() == spSheep ? 0.75 : 0.6;
      return Single(value);
    }
    case cmZero: break;
  }
  return 0;
}

// Months of age are cut to whole ones before grading, so 11.8 counts as 11. Without a pricing
// query the weight is 0.
float TMobPeriod::CarcassWt(float AAge, float ALiveWt, float AWoolWt) const {
  const TEventPricingQuery* pricing = GetMob().GetPricing();
  return pricing ? pricing->GetCarcassWt(GetSex(), static_cast<int>(AAge), ALiveWt, AWoolWt, false) : 0;
}

float TMobPeriod::GetInitialCarcassWt() const {
  // Tests the opening number instead of GetAny, because these are the figures that stand before
  // the period's events.
  if (FInitialNumber <= 0) return 0;
  return CarcassWt(GetAgeMonths(ppStart), FInitialLiveWt, FInitialFleeceWt);
}

float TMobPeriod::GetStartCarcassWt() const {
  if (!GetAny()) return 0;
  // Graded by the age at the period's end, like the end weight.
  return CarcassWt(GetAgeMonths(ppFinish), FStartLiveWt, FStartFleeceWt);
}

float TMobPeriod::GetEndCarcassWt() const {
  if (!GetAny()) return 0;
  return CarcassWt(GetAgeMonths(ppFinish), GetEndLiveWt(), GetEndFleeceWt());
}

int32_t TMobPeriod::GetTotalNumber(TStockTransaction ASt) const {
  if (ASt == stInitial) return FInitialNumber;
  if (ASt == stFinal) return FNumber;
  return FEvents.ForTransaction(ASt)->GetNumber();
}

float TMobPeriod::GetTotalLiveWt(TStockTransaction ASt) const {
  if (ASt == stInitial) return Single(static_cast<double>(FInitialLiveWt) * FInitialNumber);
  if (ASt == stFinal) return Single(static_cast<double>(GetEndLiveWt()) * FNumber);
  return FEvents.ForTransaction(ASt)->GetLiveWt();
}

float TMobPeriod::GetTotalAdultLiveWt(TStockTransaction ASt) const {
  if (!FEventsAdult) return 0;
  // The opening and closing totals are those of the mob itself, so here they equal GetTotalLiveWt;
  // the separate group matters for the event kinds.
  if (ASt == stInitial || ASt == stFinal) return GetTotalLiveWt(ASt);
  return FEventsAdult->ForTransaction(ASt)->GetLiveWt();
}

float TMobPeriod::GetTotalCarcassWt(TStockTransaction ASt) const {
  if (ASt == stInitial) return Single(static_cast<double>(GetInitialCarcassWt()) * FInitialNumber);
  if (ASt == stFinal) return Single(static_cast<double>(GetEndCarcassWt()) * FNumber);
  return FEvents.ForTransaction(ASt)->GetCarcWt();
}

float TMobPeriod::GetTotalWoolWt(TStockTransaction ASt) const {
  if (ASt == stInitial) return Single(static_cast<double>(FInitialFleeceWt) * FInitialNumber);
  if (ASt == stFinal) return Single(static_cast<double>(GetEndFleeceWt()) * FNumber);
  return FEvents.ForTransaction(ASt)->GetWoolWt();
}

float TMobPeriod::GetWeightOn(double ADate) const {
  const double start = GetStartDate();
  const double end = GetEndDate();
  if (ADate < start || ADate > end) return 0;
  // This has to come before the division: in a period of one day, start and end coincide and the
  // divisor would be 0.
  if (ADate == start) return FStartLiveWt;
  if (ADate == end) return GetEndLiveWt();
  // A straight line between the two weights. Both end days are part of the period, so 11 days hold
  // 10 intervals: from 50 to 60 kg, three days after the start gives (3 x 60 + 7 x 50) / 10 = 53.
  return Single(((ADate - start) * GetEndLiveWt() + (end - ADate) * FStartLiveWt) / (GetDays() - 1));
}
