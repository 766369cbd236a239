/*
 * Checks the colour arithmetic, the fixed colour lists and the row shading. A colour holds blue,
 * green and red from high to low byte, while a top byte of 0xFF marks a system colour whose index
 * is looked up before anything is computed. Row shading alone depends on shared state: it reads
 * its level from the settings object installed with SetPersist.
 */
#include "common/draw/color_utils.h"

#include <gtest/gtest.h>

#include "common/app/product_info.h"
#include "common/app/start_folders.h"
#include "common/app/tovrel_persist.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_folders.h"

TEST(ColorUtils, DarkenAndLightenRoundHalvesUp) {
  // Darkening takes off a percentage of each part; lightening adds that percentage of its distance
  // to 255. The red part 165 at 10 percent gives 165 - 17 = 148 (0x94) and 165 + 9 = 174 (0xAE).
  // The two are not inverses of each other.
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
      {"system colour resolved first", 0xFF00000F, 0, 0xF0F0F0, 0xF0F0F0},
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

TEST(ColorUtils, SystemColoursResolveThroughTheFixedTable) {
  // A system colour whose index has no entry comes out black instead of failing, and a plain
  // colour passes through unchanged.
  const struct {
    const char* name;
    TColour color;
    TColour want;
  } kCases[] = {
      {"button face", clBtnFace, 0xF0F0F0},
      {"button shadow", clBtnShadow, 0xA0A0A0},
      {"button highlight", clBtnHighlight, 0xFFFFFF},
      {"3D light", cl3DLight, 0xE3E3E3},
      {"3D dark shadow", cl3DDkShadow, 0x696969},
      {"button text", clBtnText, 0x000000},
      {"window text", clWindowText, 0x000000},
      {"grey text", clGrayText, 0x6D6D6D},
      {"window", clWindow, 0xFFFFFF},
      {"highlight (0, 120, 215)", clHighlight, 0xD77800},
      {"highlight text", clHighlightText, 0xFFFFFF},
      {"inactive caption (191, 205, 219)", clInactiveCaption, 0xDBCDBF},
      {"inactive caption text", clInactiveCaptionText, 0x000000},
      {"an index the table does not name", 0xFF000063, 0x000000},
      {"a plain colour stays", clSkyBlue, 0xF0CAA6},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ColorToRGB(c.color), c.want);
  }
  // Fixes the constant's raw value, which the darken and lighten cases above write out as a
  // number.
  EXPECT_EQ(clBtnFace, 0xFF00000Fu);
}

TEST(ColorUtils, SystemColoursAreResolvedBeforeArithmetic) {
  // 240 is 15 short of 255; half of that, 7.5, rounds to 8 and gives 248 (0xF8).
  EXPECT_EQ(LightenColor(clBtnFace, 50), 0xF8F8F8u);
  EXPECT_EQ(DarkenColor(clBtnFace, 50), 0x787878u);
  EXPECT_EQ(DarkenHalf(clBtnFace), 0x787878u);
  EXPECT_EQ(DarkenHalf(0x0080FF), 0x00407Fu);  // 255 - 128, 128 - 64, 0
}

TEST(ColorUtils, DarknessIsLuminanceBelow140) {
  // The greys 139 and 140 pin the limit as strict: 140 itself is no longer dark. The last two rows
  // show that a system colour is looked up first, since grey text becomes 109 in each part and
  // button face 240.
  const struct {
    const char* name;
    TColour color;
    bool dark;
  } kCases[] = {
      {"grey 139", 0x8B8B8B, true},
      {"grey 140", 0x8C8C8C, false},
      {"grey 141", 0x8D8D8D, false},
      {"ctTovrel8 caption (87, 77, 79)", 0x4F4D57, true},
      {"ctTovrel8 header (107, 157, 80)", 0x509D6B, true},
      {"ctTovrel8 background (157, 147, 147)", 0x93939D, false},
      {"brand by 10 (100, 157, 76)", 0x4C9D64, true},
      {"button face resolved", clBtnFace, false},
      {"grey text resolved", clGrayText, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsDarkColor(c.color), c.dark);
  }
}

TEST(ColorUtils, SeriesColoursInFull) {
  const TColour kWant[] = {0x8080F0, 0x578B2E, 0xED9564, 0xDCF8FF, 0xEE82EE, 0xD4FF7F,
                           0x4763FF, 0x32CD32, 0xFACE87, 0x00D7FF, 0xB469FF, 0xD1CE00,
                           0x2222B2, 0x228B22, 0x800000, 0x00FFFF, 0xFF00FF, 0xFFFF00};
  for (int i = 0; i < 18; ++i) EXPECT_EQ(IndexToSeriesColor(i), kWant[i]) << i;
  // Indexes do not wrap round: past either end the fallback colour is returned.
  EXPECT_EQ(IndexToSeriesColor(18), clSilver);
  EXPECT_EQ(IndexToSeriesColor(-1), clSilver);
}

TEST(ColorUtils, NumberedItemColoursInFull) {
  // These are the series colours without the entries 3, 5, 9 and 15, so from index 3 on the same
  // number means a different colour in the two lists. The fallback differs too, black instead of
  // silver.
  const TColour kWant[] = {0x8080F0, 0x578B2E, 0xED9564, 0xEE82EE, 0x4763FF, 0x32CD32, 0xFACE87,
                           0xB469FF, 0xD1CE00, 0x2222B2, 0x228B22, 0x800000, 0xFF00FF, 0xFFFF00};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(IndexToColor(i), kWant[i]) << i;
  EXPECT_EQ(IndexToColor(14), clBlack);
  EXPECT_EQ(IndexToColor(-1), clBlack);
}

TEST(ColorUtils, RowShadingFollowsTheScreenAndPrintSettings) {
  TFakeFolders folders;
  TProductInfo info;
  ASSERT_TRUE(CreateStartFolders(info));
  TTovrelPersist persist(info);
  // The pointer refers to a local object. The assertion above can leave the test early, but only
  // before the pointer is installed.
  SetPersist(&persist);
  // Unset: level 2 for both.
  EXPECT_EQ(GetRowShadingColor(true), 0xF4F4F4u);
  EXPECT_EQ(GetRowShadingColor(false), 0xF4F4F4u);
  const struct {
    // Levels outside 0 to 3, such as 7 and -1, count as level 2.
    int level;
    TColour want;
  } kLevels[] = {{0, 0xFFFFFF}, {1, 0xF8F8F8}, {2, 0xF4F4F4}, {3, 0xEEEEEE}, {7, 0xF4F4F4}, {-1, 0xF4F4F4}};
  for (const auto& c : kLevels) {
    SCOPED_TRACE(c.level);
    persist.SetAsInt("RowShading", c.level);
    // The print level runs against the screen level, so that reading the wrong setting shows up.
    // Level 1 on screen goes with 2 in print; 7 and -1 both mask to 3 and go with 0.
    persist.SetAsInt("PrintRowShading", 3 - (c.level & 3));
    EXPECT_EQ(GetRowShadingColor(true), c.want);
    const TColour kByLevel[] = {0xFFFFFF, 0xF8F8F8, 0xF4F4F4, 0xEEEEEE};
    EXPECT_EQ(GetRowShadingColor(false), kByLevel[3 - (c.level & 3)]);
  }
  // Must come before persist is destroyed, or later callers would reach a dead object.
  SetPersist(nullptr);
}
