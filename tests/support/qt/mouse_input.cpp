#include "support/qt/mouse_input.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QWindow& ShownWindow(QWidget& AWidget) {
  QWidget* top = AWidget.window();
  top->show();
  QApplication::processEvents();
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
