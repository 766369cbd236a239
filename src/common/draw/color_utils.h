#pragma once

#include <cstdint>

#include "platform/canvas/bitmap.h"

// Colour arithmetic on Windows colour values (red in the low byte). Every helper first resolves a system colour (top
// byte 0xFF) through ColorToRGB; each component c (0-255) is then treated alone and the results are packed again with
// a top byte of 0, so a result is never a system colour. The percentage is taken in full before the division and
// rounded to the nearest integer with halves rounded up, as the Windows MulDiv does (165 × 10 / 100 = 16.5 gives 17).
// Percentages above 100 count as 100.

// Each component reduced by the percentage: c − MulDiv(c, p, 100).
TColour DarkenColor(TColour AColor, uint8_t APercent);
// Each component moved towards 255 by the percentage: c + MulDiv(255 − c, p, 100).
TColour LightenColor(TColour AColor, uint8_t APercent);
// DarkenColor by 50.
TColour DarkenHalf(TColour AColor);

// Whether text on this colour should be white: the luminance 0.299 R + 0.587 G + 0.114 B is below 140.
bool IsDarkColor(TColour AColor);

// The fourteen-colour series of numbered items (the farms of a comparison, the sites of the growth library, legend
// entries); black outside 0..13.
TColour IndexToColor(int AIndex);

// The eighteen-colour series that gives the mobs of an allocation their first colours; silver outside 0..17.
TColour IndexToSeriesColor(int AIndex);

// The colour of shaded report rows from the setting "RowShading" (on screen) or "PrintRowShading" (in print) of the
// installed settings store: level 0 white, 1 (248, 248, 248), 2 (244, 244, 244), 3 (238, 238, 238). A level outside
// 0..3 (a damaged settings file) gives level 2's colour, the default.
TColour GetRowShadingColor(bool AOnScreen);
