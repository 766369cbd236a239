#include "platform/cursor/qt/qt_busy_cursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include <memory>

TEST(QtBusyCursor, ShowsTheWaitCursorWhileBusyAndNests) {
  int argc = 1;
  char name[] = "qt_busy_cursor_test";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QGuiApplication> app;
  if (!QGuiApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
  TQtBusyCursor cursor;
  SetBusyCursor(&cursor);
  {
    TBusyCursorGuard outer;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    { TBusyCursorGuard inner; }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  cursor.End();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  SetBusyCursor(nullptr);
}
