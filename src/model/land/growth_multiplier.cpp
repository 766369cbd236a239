#include "model/land/growth_multiplier.h"

#include <cmath>
#include <numbers>

namespace {

float GrowthF(double AValue) { return static_cast<float>(AValue); }

float SeasonOf(int ADay) { return GrowthF(0.696 * std::cos(2 * std::numbers::pi * (ADay + 10) / 365.0) + 3.182); }

// The season's divisor of every day a year can hold, worked out once: the model asks for it several times for every
// day of every block and pass.
constexpr int kLastDay = 366;
struct TSeasons {
  TSeasons() {
    for (int d = 0; d <= kLastDay; ++d) Of[d] = SeasonOf(d);
  }
  float Of[kLastDay + 1];
};

float Season(int ADay) {
  static const TSeasons seasons;
  return ADay >= 0 && ADay <= kLastDay ? seasons.Of[ADay] : SeasonOf(ADay);
}

// From this green share on, 1.455 × 0.969^g is below 0.023 and the multiplier above 1.0167 before it is held to 1,
// whatever the rounding: the power need not be worked out.
constexpr float kFullGrowthShare = 120;

}  // namespace

float GrowthMultiplier(float ACover, float AGreen, int ADayOfYear, bool AUK) {
  int d = ADayOfYear;
  if (AUK) {
    d += 182;
    if (d > 365) d -= 365;
  }
  const float x = GrowthF(static_cast<double>(AGreen) * 0.0028);
  const float s = Season(d);
  float g = GrowthF(static_cast<double>(x) / s * 100);
  if (g < 20) g = 20;
  float m = 1;
  if (!(g >= kFullGrowthShare)) m = GrowthF(1.05 - 1.455 * std::pow(0.969, static_cast<double>(g)));
  if (m > 1) m = 1;
  if (ACover >= 2000) {
    const float cap = GrowthF(1.55 - 0.0003 * static_cast<double>(ACover));
    if (m > cap) m = cap;
  } else if (m < 0.5f) {
    m = 0.5f;
  }
  return m;
}

float MonthLossFactor(int AMonth, bool AUK) {
  const bool lateSpring = AUK ? AMonth == 5 : AMonth == 11;
  return lateSpring ? GrowthF(0.95 * 0.9) : 0.95f;
}

float ApplyGrowthLosses(float ARate, float ACover, float AGreen, int ADayOfYear, int AMonth, bool AUK,
                        float ANoLoss) {
  const double w = 1 - static_cast<double>(ANoLoss);
  const float gm = GrowthMultiplier(ACover, AGreen, ADayOfYear, AUK);
  const float mf = MonthLossFactor(AMonth, AUK);
  const float afterMult = GrowthF(ARate * (1 - (1 - static_cast<double>(gm)) * w));
  return GrowthF(afterMult * (1 - (1 - static_cast<double>(mf)) * w));
}

float RemoveGrowthLosses(float AValue, float ACover, float AGreen, int ADayOfYear, int AMonth, bool AUK,
                         bool AAllowNegative, float ANoLoss) {
  const double w = 1 - static_cast<double>(ANoLoss);
  const float t1 = GrowthF(1 - (1 - static_cast<double>(MonthLossFactor(AMonth, AUK))) * w);
  const float t2 = GrowthF(1 - (1 - static_cast<double>(GrowthMultiplier(ACover, AGreen, ADayOfYear, AUK))) * w);
  float v = AValue;
  if (t1 != 0) v = GrowthF(static_cast<double>(v) / t1);
  if (t2 != 0) v = GrowthF(static_cast<double>(v) / t2);
  if (!AAllowNegative && v < 0) return 0;
  return v;
}
