/*
 * Answers how many young are weaned, at what weight and into which mobs, from three layers:
 * recorded figures first, then the user's override, then the model. A negative number, loss or
 * percentage means that a layer has nothing to offer, and for weights 0 means the same. The
 * override is one amount plus its form, converted on demand with the tail percentage and mated
 * count of the owning mating, so a changed mating changes the converted figures. The destination
 * mobs are pointers into a mob list; indices copied from another mating become mobs once they are
 * resolved against that list.
 */
#include "model/events/mate_wean.h"

#include <algorithm>
#include <exception>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_list.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_single.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mating.h"
#include "model/events/mating_numbers.h"
#include "model/events/mob_owner_query.h"
#include "model/stock/breed_object.h"

namespace {

// The destination mob behind a pointer, only while its data list still holds it (a deleted mob is never reached).
TMobOwnerQuery* WeanDestination(const TUndoObjectPointer& APointer) {
  TUndoObject* mob = APointer.GetObject();
  const TUndoList* list = APointer.GetDataList();
  // The list is asked before the cast, because dynamic_cast has to look into the object itself.
  return mob && list && list->Holds(mob) ? dynamic_cast<TMobOwnerQuery*>(mob) : nullptr;
}

}  // namespace

TMateWean::TMateWean(TUndoObject* AParent)
    : TMateModule(AParent),
      FMatedNum(std::make_unique<TUndoInteger>(this)),
      FMobFemale(std::make_unique<TUndoObjectPointer>(this)),
      FMobMale(std::make_unique<TUndoObjectPointer>(this)),
      FUserAmount(std::make_unique<TUndoSingle>(this)),
      FUserField(std::make_unique<TUndoByte>(this)),
      FPctFemale(std::make_unique<TUndoSingle>(this)),
      FWtFemaleUser(std::make_unique<TUndoSingle>(this)),
      FWtMaleUser(std::make_unique<TUndoSingle>(this)),
      FVariationMale(std::make_unique<TUndoSingle>(this)),
      FVariationFemale(std::make_unique<TUndoSingle>(this)),
      FWeanNumActual(std::make_unique<TUndoInteger>(this)),
      FWtFemaleActual(std::make_unique<TUndoSingle>(this)),
      FWtMaleActual(std::make_unique<TUndoSingle>(this)),
      FHasEvents(std::make_unique<TUndoBoolean>(this)) {
  // -1 marks the amount and the recorded figures as not entered. A recorded number of 0 is a real
  // entry, while a weight counts only above 0.
  FUserAmount->SetValue(-1);
  FPctFemale->SetValue(50);
  FVariationMale->SetValue(0.15f);
  FVariationFemale->SetValue(0.15f);
  FWeanNumActual->SetValue(-1);
  FWtFemaleActual->SetValue(-1);
  FWtMaleActual->SetValue(-1);
}

TMateWean::~TMateWean() = default;

float TMateWean::GetUserAmount() const { return FUserAmount->GetValue(); }
void TMateWean::SetUserAmount(float AValue) { FUserAmount->SetValue(AValue); }
TWeanUserField TMateWean::GetUserField() const { return static_cast<TWeanUserField>(FUserField->GetValue()); }
void TMateWean::SetUserField(TWeanUserField AValue) { FUserField->SetValue(AValue); }
float TMateWean::GetPctFemale() const { return FPctFemale->GetValue(); }
void TMateWean::SetPctFemale(float AValue) { FPctFemale->SetValue(std::clamp(AValue, 0.0f, 100.0f)); }
float TMateWean::GetWtFemaleUser() const { return FWtFemaleUser->GetValue(); }
void TMateWean::SetWtFemaleUser(float AValue) { FWtFemaleUser->SetValue(AValue); }
float TMateWean::GetWtMaleUser() const { return FWtMaleUser->GetValue(); }
void TMateWean::SetWtMaleUser(float AValue) { FWtMaleUser->SetValue(AValue); }
float TMateWean::GetVariationMale() const { return FVariationMale->GetValue(); }
void TMateWean::SetVariationMale(float AValue) { FVariationMale->SetValue(AValue); }
float TMateWean::GetVariationFemale() const { return FVariationFemale->GetValue(); }
void TMateWean::SetVariationFemale(float AValue) { FVariationFemale->SetValue(AValue); }
int32_t TMateWean::GetWeanNumActual() const { return FWeanNumActual->GetValue(); }
void TMateWean::SetWeanNumActual(int32_t AValue) { FWeanNumActual->SetValue(AValue); }
float TMateWean::GetWtFemaleActual() const { return FWtFemaleActual->GetValue(); }
void TMateWean::SetWtFemaleActual(float AValue) { FWtFemaleActual->SetValue(AValue); }
float TMateWean::GetWtMaleActual() const { return FWtMaleActual->GetValue(); }
void TMateWean::SetWtMaleActual(float AValue) { FWtMaleActual->SetValue(AValue); }
bool TMateWean::GetHasEvents() const { return FHasEvents->GetValue(); }
void TMateWean::SetHasEvents(bool AValue) { FHasEvents->SetValue(AValue); }

