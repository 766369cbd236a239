/*
 * Paints the rows of a menu panel onto a Qt-backed canvas. Draw fills a row's background, hands
 * the row to the painter for its style and then recurses into the visible children, so children
 * are painted over their parent. The root item, which has no parent, paints nothing of its own.
 * Positions come from FFrame and colours from the item's colour getters, so the frames must be
 * laid out before painting. Pen, brush and font are shared canvas state: they are set as needed
 * and not restored.
 */
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cctype>

#include "controls/menu_panel/menu_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

enum class TMenuTriangle { Up, Down, Left, Right };

// Builds a filled triangle from ASize + 1 parallel lines, each one pixel shorter at both ends than
// the one before. Pointing down with AX 10 and ASize 3, the first line runs from x 13 to 7 at AY -
// 2, and the last has both ends at x 10, at AY + 1.
void MenuPanelTriangle(TQtCanvas& ACanvas, int AX, int AY, TMenuTriangle ADirection, TColour AColor, int ASize) {
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenColour(AColor);
  for (int i = 0; i <= ASize; ++i) {
    switch (ADirection) {
      case TMenuTriangle::Up:
        ACanvas.MoveTo(AX + ASize - i, AY - i - 2);
        ACanvas.LineTo(AX - ASize + i, AY - i - 2);
        break;
      case TMenuTriangle::Down:
        ACanvas.MoveTo(AX + ASize - i, AY + i - 2);
        ACanvas.LineTo(AX - ASize + i, AY + i - 2);
        break;
      case TMenuTriangle::Left:
        ACanvas.MoveTo(AX - i - 2, AY + ASize - i);
        ACanvas.LineTo(AX - i - 2, AY - ASize + i);
        break;
      case TMenuTriangle::Right:
        ACanvas.MoveTo(AX + i - 2, AY + ASize - i);
        ACanvas.LineTo(AX + i - 2, AY - ASize + i);
        break;
    }
  }
}

void MenuPanelFill(TQtCanvas& ACanvas, TColour AColor, int ALeft, int ATop, int ARight, int ABottom) {
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(AColor);
  ACanvas.FillRect(TRect{ALeft, ATop, ARight, ABottom});
}

void MenuPanelLine(TQtCanvas& ACanvas, TColour AColor, int AX1, int AY, int AX2) {
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenColour(AColor);
  ACanvas.MoveTo(AX1, AY);
  ACanvas.LineTo(AX2, AY);
}

}  // namespace

void TMenuPanelItem::Draw(TQtCanvas& ACanvas) {
  if (FParent) {
    // The whole row is filled first, so the style painters need to cover only the parts that
    // differ from ColorBack.
    MenuPanelFill(ACanvas, ColorBack(), FFrame.Left, FFrame.Top, FFrame.Right + 1, FFrame.Bottom);
    switch (FStyle) {
      case isNormal:
        DrawNormal(ACanvas);
        break;
      case isDivider:
        DrawDivider(ACanvas);
        break;
      case isHeader:
        DrawHeader(ACanvas);
        break;
      case isFlushHeader:
        DrawFlushHeader(ACanvas);
        break;
    }
  }
  QPainter& painter = ACanvas.Painter();
  const bool clipped = painter.hasClipping();
  // The clip bounds are asked for only when a clip is set. Only children of the root are tested
  // against them; deeper items are drawn whenever the row above them is.
  const QRectF clip = clipped ? painter.clipBoundingRect() : QRectF();
  for (auto& item : FItems) {
    if (!item->FVisible) continue;
    // Rows wholly outside the area being painted are passed over.
    if (!FParent && clipped && (item->FFrame.Bottom < clip.top() || item->FFrame.Top > clip.bottom() + 1)) continue;
    item->Draw(ACanvas);
  }
}

void TMenuPanelItem::DrawExpandTriangle(TQtCanvas& ACanvas) {
  if (!FExpandable) return;
  // Grey shows that expanding is off, either with the whole item or through FExpandEnabled alone.
  const TColour color = (!FEnabled || !FExpandEnabled) ? 0xBBBBBB : 0xFFFFFF;
  MenuPanelTriangle(ACanvas, 10, YMid1(), FExpanded ? TMenuTriangle::Down : TMenuTriangle::Right, color, 5);
}

