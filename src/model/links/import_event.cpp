/*
 * Holds one staged import transaction as undoable child objects and converts the service's texts
 * into typed values. The plain accessors go straight to the children, and the AsString setters
 * parse first and then store through those accessors. The converters treat bad input differently:
 * an unknown type word or unreadable quantity is replaced by a default, while a bad date raises an
 * error. The child order, the name table and the legacy record each have their own place in the
 * code and must be kept in step when a value is added.
 */
#include "model/links/import_event.h"

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"
#include "common/day_number.h"
#include "common/persist/read_error.h"
#include "common/persist/value_text.h"
#include "model/links/import_field_list.h"

namespace {

// Indexed by the same child number as the cases of GetChild; a name moved here without its case
// would label another child's value.
const char* const kImportEventChildNames[TImportEvent::kChildren] = {
    "OtherName", "OtherID",  "IsWorks", "EventID", "EventType",  "EventDate", "MeanWeight",
    "Paddock",   "Quantity", "Comment", "Fields",  "GrazeEvent", "GrazeFarm"};

struct TTypeWord {
  const char* Word;
  TImportEventType Type;
};

// The words the service sends, each with its type. ietUnknown and ietCover have no word, so
// SetEventTypeAsString gives ietUnknown only as its fallback and ietCover not at all.
constexpr TTypeWord kTypeWords[] = {
    {"AnimalWeaning", ietWean},         {"AnimalSale", ietSell},          {"AnimalPurchase", ietBuy},
    {"AnimalDeath", ietDie},            {"AnimalInternalMove", ietMove},  {"ChangeAnimalAttributes", ietChange},
    {"AnimalsSentGrazed", ietGrazeOut}, {"AnimalsReceivedGrazed", ietGrazeIn}, {"AnimalFound", ietFound},
    {"AnimalLost", ietLost},            {"AnimalBirth", ietBirth}};

// Digits only, as a whole number; false for anything else (a sign, a blank, no digits).
bool DigitsValue(std::string_view AText, int& AValue) {
  if (AText.empty()) return false;
  // Built up digit by digit: "03" gives 0, then 3. When a later character is no digit, AValue is
  // left with the part read so far, so callers use it only after true.
  AValue = 0;
  for (char c : AText) {
    if (c < '0' || c > '9') return false;
    AValue = AValue * 10 + (c - '0');
  }
  return true;
}

}  // namespace

// Each child gets this object as its parent. The order follows the member declarations and is not
// the child numbering: FFields is made first but is child 10.
TImportEvent::TImportEvent(TUndoObject* AParent)
    : TUndoObject(AParent),
      FFields(std::make_unique<TImportFieldList>(this)),
      FOtherName(std::make_unique<TUndoString>(this)),
      FOtherID(std::make_unique<TUndoString>(this)),
      FIsWorks(std::make_unique<TUndoBoolean>(this)),
      FEventID(std::make_unique<TUndoString>(this)),
      FEventType(std::make_unique<TUndoByte>(this)),
      FEventDate(std::make_unique<TUndoDate>(this)),
      FMeanWeight(std::make_unique<TUndoString>(this)),
      FPaddock(std::make_unique<TUndoString>(this)),
      FQuantity(std::make_unique<TUndoInteger>(this)),
      FGrazeEvent(std::make_unique<TUndoBoolean>(this)),
      FGrazeFarm(std::make_unique<TUndoString>(this)),
      FComment(std::make_unique<TUndoString>(this)) {}

// Defined here because the header only forward-declares the child classes, and unique_ptr needs
// the complete types to delete them.
TImportEvent::~TImportEvent() = default;

std::string TImportEvent::GetOtherName() const { return FOtherName->GetValue(); }

void TImportEvent::SetOtherName(std::string_view AValue) { FOtherName->SetValue(AValue); }

std::string TImportEvent::GetOtherID() const { return FOtherID->GetValue(); }

void TImportEvent::SetOtherID(std::string_view AValue) { FOtherID->SetValue(AValue); }

bool TImportEvent::GetIsWorks() const { return FIsWorks->GetValue(); }

void TImportEvent::SetIsWorks(bool AValue) { FIsWorks->SetValue(AValue); }

std::string TImportEvent::GetEventID() const { return FEventID->GetValue(); }

void TImportEvent::SetEventID(std::string_view AValue) { FEventID->SetValue(AValue); }

// The stored byte is cast without a range check, so a value read from a stream may match no
// enumerator; code that switches on the type needs a default case.
TImportEventType TImportEvent::GetEventType() const { return static_cast<TImportEventType>(FEventType->GetValue()); }

void TImportEvent::SetEventType(TImportEventType AValue) { FEventType->SetValue(AValue); }

double TImportEvent::GetEventDate() const { return FEventDate->GetValue(); }

void TImportEvent::SetEventDate(double AValue) { FEventDate->SetValue(AValue); }

std::string TImportEvent::GetMeanWeight() const { return FMeanWeight->GetValue(); }

void TImportEvent::SetMeanWeight(std::string_view AValue) { FMeanWeight->SetValue(AValue); }

std::string TImportEvent::GetPaddock() const { return FPaddock->GetValue(); }

void TImportEvent::SetPaddock(std::string_view AValue) { FPaddock->SetValue(AValue); }

int32_t TImportEvent::GetQuantity() const { return FQuantity->GetValue(); }

void TImportEvent::SetQuantity(int32_t AValue) { FQuantity->SetValue(AValue); }

