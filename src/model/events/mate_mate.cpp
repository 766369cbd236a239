/*
 * Works out how many of the mated dams' foetuses to expect, as breeding efficiency, pregnancy
 * percentage or number, from the recorded percentage, else the user's override, else a model. The
 * three forms are linked by mating weight and mated count, both taken from the mating's numbers:
 * percentage is efficiency times weight, and number is percentage times dams. The model draws on
 * species, age and breed, and the dam breeds are refreshed from the mob before use. A negative
 * figure means none. The mate date belongs to the mating, so this module validates and copies it
 * there.
 */
#include "model/events/mate_mate.h"

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "model/events/mating.h"
#include "model/events/mating_numbers.h"
#include "model/events/mob_owner_query.h"
#include "model/stock/breed_object.h"

TMateMate::TMateMate(TUndoObject* AParent)
    : TMateModule(AParent),
      FDamBreed1(std::make_unique<TBreedObject>(nullptr)),
      FDamBreed2(std::make_unique<TBreedObject>(nullptr)),
      FSireBreed(std::make_unique<TBreedObject>(this)),
      FUserAmount(std::make_unique<TUndoSingle>(this)),
      FUserField(std::make_unique<TUndoByte>(this)),
      FPregPctActual(std::make_unique<TUndoSingle>(this)) {
  // Zero percent is a possible result, so -1 marks both the override and the recorded percentage
  // as absent.
  FUserAmount->SetValue(-1);
  FPregPctActual->SetValue(-1);
  // The mating must already be able to answer GetMob while this module is being built; without a
  // mob the sire breed keeps its initial value.
  if (const TMobOwnerQuery* mob = GetMating().GetMob()) FSireBreed->SetBreed(mob->GetSireBreed());
}

TMateMate::~TMateMate() = default;

float TMateMate::GetUserAmount() const { return FUserAmount->GetValue(); }
void TMateMate::SetUserAmount(float AValue) { FUserAmount->SetValue(AValue); }
TPregUserField TMateMate::GetUserField() const { return static_cast<TPregUserField>(FUserField->GetValue()); }
void TMateMate::SetUserField(TPregUserField AValue) { FUserField->SetValue(AValue); }
float TMateMate::GetPregPctActual() const { return FPregPctActual->GetValue(); }
void TMateMate::SetPregPctActual(float AValue) { FPregPctActual->SetValue(AValue); }

// Amount and form have meaning only as a pair; changing just one would reinterpret the other.
void TMateMate::SetOverride(float AAmount, TPregUserField AField) {
  SetUserAmount(AAmount);
  SetUserField(AField);
}

void TMateMate::SetBreedEfficUser(float AValue) { SetOverride(AValue, ufBreedEffic); }
void TMateMate::SetPregPctUser(float AValue) { SetOverride(AValue, ufPregPct); }
void TMateMate::SetPregNumUser(float AValue) { SetOverride(AValue, ufPregNum); }

int32_t TMateMate::GetMateNum() const { return GetMating().GetNumbers().GetMate().GetMatedCount(); }

float TMateMate::GetMateWt() const { return GetMating().GetNumbers().GetMateWt().GetWeight(); }

// At 50 kg, a percentage of 140 gives 140 / 50 = 2.8, and 1400 foetuses from 1000 dams give 1400 *
// 100 / 1000 / 50 = 2.8. Missing weight or dams make the conversion impossible and answer -1.
float TMateMate::GetBreedEfficUser() const {
  const double a = GetUserAmount(), w = GetMateWt(), m = GetMateNum();
  switch (GetUserField()) {
    case ufBreedEffic:
      return a < 0 ? -1 : static_cast<float>(a);
    case ufPregPct:
      return a < 0 || w == 0 ? -1 : static_cast<float>(a / w);
    case ufPregNum:
      return a < 0 || w == 0 || m == 0 ? -1 : static_cast<float>(a * 100 / m / w);
  }
  return -1;
}

// The same override seen as a percentage: 2.8 at 50 kg gives 140, and 1400 from 1000 dams gives
// 140. Only the number form needs dams.
float TMateMate::GetPregPctUser() const {
  const double a = GetUserAmount(), w = GetMateWt(), m = GetMateNum();
  if (a < 0) return -1;
  switch (GetUserField()) {
    case ufBreedEffic:
      return static_cast<float>(a * w);
    case ufPregPct:
      return static_cast<float>(a);
    case ufPregNum:
      return m == 0 ? -1 : static_cast<float>(a / m * 100);
  }
  return -1;
}

// Efficiency 2.8 at 50 kg with 1000 dams gives 2.8 * 50 / 100 * 1000 = 1400. Rounding happens
// once, at the end.
int32_t TMateMate::GetPregNumUser() const {
  const double a = GetUserAmount(), w = GetMateWt(), m = GetMateNum();
  if (a < 0) return -1;
  switch (GetUserField()) {
    case ufBreedEffic:
      return RoundToInt32(a * w / 100 * m);
    case ufPregPct:
      return RoundToInt32(a / 100 * m);
    case ufPregNum:
      return RoundToInt32(a);
  }
  return -1;
}

