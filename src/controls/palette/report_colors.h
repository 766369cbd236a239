#pragma once

#include "platform/canvas/bitmap.h"

// The fixed colours of report tables that no palette pair holds (red in the lowest byte): plain data rows, header
// cells, cells in the edit look on screen, and the plot area of report plots.
inline constexpr TColour kDataRowColor = 0xFFFFFF;
inline constexpr TColour kHeaderCellColor = 0xE0E0E0;   // red, green and blue 224
inline constexpr TColour kEditCellColor = 0xE0FFFF;     // red 255, green 255, blue 224
inline constexpr TColour kPlotAreaColor = 0xFFFFFF;
