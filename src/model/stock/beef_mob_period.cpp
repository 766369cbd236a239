/*
 * Supplies the cattle's figures to the calculations of TMobPeriod, through overrides and through
 * Make, which builds such a period for a list. TZero is worked out on first request and kept until
 * Renew or TouchCache marks it stale.
 */
#include "model/stock/beef_mob_period.h"

#include <algorithm>

#include "model/stock/aus_model_beef.h"
#include "model/stock/livestock_tools.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/single_precision.h"

TBeefMobPeriod::TBeefMobPeriod(TPeriodList* AParent) : TMobPeriod(AParent) {}

int TBeefMobPeriod::AusGender() const { return GenderOfSex(GetMob().GetMobClass().GetSex()); }

std::unique_ptr<TAusModel2> TBeefMobPeriod::NewAusModel() const { return std::make_unique<TAusModelBeef>(); }

std::unique_ptr<TPeriod> TBeefMobPeriod::Make(TPeriodList& AList) { return std::make_unique<TBeefMobPeriod>(&AList); }

float TBeefMobPeriod::GetAB() const { return GetBodyWtGain() < 0 ? 0.05f : 0.025f; }

float TBeefMobPeriod::GetTZero() const {
  // Any negative value means stale, so a computed 0 is kept and not worked out again.
  if (FTZero < 0) {
    const int h = SeasonalHalfMonth(GetHalfMonth(), GetMob());
    const double c = h >= 17 && h <= 22 ? 1.07 : 0.9;
    FTZero = Single(c * GetMatureLiveWt027());
  }
  return FTZero;
}

float TBeefMobPeriod::GetMetabolicAge(TPeriodPos AWhen) {
  return Cached(FMetAge, AWhen, [this, AWhen]() -> float {
    const double m027 = GetMatureLiveWt027();
    if (m027 == 0) return 0;
    // Months become weeks at 30.4 / 7, so 12 months give about 52.1; the upper limit of 140 weeks
    // is reached at about 32.2 months.
    const double weeks = std::clamp(static_cast<double>(GetAgeMonths(AWhen)) * 4.3428571428571425, 8.0, 140.0);
    return Single(weeks / m027);
  });
}

void TBeefMobPeriod::Renew() {
  TMobPeriod::Renew();
  FTZero = -1;
}

void TBeefMobPeriod::TouchCache() {
  TMobPeriod::TouchCache();
  FTZero = -1;
}