// An amount means nothing without its form, so both change together, and an entry in one form
// replaces an earlier one in another.
void TMateWean::SetOverride(float AAmount, TWeanUserField AField) {
  SetUserAmount(AAmount);
  SetUserField(AField);
}

void TMateWean::SetWeanLossUser(float AValue) { SetOverride(AValue, ufWeanLoss); }
void TMateWean::SetWeanPctUser(float AValue) { SetOverride(AValue, ufWeanPct); }

void TMateWean::SetWeanNumUser(float AValue) {
  SetOverride(AValue, ufWeanNum);
  // Reading the number back gives -1 for a negative amount, so clearing the override resets the
  // share, while an entry of 0 keeps it.
  if (GetWeanNumUser() < 0) SetPctFemale(50);
}

float TMateWean::TailPct() { return GetMating().GetBirth().GetTailPct(); }

int32_t TMateWean::GetMatedCount() const { return GetMating().GetNumbers().GetWean().GetMatedCount(); }

int32_t TMateWean::GetWinteredCount() const { return GetMating().GetNumbers().GetWean().GetWinteredCount(); }

// With a tail percentage of 120 and 200 dams, 240 young are tailed. An override of 108 % gives 1 -
// 108 / 120, a loss of 10 %; an override of 216 head is first turned into 216 / 200 = 108 % and
// gives the same 10. Without dams or tailed young a number cannot be converted and the answer is
// -1, so GetWeanLoss goes on to the model.
float TMateWean::GetWeanLossUser() {
  const double a = GetUserAmount();
  if (a < 0) return -1;
  const double q = TailPct(), n = GetMatedCount();
  switch (GetUserField()) {
    case ufWeanLoss:
      return static_cast<float>(a);
    case ufWeanPct:
      return q <= 0 ? 0 : static_cast<float>((1 - a / q) * 100);
    case ufWeanNum:
      return n == 0 || q == 0 ? -1 : static_cast<float>((1 - a / n * 100 / q) * 100);
  }
  // Reached when the stored byte is none of the three forms, which then counts as no override.
  return -1;
}

float TMateWean::GetWeanPctUser() { return WeanPctUserAt(TailPct()); }

// The reverse of the loss conversion: a 10 % loss at a tail percentage of 120 gives 120 * 0.9 =
// 108, and 216 head from 200 dams also give 108. The percentage form needs neither figure.
float TMateWean::WeanPctUserAt(double ATailPct) {
  const double a = GetUserAmount();
  if (a < 0) return -1;
  const double q = ATailPct, n = GetMatedCount();
  switch (GetUserField()) {
    case ufWeanLoss:
      return static_cast<float>(q * (1 - a / 100));
    case ufWeanPct:
      return static_cast<float>(a);
    case ufWeanNum:
      return n == 0 ? -1 : static_cast<float>(a / n * 100);
  }
  return -1;
}

