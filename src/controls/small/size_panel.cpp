/*
 * Draws a grip in the panel's lower right corner and resizes the panel's window while the grip is
 * dragged. A left press in the grip stores the window, its size and the pointer's screen position;
 * moves resize from these stored values, and the release ends the drag. Outside a drag, events go
 * to the base class and a move also sets the cursor for the grip.
 */
#include "controls/small/size_panel.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <cmath>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

// Without tracking, Qt sends moves only while a button is held, and the cursor would not change
// over the grip.
TSizePanel::TSizePanel(QWidget* AParent) : TCustomPanel(AParent) { setMouseTracking(true); }

bool TSizePanel::InGrip(int AX, int AY) const { return (width() - AX) + (height() - AY) < 20; }

void TSizePanel::Paint(TQtCanvas& ACanvas) {
  TCustomPanel::Paint(ACanvas);
  ACanvas.SetPenWidth(1);
  // The condition i + j <= 4 gives 3 + 2 + 1 dots, 4 px apart, in a triangle towards the corner.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; i + j <= 4; ++j) {
      const int x = width() - 4 * i;
      const int y = height() - 4 * j;
      ACanvas.SetPenColour(clBtnShadow);
      ACanvas.MoveTo(x - 1, y);
      ACanvas.LineTo(x + 1, y - 1);
      ACanvas.SetPenColour(clBtnHighlight);
      ACanvas.MoveTo(x - 1, y - 1);
      ACanvas.LineTo(x, y - 2);
      ACanvas.SetPenColour(cl3DDkShadow);
      ACanvas.MoveTo(x, y);
      ACanvas.LineTo(x, y + 1);
    }
}

void TSizePanel::mousePressEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  if (AEvent->button() != Qt::LeftButton || !InGrip(at.x(), at.y())) {
    TCustomPanel::mousePressEvent(AEvent);
    return;
  }
  QWidget* form = window();
  if (form == this) return;
  FForm = form;
  FDragging = true;
  FStartX = AEvent->globalPosition().x();
  FStartY = AEvent->globalPosition().y();
  FStartW = form->width();
  FStartH = form->height();
  // Override cursors stack in Qt, so this one needs its single restore in mouseReleaseEvent.
  QGuiApplication::setOverrideCursor(Qt::SizeFDiagCursor);
}

void TSizePanel::mouseMoveEvent(QMouseEvent* AEvent) {
  if (FDragging) {
    // Measured from the press and not from the last move, so rounding does not add up: a press at
    // 500 and a pointer at 530 make a window of 400 px 430 wide.
    const int dx = static_cast<int>(std::lround(AEvent->globalPosition().x() - FStartX));
    const int dy = static_cast<int>(std::lround(AEvent->globalPosition().y() - FStartY));
    FForm->resize(FStartW + dx, FStartH + dy);
    return;
  }
  TCustomPanel::mouseMoveEvent(AEvent);
  const QPoint at = AEvent->position().toPoint();
  if (InGrip(at.x(), at.y()))
    setCursor(Qt::SizeFDiagCursor);
  else
    unsetCursor();
}

void TSizePanel::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (!FDragging) {
    TCustomPanel::mouseReleaseEvent(AEvent);
    return;
  }
  FDragging = false;
  FForm = nullptr;
  QGuiApplication::restoreOverrideCursor();
}
