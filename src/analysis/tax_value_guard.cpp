/*
 * Switches a plan to tax capital values on construction and back on destruction.
 */
#include "analysis/tax_value_guard.h"

TTaxValueGuard::TTaxValueGuard(TPlan& APlan)
    : FPlan(APlan), FStored(APlan.GetStoredCapValMethod()), FSuppressed(APlan) {
  FPlan.SetCapValMethod(cmTax);
  FPlan.TouchFinancial();
}

TTaxValueGuard::~TTaxValueGuard() {
  // FSuppressed is destroyed after this body, so the restoring change is still quiet.
  FPlan.SetCapValMethod(FStored);
  FPlan.TouchFinancial();
}