// For 200 dams and a tail percentage of 120, a loss of 10 % gives 120 * 0.9 * 200 / 100 = 216
// head, and so does a percentage of 108.
int32_t TMateWean::GetWeanNumUser() {
  const double a = GetUserAmount();
  if (a < 0) return -1;
  const double q = TailPct(), n = GetMatedCount();
  switch (GetUserField()) {
    case ufWeanLoss:
      return RoundToInt32(q * (1 - a / 100) * n / 100);
    case ufWeanPct:
      return RoundToInt32(a * n / 100);
    case ufWeanNum:
      return RoundToInt32(a);
  }
  return -1;
}

float TMateWean::GetWeanLossModel() { return WeanLossModelAt(TailPct()); }

// Starts from the loss that the modelled survival leaves and adds the young lost with the
// lactation deaths, which reduce the dams from b to b - d. With survival 90, tail 120, b = 200 and
// d = 10, 120 * 0.9 * 190 / 100 = 205.2 are weaned out of 240, a loss of 14.5 % instead of 10.
// Deaths at or above b give a loss of 100 %. Without deaths, tailed young or dams the base loss
// stands.
float TMateWean::WeanLossModelAt(double ATailPct) {
  TMating& mating = GetMating();
  const double base = 100 - mating.ModelWeanSurvival();
  const double d = mating.GetNumbers().GetLact().GetDeaths().GetCount();
  const double q = ATailPct, b = mating.GetBirth().GetMatedCount();
  if (d > 0 && q > 0 && b > 0) {
    const double weaned = std::max(0.0, q * (1 - base / 100) * std::max(0.0, b - d) / 100);
    return static_cast<float>((1 - weaned * 100 / (q * b)) * 100);
  }
  return static_cast<float>(base);
}

float TMateWean::GetWeanLossActual() {
  const int32_t actual = GetWeanNumActual();
  const double n = GetMatedCount();
  const double q = TailPct();
  if (actual < 0 || n == 0 || q == 0) return -1;
  // More young weaned than tailed would make the loss negative, which GetWeanLoss reads as no
  // recorded figure; the floor of 0 keeps it a valid answer.
  return static_cast<float>(std::max(0.0, (1 - actual / n * 100 / q) * 100));
}

float TMateWean::GetWeanLoss() {
  if (const float actual = GetWeanLossActual(); actual >= 0) return actual;
  const float user = GetWeanLossUser();
  return user >= 0 ? user : GetWeanLossModel();
}

float TMateWean::GetWeanPctModel() { return WeanPctModelAt(TailPct()); }

float TMateWean::WeanPctModelAt(double ATailPct) {
  const double pct = ATailPct * (1 - WeanLossModelAt(ATailPct) / 100.0);
  // In compatibility mode the percentage is a whole number, with halves going to the even one, so
  // 108.5 becomes 108.
  return static_cast<float>(GetMating().GetCompatibilityMode() ? RoundHalfEven(pct) : pct);
}

float TMateWean::GetWeanPctActual() const {
  const int32_t actual = GetWeanNumActual(), n = GetMatedCount();
  return actual < 0 || n == 0 ? -1 : static_cast<float>(actual * 100.0 / n);
}

float TMateWean::GetWeanPctPredicted() {
  // The user's and the model's figures both follow the tail percentage, which asks the birth and mating modules in
  // turn: it is asked once for both.
  const double tailPct = TailPct();
  const float user = WeanPctUserAt(tailPct);
  return user >= 0 ? user : WeanPctModelAt(tailPct);
}

float TMateWean::GetWeanPctBest() {
  const float actual = GetWeanPctActual();
  return actual >= 0 ? actual : GetWeanPctPredicted();
}

// Works from the percentage after any compatibility rounding. For 200 dams at 108.5 % that makes
// 216 head with the rounding and 217 without it.
int32_t TMateWean::GetWeanNumModel() {
  return RoundToInt32(static_cast<double>(GetMatedCount()) * GetWeanPctModel() / 100);
}

