#pragma once

#include <initializer_list>

#include "model/stock/aus_model2.h"
#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

class TFarmObject;
class TMob;
class TSexObject;

// Rules the sheep, beef and deer classes share.

// Whether the farm of AObject follows the northern-hemisphere calendar (false outside a farm).
bool OnUKFarm(const TFarmObject* AObject);

// A half-month (1-24) moved by half a year on a UK farm, so that seasonal tables written for the south apply.
int SeasonalHalfMonth(int AHalfMonth, const TFarmObject* AObject);
// The same on the farm of AMob, which keeps its farm: the energy model asks it for every mob period.
int SeasonalHalfMonth(int AHalfMonth, const TMob& AMob);

// The mob's age in months at month code ACode counted from the October before it, 0 to 30: the age of its season's
// cohort. AMonthsFromOctober receives the month of the code counted from October (October 1, September 12).
int SeasonAge(const TMob& AMob, int ACode, int& AMonthsFromOctober);

// The age the nutrient-model export classes a mob by: GetAge1 at the display range's first month.
int OverseerAge(const TMob& AMob);

// The sheep and cattle age band of the nutrient-model classes, from OverseerAge: 0 up to birth, 1 up to 5 months,
// 2 up to 17, 3 up to 50, 4 older.
int OverseerAgeBand(const TMob& AMob);

// The sheep and cattle age class at ACode: 1 in the first half-year of the season's cohort, 2 up to 17 months, 3
// older or of mixed age.
int SeasonAgeClass(const TMob& AMob, int ACode);

// The energy model's gender for a stock class: neuter for a neuter or mixed sex, else male or female.
TGender GenderOfSex(const TSexObject& ASex);

// The mob's tree icon: a 16 × 16 picture on the tree-view face colour with the outline AOutline drawn with a solid
// pen (red while the mob's run did not settle, else black) and filled from (8, 8) with the ownership colour (blue
// grazed on, yellow grazed off, silver otherwise).
TBitmap DrawMobIcon(const TMob& AMob, std::initializer_list<TPoint> AOutline);
