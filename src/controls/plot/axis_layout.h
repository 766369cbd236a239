#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

// The plain arithmetic of plot axes and the plot rectangle, apart from any canvas: what the axes and the plot frame
// measure they pass in as text sizes.

// The side of the plot an axis stands on.
enum TAxisOrient { aoLeft, aoBottom, aoRight, aoTop };

inline bool IsHorizontalAxis(TAxisOrient AOrient) { return AOrient == aoBottom || AOrient == aoTop; }

// The automatic step of an axis spanning ARange value units (a range of 0 counts as 1): a fifth, a half or the whole
// of the power of ten at or below the range, chosen by the range's first two digits (10-20, 21-50, 51-99): 1 and 2
// give 0.2, 5 gives 0.5, 6 gives 1, 100 gives 20, 365 gives 50. Single precision throughout.
float AutoAxisStep(float ARange);

// How many decimals a label step needs: how often 1 must be divided by 10 until it no longer exceeds the step (1 or
// more: 0, 0.2: 1, 0.05: 2). A step of 0 or less needs none.
int StepDecimals(float AStep);

// Pixels an axis takes outside the plot rectangle: the longest tick (0 without ticks), the labels' extent across the
// axis (their height on horizontal axes, their widest width on vertical ones) and the captions' extent, with a gap
// before the first of labels and captions and another between them.
int AxisSpaceFor(int AMaxTick, int ALabels, int ACaptions, int AGap);

// The pass of the mark enumeration that placed a mark: upwards from the anchor, or downwards from it.
enum TMarkPass { mpUp, mpDown };

// The overlap rule of value labels within one paint of an axis. Labels come in the order they are drawn; Start
// resets the cursor for a pass. A label of the upward pass on a bottom or top axis, or of the downward pass on a left
// or right axis, runs to increasing pixels and must begin past the cursor; every other label runs to decreasing
// pixels and must end before it. AHalf is half the label's size along the axis.
class TLabelOverlap {
public:
  TLabelOverlap(TAxisOrient AOrient, int AMinPos, int AMaxPos) : FOrient(AOrient), FMinPos(AMinPos), FMaxPos(AMaxPos) {}
  void Start(TMarkPass APass);
  // Whether the label at pixel APos may be drawn; moves the cursor past it when it may.
  bool Admit(TMarkPass APass, int APos, int AHalf);
  int Cursor() const { return FCursor; }

private:
  TAxisOrient FOrient;
  int FMinPos;
  int FMaxPos;
  int FCursor = 0;
};

// The bottom axis alone drops a label that would pass its high end.
bool LabelPassesEnd(TAxisOrient AOrient, int APos, int AHalf, int AMaxPos);

// The spaces the four axes need outside the plot rectangle.
struct TAxisSpaces {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// The plot rectangle inside the paint rectangle: the margin (scaled by the paint rectangle's size over the source
// rectangle's, when the source has a left or right edge that is not 0) and each side's axis space, plus one pixel.
TRect BoundPlotRect(const TRect& APaint, const TRect& ASource, int AMargin, const TAxisSpaces& ASpaces);
// The rectangle narrowed, centred, when it is wider than AAspectRatio (width over height) allows, or shortened from
// the bottom when it is taller; unchanged for a ratio of 0 or an empty side.
TRect FitAspectRatio(const TRect& ARect, float AAspectRatio);

// A colour washed out: each channel moved four fifths of the way to white (system colours resolved first).
TColour FadeColor(TColour AColor);
