/*
 * Holds what all cover readings of one day share and converts between pasture height and mass with
 * a linear calibration. Each value is an undoable child object, and a negative stored slope or
 * intercept is replaced on reading by the default for the month of Date, so changing the date can
 * change the conversions too. Active is the one child that comes and goes: it counts as a child
 * only while false. Look-ups, snapshots, purging and undo therefore handle it explicitly, and both
 * readers set it to true before the stored values arrive.
 */
#include "model/land/cover_event.h"

#include "common/day_number.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/persist/undo_word_date.h"
#include "model/core/lifetime_id.h"
#include "model/land/tovrel_dictionary.h"

namespace {

// Indexed by child number, so the order must match the cases of GetChild; the tagged ids and JSON
// keys follow from it as well.
const char* const kCoverEventChildNames[] = {"Date",      "Method", "EventSource", "Slope",
                                             "Intercept", "Source", "LifetimeID",  "Active"};
constexpr int kCoverEventChildren = 8;
// Active has to stay the last child: GetChildCount hides it by shortening the count by one, which
// would hide another child if the order changed.
constexpr int kActiveIndex = 7;

}  // namespace

TCoverEvent::TCoverEvent(TUndoObject* AParent)
    : TUndoObject(AParent),
      FDate(std::make_unique<TUndoWordDate>(this)),
      FMethod(std::make_unique<TUndoByte>(this)),
      FEventSource(std::make_unique<TUndoByte>(this)),
      FSlope(std::make_unique<TUndoSingle>(this)),
      FIntercept(std::make_unique<TUndoSingle>(this)),
      FSource(std::make_unique<TUndoString>(this)),
      FLifetimeID(std::make_unique<TLifetimeID>(this)),
      FActive(std::make_unique<TUndoBoolean>(this)) {
  // A negative value means "not set". Zero would not do here, because GetSlope and GetIntercept
  // accept 0 as a real calibration.
  FSlope->SetValue(-1);
  FIntercept->SetValue(-1);
  FActive->SetValue(true);
}

TCoverEvent::~TCoverEvent() = default;

int TCoverEvent::GetDate() const { return FDate->GetValue(); }

void TCoverEvent::SetDate(int AValue) {
  // The date is held in 16 bits, so a day outside them is turned away before it reaches FDate; the
  // old date stays.
  if (AValue < 0 || AValue > 0xFFFF) {
    Change();
    return;
  }
  FDate->SetValue(AValue);
}

TCoverMethod2 TCoverEvent::GetMethod() const { return static_cast<TCoverMethod2>(FMethod->GetValue()); }

void TCoverEvent::SetMethod(TCoverMethod2 AValue) { FMethod->SetValue(AValue); }

uint8_t TCoverEvent::GetEventSource() const { return FEventSource->GetValue(); }

void TCoverEvent::SetEventSource(uint8_t AValue) { FEventSource->SetValue(AValue); }

int TCoverEvent::Month() const {
  int year = 0, month = 0, day = 0;
  DecodeDate(GetDate(), year, month, day);
  return month;
}

// The default branch serves November, and also takes a number that is no month. DefaultIntercept
// groups the months in the same way, so a change of grouping belongs in both.
float TCoverEvent::DefaultSlope(int AMonth) {
  switch (AMonth) {
    case 12:
    case 1:
    case 2:
      return 26.2f;
    case 3:
    case 4:
    case 5:
      return 24.3f;
    case 6:
    case 7:
    case 8:
      return 15.8f;
    case 9:
    case 10:
      return 17.3f;
    default:
      return 21.8f;
  }
}

float TCoverEvent::DefaultIntercept(int AMonth) {
  switch (AMonth) {
    case 12:
    case 1:
    case 2:
      return 663;
    case 3:
    case 4:
    case 5:
      return 565;
    case 6:
    case 7:
    case 8:
      return 668;
    case 9:
    case 10:
      return 813;
    default:
      return 738;
  }
}

// Slope and intercept fall back independently: an event in January with only its intercept stored
// uses that intercept with the default slope of 26.2.
float TCoverEvent::GetSlope() const {
  return FSlope->GetValue() < 0 ? DefaultSlope(Month()) : FSlope->GetValue();
}

void TCoverEvent::SetSlope(float AValue) { FSlope->SetValue(AValue); }

float TCoverEvent::GetIntercept() const {
  return FIntercept->GetValue() < 0 ? DefaultIntercept(Month()) : FIntercept->GetValue();
}

void TCoverEvent::SetIntercept(float AValue) { FIntercept->SetValue(AValue); }

float TCoverEvent::GetStoredSlope() const { return FSlope->GetValue(); }

float TCoverEvent::GetStoredIntercept() const { return FIntercept->GetValue(); }

