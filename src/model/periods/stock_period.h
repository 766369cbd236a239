#pragma once

#include <memory>

#include "model/periods/period.h"
#include "model/periods/stock_data.h"

class TPeriodList;

// A period of a stock period list with its stock results (Data, owned, which follows the period's days).
class TStockPeriod : public TPeriod {
public:
  explicit TStockPeriod(TPeriodList* AParent);
  ~TStockPeriod() override;

  TStockData& GetData() const { return *FData; }
  void SetDays(int ADays) override;
  // Keeps the days before ADay; AInto (a new period) takes ADay to the old end, with the results shared by days.
  void Split(int ADay, TStockPeriod& AInto);

private:
  TInnerNode<TStockData> FData;  // held in the period: a run makes tens of thousands of periods
};
