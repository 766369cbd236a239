/*
 * Creates the financial record together with its month and passes each change of the month's days
 * on to it.
 */
#include "model/finance/plan_financial_period.h"

TPlanFinancialPeriod::TPlanFinancialPeriod(TPeriodList* AParent)
    : TPeriod(AParent), FData(std::make_unique<TPlanFinancialData>(static_cast<TPeriod*>(this))) {}

TPlanFinancialPeriod::~TPlanFinancialPeriod() = default;

void TPlanFinancialPeriod::SetDays(int ADays) {
  TPeriod::SetDays(ADays);
  FData->SetDays(static_cast<float>(ADays));
}
