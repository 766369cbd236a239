/*
 * Passes ownership of a new statement to the base comparison; the static cast holds because the
 * object was just made as that type.
 */
#include "reports/finance/statements/profit_loss_compare.h"

#include <memory>

TProfitLossFarm& TProfitLossCompare::Add() {
  return static_cast<TProfitLossFarm&>(AddReportFarm(std::make_unique<TProfitLossFarm>()));
}
