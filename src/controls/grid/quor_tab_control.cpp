/*
 * Paints the tab strip through OnDrawTab, or as QTabBar does without a handler.
 */
#include "controls/grid/quor_tab_control.h"

#include <QPainter>

#include "platform/canvas/qt/qt_canvas.h"

void TQuorTabControl::paintEvent(QPaintEvent* AEvent) {
  if (!OnDrawTab) {
    QTabBar::paintEvent(AEvent);
    return;
  }
  QPainter painter(this);
  TQtCanvas canvas(painter, 96);
  for (int i = 0; i < count(); ++i) {
    const QRect r = tabRect(i);
    // QRect's edges are inclusive: left 0, width 50 has right 49, passed as 50.
    OnDrawTab(canvas, i, TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
  }
}
