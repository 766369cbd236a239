/*
 * Checks that busy spans nest, that the guard ends its span when the work throws, and that it does
 * so on the cursor it began.
 */
#include "platform/cursor/busy_cursor.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/cursor/console_busy_cursor.h"
#include "support/fake_busy_cursor.h"

TEST(BusyCursor, ConsoleCursorIsTheDefaultAndNests) {
  auto* console = dynamic_cast<TConsoleBusyCursor*>(&GetBusyCursor());
  ASSERT_NE(console, nullptr);
  {
    TBusyCursorGuard outer;
    TBusyCursorGuard inner;
    EXPECT_EQ(console->GetDepth(), 2);
  }
  EXPECT_EQ(console->GetDepth(), 0);
  // An End without a matching Begin leaves the depth at 0 instead of making it negative.
  console->End();
  EXPECT_EQ(console->GetDepth(), 0);
}

TEST(BusyCursor, GuardEndsTheBusySpanWhenTheWorkThrows) {
  TFakeBusyCursor fake;
  try {
    TBusyCursorGuard guard;
    EXPECT_EQ(fake.Depth, 1);
    throw std::runtime_error("model failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(fake.Begun, 1);
  EXPECT_EQ(fake.Ended, 1);
  EXPECT_EQ(fake.Depth, 0);
}

TEST(BusyCursor, GuardEndsTheCursorItBegan) {
  TFakeBusyCursor first;
  {
    TBusyCursorGuard guard;
    // The installed cursor changes while the guard is alive; the guard must still end first, or
    // its count would stay open.
    SetBusyCursor(nullptr);
  }
  SetBusyCursor(&first);
  EXPECT_EQ(first.Begun, 1);
  EXPECT_EQ(first.Ended, 1);
}
