#pragma once

#include "model/finance/stock_price_group.h"
#include "model/finance/stock_price_class.h"

// The prime beef (steer and heifer) price schedule: steer, heifer and cow works classes and six store classes. Indicator class WorksSteer, base indicator 3.9 $/kg. Records of 6335 to 6353 hold one more class, read into the dairy group's Bobby class of the same
// price set (asked of the owner; dropped when there is none).
class TPrimePrices : public TStockPriceGroup {
  UNDO_CLASS(TPrimePrices, TStockPriceGroup)
public:
  explicit TPrimePrices(TUndoObject* AParent);

  TStockPriceClass& GetWorksSteer() const { return *FClasses[0]; }
  TStockPriceClass& GetWorksHeifer() const { return *FClasses[1]; }
  TStockPriceClass& GetWorksCow() const { return *FClasses[2]; }
  TStockPriceClass& GetR1Heifer() const { return *FClasses[3]; }
  TStockPriceClass& GetR2Heifer() const { return *FClasses[4]; }
  TStockPriceClass& GetMACow() const { return *FClasses[5]; }
  TStockPriceClass& GetR1Steer() const { return *FClasses[6]; }
  TStockPriceClass& GetR2Steer() const { return *FClasses[7]; }
  TStockPriceClass& GetMASteer() const { return *FClasses[8]; }

  TStockPriceClass* GetIndicatorClass() const override { return &GetWorksSteer(); }
  int GetWorksCount() const override { return 3; }
  TStockPriceClass* FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const override;
  // Default charges, long-term-only mode and the default long-term table.
  void InitialiseWithData() override;
  void ReadStream(TMemoryStream& AStream) override;
};
