#include "controls/grid/paint_panel.h"

#include <QPainter>

#include "common/draw/system_colors.h"
#include "platform/canvas/qt/qt_canvas.h"

TPaintPanel::TPaintPanel(QWidget* AParent) : QWidget(AParent), FColor(clBtnFace) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintPanel::SetColor(TColour AColor) {
  if (FColor == AColor) return;
  FColor = AColor;
  update();
}

void TPaintPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TQtCanvas canvas(painter, 96);
  canvas.SetBrushColour(FColor);
  canvas.FillRect(TRect{0, 0, width(), height()});
  if (OnPaint) OnPaint(canvas);
}

void TPaintPanel::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  if (OnResize) OnResize();
}
