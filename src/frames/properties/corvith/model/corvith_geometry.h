#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/canvas/canvas.h"

// The drawn parts of the monthly planning grid's cells, worked out without a canvas.

// A caption that does not fit a cell two or more rows high, split into two lines near its middle at a blank.
struct TCaptionHalves {
  std::string First;
  std::string Second;
};
TCaptionHalves SplitCaption(const std::string& AText);

// The bar of a crop grown from day ADate1 to day ADate2 in a month of ADays days starting on day AMonthStart, drawn
// in the cell ACell: from the start's to the end's share of the month across, a quarter of the cell's height in from
// its top and bottom; none when the crop does not touch the month.
std::optional<TRect> CropBarRect(const TRect& ACell, double ADate1, double ADate2, double AMonthStart, int ADays);

// The small triangle in a cell's top-right corner that marks events or cover measurements in the month.
std::array<TPoint, 3> MarkerTriangle(const TRect& ACell);
