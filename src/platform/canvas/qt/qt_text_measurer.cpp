#include "platform/canvas/qt/qt_text_measurer.h"

#include <QFontMetrics>
#include <QString>

int TQtTextMeasurer::TextWidth(const std::string& AText) const {
  if (AText.empty()) return 0;
  return QFontMetrics(FFont).horizontalAdvance(QString::fromStdString(AText));
}
