/*
 * Holds one dated cover as a supplied number plus a method that says whether it is a mass or a
 * height. Mass and height are both derived from that pair through the calibration of the day's
 * cover event, so a change of date can change the converted values. GetMass and GetFrom go through
 * virtual methods that derived points override, while the display values fall back on the modelled
 * cover when the mass is 0.
 */
#include "model/land/cover_point.h"

#include "common/number_format.h"
#include "common/persist/derived_writes.h"
#include "common/persist/suppressed_notices.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_word_date.h"
#include "common/text/date_time_format.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log.h"

namespace {

const char* const kCoverPointChildNames[] = {"Date", "Supplied", "Method"};
// Parallel to the names above: index 2, Method, has id 4. Both tables must keep the order used in
// GetChild.
const int kCoverPointChildIDs[] = {0, 1, 4};

}  // namespace

TCoverPoint::TCoverPoint(TUndoObject* AParent)
    : TUndoObject(AParent),
      FDate(std::make_unique<TUndoWordDate>(this)),
      FSupplied(std::make_unique<TUndoSingle>(this)),
      FMethod(std::make_unique<TUndoByte>(this)) {
  FMethod->SetOnGetLabel([](TUndoObject* ASender, std::string& ALabel) {
    const uint8_t method = static_cast<TUndoByte*>(ASender)->GetValue();
    // Another method value gets an empty label, as it gets a mass of 0 in GetSuppliedMass.
    ALabel = method == cmGenericMass ? "Mass" : method == cmGenericHeight ? "Height" : "";
  });
}

TCoverPoint::~TCoverPoint() = default;

TCoverLog* TCoverPoint::GetLog() const { return dynamic_cast<TCoverLog*>(GetParent()); }

int TCoverPoint::GetDate() const { return FDate->GetValue(); }

void TCoverPoint::SetDate(int AValue) {
  if (AValue < 0 || AValue > 0xFFFF) {
    // The stored day is kept, but listeners are still notified.
    Change();
    return;
  }
  FDate->SetValue(AValue);
  // Runs after the store, so the logs above find this point already on its new day.
  if (TCoverLog* log = GetLog()) log->UpdateAncestorsOn(AValue);
}

TCoverMethod TCoverPoint::GetMethod() const { return static_cast<TCoverMethod>(FMethod->GetValue()); }

void TCoverPoint::SetMethod(TCoverMethod AValue) { FMethod->SetValue(AValue); }

float TCoverPoint::GetSupplied() const { return FSupplied->GetValue(); }

void TCoverPoint::SetSupplied(float AValue) { FSupplied->SetValue(AValue); }

float TCoverPoint::GetSuppliedMass() const {
  switch (FMethod->GetValue()) {
    case cmGenericMass:
      return FSupplied->GetValue();
    case cmGenericHeight:
      return GetEvent().HeightToMass(FSupplied->GetValue());
    default:
      return 0;
  }
}

void TCoverPoint::SetMass(float AValue) {
  // Both setters replace the method as well as the value, so a point supplied as a height becomes
  // a mass point here and the old height is lost.
  SetMethod(cmGenericMass);
  SetSupplied(AValue);
}

float TCoverPoint::GetHeight() const { return GetEvent().MassToHeight(GetMass()); }

void TCoverPoint::SetHeight(float AValue) {
  SetMethod(cmGenericHeight);
  SetSupplied(AValue);
}

float TCoverPoint::GetDisplay() const {
  const float mass = GetMass();
  // Only an exact 0 falls back to the modelled cover; a negative mass would be shown as it is.
  return mass != 0 ? mass : FComputed;
}

float TCoverPoint::GetDisplayHeight() const {
  const TCoverEvent& event = GetEvent();
  if (event.GetSlope() == 0) return 0;
  // A display cover of 2000 with intercept 500 and slope 150 gives (2000 - 500) / 150 = 10. The
  // subtraction and division run in double before the result is narrowed.
  return static_cast<float>((static_cast<double>(GetDisplay()) - event.GetIntercept()) / event.GetSlope());
}

TCoverEvent& TCoverPoint::GetEvent() const {
  const TCoverLog* log = GetLog();
  if (TCoverEventList* events = log ? log->GetCoverEvents() : nullptr) {
    if (TCoverEvent* event = events->GetByDate(GetDate())) return *event;
    // A point read before its day has an event takes a default one: kept with the farm, but the read is no edit, so
    // it keeps no undo record and the farm hears nothing of it.
    const TDerivedWrites derived;
    const TSuppressedNotices quiet(*events);
    return *events->FindOrCreateOn(GetDate());
  }
  // One event is kept for the life of the point and moved to the current date on each call. The
  // returned reference therefore stays valid, but a later call can change the date of the event it
  // refers to.
  if (!FLoneEvent) FLoneEvent = std::make_unique<TCoverEvent>(nullptr);
  FLoneEvent->SetDate(GetDate());
  return *FLoneEvent;
}

bool TCoverPoint::GetActive() const { return GetEvent().GetActive() && GetMass() > 0; }

std::string TCoverPoint::GetDateAsString() const { return FormatDateTime("dd mmm yy", GetDate()); }

TCoverFrom TCoverPoint::GetFromV() const {
  // The test is on the converted mass, so a supplied height counts only if the event turns it into
  // a positive mass.
  if (GetSuppliedMass() > 0) return cfSupplied;
  if (FComputed > 0) return cfModel;
  return cfNone;
}

std::string TCoverPoint::CaptionHead() const {
  std::string caption = GetDateAsString() + " Cover";
  const float display = GetDisplay();
  if (display > 0) caption += ' ' + FormatPattern(display, "0");
  return caption;
}

std::string TCoverPoint::CaptionTail() const {
  const std::string source = GetEvent().GetSource();
  return source.empty() ? source : " (" + source + ")";
}

// Split into head and tail so that a derived point can put its own text between the cover and the
// source.
std::string TCoverPoint::GetCaptionV() const { return CaptionHead() + CaptionTail(); }

TUndoObject* TCoverPoint::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FDate.get();
    case 1:
      return FSupplied.get();
    case 2:
      return FMethod.get();
    default:
      return nullptr;
  }
}

int TCoverPoint::GetChildID(int AIndex) const {
  // The range check keeps the table access in bounds; other indexes go to the base class.
  return AIndex >= 0 && AIndex < 3 ? kCoverPointChildIDs[AIndex] : TUndoObject::GetChildID(AIndex);
}

std::string TCoverPoint::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < 3 ? kCoverPointChildNames[AIndex] : TUndoObject::GetChildName(AIndex);
}
