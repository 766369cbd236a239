#pragma once

#include <memory>
#include <string>

#include "common/persist/store_object.h"

class TSaleChargeItem;
class TUndoSingle;

// The selling and buying charges of one price group: a commission (percent of the gross value), a headage and a
// transport charge (dollars per head), each for purchases, store sales and works sales, and a kill charge (dollars per
// head) on works sales only. All start at 0; the groups set their defaults. NetPerHead turns a gross value per head
// into what the farmer receives or pays.
//
// Children after "Name": "Commission", "Headage", "KillCharge", "Transport". Legacy record, without the name:
// Commission, Headage (12 bytes each), KillCharge (4 bytes), Transport (12 bytes): 40 bytes.
class TSaleCharges : public TStoreObject {
  UNDO_CLASS(TSaleCharges, TStoreObject)
public:
  explicit TSaleCharges(TUndoObject* AParent);
  ~TSaleCharges() override;

  TSaleChargeItem& GetCommission() const { return *FCommission; }
  TSaleChargeItem& GetHeadage() const { return *FHeadage; }
  TSaleChargeItem& GetTransport() const { return *FTransport; }
  float GetKillCharge() const;
  void SetKillCharge(float AValue);

  // The net value of one head of gross value AGross: a transfer carries no charges; a works class pays the works
  // commission, transport, headage and kill charge (also when asked for a purchase); a purchase costs the gross less
  // the purchase commission and headage plus the purchase transport; a store sale pays the store charges. Not clipped:
  // charges above the gross give a negative net.
  float NetPerHead(float AGross, bool AWorks, bool APurchase, bool ATransfer) const;

  // Multiplies every value, the commission percentages and the kill charge included, by AProportion.
  void Scale(float AProportion);

  int GetChildCount() const override { return TStoreObject::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TSaleChargeItem> FCommission;
  std::unique_ptr<TSaleChargeItem> FHeadage;
  std::unique_ptr<TUndoSingle> FKillCharge;
  std::unique_ptr<TSaleChargeItem> FTransport;
};
