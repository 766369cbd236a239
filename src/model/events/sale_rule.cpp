/*
 * Holds one rule of a stock-out event as five undoable children and turns it into an amount, a
 * label and a stored record. The verb picks the field that GetAmount and SetAmount work on, so set
 * the verb before the amount. Wording and unit also depend on the rule type, which is looked up in
 * the owning event at each call. Reading and writing must keep the same field order.
 */
#include "model/events/sale_rule.h"

#include <cmath>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/text/date_time_format.h"
#include "model/events/dispose_event.h"

TSaleRule::TSaleRule(TUndoObject* AParent)
    : TUndoObject(AParent),
      FActive(std::make_unique<TUndoBoolean>(this)),
      FCutOff(std::make_unique<TUndoSingle>(this)),
      FNumber(std::make_unique<TUndoInteger>(this)),
      FPercent(std::make_unique<TUndoSingle>(this)),
      FVerb(std::make_unique<TUndoByte>(this)) {}

TSaleRule::~TSaleRule() = default;

// The class is checked before the cast, so a rule under another kind of parent, or under none, has
// no owner here.
TDisposeEvent* TSaleRule::GetOwner() const {
  TUndoObject* parent = GetParent();
  return parent && parent->InheritsFrom(TDisposeEvent::ClassInfo()) ? static_cast<TDisposeEvent*>(parent) : nullptr;
}

// Without an owning event the rule counts as a top-weight one, so a cut-off of 40 then reads
// "above 40kg".
TSaleRuleType TSaleRule::OwnerRuleType() const {
  const TDisposeEvent* owner = GetOwner();
  return owner ? owner->GetRuleType() : rtAboveWt;
}

bool TSaleRule::GetActive() const { return FActive->GetValue(); }

void TSaleRule::SetActive(bool AValue) { FActive->SetValue(AValue); }

TSaleVerb TSaleRule::GetVerb() const { return static_cast<TSaleVerb>(FVerb->GetValue()); }

void TSaleRule::SetVerb(TSaleVerb AValue) { FVerb->SetValue(AValue); }

int32_t TSaleRule::GetNumber() const { return FNumber->GetValue(); }

void TSaleRule::SetNumber(int32_t AValue) {
  if (AValue < 0)
    Change();
  else
    FNumber->SetValue(AValue);
}

float TSaleRule::GetPercent() const { return FPercent->GetValue(); }

void TSaleRule::SetPercent(float AValue) {
  // Written as a positive range test, so NaN fails the comparisons and is refused along with
  // values such as 100.5.
  if (AValue >= 0 && AValue <= 100)
    FPercent->SetValue(AValue);
  else
    Change();
}

float TSaleRule::GetCutOff() const { return FCutOff->GetValue(); }

void TSaleRule::SetCutOff(float AValue) {
  if (AValue >= -1000 && AValue <= 1000)
    FCutOff->SetValue(AValue);
  else
    Change();
}

float TSaleRule::GetAmount() const {
  switch (GetVerb()) {
    case svNumber:
    case svDownToNotUsed:
      return static_cast<float>(GetNumber());
    case svPercent:
      return GetPercent();
    case svCutOff:
      return GetCutOff();
    default:
      return 0;
  }
}

void TSaleRule::SetAmount(float AValue) {
  switch (GetVerb()) {
    case svNumber:
    case svDownToNotUsed:
      // Rounding comes before the sign check, so -0.4 becomes 0 and is stored, while -3 is refused
      // and leaves the number as it was.
      SetNumber(RoundToInt32(AValue));
      break;
    case svPercent:
      SetPercent(AValue);
      break;
    case svCutOff:
      SetCutOff(AValue);
      break;
    default:
      break;
  }
}

bool TSaleRule::GetAny() const {
  if (!GetActive()) return false;
  switch (GetVerb()) {
    case svNone:
      return false;
    case svNumber:
      return GetNumber() != 0;
    case svPercent:
      return GetPercent() != 0;
    // Cut-off, all and the down-to verb count whatever their amount; a number or percentage of 0
    // takes nothing, so it does not.
    default:
      return true;
  }
}

std::string TSaleRule::GetSuffix() const {
  if (GetVerb() == svPercent) return "%";
  const TSaleRuleType type = OwnerRuleType();
  if (GetVerb() == svCutOff && (type == rtAboveWt || type == rtBelowWt)) return "kg";
  return "";
}

std::string TSaleRule::AsString() const {
  const TSaleVerb verb = GetVerb();
  if (verb == svNone) return "none";
  if (verb == svAll) return "all";
  const TSaleRuleType type = OwnerRuleType();
  const double amount = GetAmount();
  if (verb == svNumber || verb == svPercent) {
    const std::string n = FormatPattern(amount, verb == svNumber ? "0" : "0%");
    switch (type) {
      case rtAboveWt:
        return "top Wt" + n;
      case rtBelowWt:
        return "bottom Wt" + n;
      case rtRandom:
        return n;
      case rtEarly:
        return n + " earliest calving";
      case rtLate:
        return n + " latest calving";
      case rtEmpty:
        return n + " empty";
      default:
        return "";
    }
  }
  // Random and empty types have no wording for a cut-off and give an empty text; the calving types
  // print only the day and month of the day number.
  if (verb == svCutOff) {
    switch (type) {
      case rtAboveWt:
        return "above " + FormatPattern(amount, "0kg");
      case rtBelowWt:
        return "below " + FormatPattern(amount, "0kg");
      case rtEarly:
        return "calving before " + FormatDateTime("dd/mm", amount);
      case rtLate:
        return "calve after " + FormatDateTime("dd/mm", amount);
      default:
        return "";
    }
  }
  return "";
}

TUndoObject* TSaleRule::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FActive.get();
    case 1:
      return FCutOff.get();
    case 2:
      return FNumber.get();
    case 3:
      return FPercent.get();
    case 4:
      return FVerb.get();
    default:
      return nullptr;
  }
}

std::string TSaleRule::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Active", "CutOff", "Number", "Percent", "Verb"};
  return AIndex >= 0 && AIndex < 5 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TSaleRule::ReadStream(TMemoryStream& AStream) {
  // Records up to version 6384 have no active flag; reading one there would shift every field
  // after it. FActive then keeps the value it had.
  if (GetStreamVersion() > 6384) FActive->ReadStream(AStream);
  FCutOff->ReadStream(AStream);
  FNumber->ReadStream(AStream);
  FPercent->ReadStream(AStream);
  FVerb->ReadStream(AStream);
}

void TSaleRule::WriteStream(TMemoryStream& AStream) const { WriteStreamAs(AStream, GetVerb(), GetNumber()); }

// Number and verb go out directly instead of through their children, so a caller can substitute
// them without changing the rule. Their widths, four bytes and one, must match what ReadStream
// takes back through FNumber and FVerb.
void TSaleRule::WriteStreamAs(TMemoryStream& AStream, TSaleVerb AVerb, int32_t ANumber) const {
  if (!GetLegacyLayout6371()) FActive->WriteStream(AStream);
  FCutOff->WriteStream(AStream);
  AStream.WriteInt32(ANumber);
  FPercent->WriteStream(AStream);
  AStream.WriteByte(AVerb);
}
