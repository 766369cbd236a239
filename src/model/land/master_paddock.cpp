/*
 * Keeps one paddock's values in undoable child objects and tells the owning list when a change
 * makes its order out of date. The parent is looked up by dynamic cast at each use, so a paddock
 * outside a master list still works, without renumbering or a block list. The block reference is
 * bound to the list's current block list before it is read, set or resolved.
 */
#include "model/land/master_paddock.h"

#include "common/persist/undo_integer.h"
#include "common/persist/undo_list.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "model/land/cover_event1.h"
#include "model/land/cover_event_list1.h"
#include "model/land/cover_paddock.h"
#include "model/land/cover_paddock_list.h"
#include "model/land/master_paddock_list.h"
#include "model/land/old_cover_data.h"

namespace {

// Same order as the cases of GetChild; GetChildName's limit of 4 is the length of this table.
const char* const kMasterPaddockChildNames[] = {"Name", "Area", "WalkOrder", "Block"};

}  // namespace

TMasterPaddock::TMasterPaddock(TUndoObject* AParent)
    : TUndoObject(AParent),
      FName(std::make_unique<TUndoString>(this)),
      FArea(std::make_unique<TUndoSingle>(this)),
      FWalkOrder(std::make_unique<TUndoInteger>(this)),
      FBlock(std::make_unique<TUndoObjectPointer>(this)) {
  const auto* list = dynamic_cast<const TMasterPaddockList*>(AParent);
  // A new paddock goes last in the walk: with four paddocks counted it gets 5, and without a list
  // it gets 1.
  FWalkOrder->SetValue(list ? list->GetCount() + 1 : 1);
  BindBlockList();
}

TMasterPaddock::~TMasterPaddock() = default;

void TMasterPaddock::BindBlockList() const {
  // Const because only the object behind the pointer changes, which lets GetBlock bind before it
  // answers.
  if (const auto* list = dynamic_cast<const TMasterPaddockList*>(GetParent()))
    FBlock->SetDataList(list->GetBlockList());
}

void TMasterPaddock::ForgetSort() {
  // With psNone the next reversible sort finds no matching key, so it keeps the direction instead
  // of flipping it.
  if (auto* list = dynamic_cast<TMasterPaddockList*>(GetParent())) list->SetSorted(psNone);
}

std::string TMasterPaddock::GetName() const { return FName->GetValue(); }

void TMasterPaddock::SetName(std::string_view AValue) {
  FName->SetValue(AValue);
  ForgetSort();
}

float TMasterPaddock::GetArea() const { return FArea->GetValue(); }

void TMasterPaddock::SetArea(float AValue) {
  FArea->SetValue(AValue);
  ForgetSort();
}

int32_t TMasterPaddock::GetWalkOrder() const { return FWalkOrder->GetValue(); }

void TMasterPaddock::SetWalkOrder(int32_t AValue) {
  const int32_t old = GetWalkOrder();
  if (AValue == old) return;
  // The direction settles the tie with the paddock that already has the new number. Moving 5 to 2
  // gives -1, which sorts before the present 2 and pushes it to 3; moving 2 to 5 gives 1, which
  // sorts after the present 5, so that one closes up to 4. Both values must be set before the list
  // renumbers.
  FTempDelta = AValue > old ? 1 : -1;
  FWalkOrder->SetValue(AValue);
  if (auto* list = dynamic_cast<TMasterPaddockList*>(GetParent())) list->RenumberWalkOrders();
  ForgetSort();
}

// RenumberWalkOrders writes through this; going through SetWalkOrder would start another
// renumbering from inside the first.
void TMasterPaddock::StoreWalkOrder(int32_t AValue) { FWalkOrder->SetValue(AValue); }

bool TMasterPaddock::CanDelete() const {
  const auto* list = dynamic_cast<const TMasterPaddockList*>(GetParent());
  const auto* data = list ? dynamic_cast<const TOldCoverData*>(list->GetParent()) : nullptr;
  // Outside the older cover data there are no events to check, so nothing holds the paddock back.
  if (!data) return true;
  const TCoverEventList1& events = data->GetEvents();
  for (int e = 0; e < events.GetCount(); ++e) {
    const TCoverPaddockList& covers = events.GetEvent(e)->GetPaddocks();
    for (int p = 0; p < covers.GetCount(); ++p)
      if (covers.GetPaddock(p)->GetStoredMaster() == this && covers.GetPaddock(p)->GetCover() > 0) return false;
  }
  return true;
}

// Only a block the list still holds is answered: its owner may have freed one the reference still names.
TUndoObject* TMasterPaddock::GetBlock() const {
  BindBlockList();
  TUndoObject* block = FBlock->GetObject();
  // Membership is tested on the pointer before it is handed out; a reference without a data list
  // also gives nullptr.
  return FBlock->GetDataList() && FBlock->GetDataList()->Holds(block) ? block : nullptr;
}

void TMasterPaddock::SetBlock(TUndoObject* ABlock) {
  BindBlockList();
  FBlock->SetObject(ABlock);
}

std::string TMasterPaddock::GetBlockName() const { return FBlock->GetAltLabel(); }

void TMasterPaddock::ResolveBlock() {
  BindBlockList();
  FBlock->Resolve();
}

TUndoObject* TMasterPaddock::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FName.get();
    case 1:
      return FArea.get();
    case 2:
      return FWalkOrder.get();
    case 3:
      return FBlock.get();
    default:
      return nullptr;
  }
}

std::string TMasterPaddock::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < 4 ? kMasterPaddockChildNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TMasterPaddock::ReadStream(TMemoryStream& AStream) {
  FName->ReadStream(AStream);
  FArea->ReadStream(AStream);
  FWalkOrder->ReadStream(AStream);
}

void TMasterPaddock::WriteStream(TMemoryStream& AStream) const {
  FName->WriteStream(AStream);
  FArea->WriteStream(AStream);
  FWalkOrder->WriteStream(AStream);
}

void TMasterPaddock::ReadStream2(TMemoryStream& AStream) {
  TUndoObject::ReadStream2(AStream);
  // The stored position can be resolved only once the base read has filled the block child.
  ResolveBlock();
}

char TMasterPaddock::ReadJSON(TMemoryStream& AStream) {
  const char result = TUndoObject::ReadJSON(AStream);
  ResolveBlock();
  return result;
}
