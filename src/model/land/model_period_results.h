#pragma once

#include "model/land/farm_day_list.h"

class TModelPeriod;

// Writes what a pasture model run gives a model period from the run's days: the growth, decay and cover results
// (each a mean of the days' values × graze area × days, the covers as they are) and the fitted covers of the
// measurements next to the period. AWholeFarm adds the growth multiplier, and lets Pot2 fall back on the farm area
// when the period has no adjusted growth.
void WriteModelPeriodResults(TModelPeriod& APeriod, TFarmDayList& ADays, bool AWholeFarm);
// The same with the run's range of ADays as ADays.GetRunSpan() gives it, read once for a list's periods.
void WriteModelPeriodResults(TModelPeriod& APeriod, TFarmDayList& ADays, bool AWholeFarm,
                             const TFarmDayList::TRunSpan& ASpan);