double TMateMate::GetAgeMonthsAtMating() const {
  const TMating& mating = GetMating();
  const TMobOwnerQuery* mob = mating.GetMob();
  // 999 puts a mixed-age mob, or a mating without a mob, above the young-dam limits here and in
  // the tailing loss model.
  if (!mob || mob->GetMixedAge()) return 999;
  // The start age holds at the start of the run, so the days from there to mating are added as
  // months of 30.4 days: 18 months and 152 days give 23. An earlier mating lowers the age.
  return mob->GetStartAge() + (mating.GetMateDate() - mating.ViewDate(mating.RunStart())) / 30.4;
}

float TMateMate::GetFecundity() const {
  UpdateDamBreeds();
  return (FDamBreed1->FecundityFactor() + FDamBreed2->FecundityFactor()) / 2;
}

float TMateMate::GetMatureWt() const {
  UpdateDamBreeds();
  // The dam side counts half, split over its two breeds, and the sire half. Weights of 60, 70 and
  // 70 give 15 + 17.5 + 35 = 67.5, and crossbred sheep gain 5 percent, making 70.875.
  float w = 0.25f * FDamBreed1->MatureWtFemale() + 0.25f * FDamBreed2->MatureWtFemale() +
            0.5f * FSireBreed->MatureWtFemale();
  if (GetMating().GetSpecies() == spSheep && !GetPureBred()) w *= 1.05f;
  return w;
}

// True only when all three breeds agree, so it also decides whether GetMatureWt adds the crossbred
// gain.
bool TMateMate::GetPureBred() const {
  UpdateDamBreeds();
  return FDamBreed1->GetBreed() == FDamBreed2->GetBreed() && FDamBreed2->GetBreed() == FSireBreed->GetBreed();
}

// Sheep of up to 12 months get a fixed rate without regard to breed; otherwise the rate follows
// the fecundity factor.
float TMateMate::GetBreedEfficModel() const {
  if (GetMating().GetSpecies() == spSheep && GetAgeMonthsAtMating() <= 12) return 2.2f;
  return 2.8f * GetFecundity();
}

float TMateMate::GetPregPctModel() const {
  const float w = GetMateWt();
  // Without a weight the efficiency has nothing to multiply, and other species do not use it, so
  // both get a flat 90. A sheep mob at 50 kg with fecundity 1 gets 50 * 2.8 = 140.
  if (GetMating().GetSpecies() != spSheep || w <= 0) return 90;
  return w * GetBreedEfficModel();
}

float TMateMate::GetPregPctPredicted() const {
  const float user = GetPregPctUser();
  return user >= 0 ? user : GetPregPctModel();
}

float TMateMate::GetPregPct() const {
  const float actual = GetPregPctActual();
  return actual >= 0 ? actual : GetPregPctPredicted();
}

// The record is kept as a percentage, so the number moves with the mated count.
int32_t TMateMate::GetPregNumActual() const {
  const float actual = GetPregPctActual();
  return actual < 0 ? -1 : RoundToInt32(static_cast<double>(GetMateNum()) * actual / 100);
}

int32_t TMateMate::GetPregNumModel() const {
  return RoundToInt32(static_cast<double>(GetMateNum()) * GetPregPctModel() / 100);
}

int32_t TMateMate::GetPregNum() const {
  if (const int32_t actual = GetPregNumActual(); actual >= 0) return actual;
  const int32_t user = GetPregNumUser();
  return user >= 0 ? user : GetPregNumModel();
}

// Starts from the rounded number, not the recorded percentage, so small mobs show the rounding: 3
// dams at 40 percent make 1 foetus, which at 50 kg gives 0.67 instead of 0.8.
float TMateMate::GetBreedEfficActual() const {
  const int32_t actual = GetPregNumActual();
  const double w = GetMateWt(), m = GetMateNum();
  if (actual < 0 || w == 0 || m == 0) return -1;
  return static_cast<float>(actual * 100.0 / m / w);
}

float TMateMate::GetBreedEffic() const {
  if (const float actual = GetBreedEfficActual(); actual >= 0) return actual;
  const float user = GetBreedEfficUser();
  return user >= 0 ? user : GetBreedEfficModel();
}

// The last 1 July on or before birth: a birth in August 2020 gives 1 July 2020, one in March 2020
// gives 1 July 2019.
double TMateMate::GetMidWinterDate() {
  int year = 0, month = 0, day = 0;
  DecodeDate(GetMating().GetBirthDate(), year, month, day);
  return EncodeDate(month >= 7 ? year : year - 1, 7, 1);
}

int TMateMate::GetMonthCode() const { return DateToMonthCode(GetMating().GetMateDate()); }

// A date equal to RunStart is present, one equal to RunEnd is already future.
TEventTiming TMateMate::GetTiming() const {
  const TMating& mating = GetMating();
  const double date = mating.GetMateDate();
  if (date < mating.RunStart()) return etPast;
  return date < mating.RunEnd() ? etPresent : etFuture;
}

