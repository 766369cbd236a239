#pragma once

#include "model/finance/stock_price_group.h"
#include "model/finance/stock_price_class.h"

class TPrimePrices;

// The dairy cattle price schedule: bull, heifer and cow works classes, six store classes and the bobby calf. Indicator class WorksBull, base indicator 4.0 $/kg.
class TDairyPrices : public TStockPriceGroup {
  UNDO_CLASS(TDairyPrices, TStockPriceGroup)
public:
  explicit TDairyPrices(TUndoObject* AParent);

  TStockPriceClass& GetWorksBull() const { return *FClasses[0]; }
  TStockPriceClass& GetWorksHeifer() const { return *FClasses[1]; }
  TStockPriceClass& GetWorksCow() const { return *FClasses[2]; }
  TStockPriceClass& GetR1Heifer() const { return *FClasses[3]; }
  TStockPriceClass& GetR2Heifer() const { return *FClasses[4]; }
  TStockPriceClass& GetMACow() const { return *FClasses[5]; }
  TStockPriceClass& GetR1Bull() const { return *FClasses[6]; }
  TStockPriceClass& GetR2Bull() const { return *FClasses[7]; }
  TStockPriceClass& GetMABull() const { return *FClasses[8]; }
  TStockPriceClass& GetBobby() const { return *FClasses[9]; }

  TStockPriceClass* GetIndicatorClass() const override { return &GetWorksBull(); }
  int GetWorksCount() const override { return 3; }
  TStockPriceClass* FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const override;
  // Default charges, long-term-only mode and the default long-term table.
  void InitialiseWithData() override;

  // Copies what an old file without a dairy group has from the prime group: the charges, the indicators and the
  // classes (bulls from steers); Bobby and the seasonal, market and long-term data stay. Copies read at the program's
  // version, which is restored afterwards, also when a copy fails.
  void InitialiseFromPrime(const TPrimePrices& APrime);
};
