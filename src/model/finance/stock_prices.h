#pragma once

#include <memory>

#include "model/core/farm_object.h"
#include "model/finance/price_group_owner.h"
#include "model/stock/sex_type.h"

class TBullPrices;
class TCalendar;
class TDairyPrices;
class TDeerPrices;
class TOldSchedules;
class TOldStorePrices;
class TPlan;
class TPrimePrices;
class TSheepPrices;
class TStockPriceClass;

// The livestock prices of a price set: its five price groups and the look-up that maps an animal to the price class
// that values it. The price calendar is the parent price set's (none outside one). It owns the groups.
//
// Children after "Name": "Bull", "Dairy", "Deer", "Prime", "Sheep". Legacy record, not the field order: Bull, Deer,
// Prime, Sheep, Dairy. Reading by the stream version v: before 6354 the dairy group is filled from the prime group
// (the prime record of 6335-6353 carries the dairy bobby calf) and all five groups are converted to the seasonal
// format; before 6408 their indicators are stabilised; after any read every indicator class has relativity 1, no
// monthly relativities and no overrides.
class TStockPrices : public TFarmObject, public TPriceGroupOwner {
  UNDO_CLASS(TStockPrices, TFarmObject)
public:
  explicit TStockPrices(TUndoObject* AParent);
  ~TStockPrices() override;

  TBullPrices& GetBull() const { return *FBull; }
  TDairyPrices& GetDairy() const { return *FDairy; }
  TDeerPrices& GetDeer() const { return *FDeer; }
  TPrimePrices& GetPrime() const { return *FPrime; }
  TSheepPrices& GetSheep() const { return *FSheep; }

  // The class for an animal of sex ASex, AAge months and age class AAgeClass (1-3), going to the works or not: a
  // dairy animal under 6 months is a bobby calf whatever else; otherwise the group of the sex decides. nullptr for a
  // sex without a group or a combination the group does not price.
  TStockPriceClass* FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const;
  // The capital value per head (no charges) at the plan's capital-value month of the store class of price stock
  // class code ACode (0-8 sheep, 9-11 heifers and cows, 12-14 bulls, 15-17 steers, 18-23 deer); 0 for another code.
  float GetCapitalValueByPriceStockClass(const TPlan& APlan, int ACode, float ALwt) const;
  // The charges and base indicator of every group.
  void Scale(float AProportion);
  // Builds the groups' indicators, relativities and increments from the works schedules and store table of an old
  // file; the dairy group keeps its defaults.
  void ConvertFromOldPrices(const TOldSchedules& AOldWorks, const TOldStorePrices& AOldStore);

  TCalendar* GetPriceCal() const override;
  bool GetInPriceSet() const override;
  TStockPriceClass* GetDairyBobby() const override;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 5; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TBullPrices> FBull;
  std::unique_ptr<TDairyPrices> FDairy;
  std::unique_ptr<TDeerPrices> FDeer;
  std::unique_ptr<TPrimePrices> FPrime;
  std::unique_ptr<TSheepPrices> FSheep;
};
