/*
 * Stores a paddock's lasting data as undoable children and answers its cover log's questions about
 * its surroundings. The setters check a value before passing it to its child, and the readers fill
 * the same children from legacy, tagged or JSON data. Questions beyond the paddock go up the tree
 * by two routes: ListOwner, exactly two levels up, gives the parent log and growth rate, while
 * Above finds the cover log owner that answers the rest. A paddock without such an owner mostly
 * answers with null, 0 or a similar neutral value.
 */
#include "model/land/paddock.h"

#include <cstdint>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_dictionary.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_integer_list.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "model/core/lifetime_id.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock_cover_list.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_list_owner.h"

namespace {

// Same order as the cases of GetChild; the two must change together, along with the count in
// GetChildCount.
const char* const kPaddockChildNames[] = {"Area",    "CornersX", "CornersY",  "HasMap", "InitialCover",
                                          "InitialControl", "OldCovers", "Abbrev", "CDaxID", "WalkOrder",
                                          "Covers",  "IDs",      "LifetimeID"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TPaddock::TPaddock(TUndoObject* AParent)
    : TFarmObject(AParent),
      FArea(std::make_unique<TUndoSingle>(this)),
      FCornersX(std::make_unique<TUndoIntegerList>(this)),
      FCornersY(std::make_unique<TUndoIntegerList>(this)),
      FHasMap(std::make_unique<TUndoBoolean>(this)),
      FInitialCover(std::make_unique<TUndoSingle>(this)),
      FInitialControl(std::make_unique<TUndoBoolean>(this)),
      FOldCovers(std::make_unique<TPaddockCoverList>(this)),
      FAbbrev(std::make_unique<TUndoString>(this)),
      FCDaxID(std::make_unique<TUndoInteger>(this)),
      FWalkOrder(std::make_unique<TUndoInteger>(this)),
      FCovers(std::make_unique<TCoverLog>(this, &TCoverPoint::ClassInfo())),
      FIDs(std::make_unique<TUndoDictionary>(this)),
      FLifetimeID(std::make_unique<TLifetimeID>(this)) {
  // A legacy record of version 5540 or below does not carry InitialControl, so a new paddock
  // loaded from one keeps the true set here.
  FInitialCover->SetValue(2000);
  FInitialControl->SetValue(true);
}

// Defined here, where the child classes are complete, because unique_ptr needs the full type to
// delete them.
TPaddock::~TPaddock() = default;

// One pass that keeps a character if any of the tests below takes it. The counter starts at 1, so
// two capitals or digits pass the first test; later capitals are dropped, but later digits still
// get in by their own test. "Back Flat 12" gives "BF12", "North East Top" gives "NE" and "River
// flat" gives "Rf". An empty name gives an empty result.
std::string TPaddock::Abbreviate(std::string_view AName) {
  std::string result;
  int counter = 1;
  for (size_t i = 0; i < AName.size(); ++i) {
    const char c = AName[i];
    const bool upperOrDigit = IsDigit(c) || (c >= 'A' && c <= 'Z');
    // The first character is taken whatever it is, and a small letter here does not advance the
    // counter: "top Hill Road" gives "tHR".
    bool taken = i == 0;
    if (upperOrDigit && counter < 3) {
      taken = true;
      ++counter;
    }
    if (IsDigit(c)) taken = true;
    if (i > 0 && c >= 'a' && c <= 'z' && (AName[i - 1] == ' ' || IsDigit(AName[i - 1]))) taken = true;
    if (taken) result += c;
  }
  return result;
}

int TPaddock::ApparentNumber(std::string_view AName) {
  int64_t value = 0;
  bool any = false;
  for (const char c : AName) {
    if (IsDigit(c)) {
      any = true;
      value = value * 10 + (c - '0');
      // Tested after each digit, so the 64-bit value cannot overflow however long the run is.
      // "Flat 12b 7" gives 12, as the run ends at the b; "2147483648" gives -1.
      if (value > INT32_MAX) return -1;
    } else if (any) {
      break;
    }
  }
  return any ? static_cast<int>(value) : -1;
}

float TPaddock::GetArea() const { return FArea->GetValue(); }

void TPaddock::SetArea(float AValue) {
  if (AValue < 0) {
    Change();
    return;
  }
  FArea->SetValue(AValue);
}

float TPaddock::GetInitialCover() const { return FInitialCover->GetValue(); }

void TPaddock::SetInitialCover(float AValue) {
  // Written as a negated range so that NaN, for which both comparisons are false, is refused too.
  if (!(AValue >= 0 && AValue < 10000)) {
    Change();
    return;
  }
  FInitialCover->SetValue(AValue);
}

bool TPaddock::GetInitialControl() const { return FInitialControl->GetValue(); }

void TPaddock::SetInitialControl(bool AValue) { FInitialControl->SetValue(AValue); }

bool TPaddock::GetHasMap() const { return FHasMap->GetValue(); }

void TPaddock::SetHasMap(bool AValue) { FHasMap->SetValue(AValue); }

int TPaddock::GetWalkOrder() const { return FWalkOrder->GetValue(); }

void TPaddock::SetWalkOrder(int AValue) { FWalkOrder->SetValue(AValue); }

std::string TPaddock::GetAbbrev() const { return FAbbrev->GetValue(); }

void TPaddock::SetAbbrev(std::string_view AValue) { FAbbrev->SetValue(AValue); }

std::string TPaddock::GetAbbrevOrName() const {
  const std::string abbrev = GetAbbrev();
  return abbrev.empty() ? GetName() : abbrev;
}

int TPaddock::GetCDaxID() const { return FCDaxID->GetValue(); }

void TPaddock::SetCDaxID(int AValue) { FCDaxID->SetValue(AValue); }

int TPaddock::GetApparentNumber() const { return ApparentNumber(GetName()); }

TPaddockList* TPaddock::GetList() const { return dynamic_cast<TPaddockList*>(GetParent()); }

float TPaddock::GetYPos() const {
  const TPaddockList* list = GetList();
  if (!list) return 0;
  float sum = 0;
  // Stops at this paddock, so its own area is left out: with areas 2, 3.5 and 4 the third paddock
  // gets 5.5 and the first gets 0.
  for (int i = 0; i < list->GetCount() && list->GetPaddock(i) != this; ++i) sum += list->GetPaddock(i)->GetArea();
  return sum;
}

float TPaddock::GetPastureGrowth(int ADay) const {
  const TPaddockListOwner* owner = ListOwner();
  if (!owner) return 0;
  int year = 0, month = 0, day = 0;
  DecodeDate(ADay, year, month, day);
  // The month is passed as year * 100 + month and the third as 1 to 3, the last one taking every
  // day after the 20th: 15 March 2021 asks for 202103 and third 2.
  return owner->GetPaddockGrowthRate(year * 100 + month, day <= 10 ? 1 : day <= 20 ? 2 : 3);
}

std::string TPaddock::GetCaption() const { return GetName() + FormatPattern(GetArea(), " (0.0 ha)"); }

void TPaddock::SetName(std::string_view AValue) {
  TFarmObject::SetName(AValue);
  // Replaces an abbreviation set by hand as well, so a caller that wants its own must call
  // SetAbbrev after SetName. Renaming through the cover log comes this way too.
  SetAbbrev(Abbreviate(AValue));
}

TUndoObject* TPaddock::GetChild(int AIndex) const {
  // The base class's children come first. With Name as the only one, index 8 becomes case 7, the
  // abbreviation. These positions are also the tagged ids, so moving a case changes how saved data
  // is read.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FArea.get();
    case 1:
      return FCornersX.get();
    case 2:
      return FCornersY.get();
    case 3:
      return FHasMap.get();
    case 4:
      return FInitialCover.get();
    case 5:
      return FInitialControl.get();
    case 6:
      return FOldCovers.get();
    case 7:
      return FAbbrev.get();
    case 8:
      return FCDaxID.get();
    case 9:
      return FWalkOrder.get();
    case 10:
      return FCovers.get();
    case 11:
      return FIDs.get();
    case 12:
      return FLifetimeID.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TPaddock::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 13 ? kPaddockChildNames[i] : TFarmObject::GetChildName(AIndex);
}

void TPaddock::ConvertCDaxID() {
  const int id = GetCDaxID();
  // Zero and negative numbers count as no identifier and leave the dictionary alone. Otherwise a
  // number 42 becomes the text "42" under the chosen key, and FCDaxID keeps its value for the
  // legacy writer.
  if (id <= 0) return;
  const int32_t farm = GetCloudFarmID();
  // These cloud farms stored the identifier of the cloud service's paddock data in the pasture meter's field.
  const bool dataLink = farm == 6538 || farm == 6558 || farm == 6728;
  FIDs->SetValueFor(dataLink ? "DL" : "CX", std::to_string(id));
}

void TPaddock::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  // Cleared before reading, not after, so that a stamp carried by the data would survive. This
  // legacy record has none, and the paddock ends up with a cleared one.
  FLifetimeID->Clear();
  TFarmObject::ReadStream(AStream);
  FArea->ReadStream(AStream);
  FInitialCover->ReadStream(AStream);
  // The version tests follow the record's byte order, and a wrong one shifts everything read after
  // it. Version 5500, for example, has neither the 4 skipped bytes nor InitialControl, but does
  // have the map. A field that is not read keeps its earlier value.
  if (v < 5450) AStream.Seek(4);
  if (v > 5540) FInitialControl->ReadStream(AStream);
  if (v > 5150) {
    FHasMap->ReadStream(AStream);
    FCornersX->ReadStream(AStream);
    FCornersY->ReadStream(AStream);
  }
  // One release of 6.3.71 already wrote the old covers and the abbreviation.
  if (v > 6372 || GetSavedBy() == "6.3.71.14") {
    FOldCovers->ReadStream(AStream);
    FAbbrev->ReadStream(AStream);
  }
  if (v > 6392) FCDaxID->ReadStream(AStream);
  ConvertCDaxID();
}

// Writes the newest layout without conditions, in the order ReadStream expects for a version above
// 6392. The walk order, cover log, identifiers and lifetime stamp are not part of this record.
void TPaddock::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  FArea->WriteStream(AStream);
  FInitialCover->WriteStream(AStream);
  FInitialControl->WriteStream(AStream);
  FHasMap->WriteStream(AStream);
  FCornersX->WriteStream(AStream);
  FCornersY->WriteStream(AStream);
  FOldCovers->WriteStream(AStream);
  FAbbrev->WriteStream(AStream);
  FCDaxID->WriteStream(AStream);
}

