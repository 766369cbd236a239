#pragma once

#include <array>
#include <functional>

#include "platform/canvas/canvas.h"

// The symbol of a legend row.
enum TLegendShape { lsSquare, lsDashed, lsLine, lsCircle, lsDot };
// Where the legend box sits in its rectangle.
enum TLegendAlign { laTopLeft, laTopRight, laBottomLeft, laBottomRight, laCenter };

// What the legend measures at one font size: the row height (the text height of the first row's caption) and the
// width of the widest caption, in pixels.
struct TLegendMeasure {
  int Height = 0;
  int Widest = 0;
};

// A disc drawn as a zero-length line with a round pen: its centre and diameter in pixels.
struct TLegendDisc {
  TPoint Centre;
  int Diameter = 0;
};

// The arithmetic of a plot legend apart from any canvas: the font size that fits, the box, its place and the rows
// and symbols inside it. Rectangles exclude their right and bottom edges.
class TLegendLayout {
public:
  int DrawFontSize = 10;  // points, chosen by the last Calculate
  int DrawHeight = 0;     // pixels: the row height at that size
  int DrawMargin = 0;     // pixels: the spacing unit, DrawHeight div 3
  int FrameX = 0;         // pixels: the box width
  int FrameY = 0;         // pixels: the box height

  // The metrics of ARows rows from one measurement.
  void Measure(const TLegendMeasure& AMeasure, int ARows);
  // From AMaxFontSize down, one point at a time, to the first size whose box fits into AWidth × AHeight; the
  // smallest size measured is 2, and when even that does not fit DrawFontSize ends at 1 with the metrics of 2.
  void Calculate(int AMaxFontSize, int ARows, int AWidth, int AHeight,
                 const std::function<TLegendMeasure(int AFontSize)>& AMeasurer);

  // The box's top-left corner in APaint.
  TPoint Origin(TLegendAlign AAlign, const TRect& APaint) const;
  TRect Box(TPoint AOrigin) const { return {AOrigin.X, AOrigin.Y, AOrigin.X + FrameX, AOrigin.Y + FrameY}; }
  // Row AIndex (from 0) of the box at AOrigin.
  TRect Row(TPoint AOrigin, int AIndex) const;

  // The symbols of a row: the square, the three dashes, the line bar, the circle (black disc, then the coloured
  // one), the dot (likewise) and where the caption starts.
  TRect Square(const TRect& ARow) const;
  std::array<TRect, 3> Dashes(const TRect& ARow) const;
  TRect Bar(const TRect& ARow) const;
  std::array<TLegendDisc, 2> Circle(const TRect& ARow) const;
  std::array<TLegendDisc, 2> Dot(const TRect& ARow) const;
  TPoint Caption(const TRect& ARow) const;
};