int32_t TMateWean::GetWeanNumPredicted() {
  const int32_t user = GetWeanNumUser();
  return user >= 0 ? user : GetWeanNumModel();
}

int32_t TMateWean::GetWeanNum() {
  const int32_t actual = GetWeanNumActual();
  return actual >= 0 ? actual : GetWeanNumPredicted();
}

// Adds up the young that the two earlier tallies already count as weaned; the final numbers leave
// them out so that they are not counted twice.
void TMateWean::TallyFinal(int32_t& AFemales, int32_t& AMales) const {
  const TMatingTallies& tallies = GetMating().GetTallies();
  AFemales = tallies.PreTail.Weaned.Female + tallies.PreWean.Weaned.Female;
  AMales = tallies.PreTail.Weaned.Male + tallies.PreWean.Weaned.Male;
}

// With 216 recorded, 50 % female and 8 females already tallied, 108 - 8 = 100 remain. If the
// tallies exceed the share the answer is 0, which differs from the -1 for no figure.
int32_t TMateWean::GetWeanNumFinalFemale() {
  if (GetPctFemale() == 50 && GetWeanNumActual() < 0) return -1;
  int32_t females = 0, males = 0;
  TallyFinal(females, males);
  const double weaned = RoundToInt32(static_cast<double>(GetWeanNum()) * GetPctFemale() / 100);
  return RoundToInt32(std::max(0.0, weaned - females));
}

int32_t TMateWean::GetWeanNumFinalMale() {
  if (GetPctFemale() == 50 && GetWeanNumActual() < 0) return -1;
  int32_t females = 0, males = 0;
  TallyFinal(females, males);
  const double weaned = GetWeanNum();
  // The males are what the rounded female number leaves, less the males tallied: with 216 recorded
  // at 50 % and 6 tallied, 216 - 108 - 6 = 102.
  return RoundToInt32(std::max(0.0, weaned - RoundToInt32(weaned * GetPctFemale() / 100) - males));
}

// The inverse of the two final getters: the tallied young are added back before the total is
// recorded. For 100 females and 102 males with 8 and 6 tallied, the total is 216 and the female
// share 108 / 216 = 50 %. Negative input counts as 0, and a total of 0 is recorded but leaves the
// share as it was.
void TMateWean::SetFinalWeanNums(int32_t AFemales, int32_t AMales) {
  AFemales = std::max(0, AFemales);
  AMales = std::max(0, AMales);
  int32_t females = 0, males = 0;
  TallyFinal(females, males);
  const int32_t total = RoundToInt32(static_cast<double>(AFemales) + AMales + females + males);
  SetWeanNumActual(total);
  if (total > 0) SetPctFemale(static_cast<float>((static_cast<double>(AFemales) + females) * 100 / total));
}

int32_t TMateWean::GetNumFemale() { return RoundToInt32(static_cast<double>(GetWeanNum()) * GetPctFemale() / 100); }

// Taking the remainder instead of rounding a male share keeps both sexes adding up to the total:
// 101 head at 51 % female are 52 and 49.
int32_t TMateWean::GetNumMale() { return RoundToInt32(static_cast<double>(GetWeanNum()) - GetNumFemale()); }

// Moves the share and leaves the total alone, so the males change the opposite way: 54 females out
// of 216 give 25 %. The clamp in SetPctFemale turns a number above the total into 100 %, and with
// nothing weaned the call has no effect.
void TMateWean::SetNumFemale(int32_t AValue) {
  const int32_t weaned = GetWeanNum();
  if (weaned > 0) SetPctFemale(static_cast<float>(AValue * 100.0 / weaned));
}

void TMateWean::SetNumMale(int32_t AValue) {
  const int32_t weaned = GetWeanNum();
  if (weaned > 0) SetPctFemale(static_cast<float>((static_cast<double>(weaned) - AValue) * 100 / weaned));
}

// The factor scales the males and 2 - factor the females, so their plain mean stays the modelled
// weight: 30 kg with a factor of 1.05 gives 31.5 and 28.5.
float TMateWean::GetWtMaleModel() const {
  TMating& mating = GetMating();
  return mating.ModelWeanWt() * mating.GetWeanWtSexFactor();
}

