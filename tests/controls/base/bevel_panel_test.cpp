/*
 * Checks the size, colours and one-pixel bevel a TBevelPanel starts with, then paints it at 185 by
 * 41 and reads single pixels back. A raised panel has its highlight colour at the top and left and
 * its shadow colour at the bottom and right; a lowered one swaps them. A colour changed between
 * two grabs has to show in the second.
 */
#include "controls/base/bevel_panel.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/canvas/system_colors.h"
#include "support/qt/widget_grab.h"

TEST(BevelPanel, MadeRaisedOnButtonFace) {
  TBevelPanel panel;
  EXPECT_EQ(panel.width(), 185);
  EXPECT_EQ(panel.height(), 41);
  EXPECT_EQ(panel.GetBevelOuter(), bvRaised);
  EXPECT_EQ(panel.GetBevelWidth(), 1);
  EXPECT_EQ(panel.GetColor(), clBtnFace);
  EXPECT_EQ(panel.GetBevelShadowColor(), clBtnShadow);
  EXPECT_EQ(panel.GetBevelHighlightColor(), clBtnHighlight);
}

TEST(BevelPanel, EdgesInItsOwnColours) {
  const QColor light(233, 233, 233);
  const QColor dark(157, 157, 157);
  const QColor face(224, 224, 224);
  for (const TBevelCut cut : {bvRaised, bvLowered}) {
    SCOPED_TRACE(cut == bvRaised ? "raised" : "lowered");
    TBevelPanel panel;
    panel.SetBevelOuter(cut);
    panel.SetColor(0xE0E0E0);
    // Each setter repaints: the grab after the second shows both colours.
    panel.SetBevelShadowColor(0x9D9D9D);
    panel.SetBevelHighlightColor(0xE9E9E9);
    const QImage image = GrabWidget(panel, 185, 41, cut == bvRaised ? "bevel_panel_raised" : "bevel_panel_lowered");
    const QColor topLeft = cut == bvRaised ? light : dark;
    const QColor bottomRight = cut == bvRaised ? dark : light;
    // The loops stop short of (184, 0) and (0, 40), the corners where the two colours meet, so
    // either colour passes there.
    for (int x = 0; x < 184; ++x) EXPECT_EQ(PixelAt(image, x, 0), topLeft) << x;
    for (int y = 0; y < 40; ++y) EXPECT_EQ(PixelAt(image, 0, y), topLeft) << y;
    for (int x = 1; x < 185; ++x) EXPECT_EQ(PixelAt(image, x, 40), bottomRight) << x;
    for (int y = 1; y < 41; ++y) EXPECT_EQ(PixelAt(image, 184, y), bottomRight) << y;
    EXPECT_EQ(PixelAt(image, 92, 20), face);
  }
}

TEST(BevelPanel, ANewColourShowsInTheNextPaint) {
  TBevelPanel panel;
  EXPECT_EQ(PixelAt(GrabWidget(panel, 185, 41, "bevel_panel_default"), 184, 20), QColor(160, 160, 160));
  // The low byte is red, so 0x0000FF reads back as (255, 0, 0).
  panel.SetBevelShadowColor(0x0000FF);
  EXPECT_EQ(PixelAt(GrabWidget(panel, 185, 41, "bevel_panel_red_shadow"), 184, 20), QColor(255, 0, 0));
}
