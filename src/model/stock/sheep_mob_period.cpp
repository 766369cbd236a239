/*
 * Works out a sheep period's closing fleece, maintenance energy and intake limits from the mob's
 * weight, age, season and matings. The closing fleece adds growth to the starting one, by a
 * monthly rate up to 12 months of age and by the seasonal adult curve after that. Potential intake
 * comes from metabolic age and mature size, is raised by lactation, and then gets a different
 * pregnancy allowance for each of its two callers. The maintenance read keeps its last weight and
 * result; the other results are computed afresh from the period.
 */
#include "model/stock/sheep_mob_period.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/events/mate_birth.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"
#include "model/events/mating_year_list.h"
#include "model/stock/aus_model_sheep.h"
#include "model/stock/livestock_tools.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep.h"
#include "model/stock/single_precision.h"

namespace {

constexpr double kSheepTwoPi = 6.283185307179586;

// Calls AVisit for each apparent mating of the mob, in order.
template <class F>
void ForEachSheepMating(const TMob& AMob, F AVisit) {
  TMatingList* matings = AMob.GetMatings();
  // A mob may have no mating list; the visitor is then not called, so callers must start from
  // values that suit a mob without matings.
  if (!matings) return;
  TMatingYearList& years = matings->GetApparent();
  for (int i = 0; i < years.Count(); ++i)
    if (TMating* mating = years.GetItem(i)->GetMating()) AVisit(*mating);
}

// The seasonal wool growth of an adult, g a day before the body weight and the ewe's cycle adjust it, for half-month h.
double SheepSeasonalWoolGrowth(int AHalfMonth) {
  // Takes the middle of the half-month. The curve gives about 16.5 g for h = 1 and 10.4 g for h =
  // 13.
  const double theta = (AHalfMonth - 0.5) * 6.283 / 24;
  return (0.675 * std::sin(theta) + 2.303 * std::cos(theta) + 10.35) / 0.77;
}

// The same for each of the 24 half-months of the year, worked out once: every period of every sheep mob asks it.
double SheepSeasonalWoolGrowthOf(int AHalfMonth) {
  // Entry 0 is unused so that h indexes the table directly.
  static const std::array<double, 25> table = [] {
    std::array<double, 25> values{};
    for (int h = 1; h <= 24; ++h) values[h] = SheepSeasonalWoolGrowth(h);
    return values;
  }();
  // Values outside 1..24 are computed instead of reading past the table.
  return AHalfMonth >= 1 && AHalfMonth <= 24 ? table[AHalfMonth] : SheepSeasonalWoolGrowth(AHalfMonth);
}

}  // namespace

TSheepMobPeriod::TSheepMobPeriod(TPeriodList* AParent) : TMobPeriod(AParent) {}

int TSheepMobPeriod::AusGender() const { return GenderOfSex(GetMob().GetMobClass().GetSex()); }

std::unique_ptr<TAusModel2> TSheepMobPeriod::NewAusModel() const { return std::make_unique<TAusModelSheep>(); }

std::unique_ptr<TPeriod> TSheepMobPeriod::Make(TPeriodList& AList) {
  return std::make_unique<TSheepMobPeriod>(&AList);
}

double TSheepMobPeriod::LactationFactor(int ADay, double APct) {
  if (ADay < 0) return 1;
  // Day 50 at 150 % gives e = 0.6635 * 1.35 = 0.896, so intake rises by a factor of 1.90. Below
  // 100 % the rise shrinks in proportion to the percentage.
  double e = ADay < 29 ? 0.54 : ADay < 100 ? 0.00533 * ADay + 0.397 : 0.93;
  e *= APct >= 100 ? APct * 0.7 / 100 + 0.3 : APct / 100;
  return 1 + e;
}

float TSheepMobPeriod::AdultFleeceGrowth() const {
  const int h = SeasonalHalfMonth(GetHalfMonth(), GetMob());
  double r = SheepSeasonalWoolGrowthOf(h);
  // Neutral at 52 kg; a 60 kg ewe grows 10 % more.
  r *= 1 + (static_cast<double>(GetStartBodyWt()) - 52) * 0.0125;
  const double mid = GetMidDate();
  double k = 0, tail = 0;
  ForEachSheepMating(GetMob(), [&](TMating& AMating) {
    if (!AMating.GetIsPregnant(mid) && !AMating.GetIsLactating(mid)) return;
    // Half-months since mating, wrapped into the 24-step cycle when negative. If several matings
    // match, the last one visited sets both k and tail.
    k = (mid - AMating.GetMateDate()) / 15.2;
    if (k < 0) k += 24;
    tail = AMating.GetBirth().GetTailPct();
  });
  // k stays 0 with no matching mating, or when the period's middle is the mate date itself; growth
  // is then not adjusted. A tailing percentage of 130 cuts growth by 2.1 %.
  if (k > 0) {
    const double phi = k * kSheepTwoPi / 24;
    r *= (0.883 - (0.152 * std::sin(phi) - 0.04 * std::cos(phi) - 0.08 * std::sin(2 * phi) -
                   0.086 * std::cos(2 * phi))) *
         (1 - (tail - 100) * 0.0007);
  }
  // The weight gain counts most in half-months 23 to 4 and least in 11 to 16. The gain is signed
  // here, so weight loss lowers growth.
  const double c = h <= 4 || h >= 23 ? 0.0375 : h <= 10 || h >= 17 ? 0.035 : 0.0175;
  return Single(r + c / 0.77 * GetBodyWtGain());
}

