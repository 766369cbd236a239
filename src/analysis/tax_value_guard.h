#pragma once

#include "common/persist/suppressed_notices.h"
#include "model/core/plan.h"

// Values a plan's capital at tax values for its lifetime, quietly: it holds the plan's stored capital value method
// (not what the getter reports: a stored "% of Market" reads as the fixed store price outside the United Kingdom,
// and writing that back would change the user's choice), suppresses the plan's change notices and sets cmTax; at its
// end, also on an exception, it writes the held method back and the notices resume. Each change of the method marks
// the money lists of the plan, its enterprises and mobs stale, so the next reader refills them under the method then
// in force.
class TTaxValueGuard {
public:
  explicit TTaxValueGuard(TPlan& APlan);
  ~TTaxValueGuard();
  TTaxValueGuard(const TTaxValueGuard&) = delete;
  TTaxValueGuard& operator=(const TTaxValueGuard&) = delete;

private:
  TPlan& FPlan;
  TCapValMethod FStored;
  TSuppressedNotices FSuppressed;
};
