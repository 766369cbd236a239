/*
 * Keeps a land period and the results it owns in step, passing day changes on and splitting both
 * at once.
 */
#include "model/periods/land_period.h"

#include "model/periods/period_match.h"

TLandPeriod::TLandPeriod(TPeriodList* AParent) : TPeriod(AParent), FData(std::make_unique<TLandData>(this)) {}

TLandPeriod::~TLandPeriod() = default;

void TLandPeriod::SetDays(int ADays) {
  TPeriod::SetDays(ADays);
  FData->SetDays(static_cast<float>(ADays));
}

void TLandPeriod::Split(int ADay, TLandPeriod& AInto) { SplitPeriodData(*this, *FData, AInto, *AInto.FData, ADay); }
