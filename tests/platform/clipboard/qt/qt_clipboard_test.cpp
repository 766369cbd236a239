/*
 * Sends text and an image through the Qt clipboard and back, then checks that the fake clipboard,
 * reached through GetClipboard(), drops its text when an image arrives.
 */
#include "platform/clipboard/qt/qt_clipboard.h"

#include <gtest/gtest.h>

#include "support/fake_clipboard.h"

TEST(QtClipboard, TextAndImageRoundTrip) {
  TQtClipboard clipboard;
  clipboard.SetText("Mob\tHead\r\nEwes\t1200\r\n");
  EXPECT_TRUE(clipboard.HasText());
  EXPECT_EQ(clipboard.GetText(), "Mob\tHead\r\nEwes\t1200\r\n");
  TBitmap image(16, 16);
  // Each pixel gets its own colour, so swapped axes or channels would show: x = 1, y = 2 gives
  // 0x802010.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) image.SetPixel(x, y, static_cast<TColour>(x * 16 | (y * 16) << 8 | 0x800000));
  clipboard.SetImage(image);
  EXPECT_TRUE(clipboard.HasImage());
  EXPECT_EQ(clipboard.GetImage(), image);
}

TEST(FakeClipboard, HoldsOneThingAtATime) {
  TFakeClipboard clipboard;
  GetClipboard().SetText("a");
  EXPECT_TRUE(GetClipboard().HasText());
  GetClipboard().SetImage(TBitmap(2, 2));
  EXPECT_FALSE(GetClipboard().HasText());
  EXPECT_EQ(GetClipboard().GetImage().Width(), 2);
}
