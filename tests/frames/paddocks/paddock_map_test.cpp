#include "frames/paddocks/paddock_map.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/land/paddock.h"

namespace {

// The paint box of the dialog at its design size: 695 × 563 less the 41-pixel bottom panel.
constexpr int kDesignWidth = 695;
constexpr int kDesignHeight = 522;

TEST(PaddockMapTest, GridOfTheDrawingArea) {
  const struct {
    const char* name;
    int count;
    int width;
    int height;
    int rows;
    int cols;
  } kCases[] = {
      {"10 at design size", 10, kDesignWidth, kDesignHeight, 3, 4},
      {"5 at design size", 5, kDesignWidth, kDesignHeight, 2, 3},
      {"20 at design size", 20, kDesignWidth, kDesignHeight, 4, 5},
      {"7 in a square", 7, 401, 402, 3, 3},
      {"4 in a square", 4, 401, 402, 2, 2},
      // About three times as high as wide: one column.
      {"4 in a tall area", 4, 201, 602, 4, 1},
      // Ten times as high as wide: the search has not stopped at 3 rows and takes one row per tile.
      {"2 in a very tall area", 2, 101, 1002, 2, 1},
      {"1 in a very tall area", 1, 101, 1002, 1, 1},
      {"1 in a wide area", 1, 1001, 102, 1, 1},
      {"no tiles", 0, 401, 402, 1, 1},
      // A drawing area with no height is taken as one pixel high.
      {"3 in a flat area", 3, 401, 2, 1, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPaddockMap map;
    for (int i = 0; i < c.count; ++i) map.Add("P", nullptr);
    map.Arrange(c.width, c.height);
    EXPECT_EQ(map.GetRowCount(), c.rows);
    EXPECT_EQ(map.GetColCount(), c.cols);
  }
}

TEST(PaddockMapTest, TheSearchTriesRowCountsUpToOneMoreThanTheTiles) {
  // 2 tiles, aspect 0.1: 1 row (shape 20), 2 rows (5), 3 rows (3.3, a whole row empty), then no more.
  EXPECT_EQ(TPaddockMap::ChooseGrid(2, 0.1f).Rows, 2);
  // An empty row before does not let the next row count end the search: 4 tiles at aspect 1/3 stop at 5 rows.
  const TPaddockMap::TGrid grid = TPaddockMap::ChooseGrid(4, 1.0f / 3.0f);
  EXPECT_EQ(grid.Rows, 4);
  EXPECT_EQ(grid.Cols, 1);
}

TEST(PaddockMapTest, TilesAndHitTests) {
  TPaddockMap map;
  for (int i = 0; i < 7; ++i) map.Add(std::string("P").append(std::to_string(i)), nullptr);
  map.Arrange(401, 402);
  map.LayOut(401, 402);
  const TPaddockMapItem& tile4 = map.GetItem(4);
  EXPECT_EQ(tile4.GetX1(), 133);
  EXPECT_EQ(tile4.GetY1(), 133);
  EXPECT_EQ(tile4.GetX2(), 267);
  EXPECT_EQ(tile4.GetY2(), 267);
  // The last row holds only the seventh tile.
  EXPECT_EQ(map.GetItem(6).GetX1(), 0);
  EXPECT_EQ(map.GetItem(6).GetY1(), 267);
  EXPECT_EQ(map.GetItem(6).GetY2(), 400);

  const struct {
    const char* name;
    int x;
    int y;
    int want;  // tile index, -1 none
  } kPoints[] = {
      {"inside", 200, 200, 4},
      {"on the left line", 133, 200, -1},
      {"on the right line", 267, 200, -1},
      {"on the top line", 200, 133, -1},
      {"on the bottom line", 200, 267, -1},
      {"just inside the corner", 134, 134, 4},
      {"an empty cell", 300, 300, -1},
  };
  for (const auto& p : kPoints) {
    SCOPED_TRACE(p.name);
    const TPaddockMapItem* hit = map.GetByXY(p.x, p.y);
    EXPECT_EQ(hit, p.want < 0 ? nullptr : &map.GetItem(p.want));
  }
}

TEST(PaddockMapTest, TileRectanglesRoundHalvesToEven) {
  TPaddockMap map;
  for (int i = 0; i < 4; ++i) map.Add("P", nullptr);
  // W = 5, H = 5 in a 2 × 2 grid: the middle line sits at 2.5, which rounds to 2.
  map.Arrange(6, 7);
  map.LayOut(6, 7);
  ASSERT_EQ(map.GetColCount(), 2);
  EXPECT_EQ(map.GetItem(0).GetX2(), 2);
  EXPECT_EQ(map.GetItem(1).GetX1(), 2);
  EXPECT_EQ(map.GetItem(2).GetY1(), 2);
}

TEST(PaddockMapTest, SelectionCountAndArea) {
  std::vector<std::unique_ptr<TPaddock>> paddocks;
  TPaddockMap map;
  for (const float area : {4.0f, 3.5f, 5.0f}) {
    paddocks.push_back(std::make_unique<TPaddock>(nullptr));
    paddocks.back()->SetArea(area);
    map.Add("P", paddocks.back().get());
  }
  EXPECT_EQ(map.FirstSelected(), nullptr);
  EXPECT_EQ(map.SelCount(), 0);
  map.GetItem(1).SetSelected(true);
  map.GetItem(2).SetSelected(true);
  EXPECT_EQ(map.FirstSelected(), &map.GetItem(1));
  EXPECT_EQ(map.SelCount(), 2);
  EXPECT_FLOAT_EQ(map.SelArea(), 8.5f);
  map.DeselectAll();
  EXPECT_EQ(map.SelCount(), 0);
  EXPECT_FLOAT_EQ(map.SelArea(), 0.0f);
}

TEST(PaddockMapTest, ANameTooWideShowsTheAbbreviationWhenThereIsOne) {
  TPaddock withAbbrev(nullptr);
  withAbbrev.SetName("Back Hill Flat");
  withAbbrev.SetAbbrev("BHF");
  TPaddock withoutAbbrev(nullptr);
  withoutAbbrev.SetName("Back Hill Flat");
  withoutAbbrev.SetAbbrev("");
  const struct {
    const char* name;
    TPaddock* paddock;
    int nameWidth;
    const char* want;
  } kCases[] = {
      {"fits", &withAbbrev, 92, "Back Hill Flat"},
      {"one pixel too wide", &withAbbrev, 93, "BHF"},
      {"too wide without an abbreviation", &withoutAbbrev, 150, "Back Hill Flat"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPaddockMapItem item("Back Hill Flat", c.paddock);
    item.SetRect(10, 0, 110, 50);  // 100 wide: names up to 92 pixels fit
    EXPECT_EQ(TPaddockMap::Caption(item, c.nameWidth), c.want);
  }
}

}  // namespace
