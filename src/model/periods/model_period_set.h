#pragma once

#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/summed_period_set.h"

// A set of model periods with their results summed, and values over its periods for reports and plot axes. Areas
// are the periods' mean grazed areas (ha); rates per hectare per day. An empty set gives 0 for every value (and is feasible).
class TModelPeriodSet : public TSummedPeriodSet<TModelPeriod, TModelData> {
public:
  using TSummedPeriodSet::TSummedPeriodSet;

  float AvgGrazeAreaX() const;  // weighted by days
  float AvgCover() const;  // mean of start and finish cover, weighted by grazed area and days
  // The periods' model rates weighted by grazed area and days.
  float Decay() const;
  float Eaten() const;
  float EatenStdDM() const;
  bool GetFeasible() const;
  float GetMaxCover() const;  // largest start or finish cover, from 0
  float MaxCover1() const;  // a plot maximum: at least 3000
  float MaxPGR() const;  // largest input PGRWithN, from 0
  float MaxGrowthRate1() const;  // a plot maximum: at least 60
  float MaxNetGrowth() const;  // largest daily Net2, from 0
  float GetMaxGrowthRate(TPGRType AType) const;  // largest daily per farm hectare, from 0
  float GetMinGrowthRate(TPGRType AType) const;  // smallest, from the first period's
  // Input PGR weighted by days over the set's days; writing sets every period's input PGR.
  float GetPGR() const;
  void SetPGR(float AValue);
  float GetPGRWithN() const;
  float StartArea() const;  // the first period's mean grazed area

private:
  template <class F>
  float AreaWeighted(F AValue) const;
};
