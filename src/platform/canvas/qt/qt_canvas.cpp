#include "platform/canvas/qt/qt_canvas.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace {

QColor ToQColor(TColour AColour) {
  return QColor(static_cast<int>(AColour & 0xFF), static_cast<int>((AColour >> 8) & 0xFF),
                static_cast<int>((AColour >> 16) & 0xFF));
}

Qt::BrushStyle ToQtBrushStyle(TBrushStyle AStyle) {
  switch (AStyle) {
    case TBrushStyle::bsSolid:
      return Qt::SolidPattern;
    case TBrushStyle::bsClear:
      return Qt::NoBrush;
    case TBrushStyle::bsBDiagonal:
      return Qt::BDiagPattern;
  }
  return Qt::SolidPattern;
}

}  // namespace

TQtCanvas::TQtCanvas(QPainter& APainter) : FPainter(APainter) {}

void TQtCanvas::Prepare() {
  QPen pen(ToQColor(FPenColour));
  // Width 0 is Qt's one-pixel cosmetic pen, as it is on Windows.
  pen.setWidth(FPenWidth < 0 ? 0 : FPenWidth);
  pen.setStyle(FPenStyle == TPenStyle::psClear ? Qt::NoPen : Qt::SolidLine);
  FPainter.setPen(pen);
  FPainter.setBrush(QBrush(ToQColor(FBrushColour), ToQtBrushStyle(FBrushStyle)));
  FPainter.setBackgroundMode(FBackgroundMode == TBackgroundMode::bmOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
  FPainter.setBackground(QBrush(ToQColor(FBackgroundColour)));
}

void TQtCanvas::LineTo(int AX, int AY) {
  Prepare();
  FPainter.drawLine(FPenPos.X, FPenPos.Y, AX, AY);
  FPenPos = {AX, AY};
}

void TQtCanvas::Polygon(const std::vector<TPoint>& APoints) {
  Prepare();
  QPolygon polygon;
  for (const TPoint& p : APoints) polygon << QPoint(p.X, p.Y);
  FPainter.drawPolygon(polygon);
}

void TQtCanvas::Draw(int AX, int AY, const TBitmap& ABitmap) {
  if (ABitmap.Width() == 0 || ABitmap.Height() == 0) return;
  const QImage image(ABitmap.Bytes().data(), ABitmap.Width(), ABitmap.Height(), ABitmap.Width() * 3,
                     QImage::Format_RGB888);
  FPainter.drawImage(QPoint(AX, AY), image);
}
