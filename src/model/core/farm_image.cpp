/*
 * Draws the icon by outlining shapes with a pen and flooding the areas between the lines. The
 * order of the steps matters, because each fill relies on outlines already drawn and the sky and
 * grass fills look for pixels that still have the background colour.
 */
#include "model/core/farm_image.h"

#include "common/draw/bitmap_painter.h"
#include "common/draw/flood_fill.h"
#include "common/palette.h"
#include "platform/canvas/system_colors.h"

namespace {


}  // namespace

TBitmap DrawFarmImage(bool ALongTerm, bool AActive, bool AReadOnly) {
  const auto state = [&](TColour AColour) { return AReadOnly ? clSilver : !AActive ? clWhite : AColour; };
  const TColour face = static_cast<TColour>(GetTreeViewFaceColor());
  const int d = ALongTerm ? 0 : 2;
  TBitmap bitmap(16, 16);
  TBitmapPainter painter(bitmap);
  painter.SetBrushColour(face);
  painter.FillRect({0, 0, 16, 16});

  painter.SetPenColour(clGray);
  painter.MoveTo(1, d + 6);
  painter.LineTo(5, d + 2);
  painter.LineTo(8, d + 5);
  painter.LineTo(6, d + 7);
  painter.LineTo(1, d + 7);
  FloodFillToBorder(bitmap, 5, d + 5, clGray, state(clSilver));

  painter.MoveTo(6, d + 7);
  painter.LineTo(9, d + 4);
  painter.LineTo(11, d + 4);
  painter.LineTo(14, d + 7);
  painter.LineTo(6, d + 7);
  FloodFillToBorder(bitmap, 10, d + 6, clGray, clGray);

  // A frame: the outline only, so the pen draws the four sides with a brush of the colour already there.
  painter.SetPenColour(clBlack);
  painter.MoveTo(1, 2);
  painter.LineTo(14, 2);
  painter.LineTo(14, 13);
  painter.LineTo(1, 13);
  painter.LineTo(1, 2);

  // The base lines of house and shed meet at row d + 7 and span the frame, which keeps the grass
  // fill out of the sky.
  FloodFillSurface(bitmap, 8, 11, face, state(clLime));
  // With d = 0 the roof's peak at (5, 2) touches the frame and splits the sky in two, so each side
  // needs its own starting point.
  FloodFillSurface(bitmap, 2, 3, face, state(clAqua));
  FloodFillSurface(bitmap, 8, 3, face, state(clAqua));

  if (ALongTerm) {
    painter.SetPenColour(AReadOnly ? clGray : static_cast<TColour>(GetGrayTextColor()));
    painter.MoveTo(4, 9);
    painter.LineTo(4, 11);
    painter.LineTo(7, 11);
    painter.MoveTo(9, 9);
    painter.LineTo(12, 9);
    painter.MoveTo(10, 9);
    painter.LineTo(10, 12);
  }
  return bitmap;
}
