#pragma once

#include <string>
#include <vector>

// The arithmetic of the production report's two bar plots, apart from drawing.

// A month's daily value: the gain (kg) over the month's ADays days, 0 when below 0.0001 in size (as a bar is drawn;
// the scale takes it as it is, AZeroTiny false), then divided by ADivisor when that is above 0 (a month without a
// divisor is plotted undivided).
float ProductionDailyValue(float AGain, int ADays, float ADivisor, bool AZeroTiny = true);

// The left axis limits over the values (already per day and divided): the largest and smallest of them and 0, each
// 0 when below 0.0001 in size, widened by a tenth of the larger of the two in size; the minimum stays 0 without a
// value below 0.
struct TProductionAxisLimits {
  float Max = 0;
  float Min = 0;
};
TProductionAxisLimits ProductionAxisLimits(const std::vector<float>& AValues);

// The days a product bar spans within a month from AX0 to AX1 (days from the start of the display range), for
// ABars bars (1 to 3) side by side; w is the month's width plus one day, in thirds, sevenths or tenths.
struct TProductionBarSpan {
  float X1 = 0;
  float X2 = 0;
};
std::vector<TProductionBarSpan> ProductionBarSpans(int ABars, float AX0, float AX1);

// The weight kind's name in the legend: "Product Weight", "Live Weight", "Carcass Weight", "Fleece Weight" or
// "Velvet Weight" by the production code (0 to 4).
std::string ProductionWeightName(int ACode);
