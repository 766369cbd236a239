/*
 * Checks a bitmap that stores red, green and blue bytes row by row without padding, its resizing
 * and its bounds checks.
 */
#include "platform/canvas/bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Bitmap, PixelsAreWindowsColoursOverRedGreenBlueChannels) {
  TBitmap bitmap(3, 2);
  EXPECT_EQ(bitmap.Bytes().size(), 18u);
  EXPECT_EQ(bitmap.Pixel(2, 1), 0u);
  bitmap.SetPixel(2, 1, 0x332211);
  EXPECT_EQ(bitmap.Channel(2, 1, 0), 0x11);
  EXPECT_EQ(bitmap.Channel(2, 1, 2), 0x33);
  // Pixel (2, 1) starts at byte (1 * 3 + 2) * 3 = 15, with red, the low byte of the colour, first.
  EXPECT_EQ(bitmap.Bytes()[15], 0x11);
  bitmap.SetChannel(0, 0, 1, 0xAB);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0x00AB00u);
}

TEST(Bitmap, ResizingClearsAndRefusesNegativeSizes) {
  TBitmap bitmap(2, 2);
  bitmap.SetPixel(0, 0, 0xFFFFFF);
  // The negative width becomes 0 while the height is kept.
  bitmap.SetSize(-1, 4);
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 4);
  EXPECT_TRUE(bitmap.Bytes().empty());
  bitmap.SetSize(1, 1);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0u);
}

TEST(Bitmap, AccessOutsideThePictureThrows) {
  TBitmap bitmap(2, 2);
  EXPECT_THROW(bitmap.Pixel(2, 0), std::out_of_range);
  EXPECT_THROW(bitmap.SetPixel(0, -1, 0), std::out_of_range);
  EXPECT_THROW(bitmap.Channel(0, 0, 3), std::out_of_range);
}
