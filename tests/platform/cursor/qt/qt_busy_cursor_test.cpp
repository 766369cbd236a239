#include "platform/cursor/qt/qt_busy_cursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include <thread>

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

// A search on a worker thread runs the model, whose long steps show the busy cursor: those spans leave the override
// cursor alone, also when they end while the GUI thread's own span is on.
TEST(QtBusyCursor, IgnoresSpansOfOtherThreads) {
  TQtBusyCursor cursor;
  SetBusyCursor(&cursor);
  std::thread([] { TBusyCursorGuard worker; }).join();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  {
    TBusyCursorGuard gui;
    std::thread([] {
      TBusyCursorGuard worker;
      GetBusyCursor().End();
    }).join();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    std::thread([] { TBusyCursorGuard worker; }).join();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  SetBusyCursor(nullptr);
}
