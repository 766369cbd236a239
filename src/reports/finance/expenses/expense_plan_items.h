#pragma once

#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"

class TExpensePlan;
class TExpensePlanList;

// The rows of the expense plans list, in two passes: outside the United Kingdom the benchmark plans of Beef + Lamb
// NZ under their header (light yellow), then the farm's own plans, under the header "Other" when there are
// benchmark plans and own plans, or after a separator when there are benchmark plans alone. A UK farm lists its own
// plans only. A plan row is bold when the plan is in use. The plans are the model's.
class TExpensePlanItems {
public:
  enum TKind { ikHeader, ikSeparator, ikPlan };
  struct TItem {
    TKind Kind;
    std::string Caption;
    TExpensePlan* Plan = nullptr;  // for a plan row
    TColour Color = 0;             // a header's fill or a benchmark plan's row; 0 for the list's own
    TColour TextColor = 0;         // a header's text
    bool Bold = false;
  };

  static constexpr TColour kHeaderTeal = 0x808000;  // red 0, green 128, blue 128
  static constexpr TColour kHeaderText = 0xFFFFFF;
  static constexpr TColour kBenchmark = 0xE0FFFF;  // light yellow: red 255, green 255, blue 224

  static std::vector<TItem> Build(const TExpensePlanList& APlans, bool AUK);
};
