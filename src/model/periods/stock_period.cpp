/*
 * Holds a period's stock results inside the period and passes its days on, so that both have the
 * same length.
 */
#include "model/periods/stock_period.h"

#include "model/periods/period_match.h"

TStockPeriod::TStockPeriod(TPeriodList* AParent) : TPeriod(AParent), FData(this) {}

TStockPeriod::~TStockPeriod() = default;

void TStockPeriod::SetDays(int ADays) {
  TPeriod::SetDays(ADays);
  FData->SetDays(static_cast<float>(ADays));
}

void TStockPeriod::Split(int ADay, TStockPeriod& AInto) { SplitPeriodData(*this, *FData, AInto, *AInto.FData, ADay); }
