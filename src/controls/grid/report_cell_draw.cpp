/*
 * Paints one grid cell on a canvas and places its text. Draw fills the background, takes button,
 * sort marker, prefix and suffix off a shrinking rectangle, gives the rest to the text or item
 * lines, and ends with the border. Text goes through Place, which picks colour and font, fits and
 * aligns, and returns a placement for Write to put on the canvas. Brush, pen and font are shared
 * canvas state that these steps change, so a new step must set what it relies on. The legend and
 * close-box methods call Draw and then paint over it.
 */
#include "controls/grid/report_cell_draw.h"

#include <cmath>

#include "common/number_format.h"
#include "common/text/text_utils.h"
#include "controls/grid/grid_painting.h"
#include "controls/grid/quor_report.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kCellButtonWidth = 15;  // pixels a button or a sort marker takes off the text area
constexpr TColour kArrowColor = 0x404040;

}  // namespace

// How DrawText1 and DrawText differ: the prompt, the red exception of a selected cell, the font of the height and
// block measurements, and the right margin of caRight.
struct TReportCellDraw::TTextLook {
  bool Prompt;
  bool RedException;
  bool MeasureStyled;
  bool RightByTextAndZero;
};

// FCanvas is still null here, so this touches only the cell's own values; the canvas defaults need
// a Reset after SetCanvas.
TReportCellDraw::TReportCellDraw(TQuorReport* AReport) : TReportCell(AReport) { TReportCellDraw::Reset(); }

TColour TReportCellDraw::Processed(TColour AColor) const { return ProcessColor(Report(), AColor); }

// A cell without focus keeps its highlight unless the report hides selections; a missing report
// counts as not hiding them.
bool TReportCellDraw::ShowsSelection() const {
  const bool hideSelection = Report() && Report()->HideSelection();
  return Preview() && Selected() && Highlight() && (Focused() || !hideSelection);
}

void TReportCellDraw::Reset() {
  TReportCell::Reset();
  if (!FCanvas) return;
  FCanvas->SetBrushColour(Processed(clWhite));
  FCanvas->SetBrushStyle(TBrushStyle::bsSolid);
  FCanvas->SetPenColour(Processed(clBlack));
  FCanvas->SetPenWidth(1);
  FCanvas->SetPenStyle(TPenStyle::psSolid);
  TFont font = FCanvas->GetFont();
  font.Color = Processed(clBlack);
  FCanvas->SetFont(font);
}

void TReportCellDraw::SetRect(const TRect& ARect) {
  FLeft = ARect.Left;
  FTop = ARect.Top;
  FRight = ARect.Right;
  FBottom = ARect.Bottom;
}

// Starts from the canvas's current font, so colour and escapement carry over from earlier writing;
// Place sets both itself afterwards.
void TReportCellDraw::SetCellFont(bool AStyled) const {
  TFont font = FCanvas->GetFont();
  font.Name = "Arial";
  font.Size = Size();
  font.Bold = AStyled && Bold();
  font.Italic = AStyled && Italic();
  font.Underline = AStyled && Underline();
  FCanvas->SetFont(font);
}

// Measured in the same unstyled font that DrawBox writes with. The extra 3 are the 2 pixels before
// the text and 1 after it, so a text 14 wide gets a box of 17.
int TReportCellDraw::BoxWidth(const std::string& AText) const {
  if (AText.empty() || !FCanvas) return 0;
  SetCellFont(false);
  return FCanvas->TextWidth(AText) + 3;
}

int TReportCellDraw::PrefixWidth() const { return BoxWidth(Prefix()); }

int TReportCellDraw::SuffixWidth() const { return BoxWidth(Suffix()); }

void TReportCellDraw::DrawBox(const std::string& AText, int ALeft, int AWidth, const TRect& ARect) {
  TQtCanvas& canvas = *FCanvas;
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(Processed(Preview() ? clBtnFace : clSilver));
  canvas.FillRect(ALeft, ARect.Top + 1, ALeft + AWidth, ARect.Bottom + 1);
  SetCellFont(false);
  const TBackgroundMode mode = canvas.GetBackgroundMode();
  canvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  canvas.TextOut(ALeft + 2, (ARect.Top + ARect.Bottom - canvas.TextHeight("0")) / 2, AText);
  canvas.SetBackgroundMode(mode);
}

