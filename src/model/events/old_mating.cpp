/*
 * Keeps the values of one old mating in nine child objects, created with this object as parent and
 * owned by it, and moves them to and from a legacy record. Getters and setters go through the
 * children, so no value is held twice. Three orders stand side by side: the child index, the name
 * table that must match it, and the record, which places the two mated flags before the mate date.
 */
#include "model/events/old_mating.h"

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"

TOldMating::TOldMating(TUndoObject* AParent)
    : TUndoObject(AParent),
      FAdjustWeanWt(std::make_unique<TUndoSingle>(this)),
      FAdjustWeanPct(std::make_unique<TUndoSingle>(this)),
      FDamWeanWt(std::make_unique<TUndoSingle>(this)),
      FMateDate(std::make_unique<TUndoInteger>(this)),
      FMateWt(std::make_unique<TUndoSingle>(this)),
      FMateWeeks(std::make_unique<TUndoSingle>(this)),
      FWeanDate(std::make_unique<TUndoInteger>(this)),
      FMatedLastYear(std::make_unique<TUndoBoolean>(this)),
      FMatedThisYear(std::make_unique<TUndoBoolean>(this)) {
  Creating = true;
  // Both adjustments start at 1, and a new object keeps that when the file is too old to hold
  // them.
  FAdjustWeanWt->SetValue(1);
  FAdjustWeanPct->SetValue(1);
  Creating = false;
}

// Defined here, where the child types are complete: the header only declares them, and unique_ptr
// needs the full type to delete one.
TOldMating::~TOldMating() = default;

float TOldMating::GetAdjustWeanWt() const { return FAdjustWeanWt->GetValue(); }

void TOldMating::SetAdjustWeanWt(float AValue) {
  // Both ends count: 0 and 2 are stored, 2.1 is refused. A NaN fails the comparison and is refused
  // too.
  if (AValue >= 0 && AValue <= 2)
    FAdjustWeanWt->SetValue(AValue);
  else
    Change();
}

float TOldMating::GetAdjustWeanPct() const { return FAdjustWeanPct->GetValue(); }

void TOldMating::SetAdjustWeanPct(float AValue) {
  if (AValue >= 0 && AValue <= 2)
    FAdjustWeanPct->SetValue(AValue);
  else
    Change();
}

float TOldMating::GetDamWeanWt() const { return FDamWeanWt->GetValue(); }

void TOldMating::SetDamWeanWt(float AValue) {
  if (AValue > 0 && AValue < 1000)
    FDamWeanWt->SetValue(AValue);
  else
    Change();
}

int32_t TOldMating::GetMateDate() const { return FMateDate->GetValue(); }
// Takes any number, unlike the weight setters; the range of a mate date is enforced in ReadStream.
void TOldMating::SetMateDate(int32_t AValue) { FMateDate->SetValue(AValue); }
float TOldMating::GetMateWt() const { return FMateWt->GetValue(); }

void TOldMating::SetMateWt(float AValue) {
  if (AValue > 0)
    FMateWt->SetValue(AValue);
  else
    Change();
}

float TOldMating::GetMateWeeks() const { return FMateWeeks->GetValue(); }

void TOldMating::SetMateWeeks(float AValue) {
  if (AValue > 0 && AValue < 20)
    FMateWeeks->SetValue(AValue);
  else
    Change();
}

int32_t TOldMating::GetWeanDate() const { return FWeanDate->GetValue(); }
void TOldMating::SetWeanDate(int32_t AValue) { FWeanDate->SetValue(AValue); }
bool TOldMating::GetMatedLastYear() const { return FMatedLastYear->GetValue(); }
void TOldMating::SetMatedLastYear(bool AValue) { FMatedLastYear->SetValue(AValue); }
bool TOldMating::GetMatedThisYear() const { return FMatedThisYear->GetValue(); }
void TOldMating::SetMatedThisYear(bool AValue) { FMatedThisYear->SetValue(AValue); }

TUndoObject* TOldMating::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FAdjustWeanWt.get();
    case 1:
      return FAdjustWeanPct.get();
    case 2:
      return FDamWeanWt.get();
    case 3:
      return FMateDate.get();
    case 4:
      return FMateWt.get();
    case 5:
      return FMateWeeks.get();
    case 6:
      return FWeanDate.get();
    case 7:
      return FMatedLastYear.get();
    case 8:
      return FMatedThisYear.get();
    default:
      return nullptr;
  }
}

std::string TOldMating::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"AdjustWeanWt", "AdjustWeanPct", "DamWeanWt",     "MateDate",     "MateWt",
                                       "MateWeeks",    "WeanDate",      "MatedLastYear", "MatedThisYear"};
  return AIndex >= 0 && AIndex < 9 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TOldMating::ReadStream(TMemoryStream& AStream) {
  // Each test must match the layout of that version, since one field too many or too few shifts
  // the reads after it. Version 5540, for example, gives DamWeanWt, the exists byte, MateDate,
  // MateWt and WeanDate, then the Seek.
  const int v = GetStreamVersion();
  if (v > 5564) FAdjustWeanWt->ReadStream(AStream);
  if (v > 5566) FAdjustWeanPct->ReadStream(AStream);
  if (v > 5539) FDamWeanWt->ReadStream(AStream);
  if (v < 5541) TmpExists = AStream.ReadByte() != 0;
  if (v > 5540) {
    FMatedLastYear->ReadStream(AStream);
    FMatedThisYear->ReadStream(AStream);
  }
  FMateDate->ReadStream(AStream);
  // Half-months run from 1 to 24 (24 is 16 December); 0 or 25 becomes 1, which is 1 January.
  if (GetMateDate() <= 0 || GetMateDate() > 24) SetMateDate(1);
  FMateWt->ReadStream(AStream);
  if (v > 5566) FMateWeeks->ReadStream(AStream);
  FWeanDate->ReadStream(AStream);
  if (v < 5567) AStream.Seek(4);
}

// Writes the newest layout whatever the stream version, so ReadStream gets it back only when the
// version is above 5566. TmpExists is not written.
void TOldMating::WriteStream(TMemoryStream& AStream) const {
  FAdjustWeanWt->WriteStream(AStream);
  FAdjustWeanPct->WriteStream(AStream);
  FDamWeanWt->WriteStream(AStream);
  FMatedLastYear->WriteStream(AStream);
  FMatedThisYear->WriteStream(AStream);
  FMateDate->WriteStream(AStream);
  FMateWt->WriteStream(AStream);
  FMateWeeks->WriteStream(AStream);
  FWeanDate->WriteStream(AStream);
}
