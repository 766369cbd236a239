#include "support/qt/mouse_input.h"

#include <QApplication>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The window of the widget, shown, with the test clock moved past the double-click interval: the first press of a
// click is never taken as the second of a double click with an earlier press at the same place (a test's window
// sits where the previous test's did), which would hand the widget a double-click event as well.
QWindow& ShownWindow(QWidget& AWidget) {
  QWidget* top = AWidget.window();
  top->show();
  QApplication::processEvents();
  QTest::lastMouseTimestamp +=
      std::max(QTest::mouseDoubleClickInterval, QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1;
  return *top->windowHandle();
}

}  // namespace

void ClickThroughWindow(QWidget& AWidget, QPoint AAt) {
  QWindow& window = ShownWindow(AWidget);
  QTest::mouseClick(&window, Qt::LeftButton, {}, AWidget.mapTo(AWidget.window(), AAt));
  QApplication::processEvents();
}

void DoubleClickThroughWindow(QWidget& AWidget, QPoint AAt) {
  QWindow& window = ShownWindow(AWidget);
  QTest::mouseDClick(&window, Qt::LeftButton, {}, AWidget.mapTo(AWidget.window(), AAt));
  QApplication::processEvents();
}
