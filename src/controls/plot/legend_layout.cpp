/*
 * Finds a font size at which a legend fits its space and then places the frame, rows, symbols and
 * captions. Measure sets the height, margin and frame size that the placing methods read, so
 * Calculate or Measure has to come first. From there Origin gives the corner, Row a line below it,
 * and the symbol methods and Caption work inside that row.
 */
#include "controls/plot/legend_layout.h"

#include "common/number_format.h"

void TLegendLayout::Measure(const TLegendMeasure& AMeasure, int ARows) {
  DrawHeight = AMeasure.Height;
  DrawMargin = DrawHeight / 3;
  // The three margins stand before the symbol, between symbol and caption, and after the caption.
  // Height 15 and widest text 60 give margin 5 and a frame 60 + 15 + 15 = 90 wide; three rows make
  // it 45 + 20 = 65 high.
  FrameX = AMeasure.Widest + DrawHeight + 3 * DrawMargin;
  FrameY = ARows * DrawHeight + (ARows + 1) * DrawMargin;
}

void TLegendLayout::Calculate(int AMaxFontSize, int ARows, int AWidth, int AHeight,
                              const std::function<TLegendMeasure(int AFontSize)>& AMeasurer) {
  DrawFontSize = AMaxFontSize;
  // The test comes last so that the legend is measured at least once, whatever the largest font
  // size.
  do {
    Measure(AMeasurer(DrawFontSize), ARows);
    if (FrameX <= AWidth && FrameY <= AHeight) return;
    --DrawFontSize;
  } while (DrawFontSize >= 2);
}

TPoint TLegendLayout::Origin(TLegendAlign AAlign, const TRect& APaint) const {
  switch (AAlign) {
    case laTopRight:
      return {APaint.Right - FrameX, APaint.Top};
    case laBottomLeft:
      return {APaint.Left, APaint.Bottom - FrameY};
    case laBottomRight:
      return {APaint.Right - FrameX, APaint.Bottom - FrameY};
    case laCenter:
      return {(APaint.Left + APaint.Right - FrameX) / 2, (APaint.Top + APaint.Bottom - FrameY) / 2};
    case laTopLeft:
      break;
  }
  return {APaint.Left, APaint.Top};
}

TRect TLegendLayout::Row(TPoint AOrigin, int AIndex) const {
  // With height 15 and margin 5, row 2 starts 5 + 2 * 20 = 45 below the origin and ends at 60, one
  // margin short of the 65 of a three-row frame.
  const int top = AOrigin.Y + DrawMargin + AIndex * (DrawMargin + DrawHeight);
  return {AOrigin.X, top, AOrigin.X + FrameX, top + DrawHeight};
}

TRect TLegendLayout::Square(const TRect& ARow) const {
  // Both sides come to DrawHeight - 1: the left edge plus that width, and the row less one pixel
  // at the top.
  const int left = ARow.Left + DrawMargin;
  return {left, ARow.Top + 1, left + DrawHeight - 1, ARow.Bottom};
}

std::array<TRect, 3> TLegendLayout::Dashes(const TRect& ARow) const {
  const int l = ARow.Left;
  const int m = DrawMargin;
  const int top = ARow.Top + m;
  const int bottom = ARow.Bottom - m;
  // Half a dash, a whole one and another half, over the same width as Bar. With margin 5 they run
  // 5 to 7, 10 to 15 and 17 to 20, as m / 2 rounds down.
  return {TRect{l + m, top, l + m + m / 2, bottom}, TRect{l + 2 * m, top, l + 3 * m, bottom},
          TRect{l + 3 * m + m / 2, top, l + 4 * m, bottom}};
}

TRect TLegendLayout::Bar(const TRect& ARow) const {
  return {ARow.Left + DrawMargin, ARow.Top + DrawMargin, ARow.Left + 4 * DrawMargin, ARow.Bottom - DrawMargin};
}

std::array<TLegendDisc, 2> TLegendLayout::Circle(const TRect& ARow) const {
  // As wide as the row less its two margins, centred in the symbol area L + M .. L + 4M.
  const int m = DrawMargin;
  // Height 21 and margin 7 give an outer disc of 8 and an inner one of 6 about the same centre.
  const int diameter = DrawHeight - 2 * m + 1;
  const TPoint centre{ARow.Left + m + (3 * m) / 2, (ARow.Top + ARow.Bottom) / 2};
  return {TLegendDisc{centre, diameter}, TLegendDisc{centre, RoundToInt32(0.75 * diameter)}};
}

std::array<TLegendDisc, 2> TLegendLayout::Dot(const TRect& ARow) const {
  const int m = DrawMargin;
  // About half the height between the margins, placed in its upper part: height 21 and margin 7
  // give d 4, centred 11 across and 9 down, with discs of 6 and 4.
  const int d = ((ARow.Bottom - m) - (ARow.Top + m) + 1) / 2;
  const TPoint centre{ARow.Left + m + d, ARow.Top + m + d / 2};
  return {TLegendDisc{centre, d + 2}, TLegendDisc{centre, d}};
}

TPoint TLegendLayout::Caption(const TRect& ARow) const {
  return {ARow.Left + DrawHeight + 2 * DrawMargin, ARow.Top};
}
