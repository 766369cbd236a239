/*
 * Works out tailing loss, percentage and number for a mating, each from the recorded count if
 * there is one, else from the user's override, else from a model. The override is one amount plus
 * a form, and the getters convert it through the pregnancy percentage of the mate module and the
 * mated count at tailing. A figure below zero means none, and the fallback chains rest on that.
 * The recorded count may be a sum of imported births, taken lazily behind an intact flag, which is
 * why several getters are not const.
 */
#include "model/events/mate_birth.h"

#include <algorithm>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/derived_writes.h"
#include "common/persist/memory_stream.h"
#include "common/persist/suppressed_notices.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/series/missing_integer.h"
#include "model/events/event_list.h"
#include "model/events/mate_mate.h"
#include "model/events/mating.h"
#include "model/events/mating_numbers.h"
#include "model/events/mob_event.h"
#include "model/events/mob_owner_query.h"

TMateBirth::TMateBirth(TUndoObject* AParent)
    : TMateModule(AParent),
      FMatedNum(std::make_unique<TUndoInteger>(this)),
      FUserAmount(std::make_unique<TUndoSingle>(this)),
      FUserField(std::make_unique<TUndoByte>(this)),
      FTailDate(std::make_unique<TUndoDate>(this)),
      FTailNumActual(std::make_unique<TUndoInteger>(this)),
      FTailNumFarmIQ(std::make_unique<TMissingInteger>(this)),
      FFarmIQIntact(std::make_unique<TUndoBoolean>(this)) {
  // Zero is a valid amount and a valid count, so "none" has to be -1 in both fields.
  FUserAmount->SetValue(-1);
  FTailNumActual->SetValue(-1);
}

TMateBirth::~TMateBirth() = default;

int32_t TMateBirth::GetMatedNum() const { return FMatedNum->GetValue(); }
float TMateBirth::GetUserAmount() const { return FUserAmount->GetValue(); }
void TMateBirth::SetUserAmount(float AValue) { FUserAmount->SetValue(AValue); }
TBirthUserField TMateBirth::GetUserField() const { return static_cast<TBirthUserField>(FUserField->GetValue()); }
void TMateBirth::SetUserField(TBirthUserField AValue) { FUserField->SetValue(AValue); }
// GetTailDate and SetTailDate convert between viewed and stored date in opposite directions, while
// the Stored pair passes the raw value; a value read through one pair must not be written through
// the other.
double TMateBirth::GetTailDate() const { return ViewDate(FTailDate->GetValue()); }
void TMateBirth::SetTailDate(double AValue) { FTailDate->SetValue(StoredDate(AValue)); }
double TMateBirth::GetStoredTailDate() const { return FTailDate->GetValue(); }
void TMateBirth::SetStoredTailDate(double AValue) { FTailDate->SetValue(AValue); }
int32_t TMateBirth::GetStoredTailNumActual() const { return FTailNumActual->GetValue(); }
void TMateBirth::SetTailNumActual(int32_t AValue) { FTailNumActual->SetValue(AValue); }
bool TMateBirth::GetFarmIQIntact() const { return FFarmIQIntact->GetValue(); }
void TMateBirth::SetFarmIQIntact(bool AValue) { FFarmIQIntact->SetValue(AValue); }

// The recount runs on the first read after the flag was cleared. Only a missing sum lets the
// stored number through; a sum of zero that exists counts as a record.
int32_t TMateBirth::GetTailNumActual() {
  if (!GetFarmIQIntact()) RecountTailNumFarmIQ();
  return FTailNumFarmIQ->GetExists() ? FTailNumFarmIQ->GetValue() : GetStoredTailNumActual();
}