void TReportCellDraw::Draw() {
  if (!FCanvas) return;
  TQtCanvas& canvas = *FCanvas;
  // Background, shifted one pixel right of the cell: the border's left line of the next cell covers the overlap.
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  // Later choices override earlier ones: shading replaces the cell's colour, and a shown selection
  // replaces both.
  TColour brush = Processed(Color());
  if (Shaded()) brush = Processed(Preview() ? clBtnFace : clSilver);
  if (ShowsSelection()) brush = Processed(Focused() ? clHighlight : clSkyBlue);
  canvas.SetBrushColour(brush);
  if (Opaque()) {
    const TRect background{FLeft + 1, FTop, FRight + 1, FBottom};
    if (GradientFill() && !Selected())
      FillGradient(canvas, clWhite, ColorToRGB(brush), 64, background, false);
    else
      canvas.FillRect(background);
  }

  // r is the area still free for text, and the order below fixes the layout: with Right at 100, a
  // button leaves 85 and a sort marker beside it 70.
  TRect r = AsRect();
  if (HasButton()) {
    r.Right -= kCellButtonWidth;
    DrawButtonGlyph(true);
  }
  if (SortMarker() != 0) {
    r.Right -= kCellButtonWidth;
    const TRect box{r.Right, r.Top + 1, r.Right + 16, r.Bottom + 1};
    const int cx = (box.Left + box.Right) / 2;
    const int cy = (box.Top + box.Bottom) / 2;
    canvas.SetBrushColour(Processed(clBtnShadow));
    // Four rows of 1, 3, 5 and 7 pixels. A positive marker has its widest row on top and points
    // down; a negative one points up.
    for (int i = 0; i <= 3; ++i) {
      const int y = SortMarker() > 0 ? cy - i + 1 : cy + i - 1;
      canvas.FillRect(cx - i - 2, y, cx + i - 1, y + 1);
    }
  }
  if (!Prefix().empty()) {
    const int width = PrefixWidth();
    DrawBox(Prefix(), r.Left, width, r);
    r.Left += width;
  }
  if (!Suffix().empty()) {
    const int width = SuffixWidth();
    r.Right -= width;
    DrawBox(Suffix(), r.Right, width, r);
  }
  if (Style() == csCheckBox) {
    // The side is truncated: an area 60 wide and 24 high gives a square of 16, placed 22 from the
    // left and 4 from the top.
    const int side = static_cast<int>(0.7 * r.Height());
    const int top = r.Top + static_cast<int>(r.Height() / 2.0 - side / 2.0);
    const int left = r.Left + static_cast<int>(r.Width() / 2.0 - side / 2.0);
    canvas.DrawCheckBox(TRect{left, top, left + side, top + side}, AsBoolean(), State() == csEditable);
  }
  if (Preview() && Bevel()) {
    if (Frame().Top().Visible()) ++r.Top;
    if (Frame().Left().Visible()) ++r.Left;
    if (Frame().Bottom().Visible()) --r.Bottom;
    if (Frame().Right().Visible()) --r.Right;
  }

  const bool listStyle = Style() == csList || Style() == csCombo || Style() == csList2;
  if (Items().empty() || listStyle) {
    DrawText1(Text(), r);
  } else {
    // The items as lines, each at most as high as the font, the block centred in the cell.
    const int count = static_cast<int>(Items().size());
    SetCellFont(true);
    // With too little height the lines share it evenly and may overlap. With room to spare, three
    // lines of font height 15 in 60 pixels leave 15 over, and the top margin of 7.5 rounds to 8.
    double lineHeight = static_cast<double>(r.Height()) / count;
    const int fontHeight = canvas.TextHeight("0");
    if (lineHeight > fontHeight) lineHeight = fontHeight;
    const int top = std::max(r.Top + static_cast<int>(RoundHalfEven((r.Height() - lineHeight * count) / 2)), r.Top);
    const std::vector<std::string> items = Items();  // the callback's list may not change under the painting
    // Each edge is rounded from its own multiple of the fractional height, so errors do not add up
    // and neighbours share an edge: 20 pixels for three items split at 0, 7, 13 and 20.
    for (int i = 0; i < count; ++i)
      DrawText1(items[static_cast<size_t>(i)],
                TRect{r.Left, top + static_cast<int>(RoundHalfEven(i * lineHeight)), r.Right,
                      top + static_cast<int>(RoundHalfEven((i + 1) * lineHeight))});
  }
  DrawFrame();
}

