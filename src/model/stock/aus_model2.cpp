/*
 * Works out daily energy needs by chaining small formulas: maintenance, gain and pregnancy are
 * each computed first, then the cost of eating the feed that supplies them is added. Results pass
 * through Single between methods, so merging or reordering steps can change the last digits. The
 * shared formulas call BirthWt, GetMEEating and other virtual methods, so an override changes
 * their results too.
 */
#include "model/stock/aus_model2.h"
#include "model/stock/single_precision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {


}  // namespace

// The cap takes hold just past 69 months (2100 / 30.4 = 69.08).
float TAusModel2::AgeDays() const { return Single(std::min(static_cast<double>(FAgeMonths) * 30.4, 2100.0)); }

float TAusModel2::Kg() const { return Single(0.042 * FDietME + 0.006); }

float TAusModel2::Km() const { return Single(0.02 * FDietME + 0.5); }

double TAusModel2::WeightRatio() const {
  return FMatureWt == 0 ? 0.0 : static_cast<double>(FBodyWt) / FMatureWt;
}

double TAusModel2::PerKm(double AValue) const {
  const float km = Km();
  return km == 0 ? 0.0 : AValue / km;
}

float TAusModel2::Maturity() const { return Single(WeightRatio()); }

// A diet of 10.8 gives 10.8 / 0.156 + 0.535 = 69.77 per cent, returned as about 0.698.
float TAusModel2::PastureDDM() const { return Single((FDietME / 0.156 + 0.535) * 0.01); }

float TAusModel2::LWGAdjustment() const {
  const double divisor = 4 * std::pow(static_cast<double>(FMatureWt), 0.75);
  // A negative mature weight gives NaN from the fractional power; it is caught with the zero
  // divisor, and the result is then -1.
  const double quotient = divisor == 0 || std::isnan(divisor) ? 0.0 : FBodyWtGain * 920.0 / divisor;
  return Single(quotient - 1);
}

float TAusModel2::HorizontalDistance() const {
  switch (FSlope) {
    case slRolling: return 1;
    case slSteep: return 2;
    default: return 0.5f;
  }
}

float TAusModel2::VerticalDistance() const {
  switch (FSlope) {
    case slRolling: return 0.1f;
    case slSteep: return 0.2f;
    default: return 0;
  }
}

float TAusModel2::SlopeRadians() const {
  double degrees = 0;
  if (FSlope == slRolling) degrees = 20;
  if (FSlope == slSteep) degrees = 35;
  return Single(degrees * std::numbers::pi / 180);
}

float TAusModel2::MEBaseMaintenance() const {
  if (!(FBodyWt > 0)) return 0;
  return Single(PerKm(SexFactor() * 0.392 * std::pow(static_cast<double>(FBodyWt), 0.75) *
                      std::exp(-0.00008 * AgeDays())));
}

// A mature weight of 500 kg gives 35 kg when the body weight equals it; at half that weight the
// factor drops to 0.835 and gives 29.2 kg.
float TAusModel2::BirthWt() const { return Single(0.07 * (1 - 0.33 * (1 - WeightRatio())) * FMatureWt); }

float TAusModel2::GetConceptusWt() const {
  const double t = FDaysSinceMating;
  if (t < 0 || t > 285) return 0;
  // At day 285 the inner exponential is 1 and the outer one too, so the weight ends at exactly
  // BirthWt.
  return Single(BirthWt() * std::exp(2.2 * (1 - std::exp(1.77 * (1 - t / 285)))));
}

float TAusModel2::GetMEEating(float AME) const {
  if (FDietME == 0) return 0;
  return Single(PerKm(FBodyWt * 0.0025 * (AME / static_cast<double>(FDietME)) * (0.9 - PastureDDM())));
}

float TAusModel2::MEMove() const {
  const double factor = FSlope == slRolling ? 1.5 : FSlope == slSteep ? 2.0 : 1.0;
  // Sparse herbage raises the cost: the divisor is 0.2536 at 1800 kg/ha and 0.16 with none.
  return Single(FBodyWt * 0.0026 * factor / (FGreenHerbageMass * 0.000052 + 0.16));
}

float TAusModel2::MEPreg() const {
  const double t = FDaysSinceMating;
  // Day 0 lies inside the range, so only a negative day or one past 285 means no pregnancy cost.
  if (t < 0 || t > 285) return 0;
  const double u = 1 - t / 285;
  const double e1 = std::exp(0.0164 * u);
  const double e2 = std::exp(0.0164 * u + 343.5 * (1 - e1));
  const float p = Single(BirthWt() * 0.14623120421052635 * e2 / Kp());
  return Single(static_cast<double>(p) + GetMEEating(p));
}

float TAusModel2::MEWalk() const {
  return Single(PerKm(FBodyWt * (HorizontalDistance() * 0.0026 + VerticalDistance() * 0.028)));
}

float TAusModel2::MEMaintenance() const {
  const float m = Single(static_cast<double>(MEBaseMaintenance()) + MEWalk() + MEMove());
  return Single(static_cast<double>(m) + GetMEEating(m));
}

float TAusModel2::MEGain() const {
  const double a = LWGAdjustment();
  const double e = std::exp(-6 * (WeightRatio() - 0.4));
  // At a weight ratio of 0.4, e is 1 and half of 20.3 - a is added; as the ratio rises e shrinks
  // and the value moves towards 27.
  const double value = a + (20.3 - a) / (1 + e) + 6.7;  // MJ/kg
  const double net = value * FBodyWtGain * 0.92;
  const float kg = Kg();
  const float g = kg == 0 ? 0.0f : Single(net * 1.1 / kg);
  return Single(static_cast<double>(g) + GetMEEating(g));
}

float TAusModel2::OffspringAvgLWG() const {
  if (FLactDays == 0) return 0;
  return Single((static_cast<double>(FWeaningWt) - BirthWt()) / FLactDays);
}

float TAusModel2::OffspringLWG() const { return OffspringAvgLWG(); }
