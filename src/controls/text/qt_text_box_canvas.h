#pragma once

#include <string>

#include "controls/text/text_box_canvas.h"

class TQtCanvas;

// A text box's surface over a painter canvas: sizes its current font and writes with TextOut. Not owned.
class TQtTextBoxCanvas : public TTextBoxCanvas {
public:
  explicit TQtTextBoxCanvas(TQtCanvas& ACanvas) : FCanvas(ACanvas) {}

  int GetFontSize() const override;
  void SetFontSize(int ASize) override;
  int TextWidth(const std::string& AText) const override;
  int TextHeight(const std::string& AText) const override;
  void TextOut(int AX, int AY, const std::string& AText) override;

private:
  TQtCanvas& FCanvas;
};
