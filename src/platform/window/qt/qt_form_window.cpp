#include "platform/window/qt/qt_form_window.h"

#include <QWidget>

// The place is the window frame's top-left corner, where the title bar starts, so a restored or first-placed window
// shows its title bar inside the screen; the size is the client area's.
TWindowBounds TQtFormWindow::Bounds() const {
  const QRect normal = FWindow.isMaximized() ? FWindow.normalGeometry() : FWindow.geometry();
  const QPoint frame = FWindow.geometry().topLeft() - FWindow.pos();
  return {normal.left() - frame.x(), normal.top() - frame.y(), normal.width(), normal.height()};
}

void TQtFormWindow::SetBounds(const TWindowBounds& ABounds) {
  FWindow.resize(ABounds.Width, ABounds.Height);
  FWindow.move(ABounds.Left, ABounds.Top);
}

bool TQtFormWindow::Maximised() const { return FWindow.isMaximized(); }

void TQtFormWindow::SetMaximised(bool AMaximised) {
  if (AMaximised)
    FWindow.setWindowState(FWindow.windowState() | Qt::WindowMaximized);
  else
    FWindow.setWindowState(FWindow.windowState() & ~Qt::WindowMaximized);
}