// Const because it changes the breed objects, not the pointers to them, which lets const getters
// refresh first. Without a mob the breeds last set stay in force.
void TMateMate::UpdateDamBreeds() const {
  if (const TMobOwnerQuery* mob = GetMating().GetMob()) {
    FDamBreed1->SetBreed(mob->GetDamBreed());
    FDamBreed2->SetBreed(mob->GetSireBreed());
  }
}

void TMateMate::SetSireBreed() {
  if (const TMobOwnerQuery* mob = GetMating().GetMob()) FSireBreed->SetBreed(mob->GetSireBreed());
}

void TMateMate::EnsureValidMateDate() {
  TMating& mating = GetMating();
  const TMobOwnerQuery* mob = mating.GetMob();
  if (!mob) return;
  double earliest = mob->GetEarliestMateDate();
  // The mob's limit applies to the current year, so a mating further back gets it shifted: with
  // YearsBack 2, 1 March 2020 becomes 1 March 2018.
  if (mating.YearsBack > 0) earliest = IncMonth(earliest, -12 * mating.YearsBack);
  if (earliest > mating.GetMateDate()) mating.SetMateDate(earliest);
}

void TMateMate::CopyFrom(const TMateMate& ASource, int AYears) {
  // The copied dam breeds last only until the next refresh if this mating has a mob; the sire
  // breed stays until it is set again.
  FDamBreed1->SetBreed(ASource.FDamBreed1->GetBreed());
  FDamBreed2->SetBreed(ASource.FDamBreed2->GetBreed());
  FSireBreed->SetBreed(ASource.FSireBreed->GetBreed());
  SetUserField(ASource.GetUserField());
  SetUserAmount(ASource.GetUserAmount());
  SetPregPctActual(ASource.GetPregPctActual());
  // Writes to this module's mating, moved back by AYears; a negative AYears moves it forward.
  GetMating().SetMateDate(IncMonth(ASource.GetMating().GetMateDate(), -12 * AYears));
}

void TMateMate::Scale(double AFactor) {
  if (GetUserField() == ufPregNum && GetUserAmount() >= 0)
    SetUserAmount(static_cast<float>(RoundHalfEven(GetUserAmount() * AFactor)));
}

TUndoObject* TMateMate::GetChild(int AIndex) const {
  // Order and count must match GetChildName and the 6 in GetChildCount.
  switch (AIndex - TMateModule::GetChildCount()) {
    case 0:
      return FDamBreed1.get();
    case 1:
      return FDamBreed2.get();
    case 2:
      return FSireBreed.get();
    case 3:
      return FUserAmount.get();
    case 4:
      return FUserField.get();
    case 5:
      return FPregPctActual.get();
    default:
      return TMateModule::GetChild(AIndex);
  }
}

std::string TMateMate::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"DamBreed1", "DamBreed2", "SireBreed", "UserAmount", "UserField",
                                       "PregPctActual"};
  const int i = AIndex - TMateModule::GetChildCount();
  return i >= 0 && i < 6 ? kNames[i] : TMateModule::GetChildName(AIndex);
}

// Reads in WriteStream's order, then converts overrides that the species, the long-term setting or
// the layout rules out.
void TMateMate::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  TMatingNumbers& numbers = GetMating().GetNumbers();
  if (v > 6129) FSireBreed->ReadStream(AStream);
  // Layouts 6133 to 6206 kept the mated count and weight at this point. Both must be read to keep
  // the stream in step, even when a weight of zero or less is then dropped.
  if (v > 6132 && v < 6207) {
    numbers.GetMate().SetUserCount(AStream.ReadInt32());
    if (const float weight = AStream.ReadSingle(); weight > 0) numbers.GetMateWt().SetUserWeight(weight);
  }
  FUserAmount->ReadStream(AStream);
  FUserField->ReadStream(AStream);
  if (v > 6307) FPregPctActual->ReadStream(AStream);
  const bool sheep = GetMating().GetSpecies() == spSheep;
  // A head count is not kept in long-term use; clearing it also leaves the form usual for the
  // species.
  if (GetLongTerm() && GetUserField() == ufPregNum) {
    if (sheep)
      SetBreedEfficUser(-1);
    else
      SetPregPctUser(-1);
  }
  if (!sheep && GetUserField() == ufBreedEffic) SetPregPctUser(-1);
  EnsureValidMateDate();
  // Before 6308 there was no recorded percentage, so a percentage override moves into the record
  // and is cleared. This comes after the species step, which may just have set this form with -1,
  // and -1 then carries over as none.
  if (v < 6308 && GetUserField() == ufPregPct) {
    SetPregPctActual(GetPregPctUser());
    SetUserAmount(-1);
  }
}

// The dam breeds are left out because they are taken from the mob again on use.
void TMateMate::WriteStream(TMemoryStream& AStream) const {
  FSireBreed->WriteStream(AStream);
  FUserAmount->WriteStream(AStream);
  FUserField->WriteStream(AStream);
  FPregPctActual->WriteStream(AStream);
}
