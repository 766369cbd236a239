#include "platform/cursor/qt/qt_busy_cursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace {

bool OnGuiThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace

void TQtBusyCursor::Begin() {
  if (!OnGuiThread()) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  ++FDepth;
}

void TQtBusyCursor::End() {
  // An End without its Begin must not take away an override cursor somebody else set.
  if (!OnGuiThread() || FDepth == 0) return;
  --FDepth;
  QGuiApplication::restoreOverrideCursor();
}
