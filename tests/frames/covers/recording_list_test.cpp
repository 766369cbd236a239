/*
 * placeholder
 */
#include "frames/covers/recording_list.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/covers/cover_dialogs.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/sortable_cover_log_list.h"
#include "platform/canvas/system_colors.h"
#include "platform/printer/qt/qt_printer.h"
#include "support/cover_farm.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_printer.h"
#include "support/farm_set_env.h"
#include "support/qt/image_canvas.h"
#include "support/qt/pdf_page_count.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// The cover farm's six paddocks and, when asked, more of 2 ha each up to the count asked ("Paddock 7" walking 7 and so on), in
// walk order on the farm occasion's date.
class RecordingListTest : public ::testing::Test {
protected:
  RecordingListTest() { cover_farm::Build(Farm); }

  // Fills List with at least ACount paddocks and returns it. New ones go into the first block and
  // stay there, so a later call adds only the difference, and within one test the count asked for
  // must not go down.
  TSortableCoverLogList& Paddocks(int ACount = 6) {
    TPaddockList& paddocks = Farm.GetPlan()->GetPastoralBlocks().GetBlock(0)->GetPaddocks();
    // Numbering continues from what the block already holds: the first paddock added is number 7
    // when the block has three, since 4 + 3 = 7.
    for (int n = 4 + paddocks.GetCount(); n <= ACount; ++n) {
      TPaddock& paddock = *paddocks.AddPaddock();
      paddock.SetName("Paddock " + std::to_string(n));
      paddock.SetArea(2);
      paddock.SetWalkOrder(n);
    }
    Farm.GetPlan()->GetCovers().Touch();  // as the cover table does after adding a paddock
    List.FillFromLogList(Farm.GetPlan()->GetCovers().GetPaddocks());
    List.SetDate(cover_farm::FarmOccasion(Farm).GetDate());
    List.SetSortBy(csWalk);
    // Asking for fewer than six still gives the farm's own six.
    EXPECT_EQ(List.GetCount(), std::max(ACount, 6));
    return List;
  }
  // A cell of the printed list as the grid asks for it on paper, on page APage of APages.
  static std::unique_ptr<TReportCell> Ask(TRecordingList& AList, int AGroup, TBandType AType, int ACol, int ARow,
                                          int APage = 1, int APages = 1) {
    auto cell = std::make_unique<TReportCell>(&AList.Report());
    cell->SetPreview(false);
    cell->SetBandType(AType);
    cell->SetGroup(AGroup);
    cell->SetCol(ACol);
    cell->SetRow(ARow);
    cell->SetPageNum(APage);
    cell->SetPageTot(APages);
    // The handler fills in the cell from its band, group, column, row and page numbers, so all of
    // them are set before this call. The group is the index of the page in the list.
    AList.Report().Events().OnGetCell(AList.Report(), *cell);
    return cell;
  }

  // The farm refers into Env and List is filled from the farm, so the declaration order also makes
  // List go first when the test ends.
  TFakeClock Clock{cover_farm::Day(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFarm& Farm = Env.Set().AddFarm();
  TSortableCoverLogList List;
};

}  // namespace

TEST_F(RecordingListTest, APageHoldsTheHeadingsThePaddocksInOrderAndTheirTotalArea) {
  TFakePrinter printer;
  TRecordingList list;
  list.SetPaddocks(&Paddocks());
  list.Print(printer);
  EXPECT_EQ(printer.Title, "Paddock List");
  EXPECT_EQ(printer.Steps, (std::vector<std::string>{"Begin", "End"}));
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetPage(0).Count, 6);
  const int rows = TRecordingList::RowsFor(printer);
  EXPECT_EQ(list.GetPage(0).Rows, rows);
  // A point is 1/72 inch, so resolution / 72 is the natural scale; the list is printed larger than
  // that.
  EXPECT_GT(list.GetPixelsPerPoint(), printer.Resolution() / 72.0);

  EXPECT_EQ(Ask(list, 0, btGroupHeader, 1, 0)->Text(), "Pasture Cover Recording List");
  EXPECT_EQ(Ask(list, 0, btGroupHeader, 1, 0)->Size(), 16);
  EXPECT_EQ(Ask(list, 0, btGroupHeader, 1, 2)->Text(), "Date:");
  EXPECT_EQ(Ask(list, 0, btGroupHeader, 2, 2)->Text(), "Page 1 of 1");
  EXPECT_TRUE(Ask(list, 0, btGroupHeader, 0, 0)->OwnerDraw());
  EXPECT_EQ(Ask(list, 0, btGroupHeader, 0, 0)->ColWidth(), 3.0);
  const char* const kHeadings[2][4] = {{"Walk", "Paddock", "Area", "Cover"}, {"Order", "", "ha", "kgDM/ha"}};
  for (int field = 0; field < 4; ++field)
    for (int row = 1; row <= 2; ++row) {
      // The trace number packs both indices: 21 is field 2, heading row 1.
      SCOPED_TRACE(field * 10 + row);
      EXPECT_EQ(Ask(list, 0, btColHeader, field, row)->Text(), kHeadings[row - 1][field]);
    }
  // The paddock heading covers both heading rows, which is why its second text is empty.
  EXPECT_EQ(Ask(list, 0, btColHeader, 1, 1)->RowSpan(), 2);

