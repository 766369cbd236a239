#include "platform/window/screen.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "support/fake_screen.h"

TEST(Screen, NoScreenInstalledIsAProgrammingError) { EXPECT_THROW(GetScreen(), std::logic_error); }

TEST(Screen, InstalledScreenAnswers) {
  const TFakeScreen screen(1920, 1080, TWindowBounds{-1280, 0, 3200, 1080});
  EXPECT_EQ(GetScreen().PrimaryWidth(), 1920);
  EXPECT_EQ(GetScreen().VirtualScreen(), (TWindowBounds{-1280, 0, 3200, 1080}));
}
