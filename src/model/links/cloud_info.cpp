/*
 * Stores a farm's link to the cloud as nine undoable child values, and keeps two things outside
 * them in step. The calendar's monitoring flag is copied from the stored one after a changed
 * write, a read or an undo that alters it. The pointer to the live model is tracked in a shared
 * list of links, so that ForgetModel can clear it from every link when the model goes away.
 */
#include "model/links/cloud_info.h"

#include <algorithm>
#include <vector>

#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_integer.h"
#include "model/calendar/calendar.h"
#include "model/core/farm_object.h"

namespace {

// The comparison is strict: a stream of version 6502 has no date, one of 6503 does.
constexpr int kPricesUpdatedAfter = 6502;  // legacy streams above it hold the prices-updated date

const char* const kCloudInfoChildNames[TCloudInfo::kChildren] = {
    "FarmID", "ModelID", "MonthCode", "Status", "IsMonitoring", "IsCloud", "PricesUpdated", "PaddocksUpdated",
    "CoversUpdated"};

}  // namespace

TCloudInfo::TCloudInfo(TUndoObject* AParent)
    : TUndoObject(AParent),
      FFarmID(std::make_unique<TUndoInteger>(this)),
      FModelID(std::make_unique<TUndoInteger>(this)),
      FMonthCode(std::make_unique<TUndoInteger>(this)),
      FStatus(std::make_unique<TUndoByte>(this)),
      FIsMonitoring(std::make_unique<TUndoBoolean>(this)),
      FIsCloud(std::make_unique<TUndoBoolean>(this)),
      FPricesUpdated(std::make_unique<TUndoDate13>(this)),
      FPaddocksUpdated(std::make_unique<TUndoDate13>(this)),
      FCoversUpdated(std::make_unique<TUndoDate13>(this)) {}

namespace {

// The links that name a model, so that a freed model can clear them. Main thread only.
std::vector<TCloudInfo*>& LinksWithModel() {
  static std::vector<TCloudInfo*> links;
  return links;
}

}  // namespace

// Takes this link off the shared list; otherwise a later ForgetModel would write through a pointer
// to a destroyed link.
TCloudInfo::~TCloudInfo() { SetModel(nullptr); }

// A link is on the list exactly while it has a model. It is added on going from none to some and
// removed on going from some to none, so swapping one model for another keeps its single entry.
// Both tests need the old FModel, which is why it is assigned last.
void TCloudInfo::SetModel(TCloudModel* AModel) {
  std::vector<TCloudInfo*>& links = LinksWithModel();
  if (FModel && !AModel) links.erase(std::remove(links.begin(), links.end(), this), links.end());
  if (!FModel && AModel) links.push_back(this);
  FModel = AModel;
}

void TCloudInfo::ForgetModel(const TCloudModel* AModel) {
  std::vector<TCloudInfo*>& links = LinksWithModel();
  // Pointers are cleared first and entries removed afterwards, so the list is not altered while it
  // is being walked. Listed links have a model, so those found null in the second pass are the
  // ones just cleared.
  for (TCloudInfo* link : links)
    if (link->FModel == AModel) link->FModel = nullptr;
  links.erase(std::remove_if(links.begin(), links.end(), [](const TCloudInfo* ALink) { return !ALink->FModel; }),
              links.end());
}

int32_t TCloudInfo::GetFarmID() const { return FFarmID->GetValue(); }

void TCloudInfo::SetFarmID(int32_t AValue) { FFarmID->SetValue(AValue); }

int32_t TCloudInfo::GetModelID() const { return FModelID->GetValue(); }

void TCloudInfo::SetModelID(int32_t AValue) { FModelID->SetValue(AValue); }

int32_t TCloudInfo::GetMonthCode() const { return FMonthCode->GetValue(); }

void TCloudInfo::SetMonthCode(int32_t AValue) { FMonthCode->SetValue(AValue); }

uint8_t TCloudInfo::GetStatus() const { return FStatus->GetValue(); }

void TCloudInfo::SetStatus(uint8_t AValue) { FStatus->SetValue(AValue); }

bool TCloudInfo::GetIsMonitoring() const { return FIsMonitoring->GetValue(); }

void TCloudInfo::SetIsMonitoring(bool AValue) {
  if (AValue == GetIsMonitoring()) return;
  FIsMonitoring->SetValue(AValue);
  MirrorMonitoring();
}

bool TCloudInfo::GetIsCloud() const { return FIsCloud->GetValue(); }

void TCloudInfo::SetIsCloud(bool AValue) { FIsCloud->SetValue(AValue); }

// Const for the link itself, though it changes the calendar. It passes on the stored flag, so
// callers must have stored the new value before calling.
void TCloudInfo::MirrorMonitoring() const {
  const auto* owner = dynamic_cast<const TFarmObject*>(GetParent());
  if (TCalendar* cal = owner ? owner->GetCal() : nullptr) cal->SetMonitoring(GetIsMonitoring());
}

TUndoObject* TCloudInfo::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FFarmID.get();
    case 1: return FModelID.get();
    case 2: return FMonthCode.get();
    case 3: return FStatus.get();
    case 4: return FIsMonitoring.get();
    case 5: return FIsCloud.get();
    case 6: return FPricesUpdated.get();
    case 7: return FPaddocksUpdated.get();
    case 8: return FCoversUpdated.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudInfo::GetChildName(int AIndex) const {
  // An index below the base class's child count gives a negative number here and goes to the base
  // class.
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kCloudInfoChildNames[own] : TUndoObject::GetChildName(AIndex);
}

void TCloudInfo::ReadStream(TMemoryStream& AStream) {
  FFarmID->ReadStream(AStream);
  FModelID->ReadStream(AStream);
  FMonthCode->ReadStream(AStream);
  FStatus->ReadStream(AStream);
  FIsMonitoring->ReadStream(AStream);
  FIsCloud->ReadStream(AStream);
  if (GetStreamVersion() > kPricesUpdatedAfter) FPricesUpdated->ReadStream(AStream);
  // The child was read directly, bypassing SetIsMonitoring, so the calendar has to be brought into
  // line here.
  MirrorMonitoring();
}

// The prices date is written unconditionally, so ReadStream takes the whole record back only under
// a stream version above 6502. The field order must match ReadStream.
void TCloudInfo::WriteStream(TMemoryStream& AStream) const {
  FFarmID->WriteStream(AStream);
  FModelID->WriteStream(AStream);
  FMonthCode->WriteStream(AStream);
  FStatus->WriteStream(AStream);
  FIsMonitoring->WriteStream(AStream);
  FIsCloud->WriteStream(AStream);
  FPricesUpdated->WriteStream(AStream);
}

void TCloudInfo::ReadStream2(TMemoryStream& AStream) {
  TUndoObject::ReadStream2(AStream);
  MirrorMonitoring();
}

char TCloudInfo::ReadJSON(TMemoryStream& AStream) {
  // The result is held so that the calendar can be updated after the read and before returning.
  const char result = TUndoObject::ReadJSON(AStream);
  MirrorMonitoring();
  return result;
}

// The value records undo like any other, but the calendar's copy is no undoable value: an undo that changes the
// flag puts the copy right, as a write would.
void TCloudInfo::Undo(double ABackTo) {
  // Taken before the base class rolls the children back, as the old flag cannot be read
  // afterwards.
  const bool before = GetIsMonitoring();
  TUndoObject::Undo(ABackTo);
  if (GetIsMonitoring() != before) MirrorMonitoring();
}
