#pragma once

#include "platform/canvas/bitmap.h"

// Flood fills with the rules of the Windows GDI (ExtFloodFill): the area grows from the start pixel to its four
// neighbours (not diagonally) and is painted with AFill. A start point outside the picture fills nothing.

// Fills every pixel reachable from (AX, AY) without crossing a pixel of ABorder; nothing when the start pixel is
// itself of the border colour.
void FloodFillToBorder(TBitmap& ABitmap, int AX, int AY, TColour ABorder, TColour AFill);

// Fills every pixel of colour ASurface reachable from (AX, AY) over pixels of that colour; nothing when the start
// pixel is of another colour.
void FloodFillSurface(TBitmap& ABitmap, int AX, int AY, TColour ASurface, TColour AFill);
