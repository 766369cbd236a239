/*
 * Asks Qt afresh at each call, so a changed monitor or style shows in the next answer. Without a
 * screen the rectangles come from an empty QRect, and positions and sizes are all 0.
 */
#include "platform/window/qt/qt_screen.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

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
  // Left and top can be negative: a monitor 1920 pixels wide to the left of the primary one makes
  // Left -1920.
  const QRect all = screen ? screen->virtualGeometry() : QRect();
  return {all.left(), all.top(), all.width(), all.height()};
}

TWindowBounds TQtScreen::WorkArea() const {
  const QWidget* active = QApplication::activeWindow();
  // There is no active window while another program has the focus.
  const QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  return {area.left(), area.top(), area.width(), area.height()};
}

int TQtScreen::ScrollBarWidth() const { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

int TQtScreen::DoubleClickInterval() const { return QApplication::doubleClickInterval(); }
