#pragma once

#include <cstdint>

#include "platform/canvas/bitmap.h"

// Colour arithmetic on Windows colour values (red in the low byte). Each component c (0-255) is treated alone and the
// results are packed again with a top byte of 0. The percentage is taken in full before the division and rounded to
// the nearest integer with halves rounded up, as the Windows MulDiv does (165 × 10 / 100 = 16.5 gives 17).
// Percentages above 100 count as 100. Only plain colours are handled: the top byte of the argument (a system colour
// index) is ignored.

// Each component reduced by the percentage: c − MulDiv(c, p, 100).
TColour DarkenColor(TColour AColor, uint8_t APercent);
// Each component moved towards 255 by the percentage: c + MulDiv(255 − c, p, 100).
TColour LightenColor(TColour AColor, uint8_t APercent);
