/*
 * Checks two flood fills on one small picture written as rows of letters. FloodFillToBorder
 * spreads over everything until it meets the border colour, while FloodFillSurface spreads only
 * over the colour it is told to replace. Both work on the bitmap in place, so each run begins with
 * a freshly built one and is read back as text.
 */
#include "common/draw/flood_fill.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/bitmap_text.h"

namespace {

const std::map<char, TColour> kColours = {{'.', 0xFFFFFF}, {'#', 0x000000}, {'g', 0x808080}, {'r', 0x0000FF}};

// There must be at least one row, and no row may be shorter than the first, which sets the width.
// A letter without a colour throws from at().
TBitmap FromRows(const std::vector<std::string>& ARows) {
  TBitmap bitmap(static_cast<int>(ARows.front().size()), static_cast<int>(ARows.size()));
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.SetPixel(x, y, kColours.at(ARows[y][x]));
  return bitmap;
}

// Turns the letter table round; this works because no two letters share a colour.
std::vector<std::string> Rows(const TBitmap& ABitmap) {
  std::map<TColour, char> key;
  for (const auto& [letter, colour] : kColours) key[colour] = letter;
  return BitmapRows(ABitmap, key);
}

// A grey ring with white inside and out, a black pixel inside it, and a diagonal gap the fill must not pass.
const std::vector<std::string> kPicture = {
    "......",
    ".gggg.",
    ".g#.g.",
    ".g..g.",
    ".gggg.",
    "....g.",
};

}  // namespace

TEST(FloodFill, ToBorderCrossesOtherColoursButNotTheBorder) {
  TBitmap bitmap = FromRows(kPicture);
  // The black pixel at (2,2) is painted over, since only grey stops this fill.
  FloodFillToBorder(bitmap, 3, 3, 0x808080, 0x0000FF);
  EXPECT_EQ(Rows(bitmap), (std::vector<std::string>{"......", ".gggg.", ".grrg.", ".grrg.", ".gggg.", "....g."}));
}

TEST(FloodFill, SurfaceFillsOnlyTheStartColour) {
  TBitmap bitmap = FromRows(kPicture);
  // From the same start the black pixel now stays, being neither white nor filled.
  FloodFillSurface(bitmap, 3, 3, 0xFFFFFF, 0x0000FF);
  EXPECT_EQ(Rows(bitmap), (std::vector<std::string>{"......", ".gggg.", ".g#rg.", ".grrg.", ".gggg.", "....g."}));
}

TEST(FloodFill, SurfaceOutsideReachesRoundTheRingButNotDiagonally) {
  TBitmap bitmap = FromRows(kPicture);
  // The grey pixel at (4,5) blocks the bottom row, so (5,5) is reached down the right-hand column.
  // The white inside the ring stays.
  FloodFillSurface(bitmap, 0, 0, 0xFFFFFF, 0x0000FF);
  EXPECT_EQ(Rows(bitmap), (std::vector<std::string>{"rrrrrr", "rggggr", "rg#.gr", "rg..gr", "rggggr", "rrrrgr"}));
}

TEST(FloodFill, NothingHappensFromABadStart) {
  // Pixel (1,1) is grey, the border itself, and (2,2) is black, not the white surface. The other
  // two starts lie one step outside the picture.
  const struct {
    const char* name;
    int x, y;
    bool border;
  } kCases[] = {{"start on the border", 1, 1, true},    {"start off the surface", 2, 2, false},
                {"left of the picture", -1, 0, false},  {"below the picture", 0, 6, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TBitmap bitmap = FromRows(kPicture);
    if (c.border)
      FloodFillToBorder(bitmap, c.x, c.y, 0x808080, 0x0000FF);
    else
      FloodFillSurface(bitmap, c.x, c.y, 0xFFFFFF, 0x0000FF);
    EXPECT_EQ(Rows(bitmap), kPicture);
  }
}

TEST(FloodFill, FillInTheSurfaceColourEnds) {
  TBitmap bitmap = FromRows(kPicture);
  // Filled and unfilled pixels look alike here, so a fill that recognised its own work by colour
  // alone would go on visiting them. Both calls must come to an end.
  FloodFillSurface(bitmap, 0, 0, 0xFFFFFF, 0xFFFFFF);
  FloodFillToBorder(bitmap, 0, 0, 0x808080, 0xFFFFFF);
  EXPECT_EQ(Rows(bitmap), kPicture);
}