// Adds up the same horizontal steps that DrawNormal uses, so a change to one needs the same change
// in the other. Margin 4, a picture, a 50-pixel caption and a sort arrow give 4 + 18 + 2 + 50 + 12
// + 2 = 88. The sub-caption is not counted.
int TMenuPanelItem::CaptionWidth() const {
  // The one-pixel image only gives the painter a device to measure text on. It is declared before
  // the painter because Qt needs the device to outlive it.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  TQtCanvas canvas(painter);
  // Before the panel's first layout the rows have no size of their own yet: they take the panel's.
  TFont font{"Arial", GetSize() > 0 || !FPanel ? GetSize() : FPanel->GetFont().Size};
  font.Bold = FBold;
  font.Italic = FItalic;
  canvas.SetFont(font);
  const bool picture = FGlyph || (FImageIndex >= 0 && FPanel && FPanel->GetImages());
  // As DrawNormal lays it out, with a 2-pixel gap at the right edge.
  return FMargin + (picture ? 18 : 0) + 2 + canvas.TextWidth(FCaption) + (FSortArrow ? 12 : 0) + 2;
}

void TMenuPanelItem::DrawNormal(TQtCanvas& ACanvas) {
  // Holds the room taken by the picture, so that the caption and the sort arrow move right
  // together. With frame left 0 and margin 4, the picture stands at 6 and the caption at 24.
  int shift = 0;
  const int imageX = FFrame.Left + FMargin + 2;
  const int imageY = FFrame.Top + 2;
  if (FGlyph) {
    ACanvas.DrawBitmap(imageX, imageY, *FGlyph, true);
    shift = 18;
  } else if (FImageIndex >= 0 && FPanel->GetImages()) {
    const bool enabled = !FParent || FParent->FEnabled;
    ACanvas.DrawImageListImage(*FPanel->GetImages(), FImageIndex, imageX, imageY, enabled);
    shift = 18;
  }
  TFont font{"Arial", GetSize()};
  font.Color = ColorText();
  font.Bold = FBold;
  font.Italic = FItalic;
  font.Underline = FUnderline;
  ACanvas.SetFont(font);
  ACanvas.SetBrushColour(ColorBack());
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  const int textWidth = ACanvas.TextWidth(FCaption);
  // An empty caption is measured as "Wg", so that the height is still that of a line of text.
  const int textHeight = ACanvas.TextHeight(FCaption.empty() ? "Wg" : FCaption);
  // A frame at top 48, 24 high, with text 16 high gives y 52. A row at top -10 would give -6 and
  // gets 0 instead.
  int y = std::max(FFrame.Top + (FFrame.Height() - textHeight) / 2, 0);
  if (!FSubCaption.empty()) y = FFrame.Top + 2;
  const int x = FCentred ? FFrame.XMid() - textWidth / 2 : FFrame.Left + FMargin + shift + 2;
  ACanvas.TextOut(x, y, FCaption);
  if (FStrikeOut && !FCaption.empty()) {
    const int strikeY = y + textHeight / 2;
    MenuPanelLine(ACanvas, ColorText(), x, strikeY, x + textWidth);
  }
  if (FSortArrow) {
    // Beside an uncentred caption the arrow's middle lies 5 pixels past the end of the text and
    // its edge 8 pixels, within the 12 that CaptionWidth allows.
    const int arrowX = FCentred ? x - 10 : FFrame.Left + FMargin + shift + textWidth + 17 - 10;
    MenuPanelTriangle(ACanvas, arrowX, YMid1(), FSortReverse ? TMenuTriangle::Up : TMenuTriangle::Down, ColorText(), 3);
  }
  if (!FSubCaption.empty()) {
    // Measured while the caption font is still set. Using the longest caption, not this row's own,
    // lets sub-captions of rows with the same left edge and font line up in a column.
    const int longest = ACanvas.TextWidth(FPanel->LongestCaption());
    TFont sub{"Arial", GetSize() - 1};
    sub.Color = clGrayText;
    ACanvas.SetFont(sub);
    const int subHeight = ACanvas.TextHeight(FSubCaption);
    // Both texts end on the same line: with a caption 16 high and a sub-caption 14 high, the
    // latter starts at Top + 4 and both end at Top + 18.
    ACanvas.TextOut(FFrame.Left + longest + 22, FFrame.Top + textHeight - subHeight + 2, FSubCaption);
  }
  if (FArrow) {
    const int h = Height();
    ACanvas.SetPenWidth(1);
    ACanvas.SetPenColour(ColorText());
    // Five upright lines shrink to a point on the right. For a row 20 high the first runs from Top
    // + 6 to Top + 14 and the last has both ends at Top + 10.
    for (int i = 0; i <= 4; ++i) {
      ACanvas.MoveTo(FFrame.Width() - h / 2 + i, FFrame.Top + h / 2 + i - 4);
      ACanvas.LineTo(FFrame.Width() - h / 2 + i, FFrame.Top + h / 2 - i + 4);
    }
  }
  if (FCheckBox) {
    // The box's face in the button face colour vanished on a white row: it has a shadow-grey frame instead, and the
    // window colour inside it, so an unticked box shows and the tick's round ends stay within the frame.
    const TRect box{FFrame.Left + 2, FFrame.Top + 2, FFrame.Left + 14, FFrame.Top + 14};
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(clBtnShadow);
    ACanvas.FrameRect(box);
    MenuPanelFill(ACanvas, clWindow, box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1);
    const TRect inner{FFrame.Left + 4, FFrame.Top + 4, FFrame.Left + 13, FFrame.Top + 13};
    if (FChecked) {
      ACanvas.SetPenColour(0x000000);
      ACanvas.SetPenWidth(2);
      // For a frame at 0, 0 the tick runs from (4, 8) down to (7, 11) and up to (11, 5).
      ACanvas.MoveTo(inner.Left, (inner.Top + inner.Bottom) / 2);
      ACanvas.LineTo((inner.Left + inner.Right) / 2 - 1, inner.Bottom - 2);
      ACanvas.LineTo(inner.Right - 2, inner.Top + 1);
      ACanvas.SetPenWidth(1);
    }
  }
  DrawExpandTriangle(ACanvas);
}

