#pragma once

class TModelPeriodSet;

// The pasture cover figures of one month (or part of one) of a model period list, as the cover pages, the cover table
// of the dumps and the data dump read them (kg DM/ha): the minimum cover per grazed hectare at the period's start and
// at its finish, the cover at its start and at its finish, and the average (weighted by grazed area and days). A
// month the list has no set for (a display month before the run's first year) reads all 0.
struct TMonthCover {
  float MinimumStart = 0;
  float MinimumFinish = 0;
  float Start = 0;
  float Finish = 0;
  float Average = 0;
};

// The figures of ASet; all 0 for nullptr.
TMonthCover MonthCover(const TModelPeriodSet* ASet);
