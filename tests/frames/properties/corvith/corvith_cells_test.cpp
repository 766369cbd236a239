// The cells of the monthly planning grid written into plain report cells: the header row, the data cells by column
// and row type, mob borders and the printed page header.
#include "frames/properties/corvith/model/corvith_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/system_colors.h"
#include "controls/grid/report_cell.h"
#include "frames/properties/corvith/model/grid_data.h"
#include "model/land/cover_log.h"
#include "frames/properties/corvith/corvith_scene.h"

namespace {

// Each test hands TCorvithCells a blank report cell carrying only its band, position and
// screen-or-print flag, then checks the text, colours, borders, size and state written back. The
// fixture loads the sample plan with all the row flags on and makes September 2023 the current
// month. Tests that change flags, calendar or plan data refresh the cells, and reload the grid
// data first where the rows or months themselves change. Rows are mostly found by sub-group and
// row type, and columns by month code, so those checks survive a change in the grid's layout.
constexpr TColour kPast = RGBColor(255, 253, 230);
constexpr TColour kCurrent = RGBColor(255, 255, 0);
constexpr TColour kFuture = RGBColor(255, 255, 255);
// Text colour of a read-only cell on screen. The three colours above are backgrounds, chosen by
// where the month lies relative to the current one.
constexpr TColour kGrey = RGBColor(128, 128, 128);

class CorvithCells : public CorvithScene {
protected:
  // The order matters: the base gives the grid data its plan, the flags decide which rows LoadAll
  // brings in, and the cells are refreshed from the loaded rows. Months are coded as year * 100 +
  // month, so 202309 is September 2023, the month of the scene's fake clock.
  void SetUp() override {
    CorvithScene::SetUp();
    SetRowFlags(true);
    LoadAll();
    FCells.Refresh();
    FCells.SetCurrentMonth(202309);
  }
  // A new cell is made on each call, so nothing written by an earlier request can leak into a
  // check. ARow is an index into FData's shown rows. APreview true stands for the screen, false
  // for print.
  std::unique_ptr<TReportCell> Cell(int ARow, int ACol, bool APreview = true) {
    auto cell = std::make_unique<TReportCell>(nullptr);
    cell->SetBandType(btData);
    cell->SetRow(ARow);
    cell->SetCol(ACol);
    cell->SetPreview(APreview);
    FCells.GetDataCell(*cell);
    return cell;
  }
  std::unique_ptr<TReportCell> Header(int ACol, bool APreview = true) {
    auto cell = std::make_unique<TReportCell>(nullptr);
    cell->SetBandType(btColHeader);
    cell->SetCol(ACol);
    cell->SetPreview(APreview);
    FCells.GetHeaderCell(*cell);
    return cell;
  }
  // Compares addresses, not contents, so ARow must be a row held by FData itself. The index holds
  // only while the shown rows stay the same; look it up again after a Reload.
  int IndexOf(const TGridRow& ARow) const {
    for (int r = 0; r < FData.RowCount(); ++r)
      if (FData.GetRow(r) == &ARow) return r;
    throw std::logic_error("row not shown");
  }
  // The search starts at 3 because columns 0 to 2 hold the captions. With the display starting in
  // July 2023, 202307 gives column 3 and 202311 gives column 7.
  int ColumnOf(int AMonth) const {
    for (int c = 3; c < FCells.ColCount(); ++c)
      if (FCells.MonthOfColumn(c) == AMonth) return c;
    throw std::logic_error("month not shown");
  }
  std::unique_ptr<TReportCell> MonthCell(const std::string& ASubGroup, TRowType AType, int AMonth, bool APreview = true) {
    return Cell(IndexOf(Row(ASubGroup, AType)), ColumnOf(AMonth), APreview);
  }

