/*
 * Turns the dam's mature weight, the mating date and the mate and wean records' percentages into a
 * beef mob's calf weights and its cows' extra energy needs. The constructor fills in the starting
 * breed, lactation length and date, and every later figure is worked out afresh on each call.
 * Birth weight feeds both the conceptus weight and the weaning weight.
 */
#include "model/stock/beef_mating.h"

#include <algorithm>
#include <cmath>

#include "common/day_number.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/stock/aus_model_beef.h"
#include "model/stock/breed_object.h"
#include "model/stock/livestock_tools.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/single_precision.h"

TBeefMating::TBeefMating(TUndoObject* AParent) : TMating(AParent), FAusModel(std::make_unique<TAusModelBeef>()) {
  GetMate().GetSireBreed().SetBreed(brBeefType);
  SetLactDays(154);
  const int month = OnUKFarm(this) ? 5 : 11;
  // With 279 days' gestation, 6 May leads to calves around 9 February and 6 November to calves
  // around 12 August.
  SetMateDate(EncodeDate(CreationYear(month), month, 6));
}

TBeefMating::~TBeefMating() = default;

bool TBeefMating::IsDairyClass() const {
  const auto* mob = dynamic_cast<const TMob*>(GetMob());
  return mob && mob->GetMobClass().IsDairy();
}

float TBeefMating::GetBirthWt() {
  // A mature weight of 750 gives 750 * 0.13 / 100 * 28 = 27.3 kg, or 32.37 kg for a dairy class.
  return Single(GetMate().GetMatureWt() * 0.13 / 100 * (IsDairyClass() ? 33.2 : 28));
}

float TBeefMating::GetConceptusWt(double ADate) {
  // Pregnancy is tested on the day before ADate, while GetMEPreg tests ADate itself.
  if (!GetIsPregnant(ADate - 1)) return 0;
  const int t = GetDaysSinceMating(ADate);
  const double c = t < 1 ? 0 : GetBirthWt() * std::exp(0.0124 * t) * 0.06 - 0.06;
  return Single(c * GetMate().GetPregPct() / 100);
}

float TBeefMating::GetMEPreg(double ADate, float /*APregPct*/) {
  if (!GetIsPregnant(ADate)) return 0;
  const double share = std::min(static_cast<double>(GetMate().GetPregPct()), 100.0);
  if (UseAusModel()) {
    // The cow's own weights, not the model's creation values.
    FAusModel->SetBodyWt(GetMate().GetMateWt());
    // The model object is kept between calls, so all four inputs are set again before MEPreg reads
    // them.
    FAusModel->SetMatureWt(GetMate().GetMatureWt());
    FAusModel->SetOffspringNumber(Single(share / 100));
    FAusModel->SetDaysSinceMating(static_cast<float>(GetDaysSinceMating(ADate)));
    return FAusModel->MEPreg();
  }
  const int t = GetDaysSinceMating(ADate);
  const double a = t < 1 ? 0 : 0.3572 * std::exp(0.0151 * t);
  return Single(a * share / 100);
}

float TBeefMating::GetMELact(double ADate, float ABodyMEPerHead, float ALactPct) {
  // ALactPct only switches the result on; the scaling at the end uses the weaning percentage.
  if (ALactPct <= 0) return 0;
  const int n = GetDaysSinceBirth(ADate);
  const bool dairy = IsDairyClass();
  const double body = ABodyMEPerHead;
  double g = dairy ? (1.19 * body + 35) - body : (1.14 * body + 26) - body;
  double cap = n > 45 && n < 122 ? 38 : 32;
  if (dairy) cap *= 1.35;
  g = std::min(g, cap);
  const double calf = std::clamp(n / 15.2 * 4.5 - 13.7, 0.0, 40.0);
  // The calf's own demand starts near day 46. At n = 60 and body = 60, a non-dairy cow has g =
  // 34.4 and calf = 4.06, of which 94.4 % is added, giving about 38.2.
  g += calf * std::min(g + body, 100.0) / 100;
  return Single(g * std::min(static_cast<double>(GetWean().GetWeanPctBest()), 100.0) / 100);
}

float TBeefMating::ModelWeanWt() {
  const double scale = GetMate().GetMatureWt() / 742.8571428571429;
  const double w = std::max(static_cast<double>(GetWeanDam150DayWt()), 100.0);
  const double d = -0.0004 * w * w + 0.5477 * w + 3.9008;
  const double rate = (d - GetBirthWt()) / 150;
  // The average daily gain to day 150 is carried on to the end of lactation, so 154 days add four
  // days' gain.
  return Single((d + (GetLactDays() - 150) * rate) * scale);
}
