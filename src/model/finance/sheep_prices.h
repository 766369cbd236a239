#pragma once

#include "model/finance/stock_price_group.h"
#include "model/finance/stock_price_class.h"

// The sheep price schedule: lamb and mutton works classes and nine store classes by sex and age. Indicator class WorksLamb, base indicator 5.5 $/kg.
class TSheepPrices : public TStockPriceGroup {
  UNDO_CLASS(TSheepPrices, TStockPriceGroup)
public:
  explicit TSheepPrices(TUndoObject* AParent);

  TStockPriceClass& GetWorksLamb() const { return *FClasses[0]; }
  TStockPriceClass& GetWorksSheep() const { return *FClasses[1]; }
  TStockPriceClass& GetEweLamb() const { return *FClasses[2]; }
  TStockPriceClass& GetEweHogget() const { return *FClasses[3]; }
  TStockPriceClass& GetMAEwe() const { return *FClasses[4]; }
  TStockPriceClass& GetRamLamb() const { return *FClasses[5]; }
  TStockPriceClass& GetRamHogget() const { return *FClasses[6]; }
  TStockPriceClass& GetMARam() const { return *FClasses[7]; }
  TStockPriceClass& GetWetherLamb() const { return *FClasses[8]; }
  TStockPriceClass& GetWetherHogget() const { return *FClasses[9]; }
  TStockPriceClass& GetMAWether() const { return *FClasses[10]; }

  TStockPriceClass* GetIndicatorClass() const override { return &GetWorksLamb(); }
  int GetWorksCount() const override { return 2; }
  TStockPriceClass* FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const override;
  // Default charges, long-term-only mode and the default long-term table.
  void InitialiseWithData() override;
};