float TSheepMobPeriod::GetEndFleeceWt() const {
  if (!GetAny()) return 0;
  const double gain = std::max(0.0f, GetBodyWtGain());
  // Whole months, cut down: 6.9 months still uses the lamb rate.
  const int age = std::max(1, static_cast<int>(GetAgeMonths(ppMean)));
  double growth = 0;
  if (age <= 6)
    growth = GetDays() / 30.4 * 0.125 + 0.041 * gain;
  else if (age <= 12)
    growth = GetDays() / 30.4 * 0.205 + 0.041 * gain;
  else
    growth = GetDays() * static_cast<double>(AdultFleeceGrowth()) / 1000;
  const TMob& mob = GetMob();
  // The type check must come before the static_cast; a mob that is not a TSheep uses a multiplier
  // of 1.
  const auto* sheep = mob.InheritsFrom(TSheep::ClassInfo()) ? static_cast<const TSheep*>(&mob) : nullptr;
  const double adjust = sheep ? sheep->GetAdjustWool() : 1;
  const double fleece = GetStartFleeceWt() + growth * GetMob().GetMobClass().FleeceScaler() * adjust;
  return Single(std::max(0.0, fleece));
}

float TSheepMobPeriod::GetDailyMEMainPerHead(TPeriodPos AWhen) {
  if (!GetAny()) return 0;
  if (GetUseAusModel()) return GetAusModel(AWhen)->MEMaintenance();
  const float weight = BodyWtAt(AWhen);
  // The saved result depends on weight alone, so any input added to the formula must join this
  // test. A 60 kg sheep needs 0.55 * 60^0.75 = 11.9 MJ.
  if (weight == FMainWeight) return FMainME;
  FMainME = weight > 0 ? Single(0.55 * std::pow(static_cast<double>(weight), 0.75)) : 0;
  FMainWeight = weight;
  return FMainME;
}

float TSheepMobPeriod::GetDailyMEAusMainPerHead(TPeriodPos AWhen) {
  if (!GetAny()) return 0;
  // Converts energy to dry matter at 10.8 MJ per kg, the same feed quality that gives km = 0.716
  // and the digestibility below.
  const double intake = GetDailyMEPerHead(efTotal, AWhen, false) / 10.8;
  const double km = 0.02 * 10.8 + 0.5;
  const TSexType sex = GetSex();
  const double sexFactor = sex == sxRam || sex == sxBull || sex == sxStag ? 1.15 : 1.0;
  const double weight = BodyWtAt(AWhen);
  // Age stops counting at 1825 days, where the age term has fallen to 0.86.
  const double ageDays = std::min(static_cast<double>(GetAgeMonths(AWhen)) * 30.4, 1825.0);
  const double digestibility = (10.8 / 0.156 + 0.535) * 0.01;
  const double eating = weight * 0.02 * intake * (0.9 - digestibility) / km;
  const double moving = weight * 0.0026 * (std::tan(0.0) + 1) / (1800 * 0.000052 + 0.16) / km;
  const double walking = weight * (0.5 * 0.0026 + 0 * 0.028) / km;
  const double base = weight > 0 ? sexFactor * 0.28 * std::pow(weight, 0.75) * std::exp(-0.00008 * ageDays) : 0;
  return Single((eating + moving + walking) / km + base / km);
}

float TSheepMobPeriod::GetMetabolicAge(TPeriodPos AWhen) { return std::max(1.0f, GetAgeMonths(AWhen)); }

double TSheepMobPeriod::PotentialIntake(TPeriodPos AWhen) {
  const double a = GetMetabolicAge(AWhen);
  // 0.07289 is the young curve's own value at 4 months, so intake does not jump there; change them
  // together.
  const double c = a < 4 ? (0.684 - 0.03 * a) * (1 - std::exp(-3 * a / 5.107)) / 7 : 0.07289;
  double potential = c * GetMatureLiveWt073();
  double factor = 1;
  const double mid = GetMidDate();
  const double date = MatingDateAt(AWhen);
  ForEachSheepMating(GetMob(), [&](TMating& AMating) {
    // Lactation is tested at the middle of the period but its day is counted at AWhen; a day
    // before birth gives factor 1.
    if (AMating.GetIsLactating(mid))
      factor = LactationFactor(AMating.GetDaysSinceBirth(date), AMating.GetWean().GetWeanPctBest());
  });
  if (factor > 1) potential *= factor;
  return std::max(0.0, potential);
}

float TSheepMobPeriod::GetPotDailyDMForMinCoverPerHead(TPeriodPos AWhen) {
  // Pregnancy needing 0.4 kg DM adds 0.5 kg to this limit, but only 0.12 kg to the liveweight-gain
  // one.
  return Single(PotentialIntake(AWhen) + 1.25 * GetDailyDMPerHead(efPreg, AWhen, false));
}

float TSheepMobPeriod::GetPotDailyDMForLWGPerHead(TPeriodPos AWhen) {
  return Single(PotentialIntake(AWhen) + 0.3 * GetDailyDMPerHead(efPreg, AWhen, false));
}
