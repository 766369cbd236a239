#pragma once

// The two losses between a pasture's potential growth rate and the growth a day adds (kg DM/ha/day): a multiplier
// of the cover, the green mass (kg DM/ha) and the season, and a monthly loss factor. A no-loss weight of 1 exempts a
// pasture from both, 0 applies them in full. AUK shifts the seasons by half a year. Every step of the arithmetic is
// done in double precision and rounded to a float before the next one uses it.

// Above a cover of 2000 there is no floor, so very high covers give small or negative multipliers.
float GrowthMultiplier(float ACover, float AGreen, int ADayOfYear, bool AUK);
// 0.855 in the late-spring month (November, or May in the United Kingdom), else 0.95.
float MonthLossFactor(int AMonth, bool AUK);
// The growth left of ARate after both losses.
float ApplyGrowthLosses(float ARate, float ACover, float AGreen, int ADayOfYear, int AMonth, bool AUK,
                        float ANoLoss);
// The rate that ApplyGrowthLosses would have turned into AValue; a negative result is 0 unless AAllowNegative.
float RemoveGrowthLosses(float AValue, float ACover, float AGreen, int ADayOfYear, int AMonth, bool AUK,
                         bool AAllowNegative, float ANoLoss);