void TReportCellDraw::DrawText1(const std::string& AText, const TRect& ARect) { Write(PlaceText1(AText, ARect)); }

void TReportCellDraw::DrawText() { Write(PlaceText()); }

TTextPlacement TReportCellDraw::PlaceText1(const std::string& AText, const TRect& ARect) {
  return Place(AText, ARect, TTextLook{true, true, false, false});
}

// Rebuilds the text area Draw arrives at after button, marker and boxes, but without the one-pixel
// bevel inset.
TTextPlacement TReportCellDraw::PlaceText() {
  TRect r = AsRect();
  if (HasButton()) r.Right -= kCellButtonWidth;
  if (SortMarker() != 0) r.Right -= kCellButtonWidth;
  r.Right -= SuffixWidth();
  r.Left += PrefixWidth();
  return Place(Text(), r, TTextLook{false, false, true, true});
}

// Draws nothing, but leaves the fitted font on the canvas and may change the cell's alignment.
// Without a canvas the result has Written false, which Write skips.
TTextPlacement TReportCellDraw::Place(const std::string& AText, const TRect& ARect, const TTextLook& ALook) {
  TTextPlacement placement;
  if (!FCanvas) return placement;
  TQtCanvas& canvas = *FCanvas;
  TColour colour = Processed(TextColor());
  // A range error outranks the selection, so its colour is used on a highlighted cell too.
  if (RangeErr()) {
    colour = Processed(RangeColor());
  } else if (ShowsSelection()) {
    colour = Processed(Focused() ? clHighlightText : clBtnText);
    if (ALook.RedException && TextColor() == clRed) colour = Processed(TextColor());
  }
  SetCellFont(true);
  TFont font = canvas.GetFont();
  font.Color = colour;
  font.Escapement = 0;

  const int available = RotateText() ? ARect.Height() : ARect.Width();
  std::string text = AText;
  if (ALook.Prompt && !Prompt().empty() && Text().empty()) {
    text = Prompt();
    font.Color = clGrayText;
  }
  canvas.SetFont(font);

  // The extra "0" reserves the margin. Shrinking stops at size 2 even if the text is still too
  // wide. Cutting leaves room for the dots: at 8 pixels per character and 60 available, ten
  // letters become three and "...", and with too little room only the dots remain.
  if (ShrinkText()) {
    while (canvas.TextWidth(text + "0") > available && font.Size > 2) {
      --font.Size;
      canvas.SetFont(font);
    }
  } else if (canvas.TextWidth(text + "0") > available) {
    while (canvas.TextWidth(text + "0...") > available && !text.empty()) PopCharacter(text);
    text += "...";
  }
  // The margin of a "0" in the font the text is written in: measured before a shrink, it would push the fitted text
  // past the cell's right edge.
  const int zero = canvas.TextWidth("0");

  // Height and block width come from the unstyled font for DrawText1 and the styled one for
  // DrawText. The writing font must be back on the canvas before the text itself is measured.
  TFont measure = font;
  if (!ALook.MeasureStyled) measure.Bold = measure.Italic = measure.Underline = false;
  canvas.SetFont(measure);
  const int textHeight = canvas.TextHeight("0");
  int y = (ARect.Top + ARect.Bottom - textHeight) / 2;
  const int wide = canvas.TextWidth(WideStr());
  canvas.SetFont(font);

  if (ARect.Width() < wide) {
    if (Alignment() == caCenterLeft) SetAlignment(caLeft);
    if (Alignment() == caCenterRight) SetAlignment(caRight);
  }
  const int left = ARect.Left;
  const int right = ARect.Right;
  const int textWidth = canvas.TextWidth(text);
  int x = left;
  // The centre-left and centre-right cases align the text to the edges of a centred block as wide
  // as WideStr. Between 0 and 100, with a block of 40 and a text of 25, caCenterLeft starts at 30
  // and caCenterRight at 45.
  switch (Alignment()) {
    case caLeft:
      x = left + zero;
      break;
    case caCenterLeft:
      x = (left + right - wide) / 2;
      break;
    case caCenter:
      x = (left + right - textWidth) / 2;
      break;
    case caCenterRight:
      x = (left + right + wide) / 2 - textWidth;
      break;
    case caRight:
      x = ALook.RightByTextAndZero ? right - canvas.TextWidth(text + "0") : right - textWidth - zero;
      break;
    case caHardLeft:
      x = left;
      break;
  }
  // A text that is still too wide starts at the left edge, so its beginning stays in view.
  if (x < left) x = left;
  // Rotated text ignores the alignment: it is centred both ways and starts at its lower end.
  // Between 0 and 100, a text 40 long starts at y 70 and runs up to 30.
  if (RotateText()) {
    x = (left + right - canvas.TextHeight("0")) / 2;
    y = (ARect.Top + ARect.Bottom + textWidth) / 2;
    font.Escapement = 900;
  }
  placement.Text = std::move(text);
  placement.X = x;
  placement.Y = y;
  placement.Font = font;
  // A tick box shows its state, never its text.
  placement.Written = Style() != csCheckBox;
  return placement;
}

