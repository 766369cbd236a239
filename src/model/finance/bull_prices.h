#pragma once

#include "model/finance/stock_price_group.h"
#include "model/finance/stock_price_class.h"

// The bull beef price schedule: one works class and three store classes. Indicator class WorksBull, base indicator 3.75 $/kg.
class TBullPrices : public TStockPriceGroup {
  UNDO_CLASS(TBullPrices, TStockPriceGroup)
public:
  explicit TBullPrices(TUndoObject* AParent);

  TStockPriceClass& GetWorksBull() const { return *FClasses[0]; }
  TStockPriceClass& GetR1Bull() const { return *FClasses[1]; }
  TStockPriceClass& GetR2Bull() const { return *FClasses[2]; }
  TStockPriceClass& GetMABull() const { return *FClasses[3]; }

  TStockPriceClass* GetIndicatorClass() const override { return &GetWorksBull(); }
  int GetWorksCount() const override { return 1; }
  TStockPriceClass* FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const override;
  // Default charges, long-term-only mode and the default long-term table.
  void InitialiseWithData() override;
};