  // Bound to the base class's FData, which is constructed before this member and destroyed after
  // it.
  TCorvithCells FCells{FData};
};

TEST_F(CorvithCells, HeaderRow) {
  // Three caption columns plus twelve months make 15, so the month columns run from 3 to 14.
  EXPECT_EQ(FCells.ColCount(), 15);
  EXPECT_EQ(FCells.YearRange(), "2023 - 2024");
  EXPECT_EQ(Header(3)->Text(), "31 Jul");
  EXPECT_EQ(Header(4)->Text(), "31 Aug");
  EXPECT_EQ(Header(14)->Text(), "30 Jun");
  EXPECT_TRUE(Header(14)->Bold());
  EXPECT_DOUBLE_EQ(Header(14)->ColWidth(), 1);
  EXPECT_EQ(Header(14)->Frame().Right().Width(), 2);
  EXPECT_EQ(Header(13)->Frame().Right().Width(), 1);

  // On screen the group column has a width and its caption spans all three caption columns. In
  // print that column shrinks to nothing, so the sub-group column carries the year range over two
  // columns instead.
  const struct {
    const char* name;
    bool preview;
    int col;
    double width;
    int span;
    std::string text;
  } kCaptions[] = {
      {"screen group column", true, 0, 0.4, 3, "2023 - 2024"},
      {"screen sub-group column", true, 1, 2.5, 1, ""},
      {"screen row column", true, 2, 1.5, 1, ""},
      {"printed group column", false, 0, 0, 1, "2023 - 2024"},
      {"printed sub-group column", false, 1, 2.5, 2, "2023 - 2024"},
  };
  for (const auto& c : kCaptions) {
    SCOPED_TRACE(c.name);
    const auto cell = Header(c.col, c.preview);
    EXPECT_DOUBLE_EQ(cell->ColWidth(), c.width);
    EXPECT_EQ(cell->ColSpan(), c.span);
    EXPECT_EQ(cell->Text(), c.text);
  }

  // Thirteen months from July 2023 end in July 2024, so the range still names two years, but the
  // headers drop to initials. Six months from January 2024 stay in one year, and 29 Feb checks the
  // leap year. Start code 7 is month 7 of year 0, which must give empty texts.
  const struct {
    const char* name;
    int start;
    int count;
    std::string range;
    std::string col3;
    std::string col4;
  } kRanges[] = {
      {"13 months show initials", 202307, 13, "2023 - 2024", "J", "A"},
      {"within one year", 202401, 6, "2024", "31 Jan", "29 Feb"},
      {"year 0", 7, 12, "", "", ""},
  };
  for (const auto& c : kRanges) {
    SCOPED_TRACE(c.name);
    FFarm.GetCalendar().GetDisplay().SetStart1Code(c.start);
    FFarm.GetCalendar().GetDisplay().SetCount(c.count);
    FCells.Refresh();
    EXPECT_EQ(FCells.YearRange(), c.range);
    EXPECT_EQ(Header(3)->Text(), c.col3);
    EXPECT_EQ(Header(4)->Text(), c.col4);
  }
}

TEST_F(CorvithCells, FeedDecimalsFollowThreeFigures) {
  // The decimals fill the value up to three figures: 1.5 becomes 1.50 with two, 0.05 becomes
  // 0.0500 with four. 99.9 and 100 sit on either side of the step from one decimal to none. Zero
  // takes none, and the sign doesn't count.
  const struct {
    double value;
    int decimals;
  } kCases[] = {{0.25, 3}, {0.05, 4}, {1.5, 2}, {12.5, 1}, {250, 0}, {0, 0}, {-12.5, 1}, {100, 0}, {99.9, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TCorvithCells::FeedDecimals(c.value), c.decimals);
  }
}

TEST_F(CorvithCells, MonthColoursAndGreyText) {
  const struct {
    int month;
    TColour color;
  } kCases[] = {{202308, kPast}, {202309, kCurrent}, {202310, kFuture}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.month);
    EXPECT_EQ(MonthCell("Area", rtArea, c.month)->Color(), c.color);
  }
  // Read-only rows grey on screen only; editable rows black.
  EXPECT_EQ(MonthCell("Area", rtArea, 202310)->TextColor(), kGrey);
  EXPECT_EQ(MonthCell("Area", rtArea, 202310, false)->TextColor(), clBlack);
  EXPECT_TRUE(MonthCell("Area", rtArea, 202310)->Bold());
  EXPECT_EQ(MonthCell("Hill Country Ewes", rtMobLwt, 202310)->TextColor(), clBlack);
  EXPECT_EQ(MonthCell("Hill Country Ewes", rtMobLwt, 202310)->State(), csEditable);
  // Outside the display months a column gets no data.
  EXPECT_EQ(Cell(0, 15)->Text(), "");
}

TEST_F(CorvithCells, GrowthIsEditableInFutureMonthsWithoutCovers) {
  // The cover is added after SetUp refreshed the cells, so they are refreshed again below.
  Plan().GetCovers().SetMassOn(demo_farm::Day(2024, 1, 15), 2000);
  FCells.Refresh();
  // A future month can be edited only if neither it nor the month after holds a cover. The cover
  // of 15 January 2024 therefore closes both December and January, while February opens again.
  const struct {
    int month;
    bool editable;
  } kCases[] = {
      {202308, false},  // past
      {202309, false},  // current
      {202310, true},  {202312, false},  // the cover of January is in the next month
      {202401, false}, {202402, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.month);
    const auto cell = MonthCell("Growth Rate", rtGrowth, c.month);
    EXPECT_EQ(cell->State() == csEditable, c.editable);
    EXPECT_EQ(cell->TextColor(), c.editable ? clBlack : kGrey);
    // The net growth row follows in the same block, so no line is drawn between the two.
    EXPECT_FALSE(cell->Frame().Bottom().Visible());
  }
  FCells.SetLocked(true);
  EXPECT_NE(MonthCell("Growth Rate", rtGrowth, 202310)->State(), csEditable);
}