float TMateWean::GetWtFemaleModel() const {
  TMating& mating = GetMating();
  return mating.ModelWeanWt() * (2 - mating.GetWeanWtSexFactor());
}

float TMateWean::GetWtMeanModel() const { return (GetWtMaleModel() + GetWtFemaleModel()) / 2; }

float TMateWean::GetWtMalePredicted() const { return GetWtMaleUser() > 0 ? GetWtMaleUser() : GetWtMaleModel(); }

float TMateWean::GetWtFemalePredicted() const {
  return GetWtFemaleUser() > 0 ? GetWtFemaleUser() : GetWtFemaleModel();
}

// Each sex falls back by itself, from the recorded weight to the user's and then to the model's,
// so one sex may be recorded while the other is modelled.
float TMateWean::GetWtMale() const { return GetWtMaleActual() > 0 ? GetWtMaleActual() : GetWtMalePredicted(); }

float TMateWean::GetWtFemale() const {
  return GetWtFemaleActual() > 0 ? GetWtFemaleActual() : GetWtFemalePredicted();
}

// A plain mean of the two sexes; the female share does not weigh in.
float TMateWean::GetWtMean() const { return (GetWtMale() + GetWtFemale()) / 2; }

// One entered sex is enough, as the other is filled from the model: 32 kg for males and a modelled
// 28.5 for females give 30.25.
float TMateWean::GetWtMeanUser() const {
  if (GetWtMaleUser() <= 0 && GetWtFemaleUser() <= 0) return -1;
  return (GetWtMalePredicted() + GetWtFemalePredicted()) / 2;
}

float TMateWean::GetWtMeanPredicted() const {
  const float user = GetWtMeanUser();
  return user > 0 ? user : GetWtMeanModel();
}

float TMateWean::GetWtMeanActual() const {
  if (GetWtMaleActual() <= 0 && GetWtFemaleActual() <= 0) return -1;
  return GetWtMean();
}

void TMateWean::SetWtMeanUser(float AValue) {
  const float mean = GetWtMeanUser();
  const float factor = mean > 0 ? GetWtMale() / mean : GetMating().GetWeanWtSexFactor();
  // The two multipliers add up to 2, so the new weights average AValue whatever the factor is.
  SetWtFemaleUser(AValue * (2 - factor));
  SetWtMaleUser(AValue * factor);
}

void TMateWean::SetWtMeanActual(float AValue) {
  // The mean and the factor are taken before the first write, since setting either sex changes
  // both. Recorded weights of 33 and 27 have a mean of 30 and a factor of 1.1, so a new mean of 40
  // becomes 44 for males and 36 for females. Without recorded weights the mating's own factor
  // splits the mean.
  const float mean = GetWtMeanActual();
  const float factor = mean > 0 ? GetWtMale() / mean : GetMating().GetWeanWtSexFactor();
  SetWtFemaleActual(AValue * (2 - factor));
  SetWtMaleActual(AValue * factor);
}

// The sex left at 0 takes the weight its own getter falls back to, which for a user weight is the
// model's. The tests are for exactly 0, so a recorded weight still at the constructor's -1 is not
// filled.
void TMateWean::NormaliseOverrides() {
  if (GetWtFemaleUser() > 0 && GetWtMaleUser() == 0) SetWtMaleUser(GetWtMalePredicted());
  if (GetWtMaleUser() > 0 && GetWtFemaleUser() == 0) SetWtFemaleUser(GetWtFemalePredicted());
  if (GetWtFemaleActual() > 0 && GetWtMaleActual() == 0) SetWtMaleActual(GetWtMale());
  if (GetWtMaleActual() > 0 && GetWtFemaleActual() == 0) SetWtFemaleActual(GetWtFemale());
}

int TMateWean::GetMonthCode() { return DateToMonthCode(GetMating().GetWeanDate()); }