  // Walk order, name and area in every group's columns, the cover left to be written; grey, white, grey...
  const char* const kNames[] = {"North", "North", "River 3", "7 Acre", "Hill", "Hill"};
  for (int row = 0; row < 6; ++row) {
    // Row numbers count from 0 and walk orders from 1. Even rows are grey, so the first paddock's
    // row is shaded.
    SCOPED_TRACE(row);
    EXPECT_EQ(Ask(list, 0, btData, 0, row)->Text(), std::to_string(row + 1));
    EXPECT_EQ(Ask(list, 0, btData, 1, row)->Text(), kNames[row]);
    EXPECT_EQ(Ask(list, 0, btData, 3, row)->Text(), "");
    EXPECT_EQ(Ask(list, 0, btData, 2, row)->Color(), row % 2 ? clWhite : RGBColor(245, 245, 245));
  }
  EXPECT_EQ(Ask(list, 0, btData, 2, 1)->Text(), "10.0");
  // The six paddocks take rows 0 to 5, so the total lands in row 6. Its label spans the walk order
  // and name columns, leaving column 2 for the summed area.
  const auto total = Ask(list, 0, btData, 0, 6);
  EXPECT_EQ(total->Text(), "Total");
  EXPECT_EQ(total->ColSpan(), 2);
  EXPECT_TRUE(total->Bold());
  EXPECT_EQ(Ask(list, 0, btData, 2, 6)->Text(), "100.0");
  EXPECT_EQ(Ask(list, 0, btData, 2, 7)->Color(), clWhite);
  // The second group has nothing: no headings.
  EXPECT_EQ(Ask(list, 0, btColHeader, 5, 1)->Text(), "");
}

TEST_F(RecordingListTest, APaddockMoreThanAPageHoldsStartsASecondPageWithTheTotal) {
  TFakePrinter printer;
  const int rows = TRecordingList::RowsFor(printer);
  TRecordingList list;
  // A page holds three groups of rows paddocks, so one more than 3 * rows is the smallest list
  // that needs a second page.
  list.SetPaddocks(&Paddocks(3 * rows + 1));
  list.Print(printer);
  EXPECT_EQ(printer.Steps, (std::vector<std::string>{"Begin", "NewPage", "End"}));
  ASSERT_EQ(list.GetCount(), 2);
  // Group 1 is the second page: the one paddock left over is in row 0 and the total follows in row
  // 1.
  EXPECT_EQ(Ask(list, 1, btData, 1, 0)->Text(), "Paddock " + std::to_string(3 * rows + 1));
  EXPECT_EQ(Ask(list, 1, btData, 0, 1)->Text(), "Total");
  EXPECT_EQ(Ask(list, 1, btGroupHeader, 2, 2, 2, 2)->Text(), "Page 2 of 2");
  // The first page is full: its last group ends with a paddock and has no total.
  EXPECT_EQ(Ask(list, 0, btData, 11, rows - 1)->Text(), "Paddock " + std::to_string(3 * rows));
  EXPECT_EQ(Ask(list, 0, btData, 10, rows - 1)->Text(), std::to_string(3 * rows));
}

TEST_F(RecordingListTest, AnEmptyListPrintsOnePageOfHeadings) {
  TFakePrinter printer;
  TRecordingList list;
  // List is passed as constructed, since Paddocks() has not been called to fill it.
  list.SetPaddocks(&List);
  list.Print(printer);
  EXPECT_EQ(printer.Steps, (std::vector<std::string>{"Begin", "End"}));
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(Ask(list, 0, btColHeader, 0, 1)->Text(), "Walk");
  // The first data cell has no text, not even the total's label, and no grey shading.
  EXPECT_EQ(Ask(list, 0, btData, 0, 0)->Text(), "");
  EXPECT_EQ(Ask(list, 0, btData, 2, 0)->Color(), clWhite);
}

