#pragma once

#include <string>

#include "controls/grid/report_cell.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/font.h"

class TQtCanvas;

// Where and how a line of a cell's text is written: the text after fitting (shrunk font or cut with "..."), the
// position (TQtCanvas::TextOut's), the font with its colour and escapement, and whether anything is written at all.
struct TTextPlacement {
  std::string Text;
  int X = 0;
  int Y = 0;
  TFont Font;
  bool Written = false;
};

// The cell that paints itself: a TReportCell with a canvas (not owned) and a rectangle in device pixels (right and
// bottom exclusive). The grid fills it and calls Draw; an owner-drawn cell's OnDrawCell reuses parts of the standard
// painting. All text is Arial; every colour passes through the report's ProcessColor. Painting changes the cell as it
// goes (a centred block that does not fit becomes a side alignment; legend and close-box painting leave their
// changes) until the grid resets it for the next cell.
class TReportCellDraw : public TReportCell {
public:
  explicit TReportCellDraw(TQuorReport* AReport);

  // The cell's Reset; with a canvas also a solid white brush, a solid black pen 1 pixel wide and a black font.
  void Reset() override;

  TQtCanvas* Canvas() const { return FCanvas; }
  void SetCanvas(TQtCanvas* ACanvas) { FCanvas = ACanvas; }
  int Left() const { return FLeft; }
  void SetLeft(int ALeft) { FLeft = ALeft; }
  int Top() const { return FTop; }
  void SetTop(int ATop) { FTop = ATop; }
  int Right() const { return FRight; }
  void SetRight(int ARight) { FRight = ARight; }
  int Bottom() const { return FBottom; }
  void SetBottom(int ABottom) { FBottom = ABottom; }
  void SetRect(const TRect& ARect);
  TRect AsRect() const { return TRect{FLeft, FTop, FRight, FBottom}; }
  int CenterX() const { return (FRight + FLeft) / 2; }
  int CenterY() const { return (FTop + FBottom) / 2; }
  int Width() const { return FRight - FLeft; }
  int Height() const { return FBottom - FTop; }
  // The width of the shaded prefix or suffix box: the text in Arial at Size, plus 3; 0 without one. Both leave the
  // canvas font so set.
  int PrefixWidth() const;
  int SuffixWidth() const;

  // The whole cell: background, button, sort marker, prefix and suffix boxes, tick box, text or item lines, border.
  void Draw();
  // One line of text in ARect with the cell's colours, font, fitting and alignment (a prompt while Text is empty).
  void DrawText1(const std::string& AText, const TRect& ARect);
  // The cell's own text in its text area, for owner-drawn cells: no prompt, no red exception when selected.
  void DrawText();
  // What DrawText1 and DrawText would write (they apply the alignment change as well).
  TTextPlacement PlaceText1(const std::string& AText, const TRect& ARect);
  TTextPlacement PlaceText();
  // The focus rectangle and the border.
  void DrawFrame();
  // The button glyph alone.
  void DrawEllipsis();
  // The cell as a legend entry: a swatch of AColor in the left of the cell, the text right of it. DrawLegendItem fills
  // a box and returns it; DrawLegendItem1 draws two bars (a dashed line's sample); DrawLegendItem2 a disc with a
  // black rim. Left, Text, Alignment, the border's visibility and Opaque are left as the text was drawn.
  TRect DrawLegendItem(TColour AColor);
  void DrawLegendItem1(TColour AColor);
  void DrawLegendItem2(TColour AColor);
  // The empty cell with a small crossed box in its middle.
  void DrawCloseBox();

private:
  struct TTextLook;
  TTextPlacement Place(const std::string& AText, const TRect& ARect, const TTextLook& ALook);
  void Write(const TTextPlacement& APlacement);
  TColour Processed(TColour AColor) const;
  bool ShowsSelection() const;
  void SetCellFont(bool AStyled) const;
  int BoxWidth(const std::string& AText) const;
  void DrawButtonGlyph(bool AInCell);
  void DrawBox(const std::string& AText, int ALeft, int AWidth, const TRect& ARect);
  TRect LegendSwatch();

  TQtCanvas* FCanvas = nullptr;  // not owned
  int FLeft = 0;
  int FTop = 0;
  int FRight = 0;   // exclusive
  int FBottom = 0;  // exclusive
};