// Without a caption the divider blends into its neighbours: the part above the line takes the
// colour of a normal row before it, the part below that of a normal row after it, or the parent's
// colour when it is the last item.
void TMenuPanelItem::DrawDivider(TQtCanvas& ACanvas) {
  const int m = YMid1();
  if (FCaption.empty()) {
    TMenuPanelItem* previous = PrevItem();
    TMenuPanelItem* next = NextItem();
    if (previous && previous->FStyle == isNormal)
      MenuPanelFill(ACanvas, previous->ColorBack(), FFrame.Left, FFrame.Top, FFrame.Right + 1, m);
    if (next && next->FStyle == isNormal)
      MenuPanelFill(ACanvas, next->ColorBack(), FFrame.Left, m + 2, FFrame.Right + 1, FFrame.Bottom);
    if (!next && FParent)
      MenuPanelFill(ACanvas, FParent->ColorBack(), FFrame.Left, m + 2, FFrame.Right + 1, FFrame.Bottom);
  }
  MenuPanelLine(ACanvas, 0x808080, 0, m, FPanel->width());
  if (!FCaption.empty()) {
    TFont font{"Arial", GetSize() - 3};
    font.Bold = true;
    font.Color = FEnabled ? 0x000000 : 0x808080;
    ACanvas.SetFont(font);
    std::string text = FCaption;
    // The lambda takes unsigned char because toupper is undefined for negative values, which bytes
    // above 127 can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    const int h = ACanvas.TextHeight(text);
    const int w = ACanvas.TextWidth(text);
    const int y = m + 1 - h / 2;
    // Cuts a gap in the line for the caption, so it must come after the line and before the text.
    // Text 40 wide covers 5 to 45 and the gap 4 to 47.
    MenuPanelFill(ACanvas, ColorBack(), 4, y, 7 + w, y + h);
    ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
    ACanvas.TextOut(5, y, text);
  }
}

