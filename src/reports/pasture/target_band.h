#pragma once

#include <vector>

class TLandPeriodList;
class TMonthList;
class TPlan;

// One land period of the farm's pasture cover target as the cover plots draw it: from X0 to X1 in the width units of
// the months the plot shows, the lower and upper bounds of the target range and the target itself at both ends, kg
// DM per grazed hectare.
struct TTargetBandPiece {
  float X0 = 0;
  float X1 = 0;
  float Low0 = 0;
  float Low1 = 0;
  float High0 = 0;
  float High1 = 0;
  float Target0 = 0;
  float Target1 = 0;
};

// The pieces of the plan's display range over its land periods for all units, placed by their running day count on
// AMonths (the display months or sub-months). None without land periods.
std::vector<TTargetBandPiece> TargetBand(TPlan& APlan, const TMonthList& AMonths);

// The pieces of the display range of AList placed by their running day count: on AMonths as above, or the day count
// itself without AMonths.
std::vector<TTargetBandPiece> TargetBand(TLandPeriodList& AList, const TMonthList* AMonths);
