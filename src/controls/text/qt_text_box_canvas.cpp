/*
 * Passes a text box's measuring and writing calls on to a painter canvas, which must outlive this
 * object because only a reference is held.
 */
#include "controls/text/qt_text_box_canvas.h"

#include "platform/canvas/qt/qt_canvas.h"

int TQtTextBoxCanvas::GetFontSize() const { return FCanvas.GetFont().Size; }

void TQtTextBoxCanvas::SetFontSize(int ASize) {
  // The whole font is copied and set back, so its other attributes stay.
  TFont font = FCanvas.GetFont();
  font.Size = ASize;
  FCanvas.SetFont(font);
}

int TQtTextBoxCanvas::TextWidth(const std::string& AText) const { return FCanvas.TextWidth(AText); }

int TQtTextBoxCanvas::TextHeight(const std::string& AText) const { return FCanvas.TextHeight(AText); }

void TQtTextBoxCanvas::TextOut(int AX, int AY, const std::string& AText) { FCanvas.TextOut(AX, AY, AText); }
