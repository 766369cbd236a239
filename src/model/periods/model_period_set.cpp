/*
 * Reduces the periods of a set to single figures for reports and plot axes. Averages weight each
 * period by its days, and most also by its mean grazed area, so long periods on large areas count
 * for more. Maxima and minima scan the periods one by one instead of using the summed results,
 * since a sum would hide the extremes.
 */
#include "model/periods/model_period_set.h"

#include <algorithm>
#include <cmath>

#include "model/periods/model_period.h"

namespace {

// Returning double keeps the callers' products and running sums in double precision until the
// final cast.
double MeanArea(const TModelPeriod& APeriod) { return APeriod.GetData().GetGrazeArea(ppMean); }

}  // namespace

// With 10 ha for 20 days and 40 ha for 10 days, the result is 600 / 30 = 20 ha.
float TModelPeriodSet::AvgGrazeAreaX() const {
  double sum = 0, days = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TModelPeriod& period = *GetPeriod(i);
    sum += MeanArea(period) * period.GetDays();
    days += period.GetDays();
  }
  return days > 0 ? static_cast<float>(sum / days) : 0.0f;
}

// Weights each value by hectares times days. A value of 30 on 2 ha for 10 days and 60 on 4 ha for
// 5 days both weigh 20, giving 45. When no area was grazed the weight is 0 and the result is 0,
// which avoids a division by zero.
template <class F>
float TModelPeriodSet::AreaWeighted(F AValue) const {
  double sum = 0, weight = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TModelPeriod& period = *GetPeriod(i);
    const double w = MeanArea(period) * period.GetDays();
    sum += AValue(period) * w;
    weight += w;
  }
  return weight != 0 ? static_cast<float>(sum / weight) : 0.0f;
}

float TModelPeriodSet::Decay() const {
  return AreaWeighted([](const TModelPeriod& P) { return static_cast<double>(P.GetDecay()); });
}

float TModelPeriodSet::Eaten() const {
  return AreaWeighted([](const TModelPeriod& P) { return static_cast<double>(P.GetEaten()); });
}

float TModelPeriodSet::EatenStdDM() const {
  return AreaWeighted([](const TModelPeriod& P) { return static_cast<double>(P.GetEatenStdDM()); });
}

float TModelPeriodSet::AvgCover() const {
  return AreaWeighted([](const TModelPeriod& P) {
    const TPastureData& pasture = P.GetData().GetPasture();
    return (static_cast<double>(pasture.GetStartCover()) + pasture.GetFinishCover()) / 2;
  });
}

// Tests each period by itself, so a surplus in one cannot make up for a shortage in another:
// demand met of 1.5 and 0.8 is not feasible.
bool TModelPeriodSet::GetFeasible() const {
  for (int i = 0; i < GetCount(); ++i)
    if (!GetPeriod(i)->GetFeasible()) return false;
  return true;
}

float TModelPeriodSet::GetMaxCover() const {
  float result = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TPastureData& pasture = GetPeriod(i)->GetData().GetPasture();
    result = std::max({result, pasture.GetStartCover(), pasture.GetFinishCover()});
  }
  return result;
}

// The running maximum already holds the 10 percent headroom, and a later cover must exceed that to
// raise it. A cover of 3100 gives 3410; a following 3300 changes nothing, but 3500 gives 3850.
float TModelPeriodSet::MaxCover1() const {
  double result = 3000;
  for (int i = 0; i < GetCount(); ++i) {
    const TPastureData& pasture = GetPeriod(i)->GetData().GetPasture();
    if (pasture.GetStartCover() > result) result = pasture.GetStartCover() * 1.1;
    if (pasture.GetFinishCover() > result) result = pasture.GetFinishCover() * 1.1;
  }
  return static_cast<float>(result);
}

float TModelPeriodSet::MaxPGR() const {
  float result = 0;
  for (int i = 0; i < GetCount(); ++i) result = std::max(result, GetPeriod(i)->GetData().GetInput().GetPGRWithN());
  return result;
}

float TModelPeriodSet::MaxGrowthRate1() const {
  double value = 50;
  for (int i = 0; i < GetCount(); ++i) {
    const TGrowthData& growth = GetPeriod(i)->GetData().GetPasture().GetGrowth();
    const double c = static_cast<double>(growth.GetDailyPerFarmHa(pgrPot2)) + growth.GetDailyPerGrazeHa(pgrNBoost);
    if (c > value) value = c * 1.1;
  }
  // Moves up to the next multiple of 10, a full step when already on one. With no rate above 50
  // the result is 60; a rate of 60 becomes 66 and then 70.
  const double result = std::trunc(value / 10) * 10 + 10;
  return static_cast<float>(std::max(result, 60.0));
}

float TModelPeriodSet::MaxNetGrowth() const {
  float result = 0;
  for (int i = 0; i < GetCount(); ++i)
    result = std::max(result, GetPeriod(i)->GetData().GetPasture().GetGrowth().GetDaily(pgrNet2));
  return result;
}

// Starting from 0 means that rates below 0 in every period give 0, whereas GetMinGrowthRate starts
// from the first period and can return a negative rate.
float TModelPeriodSet::GetMaxGrowthRate(TPGRType AType) const {
  float result = 0;
  for (int i = 0; i < GetCount(); ++i)
    result = std::max(result, GetPeriod(i)->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(AType));
  return result;
}

float TModelPeriodSet::GetMinGrowthRate(TPGRType AType) const {
  if (GetCount() == 0) return 0;
  float result = GetPeriod(0)->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(AType);
  for (int i = 1; i < GetCount(); ++i)
    result = std::min(result, GetPeriod(i)->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(AType));
  return result;
}

// Weighted by days only, not by area: 20 for 10 days and 50 for 20 days give 1200 / 30 = 40 when
// the set spans 30 days.
float TModelPeriodSet::GetPGR() const {
  if (GetDays() <= 0) return 0;
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    sum += static_cast<double>(GetPeriod(i)->GetData().GetInput().GetPGR()) * GetPeriod(i)->GetDays();
  return static_cast<float>(sum / GetDays());
}

void TModelPeriodSet::SetPGR(float AValue) {
  // PGR is a rate, so each period takes the full value and nothing is shared out by days.
  for (int i = 0; i < GetCount(); ++i) GetPeriod(i)->GetData().GetInput().SetPGR(AValue);
}

float TModelPeriodSet::GetPGRWithN() const {
  if (GetDays() <= 0) return 0;
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    sum += static_cast<double>(GetPeriod(i)->GetData().GetInput().GetPGRWithN()) * GetPeriod(i)->GetDays();
  return static_cast<float>(sum / GetDays());
}

float TModelPeriodSet::StartArea() const { return GetCount() > 0 ? static_cast<float>(MeanArea(*GetPeriod(0))) : 0.0f; }
