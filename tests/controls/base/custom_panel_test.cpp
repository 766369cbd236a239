/*
 * Paints a TCustomPanel into an image and checks its bevel and face pixel by pixel, then where its
 * caption lands. The bevel case expects exact colours. The caption case finds the box around the
 * non-white pixels and allows a few pixels either way, since the inked shape of a word need not be
 * centred in its line.
 */
#include "controls/base/custom_panel.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/canvas/system_colors.h"
#include "support/qt/widget_grab.h"

TEST(CustomPanel, BevelsAndFaceAtExactColours) {
  const QColor white(255, 255, 255);
  const QColor shadow(160, 160, 160);
  const QColor face(240, 240, 240);
  for (const TBevelCut cut : {bvRaised, bvLowered}) {
    SCOPED_TRACE(cut == bvRaised ? "raised" : "lowered");
    TCustomPanel panel;
    panel.SetColor(clBtnFace);
    panel.SetBevelOuter(cut);
    panel.SetBevelWidth(1);
    const QImage image = GrabWidget(panel, 100, 40, cut == bvRaised ? "panel_raised" : "panel_lowered");
    const QColor topLeft = cut == bvRaised ? white : shadow;
    const QColor bottomRight = cut == bvRaised ? shadow : white;
    for (int x = 0; x < 99; ++x) EXPECT_EQ(PixelAt(image, x, 0), topLeft) << x;
    for (int y = 0; y < 39; ++y) EXPECT_EQ(PixelAt(image, 0, y), topLeft) << y;
    for (int x = 1; x < 100; ++x) EXPECT_EQ(PixelAt(image, x, 39), bottomRight) << x;
    for (int y = 1; y < 40; ++y) EXPECT_EQ(PixelAt(image, 99, y), bottomRight) << y;
    // ASSERT ends the test at the first wrong pixel; EXPECT could report all 98 * 38 = 3724 of
    // them.
    for (int y = 1; y < 39; ++y)
      for (int x = 1; x < 99; ++x) ASSERT_EQ(PixelAt(image, x, y), face) << x << "," << y;
  }
}

TEST(CustomPanel, CaptionCentredInTheFont) {
  TCustomPanel panel;
  panel.SetBevelOuter(bvNone);
  panel.SetColor(0xFFFFFF);
  panel.SetCaption("Feed");
  panel.SetFont(TFont{"Arial", 10});
  const QImage image = GrabWidget(panel, 100, 40, "panel_caption");
  // The bounds start inside out, so the first inked pixel replaces them all. With no ink right
  // stays -1, and the ASSERT fails before any centre is computed.
  int left = 100, right = -1, top = 40, bottom = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x)
      if (PixelAt(image, x, y) != QColor(255, 255, 255)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, left);
  EXPECT_NEAR((left + right) / 2.0, 50, 3);
  EXPECT_NEAR((top + bottom) / 2.0, 20, 4);
}
