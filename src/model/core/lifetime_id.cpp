#include "model/core/lifetime_id.h"

#include <cstring>

#include "common/app/cloud_status.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date_time.h"
#include "common/persist/undo_guid.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_list.h"
#include "platform/clock/clock.h"

namespace {

// The monthly series answer the generic child walk with an error, so the walk must stop at them. They are found by
// class name: they live beside this class in the persistence layer and carry no stamp.
bool IsMonthlySeries(const TUndoObject& AObject) {
  for (const TUndoClassInfo* c = &AObject.GetClass(); c; c = c->Parent)
    if (std::strcmp(c->Name, "TUndoMonthly") == 0 || std::strcmp(c->Name, "TMonthArray") == 0) return true;
  return false;
}

// The cloud user a stamp made now names; 0 without one.
int32_t LifetimeCreatorNow() {
  const TCloudStatus* cloud = GetCloudStatus();
  return cloud ? cloud->GetUserID() : 0;
}

}  // namespace

// Made as Initialise leaves a stamp, each part holding its value from the start: a new stamp is no change to announce,
// and every stock event a run generates is made with one.
TLifetimeID::TLifetimeID(TUndoObject* AParent)
    : TUndoObject(AParent),
      FCreatedBy(this, LifetimeCreatorNow()),
      FCreatedOn(this, GetClock().Now()),
      FGUID(this, true),
      FStatus(this, idsInternal) {}

std::string TIDStatusLeaf::GetAltLabel() const {
  switch (GetValue()) {
    case idsUnassigned: return "Unassigned";
    case idsInternal: return "Internal";
    default: return std::string();
  }
}

TLifetimeID::~TLifetimeID() = default;

void TLifetimeID::Initialise() {
  FGUID.MakeUnique();
  FStatus.SetValue(idsInternal);
  FCreatedOn.SetValue(GetClock().Now());
  FCreatedBy.SetValue(LifetimeCreatorNow());
}

void TLifetimeID::Clear() {
  FGUID.Clear();
  FStatus.SetValue(idsUnassigned);
  FCreatedOn.SetValue(0);
  FCreatedBy.SetValue(0);
}

void TLifetimeID::InitialiseAll(TUndoObject* AObject) {
  if (!AObject) return;
  if (auto* stamp = dynamic_cast<TLifetimeID*>(AObject)) {
    stamp->Initialise();
  } else if (auto* list = dynamic_cast<TUndoList*>(AObject)) {
    for (int i = 0; i < list->GetCount(); ++i) InitialiseAll(list->GetItem(i));
  } else if (!IsMonthlySeries(*AObject)) {
    for (int i = 0; i < AObject->GetChildCount(); ++i) InitialiseAll(AObject->GetChild(i));
  }
}

TIDStatus TLifetimeID::GetStatus() const { return static_cast<TIDStatus>(FStatus.GetValue()); }

void TLifetimeID::SetStatus(TIDStatus AValue) { FStatus.SetValue(AValue); }

TUndoObject* TLifetimeID::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return GetCreatedBy();
    case 1: return GetCreatedOn();
    case 2: return GetGUID();
    case 3: return const_cast<TIDStatusLeaf*>(&FStatus);
    default: return nullptr;
  }
}

std::string TLifetimeID::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "CreatedBy";
    case 1: return "CreatedOn";
    case 2: return "GUID";
    case 3: return "Status";
    default: return TUndoObject::GetChildName(AIndex);
  }
}
