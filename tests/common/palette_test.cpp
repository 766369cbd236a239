/*
 * Checks that the palette colours used here start at their defaults and give back whatever was
 * last set. The getters and setters take no object, so the colours are state shared by the whole
 * process, and a test has to put the default back before it ends.
 */
#include "common/palette.h"

#include <gtest/gtest.h>

TEST(Palette, ActualDataColourIsBlueByDefaultAndSettable) {
  // Red sits in the low byte and blue in the third, so this sum is 0xFF4040.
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

TEST(Palette, TreeViewFaceAndGreyTextColoursHaveDefaultsAndAreSettable) {
  const struct {
    const char* name;
    int32_t (*get)();
    void (*set)(int32_t);
    int32_t want;
  } kCases[] = {{"tree-view face", GetTreeViewFaceColor, SetTreeViewFaceColor, 255 + 255 * 256 + 255 * 65536},
                {"grey text", GetGrayTextColor, SetGrayTextColor, 109 + 109 * 256 + 109 * 65536}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.get(), c.want);
    c.set(0x123456);
    EXPECT_EQ(c.get(), 0x123456);
    c.set(c.want);
  }
}
