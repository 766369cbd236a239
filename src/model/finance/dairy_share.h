#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TShareItem;
class TUndoBoolean;

// The items of a sharing scheme by index (the stored order). The three spare items at the end are stored but never
// shown.
enum TShareIndex : int {
  siMilkIncome, siCalfIncome, siFeedIncome, siCropIncome, siGrazeIncome, siSellStockIncome, siHealthCost, siAICost,
  siShedCost, siInterestStock, siInterestFeed, siNitrogenCost, siForageCost, siConsCost, siCashCropCost,
  siRegrassCost, siGrazeCost, siBoughtFeed, siBuyStock, siCapValStock, siCapValCrop, siWages, siMgtWage,
  siElectricity, siCalfFeed, siRunOffLease, siRunOffAdj, siFertiliser, siIrrigation, siWeedAndPest, siVehicles,
  siFuel, siRMBuildings, siRMPlant, siFreight, siAdmin, siInsurance, siACC, siRates, siDepreciation, siFutureExp0,
  siFutureExp1, siFutureExp2
};

// A named dairy sharing scheme: for each of 43 income, cost and capital items the sharemilker's percentage (the
// farm owner has the rest), and whether the scheme is the current one. It owns its items. A change anywhere in the
// scheme refills the financial results of every plan of its farm (TouchFinancial). No calculation reads the
// percentages; they are kept and stored.
//
// Children: "Name", "IsCurrent", then "Item0" to "Item42" in index order (45). Legacy record: the name, the items
// in index order, IsCurrent; files of version 6336 and older hold items 0 to 20 only, leaving the rest as they were.
class TDairyShare : public TFarmObject {
  UNDO_CLASS(TDairyShare, TFarmObject)
public:
  static constexpr int kCount = 43;
  static constexpr int kDisplayCount = 40;

  explicit TDairyShare(TUndoObject* AParent);
  ~TDairyShare() override;

  int GetCount() const { return kCount; }
  // The item of stored index AIndex (0..42); nullptr outside.
  TShareItem* ByIndex(int AIndex) const;
  // The item shown at place AIndex (0..39); nullptr outside. The spare items have no place.
  TShareItem* ByDisplayIndex(int AIndex) const;
  TShareItem& GetItem(TShareIndex AIndex) const { return *FItems[static_cast<size_t>(AIndex)]; }
  // The name of the item of stored index AIndex ("MilkIncome", ...); empty outside 0..42.
  static std::string ItemName(int AIndex);
  // Whether some item gives the milker a share above 0.
  bool GetAny() const;
  // Every item back to 0 % for the milker.
  void Clear();
  bool GetIsCurrent() const;
  void SetIsCurrent(bool AValue);

  char GetCode() const override { return '^'; }
  bool GetIsInUse() const override { return false; }
  void Change() override;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 1 + kCount; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::array<std::unique_ptr<TShareItem>, kCount> FItems;
  std::unique_ptr<TUndoBoolean> FIsCurrent;
};
