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

// A new random identifier's bytes, as a GUID leaf made with one holds them.
std::array<uint8_t, 16> NewGUIDBytes() { return TUndoGUID(nullptr, true).GetBytes(); }

}  // namespace

// A GUID leaf made holding given bytes; its class stays TUndoGUID's for every walk and stored form.
class TStampGUIDLeaf : public TUndoGUID {
public:
  TStampGUIDLeaf(TUndoObject* AParent, const std::array<uint8_t, 16>& ABytes) : TUndoGUID(AParent) { FValue = ABytes; }
};

struct TLifetimeID::TParts {
  TParts(TUndoObject* AParent, const TLifetimeID& AValues)
      : CreatedBy(AParent, AValues.FCreatedByValue),
        CreatedOn(AParent, AValues.FCreatedOnValue),
        GUID(AParent, AValues.FGUIDBytes),
        Status(AParent, AValues.FStatusValue) {}

  TUndoObject& Child(int AIndex) {
    switch (AIndex) {
      case 0: return CreatedBy;
      case 1: return CreatedOn;
      case 2: return GUID;
      default: return Status;
    }
  }

  TUndoInteger CreatedBy;
  TUndoDateTime CreatedOn;
  TStampGUIDLeaf GUID;
  TIDStatusLeaf Status;
};

// Made as Initialise leaves a stamp, each part holding its value from the start: a new stamp is no change to announce,
// and every stock event a run generates is made with one.
TLifetimeID::TLifetimeID(TUndoObject* AParent) : TUndoObject(AParent) {
  FCreatedByValue = LifetimeCreatorNow();
  FCreatedOnValue = GetClock().Now();
  FGUIDBytes = NewGUIDBytes();
  FStatusValue = idsInternal;
}

TLifetimeID::TParts& TLifetimeID::Parts() const {
  if (!FParts) {
    auto* self = const_cast<TLifetimeID*>(this);
    FParts = std::make_unique<TParts>(self, *this);
    if (FArmed)
      for (int i = 0; i < 4; ++i) FParts->Child(i).SaveSnapshot();
  }
  return *FParts;
}

// Made with the stamp as parent, as the children would be, but never handed out: what a walk writes in their place.
TLifetimeID::TParts TLifetimeID::Unmade() const { return TParts(const_cast<TLifetimeID*>(this), *this); }

int TLifetimeID::GetUnmadeChildSize(int AIndex) const { return Unmade().Child(AIndex).GetSize(); }

void TLifetimeID::WriteUnmadeChild2(int AIndex, TMemoryStream& AStream) const {
  Unmade().Child(AIndex).WriteStream2(AStream);
}

void TLifetimeID::WriteUnmadeChildJSON(int AIndex, TMemoryStream& AStream, const std::string& ATag,
                                       const std::string& AIndent, const std::string& AComma,
                                       const std::string& ACode) const {
  Unmade().Child(AIndex).WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}

void TLifetimeID::WriteUnmadeChildXML(int AIndex, TMemoryStream& AStream, const std::string& ATag,
                                      const std::string& AIndent) const {
  Unmade().Child(AIndex).WriteXML(AStream, ATag, AIndent, "");
}

void TLifetimeID::Keep(const TParts& AParts) {
  FCreatedByValue = AParts.CreatedBy.GetValue();
  FCreatedOnValue = AParts.CreatedOn.GetValue();
  FGUIDBytes = AParts.GUID.GetBytes();
  FStatusValue = AParts.Status.GetValue();
}

template <class TStep>
void TLifetimeID::Edit(TStep&& AStep) {
  if (FParts || FArmed) {
    AStep(Parts());
    return;
  }
  TParts parts = Unmade();
  AStep(parts);
  Keep(parts);
}

bool TLifetimeID::ReadUnmadeChild2(int AIndex, TMemoryStream& AStream) {
  if (AIndex < 0 || AIndex >= 4) return false;
  Edit([&](TParts& AParts) { AParts.Child(AIndex).ReadStream2(AStream); });
  return true;
}

void TLifetimeID::SaveSnapshot() {
  FArmed = true;
  TUndoObject::SaveSnapshot();
}

std::string TIDStatusLeaf::GetAltLabel() const {
  switch (GetValue()) {
    case idsUnassigned: return "Unassigned";
    case idsInternal: return "Internal";
    default: return std::string();
  }
}

TLifetimeID::~TLifetimeID() = default;

void TLifetimeID::Initialise() {
  Edit([](TParts& AParts) {
    AParts.GUID.MakeUnique();
    AParts.Status.SetValue(idsInternal);
    AParts.CreatedOn.SetValue(GetClock().Now());
    AParts.CreatedBy.SetValue(LifetimeCreatorNow());
  });
}

void TLifetimeID::Clear() {
  Edit([](TParts& AParts) {
    AParts.GUID.Clear();
    AParts.Status.SetValue(idsUnassigned);
    AParts.CreatedOn.SetValue(0);
    AParts.CreatedBy.SetValue(0);
  });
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

TIDStatus TLifetimeID::GetStatus() const {
  return static_cast<TIDStatus>(FParts ? FParts->Status.GetValue() : FStatusValue);
}

void TLifetimeID::SetStatus(TIDStatus AValue) {
  Edit([AValue](TParts& AParts) { AParts.Status.SetValue(AValue); });
}

TUndoInteger* TLifetimeID::GetCreatedBy() const { return &Parts().CreatedBy; }
TUndoDateTime* TLifetimeID::GetCreatedOn() const { return &Parts().CreatedOn; }
TUndoGUID* TLifetimeID::GetGUID() const { return &Parts().GUID; }

TUndoObject* TLifetimeID::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < 4 ? &Parts().Child(AIndex) : nullptr;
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