void TMateBirth::RecountTailNumFarmIQ() {
  // The count is kept from the imported births and read as a result: reading it leaves the farm unmodified.
  const TDerivedWrites derived;
  // Both fields are kept quiet for the whole recount, as it can run inside a plain getter call.
  const TSuppressedNotices quietCount(*FTailNumFarmIQ);
  const TSuppressedNotices quietIntact(*FFarmIQIntact);
  // Starting from missing rather than zero keeps "no imported births" apart from "births adding up
  // to zero".
  FTailNumFarmIQ->Annul();
  if (TMobOwnerQuery* mob = GetMating().GetMob())
    if (const TEventList* events = mob->GetMobEvents()) {
      // A sum of whole counts, the same in any order: the list's own order serves, and its sets, which an update of
      // the generated events may be in the middle of renewing, are left as they are.
      for (int i = 0; i < events->GetCount(); ++i) {
        const TMobEvent* event = events->GetEvent(i);
        if (event->GetEventType() != etBirth4 || event->GetIsNull()) continue;
        // The count is reached through the small interface, so this module needs no knowledge of
        // the concrete birth event class.
        const auto* birth = dynamic_cast<const TImportedBirthCount*>(event);
        if (!birth) continue;
        // Each birth is credited to the one mating the mob calls nearest to its date, so two
        // matings of a mob do not both count it.
        const TMating* nearest = mob->FindNearestMating(event->GetEventDate());
        if (nearest && &nearest->GetBirth() == this)
          FTailNumFarmIQ->SetValue(
              RoundToInt32(static_cast<double>(FTailNumFarmIQ->GetValue()) + birth->GetImportedBirthCount()));
      }
    }
  // Set even when there is no mob or no matching birth, or each later read would walk the events
  // again.
  SetFarmIQIntact(true);
}

// Each form overwrites the one before it, and an amount of -1 clears the override whichever form
// goes with it.
void TMateBirth::SetOverride(float AAmount, TBirthUserField AField) {
  SetUserAmount(AAmount);
  SetUserField(AField);
}

void TMateBirth::SetTailLossUser(float AValue) { SetOverride(AValue, ufTailLoss); }
void TMateBirth::SetTailPctUser(float AValue) { SetOverride(AValue, ufTailPct); }
void TMateBirth::SetTailNumUser(float AValue) { SetOverride(AValue, ufTailNum); }

float TMateBirth::PregPct() const { return GetMating().GetMate().GetPregPct(); }

// This is the tailing stage's count, which may differ from the mate module's GetMateNum, so
// percentages here and there can have different bases.
int32_t TMateBirth::GetMatedCount() const { return GetMating().GetNumbers().GetTail().GetMatedCount(); }

// Loss is measured against the expected foetuses. With 140 percent pregnancy and 900 dams, an
// entered percentage of 112 gives (1 - 112 / 140) * 100 = 20, and an entered number of 1008 gives
// the same 20. Forms that would divide by zero answer -1.
float TMateBirth::GetTailLossUser() {
  const double a = GetUserAmount(), p = PregPct(), t = GetMatedCount();
  if (a < 0) return -1;
  switch (GetUserField()) {
    case ufTailLoss:
      return static_cast<float>(a);
    case ufTailPct:
      return p == 0 ? -1 : static_cast<float>((1 - a / p) * 100);
    case ufTailNum:
      return t == 0 || p == 0 ? -1 : static_cast<float>((1 - a / t * 100 / p) * 100);
  }
  return -1;
}

float TMateBirth::GetTailPctUser() { return TailPctUserAt(PregPct()); }

// Takes the pregnancy percentage from the caller. At 140, a loss of 20 gives 140 * 0.8 = 112; a
// number of 1008 from 900 dams gives 112 without using the pregnancy percentage.
float TMateBirth::TailPctUserAt(double APregPct) {
  const double a = GetUserAmount(), p = APregPct, t = GetMatedCount();
  if (a < 0) return -1;
  switch (GetUserField()) {
    case ufTailLoss:
      return static_cast<float>(p * (1 - a / 100));
    case ufTailPct:
      return static_cast<float>(a);
    case ufTailNum:
      return t == 0 ? -1 : static_cast<float>(a / t * 100);
  }
  return -1;
}

// A loss of 20 at 140 percent with 900 dams gives 140 * 0.8 * 900 / 100 = 1008. No division by the
// dam count occurs, so no dams simply give 0 in the two percent forms.
int32_t TMateBirth::GetTailNumUser() {
  const double a = GetUserAmount(), p = PregPct(), t = GetMatedCount();
  if (a < 0) return -1;
  switch (GetUserField()) {
    case ufTailLoss:
      return RoundToInt32(p * (1 - a / 100) * t / 100);
    case ufTailPct:
      return RoundToInt32(a * t / 100);
    case ufTailNum:
      return RoundToInt32(a);
  }
  return -1;
}

float TMateBirth::GetTailLossModel() const { return TailLossModelAt(PregPct()); }

