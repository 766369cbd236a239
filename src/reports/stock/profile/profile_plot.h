#pragma once

#include <vector>

#include "platform/canvas/bitmap.h"

class TMobPeriodSet;
class TMonthRange;
class TMonthlyString;

// The three filled series of a mob's profile plot, drawn in this order over one another: the live weight (white, so
// what stays visible above the rest is the fleece), body plus conceptus (red) and the body weight (silver).
enum TProfileSeries { psLiveWt, psPregBodyWt, psBodyWt };

inline constexpr TColour kProfileFleece = 0xFFFFFF;     // white
inline constexpr TColour kProfileConceptus = 0x0000FF;  // red
inline constexpr TColour kProfileBody = 0xC0C0C0;       // silver

TColour ProfileSeriesColour(TProfileSeries ASeries);

// One period of a series: from X1 to X2 days after the start of the display range, the weight (kg a head) going from
// Y1 to Y2; 0 to 0 for a period without animals.
struct TProfileSegment {
  float X1 = 0;
  float Y1 = 0;
  float X2 = 0;
  float Y2 = 0;
};

// The series over the periods of a display set, in order, each period starting where the one before it ended.
std::vector<TProfileSegment> ProfileSeries(const TMobPeriodSet& ADisplay, TProfileSeries ASeries);

// The days from the start of the display range to the first day of each display month (after the first) whose name
// in force differs from the month before's; none when the name does not change within the range.
std::vector<float> ProfileNameChanges(const TMonthlyString& ANames, const TMonthRange& ADisplay);

// A legend row of the plot: its caption and swatch colour.
struct TProfileLegendItem {
  const char* Caption;
  TColour Colour;
};

// The legend item of row ARow (from 0) of the legend column: "Fleece" in row 1 for sheep, then "Conceptus" (only with
// a conceptus) and "Body"; none in any other row.
const TProfileLegendItem* ProfileLegendItem(int ARow, bool AHasConceptus, bool ASheep);
