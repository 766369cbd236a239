// The drawn parts of the planning grid's cells: the two-line caption split, the crop bar and the marker triangle.
#include "frames/properties/corvith/model/corvith_geometry.h"

#include <gtest/gtest.h>

#include "common/day_number.h"

namespace {

TEST(CorvithGeometry, CaptionSplitsAtABlankNearTheMiddle) {
  const struct {
    const char* text;
    const char* first;
    const char* second;
  } kCases[] = {
      {"Forage Crop Block", "Forage", "Crop Block"},      // a blank in the first half
      {"Hill Country Ewes", "Hill", "Country Ewes"},      // found five places back
      {"Abcdefgh ij kl", "Abcdefgh ij", "kl"},            // a blank in the second half
      {"Abcdefghijklmnop", "Abcdefgh", "ijklmnop"},       // no blank: cut in the middle
      {"A", "", "A"},
      {"", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const TCaptionHalves halves = SplitCaption(c.text);
    EXPECT_EQ(halves.First, c.first);
    EXPECT_EQ(halves.Second, c.second);
  }
}

TEST(CorvithGeometry, CropBarCoversTheCropsShareOfTheMonth) {
  const double july = EncodeDate(2023, 7, 1);
  const TRect cell{100, 40, 160, 60};
  const struct {
    const char* name;
    double date1;
    double date2;
    bool drawn;
    int left;
    int right;
  } kCases[] = {
      {"sown on the 16th, harvested later", july + 15, july + 60, true, 130, 160},
      {"grown all month", july - 10, july + 40, true, 100, 160},
      {"harvested on the 1st", july - 10, july, true, 100, 100},
      {"sown on the last day", july + 30, july + 90, true, 160, 160},
      {"within the month", july + 3, july + 6, true, 106, 112},
      {"before the month", july - 40, july - 1, false, 0, 0},
      {"after the month", july + 31, july + 60, false, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto bar = CropBarRect(cell, c.date1, c.date2, july, 31);
    ASSERT_EQ(bar.has_value(), c.drawn);
    if (!bar) continue;
    EXPECT_EQ(bar->Left, c.left);
    EXPECT_EQ(bar->Right, c.right);
    EXPECT_EQ(bar->Top, 45);
    EXPECT_EQ(bar->Bottom, 55);
  }
}

TEST(CorvithGeometry, MarkerSitsInTheTopRightCorner) {
  const auto corners = MarkerTriangle(TRect{100, 40, 160, 60});
  EXPECT_EQ(corners[0], (TPoint{152, 40}));
  EXPECT_EQ(corners[1], (TPoint{160, 40}));
  EXPECT_EQ(corners[2], (TPoint{160, 48}));
}

}  // namespace
