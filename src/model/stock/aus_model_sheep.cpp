/*
 * Replaces the parts of the energy calculation that differ for this species, reading the inputs
 * through the base class getters. The inherited sums reach these versions through virtual calls,
 * so a change here also alters MEMaintenance, MEGain and OffspringAvgLWG.
 */
#include "model/stock/aus_model_sheep.h"
#include "model/stock/single_precision.h"

#include <cmath>

namespace {


}  // namespace

// A negative body weight (the end-of-period weight of a mob losing fast) would take a fractional power of a negative
// number; like the cattle model, it needs no maintenance.
float TAusModelSheep::MEBaseMaintenance() const {
  // The formula divides by Km directly instead of through PerKm, so a Km of 0 or less must be
  // turned away first.
  if (!(Km() > 0) || !(GetBodyWt() > 0)) return 0;
  return Single(SexFactor() * 0.28 * std::pow(static_cast<double>(GetBodyWt()), 0.75) *
                std::exp(-0.00008 * AgeDays()) / Km());
}

float TAusModelSheep::BirthWt() const {
  const float n = GetOffspringNumber();
  // The number can be fractional: 0.9 takes 0.1, 1.5 takes 0.085 and 2 takes 0.07.
  const double f = n < 1 ? 0.1 : n < 2 ? 0.085 : 0.07;
  return Single(f * (1 - 0.33 * (1 - WeightRatio())) * GetMatureWt());
}

float TAusModelSheep::GetConceptusWt() const {
  const double t = GetDaysSinceMating();
  if (t < 0 || t > 150) return 0;
  return Single(BirthWt() * std::exp(1.3 * (1 - std::exp(2.65 * (1 - t / 150)))));
}

float TAusModelSheep::GetMEEating(float AME) const {
  if (GetDietME() == 0) return 0;
  return Single(PerKm(GetBodyWt() * 0.02 * (AME / static_cast<double>(GetDietME())) * (0.9 - PastureDDM())));
}

float TAusModelSheep::MEMove() const {
  // Flat land gives a slope factor of 1, and 35 degrees gives about 1.70.
  return Single(PerKm(GetBodyWt() * 0.0026 * (std::tan(static_cast<double>(SlopeRadians())) + 1) /
                      (GetGreenHerbageMass() * 0.000052 + 0.16)));
}

float TAusModelSheep::MEPreg() const {
  const double t = GetDaysSinceMating();
  if (t < 0 || t > 150) return 0;
  const double u = 1 - t / 150;
  const double e1 = std::exp(0.965 * u);
  const double e2 = std::exp(0.965 * u + 4.37 * (1 - e1));
  const float p = Single(GetOffspringNumber() * static_cast<double>(BirthWt()) * 0.14055612999999997 * e2 / Kp());
  return Single(static_cast<double>(p) + GetMEEating(p));
}