TEventTiming TMateWean::GetTiming() {
  TMating& mating = GetMating();
  const double date = mating.GetWeanDate();
  if (date < mating.RunStart()) return etPast;
  // The wean date on RunEnd itself already counts as future.
  return date < mating.RunEnd() ? etPresent : etFuture;
}

float TMateWean::ReportCarcassWt() {
  const int32_t weaned = GetWeanNum();
  if (weaned == 0) return 0;
  TMating& mating = GetMating();
  const TMobOwnerQuery* mob = mating.GetMob();
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  // Without a mob or its pricing there is nothing to convert live weight with, and the report
  // shows 0.
  if (!pricing) return 0;
  // The sheep classes serve every species other than beef and deer.
  TSexType male = sxRam, female = sxEwe;
  if (mating.GetSpecies() == spBeef) {
    male = sxBull;
    female = sxHeifer;
  } else if (mating.GetSpecies() == spDeer) {
    male = sxStag;
    female = sxHind;
  }
  // The cast cuts the fraction off, so 100 days give 100 / 30.4 = 3.28 and an age of 3.
  const int age = static_cast<int>(mating.GetLactDays() / 30.4);
  const double maleWt = pricing->GetCarcassWt(male, age, GetWtMale(), mating.GetWeanFleeceMale(), true);
  const double femaleWt = pricing->GetCarcassWt(female, age, GetWtFemale(), mating.GetWeanFleeceFemale(), true);
  // Each sex's weight counts by its head number, unlike the plain mean in GetWtMean.
  return static_cast<float>((maleWt * GetNumMale() + femaleWt * GetNumFemale()) / weaned);
}

float TMateWean::ReportFleeceWt() {
  const int32_t weaned = GetWeanNum();
  if (weaned == 0) return 0;
  TMating& mating = GetMating();
  return static_cast<float>(
      (static_cast<double>(mating.GetWeanFleeceMale()) * GetNumMale() +
       static_cast<double>(mating.GetWeanFleeceFemale()) * GetNumFemale()) /
      weaned);
}

TUndoObject* TMateWean::GetMobFemale() const { return FMobFemale->GetObject(); }
TUndoObject* TMateWean::GetMobMale() const { return FMobMale->GetObject(); }

void TMateWean::SetMob(TUndoObjectPointer& APointer, TUndoObject* AMob) {
  // The former mob is touched before the pointer changes, because afterwards it could no longer be
  // reached from here.
  if (TMobOwnerQuery* old = WeanDestination(APointer)) {
    try {
      old->TouchMob();
    } catch (const std::exception&) {
      // A mob that cannot recompute now will when it is next read.
    }
  }
  TMating& mating = GetMating();
  // The pointer gets its list before its object. When the mating has no mob, it keeps the list it
  // had.
  if (const TMobOwnerQuery* mob = mating.GetMob()) APointer.SetDataList(mob->GetMobList());
  APointer.SetObject(AMob);
  // A null mob fails this cast too, so clearing a destination stops here without setting class
  // breeds.
  if (auto* query = dynamic_cast<TMobOwnerQuery*>(AMob)) {
    // The dam breeds are brought up to date first, as the next line reads them.
    mating.GetMate().UpdateDamBreeds();
    query->SetClassBreeds(mating.GetMate().GetDamBreed1().GetBreed(), mating.GetMate().GetSireBreed().GetBreed());
  }
}

void TMateWean::SetMobFemale(TUndoObject* AMob) { SetMob(*FMobFemale, AMob); }
void TMateWean::SetMobMale(TUndoObject* AMob) { SetMob(*FMobMale, AMob); }
int32_t TMateWean::GetIndexFemale() const { return FMobFemale->GetPIndex(); }
void TMateWean::SetIndexFemale(int32_t AValue) { FMobFemale->SetPIndex(AValue); }
int32_t TMateWean::GetIndexMale() const { return FMobMale->GetPIndex(); }
void TMateWean::SetIndexMale(int32_t AValue) { FMobMale->SetPIndex(AValue); }

