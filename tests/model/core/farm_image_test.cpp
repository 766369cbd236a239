/*
 * Checks the small picture DrawFarmImage returns for a farm, in short-term and long-term form and
 * under different active and read-only flags. The fixture sets two global colours before each test
 * and restores the defaults afterwards, so no other test inherits them. Bitmaps become rows of
 * letters, one letter per colour, and are compared with two hand-drawn pictures; the expected
 * pictures for the other states are made from those two by swapping letters.
 */
#include "model/core/farm_image.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/palette.h"
#include "support/bitmap_text.h"

namespace {

constexpr TColour kFace = 0xF0E0D0;
// Has to differ from the 0x808080 of the house outline, or the rows could not tell a letter pixel
// ('t') from an outline pixel ('g').
constexpr TColour kGreyText = 0x6D6D6D;

// A face colour of its own, so that white (an inactive farm's fill) shows apart from it.
class FarmImage : public ::testing::Test {
protected:
  void SetUp() override {
    SetTreeViewFaceColor(kFace);
    SetGrayTextColor(kGreyText);
  }
  void TearDown() override {
    SetTreeViewFaceColor(kDefaultTreeViewFaceColor);
    SetGrayTextColor(kDefaultGrayTextColor);
  }

  static std::vector<std::string> Rows(const TBitmap& ABitmap) {
    return BitmapRows(ABitmap, {{kFace, '.'},
                                {0x000000, 'k'},
                                {0x808080, 'g'},
                                {0xC0C0C0, 's'},
                                {0xFFFFFF, 'w'},
                                {0x00FF00, 'l'},
                                {0xFFFF00, 'a'},
                                {kGreyText, 't'}});
  }

  // Each letter of AFrom in the rows replaced by ATo.
  static std::vector<std::string> Recolour(std::vector<std::string> ARows, const std::map<char, char>& AMap) {
    // Looks each cell up once, by its old letter, so a replacement is not replaced again: with l
    // to s and s to w in one map, an l ends as s.
    for (std::string& row : ARows)
      for (char& c : row)
        if (const auto it = AMap.find(c); it != AMap.end()) c = it->second;
    return ARows;
  }
};

// Drawn by hand from the drawing steps: lines leave their end point out, fills spread to four neighbours.
const std::vector<std::string> kShortTerm = {
    "................",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kaaaaaaaaaaaak.",
    ".kaaagaaaaaaaak.",
    ".kaagsgaaaaaaak.",
    ".kagsssgagggaak.",
    ".kgsssssgggggak.",
    ".ksssssgggggggk.",
    ".kggggggggggggk.",
    ".kllllllllllllk.",
    ".kllllllllllllk.",
    ".kllllllllllllk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};

// The house stands two rows higher than in the short-term picture to make room for the letters:
// rows 5 to 9 there are rows 3 to 7 here. The roof tip, at (5, 4) there, would fall on row 2,
// where the black frame covers it.
const std::vector<std::string> kLongTerm = {
    "................",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kaagsgaaaaaaak.",
    ".kagsssgagggaak.",
    ".kgsssssgggggak.",
    ".ksssssgggggggk.",
    ".kggggggggggggk.",
    ".kllllllllllllk.",
    ".klltlllltttllk.",
    ".klltllllltlllk.",
    ".klltttllltlllk.",
    ".kllllllllllllk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};

}  // namespace

TEST_F(FarmImage, ShortTermActiveFarm) {
  const TBitmap image = DrawFarmImage(false, true, false);
  EXPECT_EQ(Rows(image), kShortTerm);
  EXPECT_EQ(image.Pixel(8, 11), 0x00FF00u);
  EXPECT_EQ(image.Pixel(2, 3), 0xFFFF00u);
  EXPECT_EQ(image.Pixel(8, 3), 0xFFFF00u);
  EXPECT_EQ(image.Pixel(5, 7), 0xC0C0C0u);  // the house, filled from (5, d + 5)
}

TEST_F(FarmImage, LongTermActiveFarmHasTheLettersInGreyText) {
  const TBitmap image = DrawFarmImage(true, true, false);
  EXPECT_EQ(Rows(image), kLongTerm);
  EXPECT_EQ(image.Pixel(5, 5), 0xC0C0C0u);
  // The strokes of the L: down column 4 from row 9 to row 11, then right along row 11 to column 6.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 9}, {4, 10}, {4, 11}, {5, 11}, {6, 11}})
    EXPECT_EQ(image.Pixel(x, y), kGreyText) << x << "," << y;
  EXPECT_EQ(image.Pixel(7, 11), 0x00FF00u);  // the line's end point stays undrawn
}

// Inactive turns the house and both fills white. Read-only turns the fills the silver of the house
// and takes precedence over inactive; in the long-term picture it also gives the letters the
// outline's grey, hence t to g.
TEST_F(FarmImage, StateColoursFollowActiveAndReadOnly) {
  const struct {
    const char* name;
    bool longTerm, active, readOnly;
    std::vector<std::string> want;
  } kCases[] = {
      {"inactive", false, false, false, Recolour(kShortTerm, {{'s', 'w'}, {'l', 'w'}, {'a', 'w'}})},
      {"read-only", false, true, true, Recolour(kShortTerm, {{'l', 's'}, {'a', 's'}})},
      {"read-only wins", false, false, true, Recolour(kShortTerm, {{'l', 's'}, {'a', 's'}})},
      {"long-term inactive", true, false, false, Recolour(kLongTerm, {{'s', 'w'}, {'l', 'w'}, {'a', 'w'}})},
      {"long-term read-only", true, true, true, Recolour(kLongTerm, {{'l', 's'}, {'a', 's'}, {'t', 'g'}})},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Rows(DrawFarmImage(c.longTerm, c.active, c.readOnly)), c.want);
  }
}

TEST_F(FarmImage, FillsFollowTheFaceColour) {
  SetTreeViewFaceColor(0xFFFFFF);
  // Single pixels are read here because Rows ties '.' to kFace, which is no longer the face
  // colour.
  const TBitmap image = DrawFarmImage(false, true, false);
  EXPECT_EQ(image.Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(image.Pixel(8, 11), 0x00FF00u);
  EXPECT_EQ(image.Pixel(13, 3), 0xFFFF00u);
}
