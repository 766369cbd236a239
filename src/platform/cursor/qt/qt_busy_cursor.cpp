#include "platform/cursor/qt/qt_busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

void TQtBusyCursor::Begin() {
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  ++FDepth;
}

void TQtBusyCursor::End() {
  // An End without its Begin must not take away an override cursor somebody else set.
  if (FDepth == 0) return;
  --FDepth;
  QGuiApplication::restoreOverrideCursor();
}
