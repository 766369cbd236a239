#include "platform/cursor/qt/qt_busy_cursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

TEST(QtBusyCursor, ShowsTheWaitCursorWhileBusyAndNests) {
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
