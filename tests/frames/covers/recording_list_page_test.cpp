/*
 * Checks how a paddock list is cut into printed pages of three column groups, five columns to a
 * group. A paddock's index comes from the page's first index, plus the rows of the groups to its
 * left, plus its own row. The total row takes the place after the last paddock, if the page has
 * one left.
 */
#include "frames/covers/recording_list_page.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/canvas/system_colors.h"

namespace {

// The grid column of field AField of column group AGroup.
int Col(int AGroup, int AField) { return AGroup * 5 + AField; }

}  // namespace

TEST(RecordingListPage, GroupsRunTopToBottomWithTheTotalRowAfterTheLastPaddock) {
  const std::vector<TRecordingListPage> pages = RecordingListPages(100, 40);
  ASSERT_EQ(pages.size(), 1u);
  const TRecordingListPage& page = pages[0];
  EXPECT_EQ(page.GetMaxCount(), 120);
  EXPECT_EQ(page.GetPaddockID(Col(0, 0), 0), 0);
  EXPECT_EQ(page.GetPaddockID(Col(0, 3), 39), 39);
  EXPECT_EQ(page.GetPaddockID(Col(1, 1), 0), 40);
  EXPECT_EQ(page.GetPaddockID(Col(1, 2), 39), 79);
  // Group 2 starts at 2 x 40 = 80, so row 19 holds paddock 99, the last of 100; row 20 has no
  // paddock and becomes the total row.
  EXPECT_EQ(page.GetPaddockID(Col(2, 0), 19), 99);
  EXPECT_EQ(page.GetPaddockID(Col(2, 0), 20), -1);
  EXPECT_TRUE(page.GetIsTotalRow(Col(2, 1), 20));
  EXPECT_FALSE(page.GetIsTotalRow(Col(2, 1), 21));
  EXPECT_TRUE(page.GetNeedsColHeader(Col(2, 0)));
  EXPECT_EQ(page.GetCellColor(Col(1, 0), 0), RGBColor(245, 245, 245));
  EXPECT_EQ(page.GetCellColor(Col(1, 0), 1), clWhite);
  EXPECT_EQ(page.GetCellColor(Col(2, 0), 22), clWhite);  // below the last paddock
}

// With 40 rows a page holds 3 x 40 = 120 paddocks. A list of 121 leaves one for page two, while
// 120 or 240 fill the last page and leave no place for a total.
TEST(RecordingListPage, PagesFillUpAndAnEmptyListStillPrintsOne) {
  // With 40 rows a page holds 3 x 40 = 120 paddocks: 121 leaves one for page two, while 120 or 240
  // fill the last page.
  const struct {
    int paddocks;
    size_t pages;
    int lastCount;
    bool lastHasTotal;  // the total row fits on the last page
  } kCases[] = {{120, 1, 120, false}, {121, 2, 1, true}, {0, 1, 0, true}, {240, 2, 120, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.paddocks);
    const std::vector<TRecordingListPage> pages = RecordingListPages(c.paddocks, 40);
    ASSERT_EQ(pages.size(), c.pages);
    const TRecordingListPage& last = pages.back();
    EXPECT_EQ(last.Count, c.lastCount);
    EXPECT_EQ(last.First, c.paddocks - c.lastCount);
    bool total = false;
    // The 15 columns are the three groups of five, so the whole page is searched for a total row.
    for (int col = 0; col < 15; ++col)
      for (int row = 0; row < 40; ++row) total = total || last.GetIsTotalRow(col, row);
    EXPECT_EQ(total, c.lastHasTotal);
  }
  const std::vector<TRecordingListPage> two = RecordingListPages(121, 40);
  EXPECT_EQ(two[1].GetPaddockID(0, 0), 120);
  EXPECT_TRUE(two[1].GetIsTotalRow(0, 1));
  EXPECT_FALSE(two[1].GetNeedsColHeader(Col(1, 0)));
}

TEST(RecordingListPage, RowsFollowThePageHeightAndNeverFallBelowOne) {
  // For the second case, 1248 pixels / 2 = 624 points; less 65 that is 559, or 43 rows of 13, and
  // the expected count is one lower.
  const struct {
    const char* name;
    int height;
    double pixelsPerPoint;
    int rows;
  } kCases[] = {
      {"A4 at 600 dpi", 7016, 6.0, 83},
      {"a page of exactly 43 rows", (65 + 13 * 43) * 2, 2.0, 42},
      {"a printer that measures no height", 7016, 0, 1},
      {"a page too short for a row", 100, 2.0, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RecordingListRows(c.height, c.pixelsPerPoint), c.rows);
  }
}