float TMateBirth::TailLossModelAt(double APregPct) const {
  const TMating& mating = GetMating();
  const double p = APregPct;
  // Equals 29 - 1720 / p: 11.8 at 100 percent and about 17.5 at 150. Below roughly 59 percent it
  // turns negative, hence the floor at zero.
  double base = p > 0 ? (p - 0.71 * p - 17.2) * 100 / p : 0;
  if (base < 0) base = 0;
  // Young sheep get a flat 25 in place of the formula. A mixed-age mob reports 999 months and so
  // keeps the formula.
  if (mating.GetSpecies() == spSheep && mating.GetMate().GetAgeMonthsAtMating() < 12) base = 25;
  const TMatingNumbers& numbers = mating.GetNumbers();
  const double d = numbers.GetPreg().GetDeaths().GetCount();
  // Dams present after pregnant-stage trade but before deaths, so that the deaths can be charged
  // as extra loss below.
  const double a = static_cast<double>(mating.GetMate().GetMateNum()) + numbers.GetPreg().GetWetPurchases().GetCount() -
                   numbers.GetPreg().GetWetSales().GetCount();
  // Foetuses of dead dams are lost as well. With p 100, base 11.8, 1000 dams and 50 deaths, 837.9
  // are tailed out of 1000 expected, so the loss rises to 16.21. The inner maximum covers more
  // deaths than dams.
  if (d > 0 && p > 0 && a > 0) {
    const double tailed = std::max(0.0, p * (1 - base / 100) * std::max(0.0, a - d) / 100);
    return static_cast<float>((1 - tailed * 100 / (p * a)) * 100);
  }
  return static_cast<float>(base);
}

float TMateBirth::GetTailLossActual() {
  const int32_t actual = GetTailNumActual();
  const double t = GetMatedCount(), p = PregPct();
  if (actual < 0 || t == 0 || p == 0) return -1;
  // More tailed than expected gives 0, since a negative loss would be taken for "none" by
  // GetTailLoss.
  return static_cast<float>(std::max(0.0, (1 - actual / t * 100 / p) * 100));
}

float TMateBirth::GetTailLossPredicted() {
  const float user = GetTailLossUser();
  return user >= 0 ? user : GetTailLossModel();
}

float TMateBirth::GetTailLoss() {
  const float actual = GetTailLossActual();
  return actual >= 0 ? actual : GetTailLossPredicted();
}

float TMateBirth::GetTailPctModel() const { return TailPctModelAt(PregPct()); }

float TMateBirth::TailPctModelAt(double APregPct) const {
  const double pct = APregPct * (1 - TailLossModelAt(APregPct) / 100.0);
  return static_cast<float>(GetMating().GetCompatibilityMode() ? RoundHalfEven(pct) : pct);
}

float TMateBirth::GetTailPctActual() {
  const int32_t actual = GetTailNumActual();
  const int32_t t = GetMatedCount();
  return actual < 0 || t == 0 ? -1 : static_cast<float>(actual * 100.0 / t);
}

float TMateBirth::GetTailPctPredicted() {
  // The user's and the model's figures both follow the pregnancy percentage, which takes a walk through the mating
  // module and the dam breeds: it is asked once for both.
  const double pregPct = PregPct();
  const float user = TailPctUserAt(pregPct);
  return user >= 0 ? user : TailPctModelAt(pregPct);
}

float TMateBirth::GetTailPct() {
  const float actual = GetTailPctActual();
  return actual >= 0 ? actual : GetTailPctPredicted();
}

int32_t TMateBirth::GetTailNumModel() const {
  return RoundToInt32(static_cast<double>(GetMatedCount()) * GetTailPctModel() / 100);
}

int32_t TMateBirth::GetTailNumPredicted() {
  const int32_t user = GetTailNumUser();
  return user >= 0 ? user : GetTailNumModel();
}

// The recorded number wins over the override, and the override over the model. GetTailPct and
// GetTailLoss follow the same order, each testing for a figure of at least zero.
int32_t TMateBirth::GetTailNum() {
  const int32_t actual = GetTailNumActual();
  return actual >= 0 ? actual : GetTailNumPredicted();
}

int TMateBirth::GetTailMonthCode() const { return DateToMonthCode(GetTailDate()); }

// The run's end is exclusive, so a date equal to RunEnd belongs to the following year; the timing
// methods draw the line in the same place.
bool TMateBirth::GetTailedThisYear() const {
  const double date = GetTailDate();
  return GetMating().RunStart() <= date && date < GetMating().RunEnd();
}

bool TMateBirth::GetTailedThisYearOrBefore() const { return GetTailDate() < GetMating().RunEnd(); }

TEventTiming TMateBirth::GetBirthTiming() {
  const double date = GetMating().GetBirthDate();
  if (date < GetMating().RunStart()) return etPast;
  return date < GetMating().RunEnd() ? etPresent : etFuture;
}

