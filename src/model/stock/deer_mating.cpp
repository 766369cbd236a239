/*
 * Gives a deer mating its starting values and its model curves for birth weight, conceptus, energy
 * and weaning weight. Most results scale with the mate's mature weight, 120 kg being the reference
 * for milk and weaning.
 */
#include "model/stock/deer_mating.h"

#include <algorithm>
#include <cmath>

#include "common/day_number.h"
#include "model/events/mate_mate.h"
#include "model/stock/breed_object.h"
#include "model/stock/livestock_tools.h"
#include "model/stock/single_precision.h"

TDeerMating::TDeerMating(TUndoObject* AParent) : TMating(AParent) {
  GetMate().GetSireBreed().SetBreed(brRedDeer);
  SetLactDays(112);
  const int month = OnUKFarm(this) ? 10 : 4;
  SetMateDate(EncodeDate(CreationYear(month), month, 1));
}

float TDeerMating::GetBirthWt() { return Single(GetMate().GetMatureWt() * 0.076); }

float TDeerMating::GetConceptusWt(double ADate) {
  if (!GetIsPregnant(ADate - 1)) return 0;
  const int t = GetDaysSinceMating(ADate);
  const double c = t < 1 ? 0 : 0.06 * GetBirthWt() * std::exp(0.0154 * t) - 0.06;
  return Single(c * GetMate().GetPregPct() / 100);
}

float TDeerMating::GetMEPreg(double ADate, float /*APregPct*/) {
  if (!GetIsPregnant(ADate)) return 0;
  const double t = GetDaysSinceMating(ADate);
  const double c = t <= 0 ? 0 : GetBirthWt() * 1e-7 * t * t * t - 2e-5 * t * t + 0.0016 * t;
  // Capped here but not in GetConceptusWt: at 120 per cent the conceptus is scaled by 1.2, the
  // energy by 1.
  return Single(c * std::min(static_cast<double>(GetMate().GetPregPct()), 100.0) / 100);
}

float TDeerMating::GetMELact(double ADate, float /*ABodyMEPerHead*/, float ALactPct) {
  if (!(ALactPct > 0)) return 0;
  const double n = GetDaysSinceBirth(ADate);
  const double scale = GetMate().GetMatureWt() / 120.0;
  double y = scale * (-1e-5 * n * n * n) + 3e-4 * n * n + 0.1745 * n + 12.265;
  y = y * std::min(static_cast<double>(LactPct()), 100.0) / 100;
  // The cubic term pulls the curve below zero late in lactation, hence the floor.
  return Single(std::max(0.0, y));
}

float TDeerMating::ModelWeanWt() {
  const double scale = GetMate().GetMatureWt() / 120.0;
  // Also keeps the division below from meeting a zero scale.
  if (scale <= 0) return 0;
  const double ratio = std::clamp(WeanDamWt() / scale, 70.0, 110.0);
  double w = ratio * 0.62 - 16.9;
  // With a mature weight of 120 and a dam of 100 kg, w is 45.1. At 112 days it becomes 46.3; at 50
  // days it lies halfway up from the birth weight of 9.12, at 27.11.
  const int days = GetLactDays();
  if (days >= 100)
    w += (days - 100) * 0.1;
  else
    w = (w - GetBirthWt()) / 100 * days + GetBirthWt();
  return Single(w * scale);
}
