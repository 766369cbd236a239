#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"
#include "model/finance/dressing_out_item.h"
#include "model/stock/sex_type.h"

class TUndoByte;

// A farm's dressing-out table: the items Lamb, Sheep, Bull, Steer, Heifer, Cow, Hind and Stag, and whether their
// percentages apply to live or body weight (Reference). Works prices are per kilogram of carcass while the model
// tracks live weights; GetItem picks the item for a stock class and the item converts. Every edit marks all plans of
// the farm for recalculation (the farm's TouchAll).
//
// Children after "Name": the eight items by name, then "Reference", whose tagged id is its index + 3 (the ids of
// three retired items are skipped).
//
// Legacy record (no name, no Reference): the eight items (76 bytes each) in the order above, then the Cow item three
// more times where three retired items were. Reading follows the stream version: from 6333 on the three extra
// records are read and dropped; up to 6130 the older layout holds the table's name, then the six percentages of
// Lamb, Bull and Hind, their six lower bounds and their six upper bounds, and the other items are copied from those
// three (the weaning percentages keep their values).
class TDressingOut : public TFarmObject {
  UNDO_CLASS(TDressingOut, TFarmObject)
public:
  static constexpr int kItems = 8;

  explicit TDressingOut(TUndoObject* AParent);
  ~TDressingOut() override;

  TDressingOutItem& GetLamb() const { return *FItems[0]; }
  TDressingOutItem& GetSheep() const { return *FItems[1]; }
  TDressingOutItem& GetBull() const { return *FItems[2]; }
  TDressingOutItem& GetSteer() const { return *FItems[3]; }
  TDressingOutItem& GetHeifer() const { return *FItems[4]; }
  TDressingOutItem& GetCow() const { return *FItems[5]; }
  TDressingOutItem& GetHind() const { return *FItems[6]; }
  TDressingOutItem& GetStag() const { return *FItems[7]; }
  TDressingOutItem& GetItemByIndex(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }

  TDressingOutRef GetReference() const;
  void SetReference(TDressingOutRef AValue);
  std::string GetWeightLabel() const { return "Live Wt."; }

  // The item for a stock class of sex ASex and AAge months: sheep sexes Sheep above 14 months, else Lamb; heifers Cow
  // above 24 months, else Heifer; bulls and mixed beef Bull; steers Steer; hinds Hind; stags and mixed deer Stag;
  // nullptr for the dairy sexes and any other value.
  TDressingOutItem* GetItem(TSexType ASex, float AAge) const;

  // Ignored while the table is being built; then the farm's TouchAll after the notice.
  void Change() override;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + kItems + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void ReadOlderLayout(TMemoryStream& AStream);

  bool FCreating = true;
  std::array<std::unique_ptr<TDressingOutItem>, kItems> FItems;
  std::unique_ptr<TUndoByte> FReference;
};
