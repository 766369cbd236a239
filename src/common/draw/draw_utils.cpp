/*
 * Adds drawing steps on top of TCanvas and TBitmap: dashed lines, a hatched area and smoothly
 * scaled pictures. Dashed lines share one phase across calls, so a curve drawn in many short
 * segments keeps an even pattern. DrawImageStretched scales through ResampleBitmap before it
 * draws.
 */
#include "common/draw/draw_utils.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// There is one phase for all canvases. A line that should begin with a full dash needs
// SetDashPhase(0) first.
float gDashPhase = 0;  // pixels into the current dash period

// Clamped before the cast, because converting a double outside the range of uint8_t is undefined.
uint8_t RoundChannel(double AValue) {
  return static_cast<uint8_t>(std::clamp(std::nearbyint(AValue), 0.0, 255.0));
}

}  // namespace

float GetDashPhase() { return gDashPhase; }
void SetDashPhase(float APhase) { gDashPhase = APhase; }

// Draws from the pen position in dashes of three pen widths and gaps of two. With width 1, phase 0
// and length 7 it draws 3, skips 2, draws 2 and leaves phase 2, so the next segment starts with
// the last pixel of that dash.
void DashedLineTo(TCanvas& ACanvas, int AX, int AY, bool ADashed) {
  if (!ADashed) {
    ACanvas.LineTo(AX, AY);
    return;
  }
  const TPoint start = ACanvas.GetPenPos();
  const double dx = static_cast<double>(AX) - start.X;
  const double dy = static_cast<double>(AY) - start.Y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // Without a length there is no direction, and the steps below would divide by zero. The phase
  // stays as it was.
  if (length == 0) return;
  // A pen of width 0 still draws one pixel wide; its pattern must advance too.
  const double width = std::max(ACanvas.GetPenWidth(), 1);
  const double dash = 3 * width;
  const double period = 5 * width;
  // The distance covered is kept in double precision: in single precision a long line's steps could stop adding up.
  double covered = 0;
  bool last = false;
  while (!last) {
    // Also starts a new dash when a wider pen left a phase beyond this pen's period.
    if (gDashPhase >= period) gDashPhase = 0;
    const bool drawn = gDashPhase < dash;
    double step = (drawn ? dash : period) - gDashPhase;
    // The last step is cut to the line's end, and the phase then grows only by the part covered.
    if (covered + step > length) {
      step = length - covered;
      last = true;
    }
    covered += step;
    // Each point is worked out from the start, so rounding to pixels does not add up along the
    // line.
    const int x = static_cast<int>(std::nearbyint(start.X + covered * dx / length));
    const int y = static_cast<int>(std::nearbyint(start.Y + covered * dy / length));
    if (drawn)
      ACanvas.LineTo(x, y);
    else
      ACanvas.MoveTo(x, y);
    gDashPhase = static_cast<float>(gDashPhase + step);
  }
  // Leaves the pen exactly on the end point, where the next segment measures from.
  ACanvas.MoveTo(AX, AY);
}

// The polygon has the four corners of ARect, so the whole rectangle is hatched, without an outline
// as the pen is clear. The brush style, background colour and background mode are put back even
// when drawing throws.
void DrawHatchedTriangle(TCanvas& ACanvas, const TRect& ARect, TColour AHatchColour, TColour ABackgroundColour) {
  const TBrushStyle oldStyle = ACanvas.GetBrushStyle();
  ACanvas.SetBrushColour(AHatchColour);
  ACanvas.SetBrushStyle(TBrushStyle::bsBDiagonal);
  ACanvas.SetPenStyle(TPenStyle::psClear);
  const TBackgroundMode oldMode = ACanvas.GetBackgroundMode();
  const TColour oldColour = ACanvas.GetBackgroundColour();
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  ACanvas.SetBackgroundColour(ABackgroundColour);
  const auto restore = [&] {
    ACanvas.SetBrushStyle(oldStyle);
    ACanvas.SetBackgroundColour(oldColour);
    ACanvas.SetBackgroundMode(oldMode);
  };
  try {
    ACanvas.Polygon({{ARect.Left, ARect.Top}, {ARect.Left, ARect.Bottom}, {ARect.Right, ARect.Bottom},
                     {ARect.Right, ARect.Top}});
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

// Scales by blending the four source pixels around each target position. An empty source gives a
// bitmap of the new size with nothing copied into it.
void ResampleBitmap(TBitmap& ABitmap, int ANewWidth, int ANewHeight) {
  const int w = ABitmap.Width(), h = ABitmap.Height();
  TBitmap target(ANewWidth, ANewHeight);
  if (w > 0 && h > 0) {
    // Target pixels per source pixel; a single column or row has nothing to blend with and is repeated.
    const double scaleX = w > 1 ? static_cast<double>(target.Width()) / (w - 1) : 0;
    const double scaleY = h > 1 ? static_cast<double>(target.Height()) / (h - 1) : 0;
    for (int y = 0; y < target.Height(); ++y) {
      const double fy = h > 1 ? y / scaleY : 0;
      const int y0 = std::min(static_cast<int>(fy), h - 1);
      const int y1 = std::min(y0 + 1, h - 1);
      const double wy1 = fy - y0, wy0 = 1 - wy1;
      for (int x = 0; x < target.Width(); ++x) {
        // Going from 3 columns to 4, scaleX is 4 / 2 = 2 and fx runs 0, 0.5, 1, 1.5, so the last
        // target column is an even blend of source columns 1 and 2.
        const double fx = w > 1 ? x / scaleX : 0;
        const int x0 = std::min(static_cast<int>(fx), w - 1);
        const int x1 = std::min(x0 + 1, w - 1);
        const double wx1 = fx - x0, wx0 = 1 - wx1;
        for (int c = 0; c < 3; ++c) {
          const double value = wx0 * wy0 * ABitmap.Channel(x0, y0, c) + wx1 * wy0 * ABitmap.Channel(x1, y0, c) +
                               wx0 * wy1 * ABitmap.Channel(x0, y1, c) + wx1 * wy1 * ABitmap.Channel(x1, y1, c);
          target.SetChannel(x, y, c, RoundChannel(value));
        }
      }
    }
  }
  // Replaced only at the end, since the source pixels are read throughout the loops.
  ABitmap = std::move(target);
}

// The scaling is done on a local bitmap, which is then drawn at the top left corner of ARect.
void DrawImageStretched(const TImageList& AImages, int AIndex, TCanvas& ACanvas, const TRect& ARect) {
  TBitmap picture = AImages.GetBitmap(AIndex);
  ResampleBitmap(picture, ARect.Width(), ARect.Height());
  ACanvas.Draw(ARect.Left, ARect.Top, picture);
}
