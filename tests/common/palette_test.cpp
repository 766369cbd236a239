#include "common/palette.h"

#include <gtest/gtest.h>

TEST(Palette, ActualDataColourIsBlueByDefaultAndSettable) {
  EXPECT_EQ(GetActualDataColor(), 64 + 64 * 256 + 255 * 65536);
  SetActualDataColor(0x00FF00);
  EXPECT_EQ(GetActualDataColor(), 0x00FF00);
  SetActualDataColor(kDefaultActualDataColor);
  EXPECT_EQ(GetActualDataColor(), kDefaultActualDataColor);
}

TEST(Palette, InactiveCaptionColourDefaultsToTheWindowsGreyBlueAndIsSettable) {
  EXPECT_EQ(GetInactiveCaptionColor(), 191 + 205 * 256 + 219 * 65536);
  SetInactiveCaptionColor(0x808080);
  EXPECT_EQ(GetInactiveCaptionColor(), 0x808080);
  SetInactiveCaptionColor(kDefaultInactiveCaptionColor);
}