void TReportCellDraw::Write(const TTextPlacement& APlacement) {
  if (!FCanvas || !APlacement.Written) return;
  TQtCanvas& canvas = *FCanvas;
  const TBackgroundMode mode = canvas.GetBackgroundMode();
  canvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  canvas.SetFont(APlacement.Font);
  canvas.TextOut(APlacement.X, APlacement.Y, APlacement.Text);
  // Without this, text written next in the canvas's font would be rotated too.
  SetFontEscapement(canvas, 0);
  canvas.SetBackgroundMode(mode);
}

void TReportCellDraw::DrawFrame() {
  if (!FCanvas) return;
  TQtCanvas& canvas = *FCanvas;
  TRect inner = AsRect();
  // The focus rectangle stops short of the button, while the black sides below get the full cell.
  if (HasButton()) inner.Right -= kCellButtonWidth;
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetPenWidth(1);
  if (Preview() && Selected() && State() == csEditable && Focused())
    canvas.DrawFocusRect(TRect{inner.Left + 1, inner.Top + 1, inner.Right, inner.Bottom});
  // Coloured sides first, black ones over them on the cell's own edges.
  const bool bevel = Preview() && Bevel();
  for (int i = 0; i < 5; ++i) {
    const TFrameSide& side = *Frame().GetByIndex(i);
    if (side.Color() != clBlack) side.Draw(canvas, AsRect(), inner, bevel, Preview());
  }
  for (int i = 0; i < 5; ++i) {
    const TFrameSide& side = *Frame().GetByIndex(i);
    if (side.Color() == clBlack) side.Draw(canvas, AsRect(), AsRect(), bevel, Preview());
  }
}

void TReportCellDraw::DrawEllipsis() {
  if (FCanvas && HasButton()) DrawButtonGlyph(false);
}

void TReportCellDraw::DrawButtonGlyph(bool AInCell) {
  TQtCanvas& canvas = *FCanvas;
  const int right = FRight - kCellButtonWidth;
  const TRect box{right, FTop + 1, right + 16, FBottom + 1};
  const TRect glyph{box.Left + 1, box.Top + 1, box.Right - 2, box.Bottom - 2};
  const int cx = (glyph.Left + glyph.Right) / 2;
  const int cy = (glyph.Top + glyph.Bottom) / 2;
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(Processed(clBlack));
  // The dots return before the enabled state is looked at, so they stay black on a disabled
  // button.
  if (Ellipsis()) {
    canvas.FillRect(cx - 4, cy, cx - 2, cy + 2);
    canvas.FillRect(cx - 1, cy, cx + 1, cy + 2);
    canvas.FillRect(cx + 2, cy, cx + 4, cy + 2);
    return;
  }
  // In the cell a dark grey arrow of four rows, as it always was, not faded; alone a processed one of three.
  if (AInCell)
    canvas.SetBrushColour(ButtonEnabled() ? kArrowColor : clGrayText);
  else if (!ButtonEnabled())
    canvas.SetBrushColour(Processed(clGrayText));
  const int rows = AInCell ? 4 : 3;
  // Rows widen upwards from a one-pixel tip at cy + 1, so the arrow points down.
  for (int i = 0; i < rows; ++i) canvas.FillRect(cx - i, cy + 1 - i, cx + 1 + i, cy + 2 - i);
}