void TMenuPanelItem::DrawHeader(TQtCanvas& ACanvas) {
  const auto [bandTop, bandBottom] = HeaderBand();
  MenuPanelFill(ACanvas, ColorBack(), FFrame.Left, bandTop, FFrame.Right + 1, bandBottom);
  TMenuPanelItem* previous = PrevItem();
  TMenuPanelItem* next = NextItem();
  // The strip between two adjacent headers takes the upper one's ColorPost from both sides, here
  // through previous and below through this item, so its two halves match. At either end of the
  // list the panel's colour is used.
  const TColour above = !previous ? FPanel->GetColor()
                                  : (previous->FStyle == isHeader ? previous->ColorPost() : previous->ColorBack());
  MenuPanelFill(ACanvas, above, FFrame.Left, FFrame.Top, FFrame.Right + 1, bandTop - 1);
  const TColour below = !next ? FPanel->GetColor() : (next->FStyle == isHeader ? ColorPost() : next->ColorBack());
  MenuPanelFill(ACanvas, below, FFrame.Left, bandBottom + 1, FFrame.Right + 1, FFrame.Bottom);
  TFont font{"Arial", GetSize() - 1};
  font.Bold = true;
  font.Color = ColorText();
  ACanvas.SetFont(font);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  const int w = ACanvas.TextWidth(FCaption);
  const int h = ACanvas.TextHeight(FCaption.empty() ? "Wg" : FCaption);
  ACanvas.TextOut(FFrame.XMid() - w / 2, YMid1() - h / 2, FCaption);
  if (FSortArrow)
    MenuPanelTriangle(ACanvas, FFrame.XMid() - w / 2 - 10, YMid1(), FSortReverse ? TMenuTriangle::Up : TMenuTriangle::Down,
                      0xFFFFFF, 3);
  if (FBevel) {
    // The outer lines of each pair lie in the strips filled above, so the bevel has to follow
    // those fills.
    MenuPanelLine(ACanvas, clBtnShadow, FFrame.Left, bandTop - 1, FFrame.Right + 1);
    MenuPanelLine(ACanvas, clBtnHighlight, FFrame.Left, bandTop, FFrame.Right + 1);
    MenuPanelLine(ACanvas, clBtnShadow, FFrame.Left, bandBottom, FFrame.Right + 1);
    MenuPanelLine(ACanvas, clBtnHighlight, FFrame.Left, bandBottom + 1, FFrame.Right + 1);
  }
  DrawExpandTriangle(ACanvas);
}

// Uses fixed button colours over the full frame, so neither the item's own colours nor its
// highlight show here, and HeaderBand plays no part.
void TMenuPanelItem::DrawFlushHeader(TQtCanvas& ACanvas) {
  MenuPanelFill(ACanvas, clBtnFace, FFrame.Left, FFrame.Top + 1, FFrame.Right + 1, FFrame.Bottom - 1);
  TFont font{"Arial", GetSize() - 1};
  font.Bold = true;
  font.Color = clBtnText;
  ACanvas.SetFont(font);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  const int w = ACanvas.TextWidth(FCaption);
  const int h = ACanvas.TextHeight(FCaption.empty() ? "Wg" : FCaption);
  ACanvas.TextOut(FFrame.XMid() - w / 2, YMid1() - h / 2, FCaption);
  MenuPanelLine(ACanvas, clBtnShadow, FFrame.Left, FFrame.Top, FFrame.Right + 1);
  MenuPanelLine(ACanvas, clBtnHighlight, FFrame.Left, FFrame.Top + 1, FFrame.Right + 1);
  MenuPanelLine(ACanvas, clBtnShadow, FFrame.Left, FFrame.Bottom - 1, FFrame.Right + 1);
  MenuPanelLine(ACanvas, clBtnHighlight, FFrame.Left, FFrame.Bottom, FFrame.Right + 1);
}
