#include "platform/window/qt/qt_form_window.h"

#include <QWidget>

TWindowBounds TQtFormWindow::Bounds() const {
  const QRect normal = FWindow.isMaximized() ? FWindow.normalGeometry() : FWindow.geometry();
  return {normal.left(), normal.top(), normal.width(), normal.height()};
}

void TQtFormWindow::SetBounds(const TWindowBounds& ABounds) {
  FWindow.setGeometry(ABounds.Left, ABounds.Top, ABounds.Width, ABounds.Height);
}

bool TQtFormWindow::Maximised() const { return FWindow.isMaximized(); }

void TQtFormWindow::SetMaximised(bool AMaximised) {
  if (AMaximised)
    FWindow.setWindowState(FWindow.windowState() | Qt::WindowMaximized);
  else
    FWindow.setWindowState(FWindow.windowState() & ~Qt::WindowMaximized);
}