std::string TCoverEvent::GetSource() const { return GetTovrelDictionary().GetNameByCode(FSource->GetValue()); }

void TCoverEvent::SetSource(std::string_view AValue) { FSource->SetValue(GetTovrelDictionary().GetCodeByName(AValue)); }

// A named provider wins over the method; the fixed texts are used only when the source name is
// empty, and other methods then give an empty text.
std::string TCoverEvent::GetDisplaySource() const {
  std::string source = GetSource();
  if (!source.empty()) return source;
  if (GetMethod() == cmCDAX) return "C-Dax pasture meter";
  if (GetMethod() == cmDataLinker) return "an external source";
  return std::string();
}

std::string TCoverEvent::GetFromDisplaySource() const {
  const std::string source = GetDisplaySource();
  // An empty source stays empty, so the result is never a bare "From ".
  return source.empty() ? source : "From " + source;
}

bool TCoverEvent::GetActive() const { return FActive->GetValue(); }

void TCoverEvent::SetActive(bool AValue) { FActive->SetValue(AValue); }

// With the July defaults (668 and 15.8) the mass at 10 mm is 826, so 5 mm gives 413 and 20 mm
// gives 984. Both lines give the same mass at 10 mm, so there is no jump, and the lower one brings
// the mass down to 0 at height 0 instead of to the intercept.
float TCoverEvent::HeightToMass(float AHeight) const {
  const double h = AHeight;
  const double intercept = GetIntercept(), slope = GetSlope();
  if (h <= 0) return 0;
  const double b = intercept + 10 * slope;  // the mass at 10 mm
  if (h <= 10) return static_cast<float>(h * b / 10);
  return static_cast<float>(intercept + h * slope);
}

float TCoverEvent::MassToHeight(float AMass) const {
  const double x = AMass;
  const double intercept = GetIntercept(), slope = GetSlope();
  // The slope test protects the division in the last line. The division by b needs no test of its
  // own: it is reached only when 0 < x < b.
  if (x <= 0 || slope == 0) return 0;
  const double b = intercept + 10 * slope;
  if (x < b) return static_cast<float>(10 * x / b);
  return static_cast<float>((x - intercept) / slope);
}

// Active is a child only while false, so the writers leave a true one out; the readers, the undo walks and the
// look-ups by id and name always reach it.
int TCoverEvent::GetChildCount() const {
  return FActive->GetValue() ? kCoverEventChildren - 1 : kCoverEventChildren;
}

TUndoObject* TCoverEvent::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FDate.get();
    case 1:
      return FMethod.get();
    case 2:
      return FEventSource.get();
    case 3:
      return FSlope.get();
    case 4:
      return FIntercept.get();
    case 5:
      return FSource.get();
    case 6:
      return FLifetimeID.get();
    case kActiveIndex:
      return FActive.get();
    default:
      return nullptr;
  }
}

std::string TCoverEvent::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kCoverEventChildren ? kCoverEventChildNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

// The check uses the full count, not GetChildCount, so that a stored Active finds its object even
// while the current value is true and the child is hidden.
TUndoObject* TCoverEvent::GetChildByID(int AID) const {
  return AID >= 0 && AID < kCoverEventChildren ? GetChild(AID) : nullptr;
}

TUndoObject* TCoverEvent::GetChildByName(std::string_view AName) const {
  for (int i = 0; i < kCoverEventChildren; ++i)
    if (LowerCaseFirst(kCoverEventChildNames[i]) == AName) return GetChild(i);
  return nullptr;
}

void TCoverEvent::ReadStream2(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  // A file leaves Active out when it is true, so without this an inactive event read over again
  // would stay inactive.
  FActive->SetValue(true);
  TUndoObject::ReadStream2(AStream);
}

char TCoverEvent::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  FActive->SetValue(true);
  return TUndoObject::ReadJSON(AStream);
}

void TCoverEvent::SaveSnapshot() {
  TUndoObject::SaveSnapshot();
  // While true, Active is outside the child count that the base class goes by, so it is saved
  // here; while false it is an ordinary child and must not be handled twice. Purge follows the
  // same rule.
  if (FActive->GetValue()) FActive->SaveSnapshot();
}

void TCoverEvent::Purge(double ABefore) {
  TUndoObject::Purge(ABefore);
  if (FActive->GetValue()) FActive->Purge(ABefore);
}

// The undo of Active may make it a child or stop it being one: it is restored on its own, after the others.
void TCoverEvent::Undo(double ABackTo) {
  // The bound is the constant and not GetChildCount, whose result depends on the value being
  // restored.
  for (int i = 0; i < kActiveIndex; ++i) GetChild(i)->Undo(ABackTo);
  FActive->Undo(ABackTo);
}
