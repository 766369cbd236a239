#pragma once

#include <functional>

#include "frames/properties/area_time_editor.h"

class TCrop;

// The rules of the planning view's single-crop plot, without widgets. The plot's y axis runs from 0 ha at the bottom
// to the crop's MaxArea at the top; the crop's working place MapPosTemp is measured in ha down from the top, so the
// crop spans, in area, from MaxArea − MapPosTemp down to MaxArea − MapPosTemp − Area.

// Whether a crop of AArea ha keeps the scale AMaxArea: while it takes 0.1 to 0.8 of it.
bool CropKeepsScale(float AArea, float AMaxArea);
// The scale for a crop of AArea ha on a block of ABlockArea ha: the block's area, divided by 3 while the crop takes
// less than a tenth of it (both above 0).
float CropScaleFor(float ABlockArea, float AArea);
// Unless the crop keeps its scale: MaxArea becomes the scale for its block and MapPosTemp centres it vertically.
void SetCropScale(TCrop& ACrop);

// The point size the crop's name is written at: 8, or 7 when the name does not fit at 8, or 6 when it does not fit at
// 7 either (it is then clipped). AFits answers whether the name, at a size, is no wider and no taller than the crop's
// rectangle.
int CropNameFontSize(const std::function<bool(int APoints)>& AFits);

// How the planning view's plot uses the area-by-time rules: on the crop's MaxArea and its working place MapPosTemp,
// without snapping, leaving the actual flag alone, and with top and bottom edges whatever the crop's paddocks.
TAreaTimeSettings PlanningCropSettings();
