/*
 * Keeps the charges of a price group and applies them to a gross value per head. Commission,
 * headage and transport are items with a value per kind of transaction, while the kill charge is a
 * single leaf, so scaling and streaming handle it separately. NetPerHead picks the column of
 * values that fits the transaction and leaves the stored charges unchanged.
 */
#include "model/finance/sale_charges.h"

#include "common/persist/undo_single.h"
#include "model/finance/sale_charge_item.h"

TSaleCharges::TSaleCharges(TUndoObject* AParent)
    : TStoreObject(AParent),
      FCommission(std::make_unique<TSaleChargeItem>(this)),
      FHeadage(std::make_unique<TSaleChargeItem>(this)),
      FKillCharge(std::make_unique<TUndoSingle>(this)),
      FTransport(std::make_unique<TSaleChargeItem>(this)) {}

TSaleCharges::~TSaleCharges() = default;

float TSaleCharges::GetKillCharge() const { return FKillCharge->GetValue(); }
void TSaleCharges::SetKillCharge(float AValue) { FKillCharge->SetValue(AValue); }

float TSaleCharges::NetPerHead(float AGross, bool AWorks, bool APurchase, bool ATransfer) const {
  const double gross = AGross;
  // The order of the tests sets the priority: a transfer wins over the other two flags, and works
  // wins over purchase.
  if (ATransfer) return AGross;
  // With a gross of 1000, 5 % commission, transport 10, headage 2 and kill charge 20, the net is
  // 950 - 10 - 2 - 20 = 918. The sum runs in double and is rounded once at the end.
  if (AWorks)
    return static_cast<float>(gross * (1.0 - double{FCommission->GetWorks()} / 100.0) - FTransport->GetWorks() -
                              FHeadage->GetWorks() - FKillCharge->GetValue());
  if (APurchase)
    return static_cast<float>(gross * (1.0 - double{FCommission->GetPurchase()} / 100.0) +
                              FTransport->GetPurchase() - FHeadage->GetPurchase());
  // The same figures as a store sale give 950 - 10 - 2 = 938, as no kill charge applies.
  return static_cast<float>(gross * (1.0 - double{FCommission->GetStore()} / 100.0) - FTransport->GetStore() -
                            FHeadage->GetStore());
}

void TSaleCharges::Scale(float AProportion) {
  FCommission->Scale(AProportion);
  FHeadage->Scale(AProportion);
  FTransport->Scale(AProportion);
  FKillCharge->SetValue(static_cast<float>(double{FKillCharge->GetValue()} * AProportion));
}

TUndoObject* TSaleCharges::GetChild(int AIndex) const {
  // Positions count on from the base class's children, so a child added there shifts these without
  // a change here. GetChildName must use the same order.
  switch (AIndex - TStoreObject::GetChildCount()) {
    case 0:
      return FCommission.get();
    case 1:
      return FHeadage.get();
    case 2:
      return FKillCharge.get();
    case 3:
      return FTransport.get();
    default:
      return TStoreObject::GetChild(AIndex);
  }
}

std::string TSaleCharges::GetChildName(int AIndex) const {
  switch (AIndex - TStoreObject::GetChildCount()) {
    case 0:
      return "Commission";
    case 1:
      return "Headage";
    case 2:
      return "KillCharge";
    case 3:
      return "Transport";
    default:
      return TStoreObject::GetChildName(AIndex);
  }
}

void TSaleCharges::ReadStream(TMemoryStream& AStream) {
  FCommission->ReadStream(AStream);
  FHeadage->ReadStream(AStream);
  // The kill charge sits between headage and transport, at byte 24 of the record. Moving it would
  // misread both it and the transport values.
  FKillCharge->ReadStream(AStream);
  FTransport->ReadStream(AStream);
}

void TSaleCharges::WriteStream(TMemoryStream& AStream) const {
  FCommission->WriteStream(AStream);
  FHeadage->WriteStream(AStream);
  FKillCharge->WriteStream(AStream);
  FTransport->WriteStream(AStream);
}
