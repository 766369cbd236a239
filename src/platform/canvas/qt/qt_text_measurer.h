#pragma once

#include <QFont>

#include "platform/canvas/text_measurer.h"

// Text widths in a Qt font (the horizontal advance of the text).
class TQtTextMeasurer : public TTextMeasurer {
public:
  explicit TQtTextMeasurer(const QFont& AFont) : FFont(AFont) {}
  int TextWidth(const std::string& AText) const override;

private:
  QFont FFont;
};
