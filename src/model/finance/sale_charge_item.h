#pragma once

#include <memory>
#include <string>

#include "common/persist/store_object.h"

class TUndoSingle;

// One sale charge with a value for each kind of transaction: on stock bought (Purchase), on store sales (Store) and
// on sales to the works (Works). The unit is the owner's: a percentage for commission, dollars per head otherwise.
// Children after "Name": "Purchase", "Store", "Works". Legacy record, without the name: the three values, 4 bytes
// each.
class TSaleChargeItem : public TStoreObject {
  UNDO_CLASS(TSaleChargeItem, TStoreObject)
public:
  explicit TSaleChargeItem(TUndoObject* AParent);
  ~TSaleChargeItem() override;

  float GetPurchase() const;
  void SetPurchase(float AValue);
  float GetStore() const;
  void SetStore(float AValue);
  float GetWorks() const;
  void SetWorks(float AValue);

  // Multiplies the three values by AProportion.
  void Scale(float AProportion);

  int GetChildCount() const override { return TStoreObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FPurchase;
  std::unique_ptr<TUndoSingle> FStore;
  std::unique_ptr<TUndoSingle> FWorks;
};
