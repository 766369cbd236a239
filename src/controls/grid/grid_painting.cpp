/*
 * Helpers for painting a report: its colour mapping, a stepped gradient and turned text. The last
 * two change the pen, brush or font of the canvas they are given and do not restore it. The
 * gradient does not pass its colours through ProcessColor, so a caller who wants them faded
 * converts them first.
 */
#include "controls/grid/grid_painting.h"

#include "common/number_format.h"
#include "controls/grid/quor_report.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

TColour ProcessColor(const TQuorReport* AReport, TColour AColor) {
  return AReport ? AReport->ProcessColor(AColor) : AColor;
}

void FillGradient(TQtCanvas& ACanvas, TColour AFrom, TColour ATo, int ASteps, const TRect& AArea, bool AHorizontal) {
  const int steps = ASteps == 0 ? 1 : ASteps;
  const TColour from = ColorToRGB(AFrom);
  const TColour to = ColorToRGB(ATo);
  const auto channel = [](TColour AColor, int AShift) { return static_cast<int>((AColor >> AShift) & 0xFF); };
  double step[3];
  // Dividing by the number of steps means the last band stops one step before ATo: 0 to 200 in 4
  // steps gives 0, 50, 100 and 150.
  for (int c = 0; c < 3; ++c) step[c] = static_cast<double>(channel(to, c * 8) - channel(from, c * 8)) / steps;
  const double length = static_cast<double>(AHorizontal ? AArea.Width() : AArea.Height()) / steps;
  const int bandLength = static_cast<int>(RoundHalfEven(length));
  for (int h = 0; h < steps; ++h) {
    const TColour colour = RGBColor(channel(from, 0) + static_cast<int>(RoundHalfEven(h * step[0])),
                                    channel(from, 8) + static_cast<int>(RoundHalfEven(h * step[1])),
                                    channel(from, 16) + static_cast<int>(RoundHalfEven(h * step[2])));
    ACanvas.SetPenColour(colour);
    ACanvas.SetBrushColour(colour);
    // Each start is rounded from the exact length, so errors do not add up: 100 pixels in 8 steps
    // are 12.5 each, starting at 0, 12, 25, 38. The extra pixel per band closes the gaps this
    // rounding leaves.
    const int offset = static_cast<int>(RoundHalfEven(h * length));
    TRect band = AHorizontal ? TRect{AArea.Left + offset, AArea.Top, AArea.Left + offset + bandLength + 1, AArea.Bottom}
                             : TRect{AArea.Left, AArea.Top + offset, AArea.Right, AArea.Top + offset + bandLength + 1};
    // Keeps the extra pixel of the last lying band inside the area.
    if (band.Bottom > AArea.Bottom) band.Bottom = AArea.Bottom;
    ACanvas.Rectangle(band);
  }
}

void SetFontEscapement(TQtCanvas& ACanvas, int AAngle) {
  TFont font = ACanvas.GetFont();
  font.Escapement = AAngle;
  ACanvas.SetFont(font);
}