void TPaddock::ReadStream2(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
  // Must follow the base reader, which loads the number to be converted.
  ConvertCDaxID();
}

char TPaddock::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  return TFarmObject::ReadJSON(AStream);
}

// The search starts at the parent because the paddock is itself a TCoverLogOwner; if it found
// itself, the forwarding methods below would call themselves without end.
TCoverLogOwner* TPaddock::Above() const { return TCoverLogOwner::Find(GetParent()); }

TPaddockListOwner* TPaddock::ListOwner() const {
  const TUndoObject* list = GetParent();
  return list ? dynamic_cast<TPaddockListOwner*>(list->GetParent()) : nullptr;
}

std::string TPaddock::GetCoverLogBlockName() const {
  const TCoverLogOwner* above = Above();
  return above ? above->GetCoverLogBlockName() : "<none>";
}

void TPaddock::SetCoverLogBlockName(std::string_view AName) {
  TCoverLogOwner* above = Above();
  TPaddockList* list = GetList();
  TPaddockList* target = above ? above->GetPaddockListByBlockName(AName) : nullptr;
  // Checked before anything changes: an unknown block name, a paddock outside a list or the block
  // it is already in leaves everything as it was.
  if (!list || !target || target == list) return;
  TPaddock* moved = target->AddPaddock();
  // The move is a copy into the target list followed by a delete here, so a pointer to this
  // paddock does not follow it. The tag is a plain field, not a child, and is carried over
  // separately.
  moved->Assign(*this);
  moved->SetTag(FTag);
  // Deleting hides this paddock, with its log on which the call may have run; nothing of it is touched afterwards.
  list->DeleteItem(list->IndexOf(this));
  moved->GetCovers().UpdateAncestors();
}