TEST_F(RecordingListTest, TheLogoFillsMostOfItsCellsWidthInItsShape) {
  // The logo takes 95% of the width, 300 x 0.95 = 285, and keeps its shape at 76 high. It sits at
  // the left edge and is centred vertically: (100 - 76) / 2 = 12.
  const TRect logo = TRecordingList::LogoRect(TRect{0, 0, 300, 100});
  EXPECT_EQ(logo.Left, 0);
  EXPECT_EQ(logo.Width(), 285);
  EXPECT_EQ(logo.Height(), 76);
  EXPECT_EQ(logo.Top, 12);

  // Drawn on a page of 780 pixels, the logo's column is 180 pixels wide: the logo 171 pixels, the rest white.
  TFakePrinter printer;
  TRecordingList list;
  list.SetPaddocks(&Paddocks());
  // Prepare stands in for Print here, so that the report can be drawn on an image instead of being
  // sent to the printer.
  list.Prepare(printer);
  TImageCanvas page(780, 1100);
  list.Report().PrintToCanvas(page.Canvas(), TRect{0, 0, 780, 1100});
  const QImage& image = page.Image();
  WriteTestPng(image, "recording_list_page");
  // The page heading is three rows of 13 points. Each row is cut to whole pixels before
  // multiplying: at 96 dpi, 13 x 96 / 72 = 17.3 gives 17, and the heading 51.
  const int headerHeight = 3 * static_cast<int>(13 * image.logicalDpiY() / 72.0);
  // The area stays inside the 171 pixels of the logo, while the next check takes the strip from
  // 173 to 177, between the logo and the column's edge at 180.
  EXPECT_GT(CountDarkPixels(image, QRect(2, 2, 168, headerHeight - 4), 100), 50);
  EXPECT_EQ(CountOtherPixels(image, QRect(173, 3, 5, headerHeight - 6), Qt::white), 0);
  // The first paddock's row is grey, the second white.
  const int row = headerHeight / 3;
  // The data starts two heading heights down, and half a row more lands in the middle of the first
  // row, away from its edges.
  const int firstRow = 2 * headerHeight + row / 2;
  EXPECT_EQ(PixelAt(image, 220, firstRow), QColor(245, 245, 245));
  EXPECT_EQ(PixelAt(image, 220, firstRow + row), QColor(255, 255, 255));
}

TEST_F(RecordingListTest, OnPaperAListOneLongerThanAPageTakesTwoPages) {
  const std::string path = TestScratchFolder() + "/recording_list.pdf";
  TQtPrinter measure(path);
  const int rows = TRecordingList::RowsFor(measure);
  // Guards the page counts below, which would say little if the printer reported a height too
  // small for a real page.
  ASSERT_GT(rows, 10);
  // The full page must come first: Paddocks() keeps what it added, so the second round adds just
  // the one paddock that spills over.
  for (const int extra : {0, 1}) {
    SCOPED_TRACE(extra);
    TSortableCoverLogList& paddocks = Paddocks(3 * rows + extra);
    TQtPrinter printer(path);
    TRecordingList list;
    list.SetPaddocks(&paddocks);
    list.Print(printer);
    EXPECT_EQ(PdfPageCount(path), 1 + extra);
  }
}

TEST_F(RecordingListTest, TheCommandPrintsOnlyAfterThePrintDialogAndCountsItsActivity) {
  TFakePrinter printer;
  // The command takes no printer argument, so the fake is installed globally and has to be in
  // place before the first call.
  SetPrinter(&printer);
  TFakeFarmCloudLink link;
  link.HasModel = true;
  TFakeDialogRunner dialogs;
  QWidget parent;
  dialogs.Answer("TPrintDialog", TModalResult::mrCancel);
  // Cancelling the print dialog returns false before anything is printed or any activity is
  // recorded.
  EXPECT_FALSE(PrintCoverRecordingList(Paddocks(), cover_farm::FarmOccasion(Farm), &parent));
  EXPECT_TRUE(printer.Steps.empty());
  EXPECT_TRUE(link.Activities.empty());
  dialogs.Answer("TPrintDialog", TModalResult::mrOK);
  // List was already filled by the Paddocks() call in the cancelled attempt, so it is passed as it
  // is.
  EXPECT_TRUE(PrintCoverRecordingList(List, cover_farm::FarmOccasion(Farm), &parent));
  EXPECT_EQ(printer.Title, "Paddock List");
  EXPECT_EQ(printer.Steps, (std::vector<std::string>{"Begin", "End"}));
  // One entry only: the cancelled attempt added none.
  EXPECT_EQ(link.Activities, std::vector<int32_t>{128});
  // The fake printer is local to this test, so the global pointer must be cleared before it goes
  // out of scope.
  SetPrinter(nullptr);
}