TEventTiming TMateBirth::GetTailTiming() const {
  const double date = GetTailDate();
  if (date < GetMating().RunStart()) return etPast;
  return date < GetMating().RunEnd() ? etPresent : etFuture;
}

// The first two loops bring the date to the first yearly recurrence on or after birth, the last
// steps back by months to at most four months after it. With birth on 1 September 2020, a tail
// date of 10 March 2018 goes to 10 March 2021, then back to 10 December 2020.
void TMateBirth::EnsureValidTailDate() {
  const double birth = GetMating().GetBirthDate();
  double t = ViewDate(FTailDate->GetValue());
  while (t > birth) t = IncMonth(t, -12);
  while (t < birth) t = IncMonth(t, 12);
  const double latest = IncMonth(birth, 4);
  while (t > latest) t = IncMonth(t, -1);
  SetTailDate(t);
}

void TMateBirth::CopyFrom(const TMateBirth& ASource, int AYears) {
  SetTailDate(IncMonth(ASource.GetTailDate(), -12 * AYears));
  SetUserField(ASource.GetUserField());
  SetUserAmount(ASource.GetUserAmount());
  // Reads the stored number, as GetTailNumActual could start a recount in the source and return
  // its imported sum.
  SetTailNumActual(ASource.GetStoredTailNumActual());
  // Imported births belong to the source's mating, so this one must count its own on the next
  // read.
  SetFarmIQIntact(false);
}

void TMateBirth::Scale(double AFactor) {
  // Only a head count depends on mob size; the percent forms hold for any size, and -1 must stay
  // -1.
  if (GetUserField() == ufTailNum && GetUserAmount() >= 0)
    SetUserAmount(static_cast<float>(RoundHalfEven(GetUserAmount() * AFactor)));
}

TUndoObject* TMateBirth::GetChild(int AIndex) const {
  // The base class's children come first. These cases, the names in GetChildName and the 7 in
  // GetChildCount have to change together.
  switch (AIndex - TMateModule::GetChildCount()) {
    case 0:
      return FMatedNum.get();
    case 1:
      return FUserAmount.get();
    case 2:
      return FUserField.get();
    case 3:
      return FTailDate.get();
    case 4:
      return FTailNumActual.get();
    case 5:
      return FTailNumFarmIQ.get();
    case 6:
      return FFarmIQIntact.get();
    default:
      return TMateModule::GetChild(AIndex);
  }
}

std::string TMateBirth::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"MatedNum",      "UserAmount",    "UserField",   "TailDate",
                                       "TailNumActual", "TailNumFarmIQ", "FarmIQIntact"};
  const int i = AIndex - TMateModule::GetChildCount();
  return i >= 0 && i < 7 ? kNames[i] : TMateModule::GetChildName(AIndex);
}

// Fields must be read in the order WriteStream puts them, with the version tests skipping what an
// older layout does not hold.
void TMateBirth::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  if (v > 6132) {
    FMatedNum->ReadStream(AStream);
    FTailDate->ReadStream(AStream);
  } else {
    // Zero is only a placeholder here; EnsureValidTailDate below moves it up to the birth date.
    FTailDate->SetValue(0);
  }
  FUserAmount->ReadStream(AStream);
  FUserField->ReadStream(AStream);
  if (v > 6307) FTailNumActual->ReadStream(AStream);
  // Clearing through the loss setter also changes the form, so the conversion for old versions
  // below no longer applies.
  if (GetLongTerm() && GetUserField() == ufTailNum) SetTailLossUser(-1);
  // Uses the mating's birth date, which must therefore be in place before this module is read.
  EnsureValidTailDate();
  // Layouts before 6308 had no separate recorded number, so a number override becomes the record
  // and the override is cleared. An amount of -1 carries over as -1, still none.
  if (v < 6308 && GetUserField() == ufTailNum) {
    SetTailNumActual(GetTailNumUser());
    SetUserAmount(-1);
  }
  if (v >= 7010) {
    FTailNumFarmIQ->ReadStream(AStream);
    FFarmIQIntact->ReadStream(AStream);
  }
}

void TMateBirth::WriteStream(TMemoryStream& AStream) const {
  FMatedNum->WriteStream(AStream);
  FTailDate->WriteStream(AStream);
  FUserAmount->WriteStream(AStream);
  FUserField->WriteStream(AStream);
  FTailNumActual->WriteStream(AStream);
  // The imported births came after every older program a farm can be saved for.
  if (GetLegacyLayout646()) return;
  FTailNumFarmIQ->WriteStream(AStream);
  FFarmIQIntact->WriteStream(AStream);
}
