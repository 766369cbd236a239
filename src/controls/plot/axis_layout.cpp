/*
 * Works out axis steps, label decimals, outside space, plot bounds and faded colours from plain
 * numbers, so it can run before anything is drawn. AxisSpaceFor gives the extent of one side, and
 * BoundPlotRect takes those extents off the paint rectangle. TLabelOverlap alone keeps state
 * between calls: Start has to place its cursor before the first Admit of a pass.
 */
#include "controls/plot/axis_layout.h"

#include <cmath>
#include <cstdlib>

#include "common/number_format.h"
#include "platform/canvas/system_colors.h"

float AutoAxisStep(float ARange) {
  float r = ARange == 0 ? 1.0f : std::fabs(ARange);
  float s = 1.0f;
  while (r >= 10.0f) {
    r /= 10.0f;
    s *= 10.0f;
  }
  while (r < 1.0f) {
    r *= 10.0f;
    s /= 10.0f;
  }
  // Truncation decides the band: 20.9 scales to r 2.09 and t 20, so the step is 10 / 5 = 2, while
  // 21 gives t 21 and a step of 5.
  const int t = static_cast<int>(r * 10.0f);  // 10 to 99
  if (t <= 20) return s / 5.0f;
  if (t <= 50) return s / 2.0f;
  return s;
}

int StepDecimals(float AStep) {
  // A negative step has to leave here, because x shrinks towards zero and would exceed it forever.
  if (!(AStep > 0)) return 0;
  float x = 1.0f;
  int count = 0;
  while (x > AStep) {
    x /= 10.0f;
    ++count;
  }
  return count;
}

int AxisSpaceFor(int AMaxTick, int ALabels, int ACaptions, int AGap) {
  int space = AMaxTick + ALabels + ACaptions;
  if (ALabels > 0 || ACaptions > 0) space += AGap;
  if (ALabels > 0 && ACaptions > 0) space += AGap;
  return space;
}

void TLabelOverlap::Start(TMarkPass APass) {
  const bool up = APass == mpUp;
  // Pixels grow downwards, so an upward pass starts at the low pixel end on horizontal axes but at
  // the high one on vertical axes.
  FCursor = IsHorizontalAxis(FOrient) == up ? FMinPos : FMaxPos;
}

bool TLabelOverlap::Admit(TMarkPass APass, int APos, int AHalf) {
  const bool increasing = IsHorizontalAxis(FOrient) == (APass == mpUp);
  if (increasing) {
    if (APos - AHalf < FCursor) return false;
    // A label at 50 with half size 10 moves the cursor to 61, so the next one of that size fits
    // from 71 on. A refused label leaves the cursor alone.
    FCursor = APos + AHalf + 1;
  } else {
    if (APos + AHalf > FCursor) return false;
    FCursor = APos - AHalf - 1;
  }
  return true;
}

bool LabelPassesEnd(TAxisOrient AOrient, int APos, int AHalf, int AMaxPos) {
  return AOrient == aoBottom && APos + AHalf > AMaxPos;
}

TRect BoundPlotRect(const TRect& APaint, const TRect& ASource, int AMargin, const TAxisSpaces& ASpaces) {
  float xs = 1.0f;
  float ys = 1.0f;
  if (ASource.Left != 0 || ASource.Right != 0) {
    if (ASource.Width() > 0) xs = static_cast<float>(APaint.Width()) / static_cast<float>(ASource.Width());
    if (ASource.Height() > 0) ys = static_cast<float>(APaint.Height()) / static_cast<float>(ASource.Height());
  }
  const int mx = RoundToInt32(xs * static_cast<float>(AMargin));
  const int my = RoundToInt32(ys * static_cast<float>(AMargin));
  return TRect{APaint.Left + mx + ASpaces.Left + 1, APaint.Top + my + ASpaces.Top + 1,
               APaint.Right - mx - ASpaces.Right - 1, APaint.Bottom - my - ASpaces.Bottom - 1};
}

TRect FitAspectRatio(const TRect& ARect, float AAspectRatio) {
  TRect r = ARect;
  const int h = std::abs(r.Bottom - r.Top);
  const int w = std::abs(r.Right - r.Left);
  if (AAspectRatio == 0 || h == 0 || w == 0) return r;
  const float ratio = static_cast<float>(w) / static_cast<float>(h);
  if (AAspectRatio < ratio) {
    const int fitted = RoundToInt32(AAspectRatio * static_cast<float>(h));
    // Right is derived from the new Left, which keeps the width exactly as fitted: 0 to 400 at
    // height 200 and ratio 1 becomes 100 to 300.
    r.Left = (r.Left + r.Right) / 2 - fitted / 2;
    r.Right = r.Left + fitted;
  } else if (AAspectRatio > ratio) {
    r.Bottom = r.Top + RoundToInt32(static_cast<float>(w) / AAspectRatio);
  }
  return r;
}

TColour FadeColor(TColour AColor) {
  const TColour rgb = ColorToRGB(AColor);
  TColour out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int c = static_cast<int>((rgb >> shift) & 0xFF);
    // Channel 100 becomes 100 + 124 = 224. The result cannot pass 255, so no channel spills into
    // the next.
    const int faded = c + RoundToInt32((255 - c) * 80 / 100.0);
    out |= static_cast<TColour>(faded) << shift;
  }
  return out;
}