TEST_F(CorvithCells, LockedViewEditsNothing) {
  FCells.SetLocked(true);
  for (int r = 0; r < FData.RowCount(); ++r)
    for (int c = 0; c < FCells.ColCount(); ++c) {
      const auto cell = Cell(r, c);
      const TGridRow& row = *FData.GetRow(r);
      SCOPED_TRACE(row.Caption + " column " + std::to_string(c));
      EXPECT_NE(cell->State(), csEditable);
      const int month = FCells.MonthOfColumn(c);
      // Weighings can still be opened in a locked view, but only on live weight rows up to and
      // including the current month. The test for 0 keeps out the caption columns, as 0 would
      // otherwise pass the comparison with 202309.
      const bool weighings = row.RowType == rtMobLwt && month != 0 && month <= 202309;
      EXPECT_EQ(cell->Ellipsis(), weighings);
    }
}

TEST_F(CorvithCells, CaptionColumns) {
  // The area row has no separate row caption, so its sub-group caption takes columns 1 and 2.
  const auto area = Cell(IndexOf(Row("Area", rtArea)), 1);
  EXPECT_EQ(area->Text(), "Grazing Area (ha)");
  EXPECT_EQ(area->ColSpan(), 2);
  EXPECT_EQ(area->RowSpan(), 1);
  EXPECT_TRUE(area->OwnerDraw());
  EXPECT_EQ(area->Color(), RGBColor(224, 224, 224));

  // The group caption is one cell over the group's nine rows, turned sideways to fit its narrow
  // screen column. In print the column has no width, matching the header.
  const auto group = Cell(0, 0);
  EXPECT_EQ(group->Text(), "Land");
  EXPECT_EQ(group->Color(), RGBColor(192, 220, 192));
  EXPECT_EQ(group->RowSpan(), 9);
  EXPECT_TRUE(group->RotateText());
  EXPECT_DOUBLE_EQ(group->ColWidth(), 0.4);
  EXPECT_DOUBLE_EQ(Cell(0, 0, false)->ColWidth(), 0);
  EXPECT_EQ(group->State(), csDisplay);

  const int crop = IndexOf(Row("Barley Grain", rtCrop));
  EXPECT_EQ(Cell(crop, 2)->Text(), "12 ha");
  EXPECT_EQ(Cell(crop, 2)->State(), csEditable);
  EXPECT_FALSE(Cell(crop, 2)->Shaded());

  // The button in the caption column depends on the row type, not just on the sub-group: the ewes'
  // Open and Intake rows have one while their Offspring row has none.
  const struct {
    const char* subGroup;
    TRowType type;
    bool ellipsis;
  } kEllipses[] = {{"Barley Grain", rtCrop, true},       {"Hill Country Ewes", rtMobOpen, true},
                   {"Hill Country Ewes", rtMobIntake, true}, {"Hill Country Ewes", rtMobOffspring, false},
                   {"Nitrogen", rtNArea, false},         {"Cover", rtTargetCover, false}};
  for (const auto& c : kEllipses) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(Cell(IndexOf(Row(c.subGroup, c.type)), 1)->Ellipsis(), c.ellipsis);
  }
  // Locking takes effect without a Refresh and leaves the rows alone, so the crop index still
  // holds. The crop's area can still be selected, just not edited.
  FCells.SetLocked(true);
  EXPECT_FALSE(Cell(crop, 1)->Ellipsis());
  EXPECT_EQ(Cell(crop, 2)->State(), csSelectable);

  // "Close" when any event row is shown, else "Number".
  const int number = IndexOf(Row("Steers", rtMobNum));
  EXPECT_EQ(Cell(number, 2)->Text(), "Close");
  // With only the number row left there is no event row to close. The data is reloaded before the
  // cells are refreshed, and the row is looked up anew because its index has moved with the rows
  // that went.
  SetRowFlags(false);
  Flags().ShowNum = true;
  FData.Reload();
  FCells.Refresh();
  EXPECT_EQ(Cell(IndexOf(Row("Steers", rtMobNum)), 2)->Text(), "Number");
}

