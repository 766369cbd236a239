#pragma once

#include "model/finance/stock_price_group.h"
#include "model/finance/stock_price_class.h"

// The deer price schedule: stag and hind works classes and six store classes. Indicator class WorksStag, base indicator 7.5 $/kg. Records older than 6210 hold one more class, read into MAStag.
class TDeerPrices : public TStockPriceGroup {
  UNDO_CLASS(TDeerPrices, TStockPriceGroup)
public:
  explicit TDeerPrices(TUndoObject* AParent);

  TStockPriceClass& GetWorksStag() const { return *FClasses[0]; }
  TStockPriceClass& GetWorksHind() const { return *FClasses[1]; }
  TStockPriceClass& GetR1Hind() const { return *FClasses[2]; }
  TStockPriceClass& GetR2Hind() const { return *FClasses[3]; }
  TStockPriceClass& GetMAHind() const { return *FClasses[4]; }
  TStockPriceClass& GetR1Stag() const { return *FClasses[5]; }
  TStockPriceClass& GetR2Stag() const { return *FClasses[6]; }
  TStockPriceClass& GetMAStag() const { return *FClasses[7]; }

  TStockPriceClass* GetIndicatorClass() const override { return &GetWorksStag(); }
  int GetWorksCount() const override { return 2; }
  TStockPriceClass* FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const override;
  // Default charges, long-term-only mode and the default long-term table.
  void InitialiseWithData() override;
  void ReadStream(TMemoryStream& AStream) override;
};
