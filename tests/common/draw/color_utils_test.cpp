#include "common/draw/color_utils.h"

#include <gtest/gtest.h>

TEST(ColorUtils, DarkenAndLightenRoundHalvesUp) {
  const struct {
    const char* name;
    TColour color;
    uint8_t percent;
    TColour darkened;
    TColour lightened;
  } kCases[] = {
      // 165 × 10 / 100 = 16.5 rounds up to 17 either way.
      {"half rounds up", 0x5A5AA5, 10, 0x515194, 0x6B6BAE},
      {"white by 60", 0xFFFFFF, 60, 0x666666, 0xFFFFFF},
      {"white by 50", 0xFFFFFF, 50, 0x7F7F7F, 0xFFFFFF},
      {"near white by 50", 0xFDFDFD, 50, 0x7E7E7E, 0xFEFEFE},
      {"blue by 50", 0xFF0000, 50, 0x7F0000, 0xFF8080},
      {"dark grey by 60", 0x404040, 60, 0x1A1A1A, 0xB3B3B3},
      {"whole-farm colour by 40", 0xDBCDBF, 40, 0x837B73, 0xE9E1D9},
      {"by 0", 0x123456, 0, 0x123456, 0x123456},
      {"by 100", 0x123456, 100, 0x000000, 0xFFFFFF},
      {"above 100 counts as 100", 0x123456, 250, 0x000000, 0xFFFFFF},
      {"top byte ignored", 0xFF00000F, 0, 0x00000F, 0x00000F},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DarkenColor(c.color, c.percent), c.darkened);
    EXPECT_EQ(LightenColor(c.color, c.percent), c.lightened);
  }
}

TEST(ColorUtils, ComponentsAreTreatedAlone) {
  // 128 + MulDiv(127, 10, 100) = 128 + 13 (12.7) = 141, the grey of the custom theme lightened by 10.
  EXPECT_EQ(LightenColor(0x808080, 10), 0x8D8D8Du);
  // Base (83, 146, 56) lightened by 10: (100, 157, 76).
  EXPECT_EQ(LightenColor(0x389253, 10), 0x4C9D64u);
}
