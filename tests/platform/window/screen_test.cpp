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

// A window opening centred is centred in the work area of the monitor that holds the program's window, which need not
// be the primary one nor start at 0, 0.
TEST(Screen, CentredInWorkAreaUsesTheProgramsMonitor) {
  TFakeScreen screen(1920, 1080, TWindowBounds{0, 0, 3200, 1080});
  const struct {
    const char* name;
    TWindowBounds area;
    TWindowBounds want;
  } kCases[] = {
      {"primary", {0, 0, 1920, 1040}, {710, 320, 500, 400}},
      {"second, right of the primary", {1920, 0, 1280, 800}, {1920 + 390, 200, 500, 400}},
      {"second, panel at its top", {1920, 40, 1280, 760}, {1920 + 390, 40 + 180, 500, 400}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    screen.SetWorkArea(c.area);
    EXPECT_EQ(CentredInWorkArea(500, 400), c.want);
  }
}
