/*
 * Keeps one dated pasture reading as it was entered, together with a byte that says whether the
 * number is a mass or a height, and converts it when the other quantity is asked for. Callers of
 * GetCover and GetHeight pass through GetMeasuredAs first, and the day's cover event supplies the
 * calibration. That event is looked up from the date at the moment of use, so moving the date also
 * changes the conversion.
 */
#include "model/land/paddock_cover.h"

#include <cmath>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_single.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log_owner.h"

TPaddockCover::TPaddockCover(TUndoObject* AParent)
    : TFarmObject(AParent),
      FEventDate(std::make_unique<TUndoDate>(this)),
      FMeasure(std::make_unique<TUndoSingle>(this)),
      FMeasuredAs(std::make_unique<TUndoByte>(this)) {
  FMeasuredAs->SetValue(cmCover);
}

TPaddockCover::~TPaddockCover() = default;

double TPaddockCover::GetEventDate() const { return FEventDate->GetValue(); }

void TPaddockCover::SetEventDate(double AValue) {
  // std::trunc cuts toward zero, so 45000.75 is stored as day 45000.
  if (AValue != FEventDate->GetValue()) FEventDate->SetValue(std::trunc(AValue));
}

int TPaddockCover::GetDateInt() const {
  // A damaged file may hold any eight bytes here: a date no whole day number can hold counts as day 0.
  const double date = FEventDate->GetValue();
  // Both comparisons are false for a NaN, which therefore also gives 0. Casting a double outside
  // the int range would be undefined behaviour, hence the test before the cast.
  return date > -2147483648.0 && date < 2147483648.0 ? static_cast<int>(date) : 0;
}

TCoverMeasure TPaddockCover::GetStoredMeasuredAs() const { return static_cast<TCoverMeasure>(FMeasuredAs->GetValue()); }

TCoverMeasure TPaddockCover::GetMeasuredAs() const {
  const TCoverMeasure stored = GetStoredMeasuredAs();
  // The event is consulted only for an unknown kind, because GetEvent may add an event to the
  // plan's list as a side effect.
  if (stored != cmUnknown) return stored;
  const TCoverMethod2 method = GetEvent().GetMethod();
  return method == cmPlateMeter || method == cmCDAX ? cmHeight : cmCover;
}

void TPaddockCover::SetMeasuredAs(TCoverMeasure AValue) { FMeasuredAs->SetValue(AValue); }

float TPaddockCover::GetMeasure() const { return FMeasure->GetValue(); }

void TPaddockCover::SetMeasure(float AValue) { FMeasure->SetValue(AValue); }

float TPaddockCover::GetCover() const {
  switch (GetMeasuredAs()) {
    case cmCover:
      return GetMeasure();
    case cmHeight:
      return GetEvent().HeightToMass(GetMeasure());
    // A stored byte other than the two known kinds ends here and reads as no cover.
    default:
      return 0;
  }
}

void TPaddockCover::SetCover(float AValue) {
  SetMeasure(AValue);
  SetMeasuredAs(cmCover);
}

float TPaddockCover::GetHeight() const {
  switch (GetMeasuredAs()) {
    case cmHeight:
      return GetMeasure();
    case cmCover:
      return GetEvent().MassToHeight(GetMeasure());
    default:
      return 0;
  }
}

void TPaddockCover::SetHeight(float AValue) {
  SetMeasure(AValue);
  SetMeasuredAs(cmHeight);
}

TCoverEvent& TPaddockCover::GetEvent() const {
  // A day beyond the 16-bit range of the cover events has none.
  const int day = GetDateInt();
  const TCoverLogOwner* owner = TCoverLogOwner::Find(GetParent());
  TCoverEventList* events = owner ? owner->GetCoverEvents() : nullptr;
  if (events && day >= 0 && day <= 0xFFFF) return *events->FindOrCreateOn(day);
  // The event made here has no parent and belongs to this cover, so the returned reference lives
  // no longer than the cover. It is kept between calls, and its date is set again because the
  // cover's own date may have moved.
  if (!FLoneEvent) FLoneEvent = std::make_unique<TCoverEvent>(nullptr);
  FLoneEvent->SetDate(day);
  return *FLoneEvent;
}

TUndoObject* TPaddockCover::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FEventDate.get();
    case 1:
      return FMeasure.get();
    case 2:
      return FMeasuredAs.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

void TPaddockCover::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  FEventDate->ReadStream(AStream);
  FMeasure->ReadStream(AStream);
  // Versions 6393 to 6396 have neither this byte nor a stored kind. They get cmUnknown below,
  // which GetMeasuredAs settles at the time of use.
  if (v < 6393) AStream.Seek(1);
  if (v >= 6397)
    FMeasuredAs->ReadStream(AStream);
  else
    FMeasuredAs->SetValue(cmUnknown);
}

void TPaddockCover::WriteStream(TMemoryStream& AStream) const {
  FEventDate->WriteStream(AStream);
  FMeasure->WriteStream(AStream);
  FMeasuredAs->WriteStream(AStream);
}
