/*
 * Ties a cover value to a master paddock held in the older cover data further up the parent chain.
 * The reference depends on that data's list, so the list is looked up afresh and handed to the
 * pointer before the reference is set, resolved or written. Reads load the children first and then
 * resolve the master. GetArea goes through GetMaster and so can set a missing reference.
 */
#include "model/land/cover_paddock.h"

#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_single.h"
#include "model/land/master_paddock.h"
#include "model/land/master_paddock_list.h"
#include "model/land/old_cover_data.h"

TCoverPaddock::TCoverPaddock(TUndoObject* AParent)
    : TStoreObject(AParent),
      FCover(std::make_unique<TUndoSingle>(this)),
      FMaster(std::make_unique<TUndoObjectPointer>(this)) {
  FMaster->SetDataList(MasterList());
}

TCoverPaddock::~TCoverPaddock() = default;

TMasterPaddockList* TCoverPaddock::MasterList() const {
  for (const TUndoObject* o = GetParent(); o; o = o->GetParent())
    if (const auto* data = dynamic_cast<const TOldCoverData*>(o)) return &data->GetPaddocks();
  return nullptr;
}

float TCoverPaddock::GetCover() const { return FCover->GetValue(); }

void TCoverPaddock::SetCover(float AValue) { FCover->SetValue(AValue); }

// Only a master the list still holds is answered: purging or undo may have freed one the reference still names.
TMasterPaddock* TCoverPaddock::GetStoredMaster() const {
  TUndoObject* master = FMaster->GetObject();
  const TMasterPaddockList* masters = MasterList();
  // Holds is asked before the cast, so a pointer to a freed master is compared with the list's
  // items instead of being used as a master.
  return masters && masters->Holds(master) ? static_cast<TMasterPaddock*>(master) : nullptr;
}

// Although const, this can write: a missing or no longer held master is replaced by the list's
// first one. Callers that must leave the reference alone use GetStoredMaster.
TMasterPaddock* TCoverPaddock::GetMaster() const {
  if (!GetStoredMaster()) {
    TMasterPaddockList* masters = MasterList();
    FMaster->SetDataList(masters);
    if (masters && masters->GetAny()) FMaster->SetObject(masters->GetPaddock(0));
  }
  // Checked again, so the result is nullptr when there is no list or the list is empty.
  return GetStoredMaster();
}

void TCoverPaddock::SetMaster(TMasterPaddock* AMaster) {
  FMaster->SetDataList(MasterList());
  FMaster->SetObject(AMaster);
}

float TCoverPaddock::GetArea() const {
  const TMasterPaddock* master = GetMaster();
  return master ? master->GetArea() : 0;
}

void TCoverPaddock::ResolveMaster() {
  FMaster->SetDataList(MasterList());
  FMaster->Resolve();
}

TUndoObject* TCoverPaddock::GetChild(int AIndex) const {
  switch (AIndex) {
    case 1:
      return FCover.get();
    case 2:
      return FMaster.get();
    default:
      return TStoreObject::GetChild(AIndex);
  }
}

std::string TCoverPaddock::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 1:
      return "Cover";
    case 2:
      return "Master";
    default:
      return TStoreObject::GetChildName(AIndex);
  }
}

void TCoverPaddock::ReadStream(TMemoryStream& AStream) {
  // The legacy record has no name, so the base class is not called; the order here must match
  // WriteStream.
  FCover->ReadStream(AStream);
  FMaster->ReadStream(AStream);
  ResolveMaster();
}

void TCoverPaddock::WriteStream(TMemoryStream& AStream) const {
  FCover->WriteStream(AStream);
  // The record holds the master's position, which has a meaning only against the current list.
  FMaster->SetDataList(MasterList());
  FMaster->WriteStream(AStream);
}

void TCoverPaddock::ReadStream2(TMemoryStream& AStream) {
  TStoreObject::ReadStream2(AStream);
  ResolveMaster();
}

char TCoverPaddock::ReadJSON(TMemoryStream& AStream) {
  const char result = TStoreObject::ReadJSON(AStream);
  ResolveMaster();
  return result;
}
