// The report frame: its grid in the house style, the standard cell looks, tabs and the Table/Plot switch, the page
// header and footer, the period switch of month headers, the coverage footnote and direct printing.
#include "frames/base/frame_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/frame_plot_report.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_windows.h"
#include "platform/printer/qt/qt_printer.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/qt/image_canvas.h"
#include "support/qt/pdf_page_count.h"
#include "support/qt/pixel_count.h"
#include "support/qt/recording_qt_canvas.h"
#include "support/qt/widget_grab.h"

namespace {

// A report frame with a caption of its own, which the title band and later page headers show.
class TCaptionedReport : public TFrameReport {
public:
  // The caption goes straight into FFrameCaption and nothing is refreshed here, so Refreshes still
  // reads 0 when a test begins.
  explicit TCaptionedReport(const std::string& ACaption) { FFrameCaption = ACaption; }
  // Counts the calls of Refresh on this frame; the period switch test reads it to tell a click
  // that redraws from one that is ignored.
  int Refreshes = 0;
  // Counts first and then hands on to the base class, so the frame still refreshes as a plain
  // TFrameReport would.
  void Refresh() override {
    ++Refreshes;
    TFrameReport::Refresh();
  }
};

// Fixture for the report frame tests. The palette and the printer are registered as global
// pointers to members of this object, so they have to be registered before a frame is built and
// taken back before the members are destroyed.
class FrameReportTest : public ::testing::Test {
protected:
  FrameReportTest() {
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
  }
  // The print windows and the queue's items go first, while the palette and printer are still
  // registered. Both pointers are then cleared in this body because the members they point to are
  // destroyed right after it.
  ~FrameReportTest() override {
    FreePrintWindows();
    printing::GetPrintInfo().Items().Clear();
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  // Members are built in this order and destroyed in reverse, so the environment is there before
  // the palette, printer and screen and outlasts them.
  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
  TFakeScreen FScreen{1920, 1080};
};

TEST_F(FrameReportTest, TheGridIsLoadedInTheHouseStyle) {
  TFrameReport frame;
  const TQuorReport& grid = *frame.QuorReport;
  EXPECT_TRUE(grid.IsTovrel());
  EXPECT_EQ(grid.Title().RowCount(), 3);
  EXPECT_EQ(grid.Title().RowHeight(), 14);
  EXPECT_EQ(grid.Title().ColCount(), 2);
  // The page header and footer share one expectation, a single cell each, so both are checked by
  // the same loop.
  for (const TQuorReportBand* band : {&grid.PageHeader(), &grid.PageFooter()}) {
    EXPECT_EQ(band->RowCount(), 1);
    EXPECT_EQ(band->ColCount(), 1);
  }
  EXPECT_EQ(grid.PreGroupGap(), 20);
  EXPECT_EQ(grid.Paging(), rpButton);
  EXPECT_FALSE(grid.ResizeColumns());
  EXPECT_TRUE(frame.pnlToolBar1->isVisibleTo(&frame));
  EXPECT_EQ(frame.btnPlot->GetCaption(), "Plot");
  EXPECT_EQ(frame.btnTable->GetCaption(), "Table");
  EXPECT_TRUE(frame.btnPlot->GetRadioButton());
}

// Runs the static cell initialisers on bare cells of a grid without a frame. The cases vary
// initialiser, format and screen or paper, since all of these can change the fill or the text
// size.
TEST_F(FrameReportTest, TheStandardCellLooks) {
  TQuorReport grid;
  // With screen text at 10, a cell on screen must come out at 10 and one on paper at 7, so a
  // mix-up of the two sizes shows.
  GetPersist().SetScreenText(10);
  // The fills differ by more than the format. An edit data cell is 0xE0FFFF on screen but white on
  // paper, while a second header is white in the classic format on screen and 0xE0E0E0 as an edit
  // cell on paper.
  const struct {
    const char* name;
    void (*init)(TReportCell&, TReportFormat);
    TReportFormat format;
    bool screen;
    TColour frame, fill;
    int size;
  } kCases[] = {
      {"header 1", TFrameReport::InitHeader1Cell, rfClassic, true, 0x404040, 0xE0E0E0, 10},
      {"header 1 edit on paper", TFrameReport::InitHeader1Cell, rfEdit, false, 0x404040, 0xE0E0E0, 7},
      {"header 2", TFrameReport::InitHeader2Cell, rfClassic, true, 0x404040, 0xFFFFFF, 10},
      {"header 2 edit on paper", TFrameReport::InitHeader2Cell, rfEdit, false, 0x404040, 0xE0E0E0, 7},
      {"data", TFrameReport::InitDataCell, rfTools, true, 0x404040, 0xFFFFFF, 10},
      {"data edit", TFrameReport::InitDataCell, rfEdit, true, 0x404040, 0xE0FFFF, 10},
      {"data edit on paper", TFrameReport::InitDataCell, rfEdit, false, 0x404040, 0xFFFFFF, 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TReportCell cell(&grid);
    // Preview has to be set before the initialiser runs, because the expected size and fill depend
    // on it.
    cell.SetPreview(c.screen);
    // Shading and gradient are switched on beforehand so that the two last checks prove the
    // initialiser clears them; on an untouched cell they could pass by default.
    cell.SetShaded(true);
    cell.SetGradientFill(true);
    c.init(cell, c.format);
    EXPECT_EQ(cell.Frame().Left().Color(), c.frame);
    EXPECT_TRUE(cell.Frame().Bottom().Visible());
    EXPECT_EQ(cell.Color(), c.fill);
    EXPECT_EQ(cell.Size(), c.size);
    EXPECT_FALSE(cell.Shaded());
    EXPECT_FALSE(cell.GradientFill());
  }
  // The basic look has a black frame line, unlike the 0x404040 of the header and data cells above.
  TReportCell basic(&grid);
  basic.SetPreview(true);
  TFrameReport::InitBasicCell(basic);
  EXPECT_EQ(basic.Frame().Top().Color(), 0x000000u);
}

// Follows three groups through the tab names, the group list used for printing and the Plot and
// Table buttons. Tabs 0 and 2 must show Plot down and tab 1 Table down.
TEST_F(FrameReportTest, TabsGroupCaptionsAndTheTablePlotSwitch) {
  TFrameReport frame;
  TQuorReport& grid = *frame.QuorReport;
  frame.Refresh();
  EXPECT_EQ(frame.Title().GetTabName(0), "");  // one group: no tab names
  grid.SetGroupCount(3);
  for (int i = 0; i < 3; ++i) grid.GetGroups(i).SetCaption("Group " + std::string(1, static_cast<char>('A' + i)));
  // The group captions reach the tabs through Refresh, so it has to follow SetCaption before the
  // tab names are read.
  frame.Refresh();
  EXPECT_EQ(frame.Title().GetTabName(1), "Group B");
  EXPECT_TRUE(frame.btnPlot->GetDown());
  EXPECT_FALSE(frame.btnTable->GetDown());

  // Leaving out group 1 closes the gap in the numbering: the groups are now A and C, index 1 gives
  // "Group C", and index 2, past the end, gives an empty text instead of failing.
  grid.GetGroups(1).SetIncludeWhenPrinting(false);
  EXPECT_EQ(frame.GetGroupCount(), 2);
  EXPECT_EQ(frame.GetGroupCaption(1), "Group C");
  EXPECT_EQ(frame.GetGroupCaption(2), "");

  frame.GoToTab(1);
  frame.Refresh();
  EXPECT_TRUE(frame.btnTable->GetDown());
  EXPECT_FALSE(frame.btnPlot->GetDown());
  frame.GoToTab(2);
  frame.Refresh();
  EXPECT_FALSE(frame.btnTable->GetDown());
  EXPECT_TRUE(frame.btnPlot->GetDown());
  // SubButtonClick takes no argument, so the Table button is put down first to say which view is
  // wanted. From tab 2 of 0 to 2 the switch must land on group 1.
  frame.btnTable->SetDown(true);
  frame.SubButtonClick();
  EXPECT_EQ(grid.SelGroup(), 1);
}

// Calls the two page band handlers directly, without printing. The doubled ampersand of the
// caption must come out as a single one in the header's text.
TEST_F(FrameReportTest, PageHeaderAndFooterOfPrintedPages) {
  TCaptionedReport frame("Feed && Demand");
  TQuorReport& grid = *frame.QuorReport;
  TReportCell header(&grid);
  header.SetPageNum(1);
  frame.GetPageHeaderCell(grid, header);
  EXPECT_EQ(header.Text(), "");
  header.SetPageNum(2);
  frame.GetPageHeaderCell(grid, header);
  EXPECT_EQ(header.Text(), "Feed & Demand");
  EXPECT_EQ(header.Alignment(), caCenter);
  EXPECT_EQ(header.Size(), 8);

  TImageCanvas image(400, 30);
  // Draws through the painter of the image and records the texts, so the image is declared first
  // and outlives this canvas.
  TRecordingQtCanvas canvas(image.Canvas().Painter());
  TReportCellDraw footer(&grid);
  footer.SetCanvas(&canvas);
  // The rectangle and page numbers are set after Reset, so it cannot wipe them.
  footer.Reset();
  footer.SetRect(TRect{0, 0, 400, 30});
  footer.SetPageNum(2);
  footer.SetPageTot(3);
  frame.DrawPageFooterCell(grid, footer);
  // The search text is just the beginning, so the full wording can be checked separately below. A
  // null result means that no such text was drawn, hence the assertion before the pointer is used.
  const TRecordingQtCanvas::TText* page = canvas.FindText("Page ");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Text, "Page 2 of 3");
  // A start beyond 300 in a cell 400 wide puts the page number at the right end.
  EXPECT_GT(page->X, 300);
  EXPECT_EQ(page->Font.Size, 8);
}

// Finds the glyph by counting pixels of its blue, then sends clicks to the header handler. Drawing
// and clicking are separate calls, so each is checked by itself.
TEST_F(FrameReportTest, ThePeriodSwitchOfMonthHeaders) {
  TFrameReport frame;
  TQuorReport& grid = *frame.QuorReport;
  frame.FMonthHeaderCol = 1;
  const QColor blue(40, 80, 200);
  // The glyph is 16 wide and sits at the cell's right edge: 90 - 16 = 74. In the narrow cell 20 -
  // 16 = 4 would lie left of the cell, so it starts at the cell's left edge, 10. That case draws
  // in column 0 although FMonthHeaderCol is 1, so drawing does not depend on the column.
  const struct {
    const char* name;
    int col;
    TRect rect;
    bool preview, faded;
    int glyphLeft;  // -1: no glyph
  } kCases[] = {
      {"month header", 1, {10, 0, 90, 24}, true, false, 74},
      {"narrow cell", 0, {10, 0, 20, 24}, true, false, 10},
      {"on paper", 1, {10, 0, 90, 24}, false, false, -1},
      {"faded", 1, {10, 0, 90, 24}, true, true, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    frame.SetFaded(c.faded);
    TImageCanvas image(100, 30);
    TReportCellDraw cell(&grid);
    cell.SetCanvas(&image.Canvas());
    cell.Reset();
    cell.SetCol(c.col);
    cell.SetRect(c.rect);
    cell.SetPreview(c.preview);
    frame.DrawPeriodHeaderCell(grid, cell);
    const int blues = CountPixels(image.Image(), QRect(0, 0, 100, 30), blue);
    if (c.glyphLeft < 0) {
      EXPECT_EQ(blues, 0);
      continue;
    }
    EXPECT_GT(blues, 10);
    // No blue left of the expected start, together with blue inside the glyph's square, pins the
    // position down from both sides.
    EXPECT_EQ(CountPixels(image.Image(), QRect(0, 0, c.glyphLeft, 30), blue), 0);
    // Months down the page (glyph 7): one bar, within the glyph's 16 × 16 at y = (24 - 16) / 2 + 1.
    EXPECT_GT(CountPixels(image.Image(), QRect(c.glyphLeft, 5, 16, 16), blue), 10);
  }
  frame.SetFaded(false);

  // A separate frame that counts its refreshes. A click in the month header column must turn
  // FTenDaily on and refresh once.
  TCaptionedReport clicked("");
  clicked.FMonthHeaderCol = 1;
  TReportCellID id(clicked.QuorReport);
  id.SetCol(1);
  clicked.PeriodHeaderClick(*clicked.QuorReport, id);
  EXPECT_TRUE(clicked.FTenDaily);
  EXPECT_EQ(clicked.Refreshes, 1);
  // A click in another column must change neither the setting nor the refresh count.
  id.SetCol(2);
  clicked.PeriodHeaderClick(*clicked.QuorReport, id);
  EXPECT_TRUE(clicked.FTenDaily);
  EXPECT_EQ(clicked.Refreshes, 1);
}

// Fills a cell through the footnote handler alone. The fill is compared with the frame's own
// palette, so the test follows a change of palette colour.
TEST_F(FrameReportTest, TheCoverageFootnote) {
  TFrameReport frame;
  TReportCell cell(frame.QuorReport);
  frame.GetCoverageFootNoteCell(*frame.QuorReport, cell);
  EXPECT_EQ(cell.Text(), "NB: One or more farms do not cover the whole reporting period.");
  EXPECT_EQ(cell.TextColor(), 0x0000FFu);
  EXPECT_TRUE(cell.Bold());
  EXPECT_TRUE(cell.Opaque());
  EXPECT_FALSE(cell.Frame().Left().Visible());
  EXPECT_EQ(cell.Color(), frame.Palette().Footnote().Face());
}

TEST_F(FrameReportTest, RowsFollowTheScreenTextSize) {
  TFrameReport frame;
  for (const auto& [size, rows] : {std::pair{8, 14}, std::pair{9, 16}, std::pair{10, 18}}) {
    SCOPED_TRACE(size);
    // Storing the text size is followed by RefreshScale, which brings the grid's rows in line with
    // it.
    GetPersist().SetScreenText(size);
    frame.RefreshScale();
    EXPECT_EQ(frame.QuorReport->Data().RowHeight(), rows);
  }
}

// Prints two long groups to a real PDF and compares its page count with the grid's own count at
// print row heights. This shows which rows Print used, then a second print shows that they are
// given back.
TEST_F(FrameReportTest, DirectPrintingWritesEveryPageAndGivesTheRowsBack) {
  TFrameReport frame;
  TQuorReport& grid = *frame.QuorReport;
  grid.SetGroupCount(2);
  for (int g = 0; g < 2; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    group.Data().SetRowCount(150);
    group.Data().SetColCount(2);
    // The handler is needed on both groups, and shows the row number so that cells have content to
    // print.
    group.Data().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
      TFrameReport::InitDataCell(ACell, rfClassic);
      ACell.SetAsInteger(ACell.Row());
    };
  }
  frame.RefreshScale();
  const std::string pdf = (std::filesystem::path(TestScratchFolder()) / "report_print.pdf").string();
  TQtPrinter printer(pdf);
  SetPrinter(&printer);
  frame.Print();
  // The fixture's printer is put back before the local one goes out of scope. The second Print
  // below then goes to it and leaves the PDF as it is.
  SetPrinter(&FPrinter);
  const int pages = PdfPageCount(pdf);
  EXPECT_GE(pages, 2);
  // Has a file name of its own, so counting cannot touch the printed PDF. The rows are set to 12
  // by hand because PageCount works from the current heights and the screen's 14 would not match
  // the print.
  TQtPrinter counter(pdf + ".count.pdf");
  for (int g = 0; g < 2; ++g) grid.GetGroups(g).Data().SetRowHeight(12);
  grid.ColHeader().SetRowHeight(12);
  grid.Data().SetRowHeight(12);
  grid.Total().SetRowHeight(12);
  EXPECT_EQ(grid.PageCount(counter), pages);
  // Takes the rows from 12 back to the screen's 14, so the check after the second Print tests what
  // Print itself leaves behind.
  frame.RefreshScale();
  frame.Print();
  EXPECT_EQ(grid.GetGroups(0).Data().RowHeight(), 14);  // the screen's rows again
  EXPECT_GT(frame.FPrintDate, 0);
}

TEST_F(FrameReportTest, APlotReportHasTheStandardLookAndScalesItsFonts) {
  TFramePlotReport frame;
  TPlotFrame& plot = frame.Plot();
  EXPECT_EQ(plot.GetColorBackground(), 0xE8E8E8u);
  EXPECT_EQ(plot.GetColorPlot(), 0xFFFFFFu);
  EXPECT_EQ(plot.GetColorGrid(), 0x808080u);
  EXPECT_TRUE(plot.AxisLeft().GetRotateCaptions());
  EXPECT_TRUE(plot.AxisLeft().GetShowGrid());
  EXPECT_TRUE(plot.AxisBottom().GetShowGrid());
  EXPECT_FLOAT_EQ(plot.GetAspectRatio(), 1.618f);
  // The label size at the starting text size of 8 is the base: 10 must give 2 more and 9 must give
  // 1 more.
  const int label = plot.AxisBottom().GetLabelFont().Size;
  GetPersist().SetScreenText(10);
  frame.RefreshScale();
  EXPECT_EQ(plot.AxisBottom().GetLabelFont().Size, label + 2);
  EXPECT_EQ(frame.QuorReport->Data().RowHeight(), 18);
  // Going down from 10 to 9 gives the base plus 1, not plus 3, so the sizes are worked out from
  // the base and do not add up over repeated calls.
  GetPersist().SetScreenText(9);
  frame.RefreshScale();
  EXPECT_EQ(plot.AxisBottom().GetLabelFont().Size, label + 1);
}

}  // namespace
