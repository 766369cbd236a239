/*
 * Supplies the deer figures for one period of a mob's feeding model, chiefly potential intake.
 * Intake builds on metabolic age, the mature weight and SC027, then is adjusted for young animals,
 * milk and the rut. Results are cached: a negative FTZero or FSC027 means not yet worked out, and
 * Renew and TouchCache put them back to that state.
 */
#include "model/stock/deer_mob_period.h"

#include <algorithm>
#include <cmath>

#include "model/events/mating_list.h"
#include "model/stock/aus_model_deer.h"
#include "model/stock/livestock_tools.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/single_precision.h"

TDeerMobPeriod::TDeerMobPeriod(TPeriodList* AParent) : TMobPeriod(AParent) {}

int TDeerMobPeriod::AusGender() const { return GenderOfSex(GetMob().GetMobClass().GetSex()); }

std::unique_ptr<TAusModel2> TDeerMobPeriod::NewAusModel() const { return std::make_unique<TAusModelDeer>(); }

std::unique_ptr<TPeriod> TDeerMobPeriod::Make(TPeriodList& AList) { return std::make_unique<TDeerMobPeriod>(&AList); }

float TDeerMobPeriod::GetAB() const {
  const float rate = GetSex() == sxHind ? 0.018f : 0.026f;
  // Weight loss doubles the rate: 0.036 for hinds, 0.052 for the rest.
  return GetBodyWtGain() < 0 ? 2 * rate : rate;
}

float TDeerMobPeriod::GetTZero() const {
  if (FTZero < 0) {
    const int h = SeasonalHalfMonth(GetHalfMonth(), GetMob());
    // Half-months outside 7 to 16 keep 1.3. A larger c lowers the result: where the weight ratio
    // is 1, 1.3 gives about 4.58 and 1.65 about 3.61.
    double c = 1.3;
    if (h == 7 || h == 8) c = 1.4;
    if (h == 9 || h == 10 || h == 15 || h == 16) c = 1.5;
    if (h >= 11 && h <= 14) c = 1.65;
    FTZero = Single(5.95 / c * (GetMatureLiveWt027() / std::pow(240.0, 0.27)));
  }
  return FTZero;
}

float TDeerMobPeriod::GetSC027() {
  if (FSC027 < 0) FSC027 = Single(GetMatureLiveWt027() / static_cast<double>(Single(std::pow(260.0, 0.27))));
  return FSC027;
}

float TDeerMobPeriod::GetMetabolicAge(TPeriodPos AWhen) {
  return Cached(FMetAge, AWhen, [this, AWhen]() -> float {
    const double m027 = GetMatureLiveWt027();
    if (m027 == 0) return 0;
    // Turns months into weeks and limits them: 24 months is about 104 weeks, while 40 months would
    // be 174 and is held at 140.
    const double weeks = std::clamp(static_cast<double>(GetAgeMonths(AWhen)) * 4.3428571428571425, 8.0, 140.0);
    return Single(weeks / m027);
  });
}

float TDeerMobPeriod::GetPotDailyDMForMinCoverPerHead(TPeriodPos AWhen) {
  return Cached(FPotCov, AWhen, [this, AWhen] { return PotentialIntake(AWhen); });
}

float TDeerMobPeriod::PotentialIntake(TPeriodPos AWhen) {
  double potential = (0.089 - 0.15 * std::pow(0.8, GetMetabolicAge(AWhen))) * GetMatureLiveWt073();
  const double age = GetAgeMonths(AWhen);
  if (age <= 12) {
    const double weight = std::clamp(static_cast<double>(BodyWtAt(AWhen)), 24.0, 36.0);
    // Before the SC027 factor, 24 kg gives 1.008 and 36 kg gives 1.404. It can only raise the
    // potential, never lower it.
    const double young = (0.042 - (weight - 24) * 0.003 / 12) * weight * GetSC027();
    if (young > potential) potential = young;
  }
  if (TMatingList* matings = GetMob().GetMatings()) {
    const int lactDay = matings->GetLactationDay(MatingDateAt(AWhen));
    // The factor is about 1.35 on day 50 and peaks near day 81 at about 1.42.
    if (lactDay > 0) potential *= 1 + 0.0013 * std::pow(lactDay, 1.7) * std::exp(-0.021 * lactDay);
  }
  // The rut: stags eat less in March and April, in either hemisphere, the more the older they are.
  const int month = GetMonth();
  if (GetSex() == sxStag && (month == 3 || month == 4)) {
    // Whole months leave no gap between the bands: 36.4 counts as 36 and takes 0.9, 36.6 counts as
    // 37 and takes 0.8. Stags under 24 months are not reduced.
    const double rounded = std::nearbyint(age);
    if (rounded >= 24 && rounded <= 36) potential *= 0.9;
    if (rounded >= 37 && rounded <= 48) potential *= 0.8;
    if (rounded >= 49 && rounded <= 999) potential *= 0.7;
  }
  return Single(potential);
}

void TDeerMobPeriod::Renew() {
  TMobPeriod::Renew();
  FTZero = -1;
  FSC027 = -1;
}

// Without these resets GetTZero and GetSC027 would go on returning values from before the change.
void TDeerMobPeriod::TouchCache() {
  TMobPeriod::TouchCache();
  FTZero = -1;
  FSC027 = -1;
}
