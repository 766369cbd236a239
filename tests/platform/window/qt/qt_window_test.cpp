#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/error_display/qt/qt_error_display.h"
#include "platform/window/qt/qt_form_window.h"
#include "platform/window/qt/qt_screen.h"
#include "support/fake_screen.h"

TEST(QtScreen, AnswersTheOffscreenScreen) {
  const TQtScreen screen;
  const QRect geometry = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(screen.PrimaryWidth(), geometry.width());
  EXPECT_EQ(screen.PrimaryHeight(), geometry.height());
  EXPECT_GE(screen.VirtualScreen().Width, screen.PrimaryWidth());
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(screen.WorkArea(), (TWindowBounds{work.left(), work.top(), work.width(), work.height()}));
  EXPECT_GT(screen.ScrollBarWidth(), 0);
  EXPECT_EQ(screen.DoubleClickInterval(), QApplication::doubleClickInterval());
  const TFakeScreen fake(1920, 1080);
  EXPECT_EQ(fake.ScrollBarWidth(), 16);
  EXPECT_EQ(fake.DoubleClickInterval(), 500);
}

TEST(QtFormWindow, BoundsAndMaximisedState) {
  QWidget window;
  TQtFormWindow form(window);
  form.SetBounds({100, 50, 640, 480});
  window.show();
  EXPECT_EQ(form.Bounds(), (TWindowBounds{100, 50, 640, 480}));
  // The place is the frame's, where its title bar starts; the size the client area's.
  EXPECT_EQ(window.pos(), QPoint(100, 50));
  EXPECT_EQ(window.size(), QSize(640, 480));
  form.SetMaximised(true);
  EXPECT_TRUE(form.Maximised());
  form.SetMaximised(false);
  EXPECT_FALSE(form.Maximised());
}

TEST(QtErrorDisplay, ShowsAnErrorBox) {
  TQtErrorDisplay display;
  QString shown;
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [&shown, timer] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      shown = box->text();
      box->close();
    }
  });
  timer->start();
  display.ShowError("The farm file is damaged.");
  EXPECT_EQ(shown.toStdString(), "The farm file is damaged.");
}