TEST_F(CorvithCells, LinesBetweenRows) {
  // Lines go around a block of related rows, not between them: the first row has the top line, the
  // last the bottom one, and a middle row such as the nitrogen rate has neither.
  const struct {
    const char* subGroup;
    TRowType type;
    bool top;
    bool bottom;
  } kCases[] = {
      {"Nitrogen", rtNArea, true, false},     {"Nitrogen", rtNRate, false, false},
      {"Nitrogen", rtNResp, false, true},     {"Growth Rate", rtGrowth, true, false},
      {"Growth Rate", rtNetGrowth, false, true}, {"Cover", rtTargetCover, true, false},
      {"Cover", rtCover, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    const auto cell = MonthCell(c.subGroup, c.type, 202311);
    EXPECT_EQ(cell->Frame().Top().Visible(), c.top);
    EXPECT_EQ(cell->Frame().Bottom().Visible(), c.bottom);
  }
  // The table's shadow edge: the last row's bottom and the last column's right side.
  const int last = FData.RowCount() - 1;
  EXPECT_EQ(FCells.MaxRow(), last);
  for (int c = 0; c < FCells.ColCount(); ++c) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(Cell(last, c)->Frame().Bottom().Visible());
    EXPECT_EQ(Cell(last, c)->Frame().Bottom().Width(), 2);
  }
  for (int r = 0; r <= last; ++r) EXPECT_EQ(Cell(r, FCells.MaxCol())->Frame().Right().Width(), 2);
  EXPECT_EQ(Cell(0, 3)->Frame().Right().Width(), 1);
}

TEST_F(CorvithCells, MobCellsWithoutAnimalsAreBlank) {
  // The steers are all sold in April 2024.
  const struct {
    // March still has steers and shows a weight. May is the first month that starts without any,
    // so its weight, gain, intake and offspring cells go blank and refuse entry.
    TRowType type;
    int month;
    bool blank;
  } kCases[] = {{rtMobLwt, 202403, false}, {rtMobLwt, 202405, true},   {rtMobLwg, 202405, true},
                {rtMobIntake, 202405, true}, {rtMobOffspring, 202405, true}, {rtMobNum, 202405, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.month));
    const auto cell = MonthCell("Steers", c.type, c.month);
    if (c.blank) {
      EXPECT_EQ(cell->Text(), "");
      EXPECT_EQ(cell->State(), csSelectable);
    } else if (c.type == rtMobLwt) {
      EXPECT_NE(cell->Text(), "");
    }
  }
}

TEST_F(CorvithCells, MobBordersAndMarkers) {
  // Only two rows are left per mob, so weight must carry the block's top line and gain its bottom
  // line in every month, with no event marker on either.
  SetRowFlags(false);
  Flags().ShowLwt = true;
  Flags().ShowLwg = true;
  FData.Reload();
  FCells.Refresh();
  // Adding 89 steps from December to the next January: 202312 + 89 = 202401.
  for (int month = 202307; month <= 202406; month = month % 100 == 12 ? month + 89 : month + 1) {
    SCOPED_TRACE(month);
    const auto weight = MonthCell("Steers", rtMobLwt, month);
    const auto gain = MonthCell("Steers", rtMobLwg, month);
    EXPECT_TRUE(weight->Frame().Top().Visible());
    EXPECT_FALSE(weight->Frame().Bottom().Visible());
    EXPECT_FALSE(gain->Frame().Top().Visible());
    EXPECT_TRUE(gain->Frame().Bottom().Visible());
    EXPECT_FALSE(weight->OwnerDraw() || gain->OwnerDraw()) << "no marker";
  }

  // Everything shown: one marked cell per month with events, on the Open row.
  SetRowFlags(true);
  FData.Reload();
  FCells.Refresh();
  // Fetched after the Reload, so that it belongs to the rows now shown.
  const TGridSubGroup& ewes = *SubGroup("Hill Country Ewes");
  int marked = 0;
  for (int month = 202307; month <= 202406; month = month % 100 == 12 ? month + 89 : month + 1) {
    SCOPED_TRACE(month);
    int markers = 0;
    for (int r = 0; r < ewes.Count(); ++r) {
      const TGridRow& row = *ewes.GetItem(r);
      const auto cell = MonthCell("Hill Country Ewes", row.RowType, month);
      // Owner drawing alone doesn't prove a marker; the cell must also have the top line and its
      // row must report events in that month.
      if (cell->OwnerDraw() && cell->Frame().Top().Visible() && row.GetHasTransactions(month)) {
        ++markers;
        EXPECT_EQ(row.RowType, rtMobOpen);
      }
    }
    EXPECT_EQ(markers, ewes.GetItem(0)->GetHasTransactions(month) ? 1 : 0);
    marked += markers;
  }
  // Without this check a plan with no events at all would pass the loop with zero markers
  // everywhere.
  EXPECT_GE(marked, 1);
  EXPECT_TRUE(MonthCell("Hill Country Ewes", rtMobOffspring, 202311)->Frame().Bottom().Visible());
  EXPECT_FALSE(MonthCell("Hill Country Ewes", rtMobOffspring, 202311)->Frame().Top().Visible());
}

