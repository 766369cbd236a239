#include "platform/window/qt/qt_screen.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace {

QRect PrimaryGeometry() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

}  // namespace

int TQtScreen::PrimaryWidth() const { return PrimaryGeometry().width(); }

int TQtScreen::PrimaryHeight() const { return PrimaryGeometry().height(); }

TWindowBounds TQtScreen::VirtualScreen() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect all = screen ? screen->virtualGeometry() : QRect();
  return {all.left(), all.top(), all.width(), all.height()};
}

int TQtScreen::ScrollBarWidth() const { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

int TQtScreen::DoubleClickInterval() const { return QApplication::doubleClickInterval(); }