// With an object and a list the position is looked up afresh, so it follows changes in the list;
// otherwise the stored index is answered.
int32_t TMateWean::GetMobFemaleIndex() const {
  const TUndoList* list = FMobFemale->GetDataList();
  return GetMobFemale() && list ? list->IndexOf(GetMobFemale()) : FMobFemale->GetPIndex();
}

int32_t TMateWean::GetMobMaleIndex() const {
  const TUndoList* list = FMobMale->GetDataList();
  return GetMobMale() && list ? list->IndexOf(GetMobMale()) : FMobMale->GetPIndex();
}

void TMateWean::ValidateWeanMobs() {
  const TMobOwnerQuery* mob = GetMating().GetMob();
  TUndoList* list = mob ? mob->GetMobList() : nullptr;
  for (TUndoObjectPointer* pointer : {FMobFemale.get(), FMobMale.get()}) {
    pointer->SetDataList(list);
    // A mating without a mob has no list, so both destinations are cleared. The pointer is set
    // directly, since SetMob would touch the old mob and set breeds.
    if (pointer->GetObject() && !(list && list->Holds(pointer->GetObject()))) pointer->SetObject(nullptr);
  }
}

// Goes through SetMob, so each former mob that its list still holds is touched.
void TMateWean::ResetWeanMobs() {
  SetMobFemale(nullptr);
  SetMobMale(nullptr);
}

// Copies positions, not objects; ResolveWeanMobs has to follow before they point to mobs of this
// mating's list.
void TMateWean::CopyMobsFrom(const TMateWean& ASource) {
  SetIndexFemale(ASource.GetMobFemaleIndex());
  SetIndexMale(ASource.GetMobMaleIndex());
}

void TMateWean::ResolveWeanMobs() {
  const TMobOwnerQuery* mob = GetMating().GetMob();
  TUndoList* list = mob ? mob->GetMobList() : nullptr;
  for (TUndoObjectPointer* pointer : {FMobFemale.get(), FMobMale.get()}) {
    // The list must be in place first, because the index is resolved against it.
    pointer->SetDataList(list);
    pointer->Resolve();
  }
}

void TMateWean::TouchWeanMobs() {
  for (const TUndoObjectPointer* pointer : {FMobFemale.get(), FMobMale.get()})
    if (TMobOwnerQuery* mob = WeanDestination(*pointer)) mob->TouchMob();
}

// Setting the mobs touches the former ones and gives the new ones this mating's breeds. The wean
// date lives in the mating, so it is set there, moved back by twelve months per year. The kept
// mated number, the variations and the events flag are not copied.
void TMateWean::CopyFrom(TMateWean& ASource, int AYears) {
  SetMobMale(ASource.GetMobMale());
  SetMobFemale(ASource.GetMobFemale());
  GetMating().SetWeanDate(IncMonth(ASource.GetMating().GetWeanDate(), -12 * AYears));
  SetUserField(ASource.GetUserField());
  SetUserAmount(ASource.GetUserAmount());
  SetWtMaleUser(ASource.GetWtMaleUser());
  SetWtFemaleUser(ASource.GetWtFemaleUser());
  SetPctFemale(ASource.GetPctFemale());
  SetWeanNumActual(ASource.GetWeanNumActual());
  SetWtFemaleActual(ASource.GetWtFemaleActual());
  SetWtMaleActual(ASource.GetWtMaleActual());
}

void TMateWean::Scale(double AFactor) {
  // A loss or a percentage holds for any number of dams, so only an entered number is scaled.
  // Halves go to the even number: 217 by 0.5 is 108.5 and becomes 108.
  if (GetUserField() == ufWeanNum && GetUserAmount() >= 0)
    SetUserAmount(static_cast<float>(RoundHalfEven(GetUserAmount() * AFactor)));
}

