/*
 * Checks the status box first as data and then as pixels. TStatusItem turns its flags into a text
 * and colour, TStatusSet decides whether the farm and the unit share the box, and TStatusBox
 * paints the outcome. The drawing test changes the box's own status between grabs and counts
 * coloured pixels, since exact glyph shapes depend on the font.
 */
#include "app/indicators/status_box.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

#include "platform/canvas/system_colors.h"
#include "support/qt/widget_grab.h"

namespace {

// How many pixels of AImage in the rows ATop to ABottom are near AColour (0xBBGGRR): each channel within 90, so that
// the smoothed edges of text count as its colour.
int CountColour(const QImage& AImage, TColour AColour, int ATop, int ABottom) {
  const int r = static_cast<int>(AColour & 0xFF);
  const int g = static_cast<int>((AColour >> 8) & 0xFF);
  const int b = static_cast<int>((AColour >> 16) & 0xFF);
  int count = 0;
  // ABottom itself is left out, so 0 to 14 and 14 to 30 cover a 30-row box without counting a row
  // twice.
  for (int y = ATop; y < ABottom; ++y)
    for (int x = 0; x < AImage.width(); ++x) {
      const QColor c = AImage.pixelColor(x, y);
      if (std::abs(c.red() - r) < 90 && std::abs(c.green() - g) < 90 && std::abs(c.blue() - b) < 90) ++count;
    }
  return count;
}

}  // namespace

TEST(StatusBox, LinesReadFeasibilityOnceTheModelIsUpToDate) {
  const struct {
    const char* name;
    bool intact;
    bool feasible;
    bool single;
    // The look's last flag is set just for a line that is up to date and alone. A line not yet run
    // shows a grey caption when alone and nothing when it shares the box.
    TStatusLook look;
  } kCases[] = {
      {"never run, alone", false, false, true, {"Feasibility", clGray, false}},
      {"never run, one of two", false, false, false, {}},
      {"feasible, alone", true, true, true, {"Feasible", clBlue, true}},
      {"not feasible, alone", true, false, true, {"Not Feasible", clRed, true}},
      {"feasible, one of two", true, true, false, {"Feasible", clBlue, false}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TStatusItem item;
    item.FIntact = c.intact;
    item.FFeasible = c.feasible;
    EXPECT_EQ(item.Look(c.single), c.look);
  }

  TStatusSet set;
  const TRect box{0, 0, 93, 30};
  set.FUnit.FActive = false;
  EXPECT_FALSE(set.Split());
  set.FUnit.FActive = true;
  EXPECT_FALSE(set.Split());  // neither line up to date
  // One line being up to date is enough to split the box, provided the unit is active.
  set.FUnit.FIntact = true;
  ASSERT_TRUE(set.Split());
  // The two parts meet at 14 with no gap, leaving 14 rows for the farm and 16 for the unit.
  EXPECT_EQ(set.FarmRect(box).Bottom, 14);
  EXPECT_EQ(set.UnitRect(box).Top, 14);
  EXPECT_EQ(set.UnitRect(box).Bottom, 30);
}

TEST(StatusBox, DrawsOneOrTwoColouredLines) {
  TStatusBox box;
  box.resize(93, 30);
  box.SetBoxColor(TStatusItem::kDefaultColour);
  // A reference to the box's live status: edits made through it show in the next grab, which
  // paints the widget again.
  TStatusSet& set = box.Status();
  set.FUnit.FActive = false;
  set.FFarm.FIntact = false;
  QImage image = box.grab().toImage();
  WriteTestPng(image, "status_box_feasibility");
  EXPECT_GT(CountColour(image, clGray, 0, 30), 10);

  set.FFarm.FIntact = true;
  set.FFarm.FFeasible = false;
  image = box.grab().toImage();
  WriteTestPng(image, "status_box_not_feasible");
  EXPECT_GT(CountColour(image, clRed, 0, 30), 20);
  EXPECT_EQ(CountColour(image, clBlue, 0, 30), 0);

  // Two lines: the farm's feasible on top, the farmlet's below on its own colour.
  constexpr TColour kFarmletColour = 0x80FFFF;
  set.FFarm.FFeasible = true;
  set.FUnit.FActive = true;
  set.FUnit.FIntact = true;
  set.FUnit.FFeasible = false;
  set.FUnit.FColor = kFarmletColour;
  image = box.grab().toImage();
  WriteTestPng(image, "status_box_two_lines");
  // The farm's text belongs in rows 0 to 13 and the farmlet's from 14 down. The checks for stray
  // colour keep a row clear of that border.
  EXPECT_GT(CountColour(image, clBlue, 0, 14), 10);
  EXPECT_EQ(CountColour(image, clBlue, 15, 30), 0);
  EXPECT_GT(CountColour(image, clRed, 15, 30), 10);
  // The farmlet's part has 93 by 16, or 1488, pixels, so 400 asks for a filled background while
  // leaving room for the text.
  EXPECT_GT(CountColour(image, kFarmletColour, 14, 30), 400);
  EXPECT_EQ(CountColour(image, kFarmletColour, 0, 13), 0);
}
