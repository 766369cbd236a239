/*
 * Holds three charge values as undoable leaves, which the getters, setters, child access and
 * streaming all go through. The child index and the child name are resolved by two parallel
 * switches that must agree with each other and with the count of three in the header.
 */
#include "model/finance/sale_charge_item.h"

#include "common/persist/undo_single.h"

TSaleChargeItem::TSaleChargeItem(TUndoObject* AParent)
    : TStoreObject(AParent),
      FPurchase(std::make_unique<TUndoSingle>(this)),
      FStore(std::make_unique<TUndoSingle>(this)),
      FWorks(std::make_unique<TUndoSingle>(this)) {}

// Defined here because the header only forward-declares TUndoSingle, and unique_ptr needs the
// complete type to delete it.
TSaleChargeItem::~TSaleChargeItem() = default;

float TSaleChargeItem::GetPurchase() const { return FPurchase->GetValue(); }
void TSaleChargeItem::SetPurchase(float AValue) { FPurchase->SetValue(AValue); }
float TSaleChargeItem::GetStore() const { return FStore->GetValue(); }
void TSaleChargeItem::SetStore(float AValue) { FStore->SetValue(AValue); }
float TSaleChargeItem::GetWorks() const { return FWorks->GetValue(); }
void TSaleChargeItem::SetWorks(float AValue) { FWorks->SetValue(AValue); }

void TSaleChargeItem::Scale(float AProportion) {
  // Each product is formed in double and rounded to float once: a value of 5 scaled by 1.1 becomes
  // 5.5. Scaling by 0 loses the values, as no later factor brings them back.
  for (TUndoSingle* value : {FPurchase.get(), FStore.get(), FWorks.get()})
    value->SetValue(static_cast<float>(double{value->GetValue()} * AProportion));
}

TUndoObject* TSaleChargeItem::GetChild(int AIndex) const {
  switch (AIndex - TStoreObject::GetChildCount()) {
    case 0:
      return FPurchase.get();
    case 1:
      return FStore.get();
    case 2:
      return FWorks.get();
    default:
      return TStoreObject::GetChild(AIndex);
  }
}

std::string TSaleChargeItem::GetChildName(int AIndex) const {
  switch (AIndex - TStoreObject::GetChildCount()) {
    case 0:
      return "Purchase";
    case 1:
      return "Store";
    case 2:
      return "Works";
    default:
      return TStoreObject::GetChildName(AIndex);
  }
}

// No names or lengths are read, so this order must match WriteStream exactly.
void TSaleChargeItem::ReadStream(TMemoryStream& AStream) {
  FPurchase->ReadStream(AStream);
  FStore->ReadStream(AStream);
  FWorks->ReadStream(AStream);
}

void TSaleChargeItem::WriteStream(TMemoryStream& AStream) const {
  FPurchase->WriteStream(AStream);
  FStore->WriteStream(AStream);
  FWorks->WriteStream(AStream);
}
