/*
 * Hit-tests and paints one calendar cell, whose caption, when set, takes precedence over its day
 * number and also makes the text bold.
 */
#include "controls/fields/cal_cell.h"

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

// Half-open on both axes: a cell from 15 to 28 holds x 15 to 27.
bool TCalCell::Contains(int AX, int AY) const {
  return AX >= FRect.Left && AX < FRect.Right && AY >= FRect.Top && AY < FRect.Bottom;
}

std::string TCalCell::AsString() const {
  if (!FCaption.empty()) return FCaption;
  return FDay > 0 ? std::to_string(FDay) : std::string();
}

void TCalCell::Draw(TQtCanvas& ACanvas, const TFont& AFont) const {
  const std::string text = AsString();
  if (text.empty()) return;
  TFont font = AFont;
  font.Bold = !FCaption.empty();
  font.Color = FSelected ? clHighlightText : clBtnText;
  const TColour brush = FSelected ? clHighlight : clWhite;
  ACanvas.SetFont(font);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(brush);
  // Opaque mode makes TextOut fill behind the text, which is what paints the highlight.
  ACanvas.SetBackgroundMode(TBackgroundMode::bmOpaque);
  ACanvas.SetBackgroundColour(brush);
  const int w = ACanvas.TextWidth(text);
  const int h = ACanvas.TextHeight(text);
  ACanvas.TextOut((FRect.Left + FRect.Right - w) / 2, (FRect.Top + FRect.Bottom - h) / 2, text);
}