TCoverLog* TPaddock::GetParentLog() const {
  const TPaddockListOwner* owner = ListOwner();
  return owner ? owner->GetPaddockOwnerLog() : nullptr;
}

TCoverLog* TPaddock::GetFarmLog() const {
  const TCoverLogOwner* above = Above();
  return above ? above->GetFarmLog() : nullptr;
}

TCoverEventList* TPaddock::GetCoverEvents() const {
  const TCoverLogOwner* above = Above();
  return above ? above->GetCoverEvents() : nullptr;
}

int TPaddock::GetPastoralLogCount() const {
  const TCoverLogOwner* above = Above();
  return above ? above->GetPastoralLogCount() : 0;
}

// Needs an owner above. Without one GetPastoralLogCount gives 0, so a caller that keeps its index
// below that count does not get here.
TCoverLog* TPaddock::GetPastoralLog(int AIndex) const { return Above()->GetPastoralLog(AIndex); }

TCalendar* TPaddock::GetCoverCalendar() const {
  const TCoverLogOwner* above = Above();
  return above ? above->GetCoverCalendar() : GetCal();
}

bool TPaddock::GetHasOwnPaddocks() const {
  const TCoverLogOwner* above = Above();
  return above && above->GetHasOwnPaddocks();
}

TPaddockList* TPaddock::GetPaddockListByBlockName(std::string_view AName) {
  TCoverLogOwner* above = Above();
  return above ? above->GetPaddockListByBlockName(AName) : nullptr;
}
