/*
 * Works out daily values, axis limits and bar positions as plain functions without shared state,
 * so they can be used apart from a canvas.
 */
#include "reports/stock/production/production_plot.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kProductionTiny = 0.0001f;
constexpr float kProductionMargin = 0.1f;

}  // namespace

float ProductionDailyValue(float AGain, int ADays, float ADivisor, bool AZeroTiny) {
  float value = ADays > 0 ? AGain / static_cast<float>(ADays) : 0.0f;
  // The test comes before the division: 0.05 kg a day over 1000 head stays 0.00005 instead of
  // becoming 0.
  if (AZeroTiny && std::fabs(value) < kProductionTiny) value = 0;
  if (ADivisor > 0) value /= ADivisor;
  return value;
}

TProductionAxisLimits ProductionAxisLimits(const std::vector<float>& AValues) {
  float hi = 0;
  float lo = 0;
  for (float v : AValues) {
    hi = std::max(hi, v);
    lo = std::min(lo, v);
  }
  if (std::fabs(hi) < kProductionTiny) hi = 0;
  if (std::fabs(lo) < kProductionTiny) lo = 0;
  // One margin serves both ends: values 10 and -30 give a margin of 3 and limits 13 and -33.
  const float margin = lo < 0 && std::fabs(lo) > hi ? std::fabs(kProductionMargin * lo) : kProductionMargin * hi;
  TProductionAxisLimits limits;
  limits.Max = hi + margin;
  limits.Min = lo < 0 ? lo - margin : 0.0f;
  return limits;
}

// For days 0 to 29 the width is 30: one bar spans 10 to 19, three span 3 to 9, 12 to 17 and 20 to
// 26. Other counts give no spans.
std::vector<TProductionBarSpan> ProductionBarSpans(int ABars, float AX0, float AX1) {
  const float width = AX1 - AX0 + 1;
  switch (ABars) {
    case 1: {
      const float w = width / 3;
      return {{AX0 + w, AX1 - w}};
    }
    case 2: {
      const float w = width / 7;
      return {{AX0 + w, AX0 + 3 * w}, {AX1 - 3 * w, AX1 - w}};
    }
    case 3: {
      const float w = width / 10;
      return {{AX0 + w, AX0 + 3 * w}, {AX0 + 4 * w, AX1 - 4 * w}, {AX1 - 3 * w, AX1 - w}};
    }
    default:
      return {};
  }
}

std::string ProductionWeightName(int ACode) {
  static const char* const kNames[] = {"Product Weight", "Live Weight", "Carcass Weight", "Fleece Weight",
                                       "Velvet Weight"};
  return ACode >= 0 && ACode < 5 ? kNames[ACode] : std::string();
}
