#pragma once

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

class TQtCanvas;
class TQuorReport;

// The colour as a report paints it: through its ProcessColor (lightened while the report is faded); unchanged without
// a report.
TColour ProcessColor(const TQuorReport* AReport, TColour AColor);

// Fills AArea with ASteps bands running from AFrom to ATo (Windows colour values, system colours resolved): upright
// bands from left to right when AHorizontal, else lying bands from top to bottom. Band h has the colour AFrom plus
// round(h × step) per channel and starts round(h × band length) in; each band reaches one pixel into the next. 0 steps
// count as 1. Pen and brush are left in the last band's colour.
void FillGradient(TQtCanvas& ACanvas, TColour AFrom, TColour ATo, int ASteps, const TRect& AArea, bool AHorizontal);

// The canvas font's escapement in tenths of a degree, counter-clockwise (900: text running upwards).
void SetFontEscapement(TQtCanvas& ACanvas, int AAngle);