bool TImportEvent::GetGrazeEvent() const { return FGrazeEvent->GetValue(); }

void TImportEvent::SetGrazeEvent(bool AValue) { FGrazeEvent->SetValue(AValue); }

std::string TImportEvent::GetGrazeFarm() const { return FGrazeFarm->GetValue(); }

void TImportEvent::SetGrazeFarm(std::string_view AValue) { FGrazeFarm->SetValue(AValue); }

std::string TImportEvent::GetComment() const { return FComment->GetValue(); }

void TImportEvent::SetComment(std::string_view AValue) { FComment->SetValue(AValue); }

// Own children are numbered after those of the base class, so the base count is taken off first;
// an index that matches no own child goes to the base.
TUndoObject* TImportEvent::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FOtherName.get();
    case 1: return FOtherID.get();
    case 2: return FIsWorks.get();
    case 3: return FEventID.get();
    case 4: return FEventType.get();
    case 5: return FEventDate.get();
    case 6: return FMeanWeight.get();
    case 7: return FPaddock.get();
    case 8: return FQuantity.get();
    case 9: return FComment.get();
    case 10: return FFields.get();
    case 11: return FGrazeEvent.get();
    case 12: return FGrazeFarm.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TImportEvent::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  // The range check keeps the table lookup within its bounds; a negative number means a child of
  // the base class.
  return own >= 0 && own < kChildren ? kImportEventChildNames[own] : TUndoObject::GetChildName(AIndex);
}

// The record carries no names or tags, so the values are told apart by their order alone, which
// must match WriteStream. The two grazing values are not read and keep what they held.
void TImportEvent::ReadStream(TMemoryStream& AStream) {
  FOtherName->ReadStream(AStream);
  FOtherID->ReadStream(AStream);
  FIsWorks->ReadStream(AStream);
  FEventID->ReadStream(AStream);
  FEventType->ReadStream(AStream);
  FEventDate->ReadStream(AStream);
  FMeanWeight->ReadStream(AStream);
  FPaddock->ReadStream(AStream);
  FQuantity->ReadStream(AStream);
  FComment->ReadStream(AStream);
  FFields->ReadStream(AStream);
}

// Writes in the order in which ReadStream reads. An extra value here would shift everything read
// after it, in this record and in whatever follows in the stream.
void TImportEvent::WriteStream(TMemoryStream& AStream) const {
  FOtherName->WriteStream(AStream);
  FOtherID->WriteStream(AStream);
  FIsWorks->WriteStream(AStream);
  FEventID->WriteStream(AStream);
  FEventType->WriteStream(AStream);
  FEventDate->WriteStream(AStream);
  FMeanWeight->WriteStream(AStream);
  FPaddock->WriteStream(AStream);
  FQuantity->WriteStream(AStream);
  FComment->WriteStream(AStream);
  FFields->WriteStream(AStream);
}

void TImportEvent::SetEventTypeAsString(std::string_view AText) {
  // Starting from ietUnknown means that an unmatched word replaces an earlier type instead of
  // leaving it in place.
  TImportEventType type = ietUnknown;
  for (const TTypeWord& word : kTypeWords)
    if (AText == word.Word) type = word.Type;
  SetEventType(type);
}

void TImportEvent::SetEventDateAsString(std::string_view AText) {
  int year = 0, month = 0, day = 0;
  double date = 0;
  // The length test comes first because substr raises std::out_of_range when it starts beyond the
  // end of the text. The digit tests then refuse signs and blanks, and TryEncodeDate refuses
  // impossible days: "20260230" passes the digit tests but names no date. Characters after the
  // eighth are not looked at.
  if (AText.size() < 8 || !DigitsValue(AText.substr(0, 4), year) || !DigitsValue(AText.substr(4, 2), month) ||
      !DigitsValue(AText.substr(6, 2), day) || !TryEncodeDate(year, month, day, date))
    throw TConvertError(value_text::Quoted(AText.substr(0, 8)) + " is not a valid date.");
  // Reached only with a valid date, so a failed call leaves the stored one alone.
  SetEventDate(date);
}

// A quantity is stored on every path, so an unreadable text overwrites an earlier count with 0.
// Only TConvertError is caught; another exception would pass through before anything is stored.
void TImportEvent::SetQuantityAsString(std::string_view AText) {
  int32_t quantity = 0;
  if (AText != "null" && !AText.empty()) {
    try {
      quantity = value_text::ParseInteger(AText);
    } catch (const TConvertError&) {
      quantity = 0;
    }
  }
  SetQuantity(quantity);
}

// With "sold" stored, adding "late" gives "sold, late". The text is put together in a local copy
// and stored with one SetComment call.
void TImportEvent::AppendComment(std::string_view AText) {
  if (AText.empty() || AText == "null") return;
  std::string comment = GetComment();
  if (!comment.empty()) comment += ", ";
  comment += AText;
  SetComment(comment);
}

int TImportEvent::GetDateInt() const { return WholeDay(GetEventDate()); }

// Not const, because an absent weight is written back as "0". Unreadable text also gives 0 but
// stays stored as received.
double TImportEvent::GetMeanWeightAsFloat() {
  const std::string weight = GetMeanWeight();
  if (weight.empty() || weight == "null") {
    SetMeanWeight("0");
    return 0;
  }
  try {
    return value_text::ParseNumber(weight);
  } catch (const TConvertError&) {
    return 0;
  }
}
