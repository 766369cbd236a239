/*
 * Checks that toggling the same line a second time takes it away again and leaves the panel's
 * picture identical to the one grabbed before any line was drawn.
 */
#include "controls/base/rubber_line_overlay.h"

#include <gtest/gtest.h>

#include <QImage>

#include "controls/base/custom_panel.h"
#include "support/qt/widget_grab.h"

TEST(RubberLineOverlay, DrawingALineTwiceRemovesIt) {
  TCustomPanel panel;
  panel.SetBevelOuter(bvNone);
  // Red is the low byte, so the face is (20, 40, 60) and a line over it shows as (235, 215, 195).
  panel.SetColor(0x3C2814);
  auto* overlay = new TRubberLineOverlay(panel);
  const QImage before = GrabWidget(panel, 80, 40, "rubber_lines_before");
  overlay->ToggleLine({10, 0}, {10, 40});
  overlay->ToggleLine({0, 20}, {80, 20});
  EXPECT_EQ(overlay->LineCount(), 2);
  const QImage shown = GrabWidget(panel, 80, 40, "rubber_lines_shown");
  EXPECT_NE(shown, before);
  // The exclusive-or of the face with white: its complement.
  EXPECT_EQ(PixelAt(shown, 10, 2), QColor(255 - 0x14, 255 - 0x28, 255 - 0x3C));
  EXPECT_EQ(PixelAt(shown, 30, 30), PixelAt(before, 30, 30));
  overlay->ToggleLine({10, 0}, {10, 40});
  overlay->ToggleLine({0, 20}, {80, 20});
  EXPECT_EQ(overlay->LineCount(), 0);
  EXPECT_EQ(GrabWidget(panel, 80, 40, "rubber_lines_after"), before);
}
