#pragma once

#include <functional>

#include "platform/canvas/canvas.h"

class TCrop;

// The ways a crop's rectangle on an area-by-time plot can be dragged: not at all, its start date (left edge), its end
// date (right edge), its top or bottom edge (area), or the whole rectangle (moved in time and place).
enum TCropDragging { cdNone, cdStretchLeft, cdStretchRight, cdStretchTop, cdStretchBottom, cdTranslate };

// The cursor a hovered zone shows.
enum class TCropCursor { ccDefault, ccSizeHorizontal, ccSizeVertical, ccHand };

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

// Pixel positions of the plot's axes: days from the display range's first day, and ha.
using TCropAxisPosition = std::function<int(float)>;

// The crop's rectangle in pixels (Right and Bottom just outside it). Days are clamped to 0 … ADisplayDays before
// conversion. A crop reaching below the scale is first moved up (MapPosTemp := MaxArea − Area, not below 0).
TRect CropRectangle(TCrop& ACrop, double ADisplayStart, float ADisplayDays, const TCropAxisPosition& AX,
                    const TCropAxisPosition& AY);

// The zone of the crop's rectangle AR under the mouse: each edge covers its own pixel and the two before it across the
// rectangle's extent (Right and Bottom exclusive), inside it moves the crop; elsewhere nothing.
TCropDragging CropHoverZone(const TRect& AR, int AX, int AY);
TCropCursor CropHoverCursor(TCropDragging AZone);

// Where a drag started: the crop's place and start date, and the axis values at the press.
struct TCropDragStart {
  float MapPosTemp = 0;  // ha from the top
  double Date1 = 0;      // day number
  float Day = 0;         // bottom-axis value at the press: days from the display range's first day
  float Area = 0;        // left-axis value at the press, ha
};

// The ranges a drag keeps to: stretching by the display range, moving by the run range (first and last days).
struct TCropDragBounds {
  double DisplayFirst = 0;
  double DisplayLast = 0;
  double RunFirst = 0;
  double RunLast = 0;
};

// One step of a drag of kind AKind with the mouse at the axis values ADay and AArea: the crop's dates, area and place
// as the drag kind moves them; no edge passes the other, no area below a hundredth of MaxArea.
void CropDragStep(TCrop& ACrop, TCropDragging AKind, const TCropDragStart& AStart, const TCropDragBounds& ABounds,
                  float ADay, float AArea);