TUndoObject* TMateWean::GetChild(int AIndex) const {
  // This order must match kNames in GetChildName, and its length the 14 in GetChildCount. It is
  // not the stream order, which puts the recorded figures before PctFemale.
  const TUndoObject* const children[] = {FMatedNum.get(),    FMobFemale.get(),      FMobMale.get(),
                                         FUserAmount.get(),  FUserField.get(),      FPctFemale.get(),
                                         FWtFemaleUser.get(), FWtMaleUser.get(),    FVariationMale.get(),
                                         FVariationFemale.get(), FWeanNumActual.get(), FWtFemaleActual.get(),
                                         FWtMaleActual.get(), FHasEvents.get()};
  const int i = AIndex - TMateModule::GetChildCount();
  return i >= 0 && i < 14 ? const_cast<TUndoObject*>(children[i]) : TMateModule::GetChild(AIndex);
}

std::string TMateWean::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"MatedNum",      "MobFemale",       "MobMale",       "UserAmount",
                                       "UserField",     "PctFemale",       "WtFemaleUser",  "WtMaleUser",
                                       "VariationMale", "VariationFemale", "WeanNumActual", "WtFemaleActual",
                                       "WtMaleActual",  "HasEvents"};
  const int i = AIndex - TMateModule::GetChildCount();
  return i >= 0 && i < 14 ? kNames[i] : TMateModule::GetChildName(AIndex);
}

// Fields carry no marks in the stream, so each version test has to match what that version wrote;
// one wrong step shifts all that follows.
void TMateWean::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  if (v > 6132) FMatedNum->ReadStream(AStream);
  FMobFemale->ReadStream(AStream);
  FMobMale->ReadStream(AStream);
  FUserAmount->ReadStream(AStream);
  FUserField->ReadStream(AStream);
  if (v > 6307) {
    FWeanNumActual->ReadStream(AStream);
    FWtFemaleActual->ReadStream(AStream);
    FWtMaleActual->ReadStream(AStream);
  }
  // Drops a number override on a long-term mating by storing a loss of -1, which means none. As
  // the form is then no longer ufWeanNum, the conversion for versions before 6308 below is skipped
  // as well.
  if (GetLongTerm() && GetUserField() == ufWeanNum) SetWeanLossUser(-1);
  if (v >= 6130)
    FPctFemale->ReadStream(AStream);
  else
    AStream.Seek(4);
  FWtFemaleUser->ReadStream(AStream);
  FWtMaleUser->ReadStream(AStream);
  if (v < 6305) {
    SetVariationMale(0.15f);
    SetVariationFemale(0.15f);
  } else {
    FVariationMale->ReadStream(AStream);
    FVariationFemale->ReadStream(AStream);
  }
  // Before 6308 the stream has no recorded figures, so an entered number is taken as the record:
  // 216 head at 31.5 and 28.5 kg move to the actual fields and the override is emptied. This must
  // come after the user weights are read, and the number must be fetched before the amount becomes
  // -1.
  if (v < 6308 && GetUserField() == ufWeanNum) {
    SetWeanNumActual(GetWeanNumUser());
    SetWtFemaleActual(GetWtFemaleUser());
    SetWtMaleActual(GetWtMaleUser());
    SetUserAmount(-1);
    SetWtFemaleUser(0);
    SetWtMaleUser(0);
  }
  if (v > 6376) FHasEvents->ReadStream(AStream);
}

// Follows the order in which ReadStream takes the newest version. A new field needs the same place
// in both methods and a version test when reading.
void TMateWean::WriteStream(TMemoryStream& AStream) const {
  FMatedNum->WriteStream(AStream);
  FMobFemale->WriteStream(AStream);
  FMobMale->WriteStream(AStream);
  FUserAmount->WriteStream(AStream);
  FUserField->WriteStream(AStream);
  FWeanNumActual->WriteStream(AStream);
  FWtFemaleActual->WriteStream(AStream);
  FWtMaleActual->WriteStream(AStream);
  FPctFemale->WriteStream(AStream);
  FWtFemaleUser->WriteStream(AStream);
  FWtMaleUser->WriteStream(AStream);
  FVariationMale->WriteStream(AStream);
  FVariationFemale->WriteStream(AStream);
  if (!GetLegacyLayout6371()) FHasEvents->WriteStream(AStream);
}
