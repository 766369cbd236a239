#pragma once

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image_list.h"

// Drawing routines shared by plots, maps and analysis views. They keep no state but the dash phase.

// A line from the canvas's pen position to (AX, AY), plain or dashed, leaving the pen at (AX, AY). The dash pattern
// is a dash of 3 pen widths and a gap of 2 (a pen width below 1 counts as 1); where it stands within its period (the
// dash phase) carries on from one call to the next, so a polyline drawn call by call keeps one pattern across its
// corners. A dashed call to the pen's own position does nothing.
void DashedLineTo(TCanvas& ACanvas, int AX, int AY, bool ADashed);

// The distance already covered within the current dash period, in pixels; shared by every DashedLineTo call.
float GetDashPhase();
void SetDashPhase(float APhase);

// Fills the rectangle (through its four corners, no outline) with a backward-diagonal hatch in AHatchColour over a
// transparent background. The brush colour stays the hatch colour and the pen stays clear; the brush style and the
// background colour and mode are put back, also when the fill throws.
void DrawHatchedTriangle(TCanvas& ACanvas, const TRect& ARect, TColour AHatchColour, TColour ABackgroundColour);

// Resizes the picture to ANewWidth × ANewHeight by bilinear interpolation, target pixel (x, y) sampling the source
// at (x × (W − 1) / W′, y × (H − 1) / H′), channels rounded halves to even. A source one pixel wide or high repeats
// its edge; negative sizes count as 0.
void ResampleBitmap(TBitmap& ABitmap, int ANewWidth, int ANewHeight);

// Picture AIndex of the list resampled to the rectangle's size and drawn at its top-left corner.
void DrawImageStretched(const TImageList& AImages, int AIndex, TCanvas& ACanvas, const TRect& ARect);