// Draws the cell twice. The first pass, opaque and without text, paints background and border; the
// second adds the text right of the swatch and must be transparent and frameless to keep the
// first. The swatch is computed before FLeft moves: at height 20 it has side 12 and margin 4,
// covering 4 to 16 from the old left, and the text area starts at 16.
TRect TReportCellDraw::LegendSwatch() {
  const std::string text = Text();
  SetText(std::string());
  SetOpaque(true);
  Draw();
  const int side = static_cast<int>(RoundHalfEven(0.6 * Height()));
  const int margin = (Height() - side) / 2;
  const TRect swatch{FLeft + margin, FTop + margin, FLeft + margin + side, FBottom - margin};
  FLeft = FLeft + Height() - margin;
  SetText(text);
  SetAlignment(caLeft);
  Frame().SetVisible(false);
  SetOpaque(false);
  Draw();
  return swatch;
}

TRect TReportCellDraw::DrawLegendItem(TColour AColor) {
  if (!FCanvas) return TRect{};
  // The swatch colour must follow this call, since the first pass's background would cover it.
  const TRect swatch = LegendSwatch();
  FCanvas->SetBrushStyle(TBrushStyle::bsSolid);
  FCanvas->SetBrushColour(Processed(AColor));
  FCanvas->FillRect(swatch);
  FCanvas->SetBrushColour(Processed(clBlack));
  FCanvas->FrameRect(swatch);
  return swatch;
}

void TReportCellDraw::DrawLegendItem1(TColour AColor) {
  if (!FCanvas) return;
  const TRect swatch = LegendSwatch();
  const float third = static_cast<float>(swatch.Width()) / 3;
  // Bars cover the first and last third, and the middle keeps the cell's background as the gap: a
  // swatch 12 wide gives 0 to 4 and 8 to 12.
  for (int i : {0, 2}) {
    const TRect bar{swatch.Left + static_cast<int>(RoundHalfEven(i * third)), swatch.Top,
                    swatch.Left + static_cast<int>(RoundHalfEven((i + 1) * third)), swatch.Bottom};
    FCanvas->SetBrushStyle(TBrushStyle::bsSolid);
    FCanvas->SetBrushColour(Processed(AColor));
    FCanvas->FillRect(bar);
    FCanvas->SetBrushColour(Processed(clBlack));
    FCanvas->FrameRect(bar);
  }
}

void TReportCellDraw::DrawLegendItem2(TColour AColor) {
  if (!FCanvas) return;
  const TRect swatch = LegendSwatch();
  const int diameter = swatch.Width() + 1;
  const int cx = (swatch.Left + swatch.Right) / 2;
  const int cy = (swatch.Top + swatch.Bottom) / 2;
  FCanvas->SetPenStyle(TPenStyle::psSolid);
  FCanvas->SetPenColour(Processed(clBlack));
  // A line of no length leaves a dot as wide as the pen. For a swatch 12 wide the black dot is 13
  // and the coloured one 10, so the rim is about 1.5. The pen stays wide until DrawFrame or Reset
  // sets it to 1.
  FCanvas->SetPenWidth(diameter);
  FCanvas->MoveTo(cx, cy);
  FCanvas->LineTo(cx, cy);
  FCanvas->SetPenColour(Processed(AColor));
  FCanvas->SetPenWidth(static_cast<int>(RoundHalfEven(0.75 * diameter)));
  FCanvas->MoveTo(cx, cy);
  FCanvas->LineTo(cx, cy);
}

void TReportCellDraw::DrawCloseBox() {
  if (!FCanvas) return;
  SetOpaque(true);
  SetText(std::string());
  Draw();
  TQtCanvas& canvas = *FCanvas;
  const int x0 = (FLeft + FRight - 11) / 2;
  const int y0 = (FTop + FBottom - 10) / 2;
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
  canvas.SetBrushColour(Processed(clSilver));
  canvas.FillRect(x0, y0, x0 + 11, y0 + 10);
  canvas.SetBrushColour(Processed(clBlack));
  canvas.FrameRect(TRect{x0, y0, x0 + 11, y0 + 10});
  canvas.SetPenStyle(TPenStyle::psSolid);
  canvas.SetPenColour(Processed(clBlack));
  canvas.SetPenWidth(1);
  // Two strokes cross over six rows: they start at x0 + 2 and x0 + 7 in the first row and have
  // traded places in the last.
  for (int i = 0; i <= 5; ++i) {
    const int y = y0 + 2 + i;
    canvas.MoveTo(x0 + 2 + i, y);
    canvas.LineTo(x0 + 4 + i, y);
    canvas.MoveTo(x0 + 7 - i, y);
    canvas.LineTo(x0 + 9 - i, y);
  }
}