TEST_F(CorvithCells, DemandAlignsOnTheDecimalPoint) {
  for (TRowType type : {rtDemand, rtTotDemand}) {
    const auto cell = MonthCell("Demand", type, 202311);
    EXPECT_EQ(cell->Alignment(), caCenterRight);
    // Both demand rows share this sample text and a single decimal, which lets figures of
    // different lengths line up at the point.
    EXPECT_EQ(cell->WideStr(), "00.0");
    EXPECT_EQ(cell->Decimals(), 1);
  }
  const auto feed = MonthCell("Baleage", rtFeed, 202308);
  // The expected decimals come from the stored value, so the check follows the sample plan. August
  // is already past, yet a feed row stays editable there.
  EXPECT_EQ(feed->Decimals(), TCorvithCells::FeedDecimals(Row("Baleage", rtFeed).GetMonthData(202308)));
  EXPECT_EQ(feed->State(), csEditable);
}

TEST_F(CorvithCells, PrintedPageHeader) {
  // Takes the column before the row, the reverse of Cell. Preview is off because this band is
  // checked as printed.
  const auto header = [this](int ACol, int ARow) {
    auto cell = std::make_unique<TReportCell>(nullptr);
    cell->SetBandType(btPageHeader);
    cell->SetCol(ACol);
    cell->SetRow(ARow);
    cell->SetPreview(false);
    FCells.GetPageHeaderCell(*cell, "Totara Flats");
    return cell;
  };
  const auto corner = header(0, 0);
  EXPECT_EQ(corner->RowSpan(), 3);
  EXPECT_TRUE(corner->OwnerDraw());
  EXPECT_DOUBLE_EQ(corner->ColWidth(), 0.25);
  EXPECT_TRUE(corner->Frame().Right().Visible());
  EXPECT_FALSE(corner->Frame().Left().Visible() || corner->Frame().Top().Visible() || corner->Frame().Bottom().Visible());
  // The title fills rows 0 and 1 and the farm name starts at row 2. Neither draws the line where
  // they meet, so the two read as one box.
  const auto title = header(1, 0);
  EXPECT_EQ(title->Text(), "Corvith Report");
  EXPECT_EQ(title->Size(), 16);
  EXPECT_EQ(title->RowSpan(), 2);
  EXPECT_TRUE(title->Frame().Left().Visible());
  EXPECT_FALSE(title->Frame().Bottom().Visible());
  const auto farm = header(1, 2);
  EXPECT_EQ(farm->Text(), "Totara Flats");
  EXPECT_EQ(farm->Size(), 12);
  EXPECT_TRUE(farm->Italic());
  EXPECT_EQ(farm->RowSpan(), 2);
  EXPECT_TRUE(farm->Frame().Left().Visible());
  EXPECT_FALSE(farm->Frame().Top().Visible());
}

}  // namespace

// Entries past the 24th display month are never stored, so those cells take none and open nothing.
TEST_F(CorvithCells, MonthsPastTheTwentyFourthAreReadOnly) {
  // Counting from July 2023, the 24th month is June 2025 and the 25th July 2025. The data is
  // loaded again because the number of months has changed.
  FFarm.GetCalendar().GetDisplay().SetCount(26);
  LoadAll();
  FCells.Refresh();
  FCells.SetCurrentMonth(202309);
  const int area = IndexOf(Row("Nitrogen", rtNArea));
  const struct {
    const char* name;
    int month;
    TCellState state;
    TColour text;
  } kCases[] = {
      {"24th month", 202506, csEditable, clBlack},
      {"25th month", 202507, csSelectable, kGrey},
      {"26th month", 202508, csSelectable, kGrey},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto cell = Cell(area, ColumnOf(c.month));
    EXPECT_EQ(cell->State(), c.state);
    EXPECT_EQ(cell->TextColor(), c.text);
    EXPECT_FALSE(cell->Ellipsis());
  }
  // Printed, the late months keep their black text.
  EXPECT_EQ(Cell(area, ColumnOf(202507), false)->TextColor(), clBlack);
}
