// The sales, purchases and transactions pages on the financial report fixture with its events: painted offscreen,
// probed, and exported after one paint.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include <string>
#include <vector>

#include "model/links/cloud_info.h"
#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/title/frame_title.h"
#include "frames/warning/warning.h"
#include "frames/warning/warning_panel.h"
#include "model/core/farm.h"
#include "model/events/transfer_in.h"
#include "reports/finance/frames/frame_transactions.h"
#include "reports/stock/report_scene.h"
#include "support/finance_report_events.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace transaction_pages_test {

// Fills are compared for exact equality, so a changed header or row colour on the page fails the
// probes that use these.
const QColor kHeaderGrey(224, 224, 224);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

// Folds each warning into "caption [help page]", so one comparison of the whole list checks the
// wording, the help link, the number of warnings and their order.
std::vector<std::string> Warnings(TFrameDisplay& AFrame) {
  std::vector<std::string> texts;
  for (int i = 0; i < AFrame.PanelWarning().Count(); ++i)
    texts.push_back(AFrame.PanelWarning().GetWarning(i).Caption + " [" +
                    AFrame.PanelWarning().GetWarning(i).HelpPage + "]");
  return texts;
}

// Where a data cell of the sales by month (the report's second group) lies in a grab of the frame.
QRect MonthCellInGrab(TFrameReport& AFrame, int ACol, int ARow) {
  const TRect rect = AFrame.QuorReport->GetBand(1, btData)->GetCellRect(ACol, ARow, true);
  // The cell's rectangle is in the paint panel's coordinates but the grab is of the whole frame,
  // so its corner is mapped across. Without this the probe would miss by the panel's offset within
  // the frame.
  const QPoint topLeft = AFrame.QuorReport->PaintPanel().mapTo(&AFrame, QPoint(rect.Left, rect.Top));
  return QRect(topLeft.x(), topLeft.y(), rect.Width(), rect.Height());
}

// The pixels of a cell inside its lines drawn in the blue of actual data (text of a past or current month).
int ActualTextPixels(const QImage& AImage, const QRect& ACell) {
  int count = 0;
  // Two pixels are left out on each side. QRect's bottom() is top + height - 1, so a cell with top
  // 10 and height 20 has bottom 29 and is read from row 12 to row 27.
  for (int y = ACell.top() + 2; y < ACell.bottom() - 1; ++y)
    for (int x = ACell.left() + 2; x < ACell.right() - 1; ++x) {
      const QColor pixel = PixelAt(AImage, x, y);
      // White and light grey fail on red and black fails on blue, while a softened text edge such
      // as (140, 140, 255) still counts. The last test also drops duller tones: blue 210 with red
      // 140 differs by only 70.
      if (pixel.blue() > 200 && pixel.red() < 150 && pixel.blue() - pixel.red() > 80) ++count;
    }
  return count;
}

// The kind of transaction and the group chosen outlive a frame, so they are reset both before and
// after each test; otherwise one test's choice would decide what the next one opens on. The events
// are built from the farm, so F has to stay declared ahead of E.
class TransactionPagesTest : public ::testing::Test {
protected:
  TransactionPagesTest() {
    // Fixes the row shading setting that the odd row's fill is later compared under.
    GetPersist().SetAsInt("RowShading", 3);
    F.Set().SetCurrent(F.Hill);
    TFrameTransactions::ResetRemembered();
  }
  ~TransactionPagesTest() override { TFrameTransactions::ResetRemembered(); }

  TFinanceReportFarm F;
  TFinanceReportEvents E{F};
  TReportScene FScene;
};

TEST_F(TransactionPagesTest, TheFarmsTransactionsListEveryPartWithClassTotals) {
  TFrameAllTransactions frame;
  EXPECT_EQ(frame.Title().GetHelpPage(), "transactions");
  EXPECT_EQ(frame.Title().UID, 205);
  // The frame has not been shown, so isVisible() would be false whatever the page decided;
  // isVisibleTo() asks whether the button would show along with the frame.
  EXPECT_TRUE(frame.btnTransactionType->isVisibleTo(&frame));
  frame.SetSelObject(F.Hill);
  EXPECT_EQ(frame.Title().GetPageName(), "Sales");
  EXPECT_EQ(frame.btnTransactionType->GetCaption(), "Sales");
  EXPECT_TRUE(frame.itmSales->isChecked());
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().ColCount(), 9);
  EXPECT_EQ(frame.QuorReport->GroupCount(), 1);
  EXPECT_TRUE(frame.actExportCSV->isEnabled());
  const std::vector<std::string> lines = ExportedLines(frame, "transactions_hill");
  // The amounts follow across each row: 60.0 kg at 2.00 is 120.00 a head, and 50 head make 6000.
  // With the whole farm selected, rows of both Ewes and Cattle are expected.
  ExpectLinesInOrder(lines, {
                                R"x("Date","Enterprise","Mob","Destination","Number","Weight kg","$ per kg","$ per hd","$ Total")x",
                                R"x("20 Sep 23","Ewes","MA Ewes","Store",50,"60.0 lw",2.00,120.00,6000)x",
                                R"x("20 Sep 23","Ewes","MA Ewes (lambs)","Store",40,"20.0 lw",3.00,60.00,2400)x",
                                R"x("12 Mar 24","Ewes","MA Ewes","Works",100,"25.0 cw",6.00,150.00,15000)x",
                                R"x("15 Apr 24","Cattle","Steers","Works",30,"300 cw",6.00,1800.00,54000)x",
                            });
  const QImage image = GrabWidget(frame, 1200, 900, "transactions_hill_1200");
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btColHeader, 4, 0)), kHeaderGrey);
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 4, 0)), kWhite);
  const TColour shading = GetRowShadingColor(true);
  // Row 1 is odd and so shaded, unlike row 0 above. TColour keeps red in its lowest byte, so the
  // bytes are unpacked from the low end to give QColor red, green and blue: 0xC8E0F0 would become
  // (240, 224, 200).
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 4, 1)),
            QColor(shading & 0xFF, (shading >> 8) & 0xFF, (shading >> 16) & 0xFF));
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 1);
}

TEST_F(TransactionPagesTest, SalesOfAMobByMonthAndToDateOnAMonitoringFarm) {
  // Monitoring is set before the page takes its object; it brings a third group and the to-date
  // button, both gone again once it is switched off further down.
  F.Hill->GetCloud().SetIsMonitoring(true);
  {
    TFrameSales frame;
    EXPECT_EQ(frame.Title().UID, 356);
    EXPECT_FALSE(frame.btnTransactionType->isVisibleTo(&frame));
    frame.SetSelObject(F.MAEwes);
    EXPECT_EQ(frame.QuorReport->GroupCount(), 3);
    EXPECT_TRUE(frame.btnToDate->isVisibleTo(&frame));
    EXPECT_TRUE(frame.pnlToolBar2->isVisibleTo(&frame));
    EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 3);
    EXPECT_TRUE(Warnings(frame).empty());
    frame.btnTable->SetDown(true);
    frame.btnPlot->SetDown(false);
    // With Table down and Plot up, this click handler must leave the sales by month selected,
    // which is group 1.
    frame.SubButtonClick();
    EXPECT_EQ(frame.QuorReport->SelGroup(), 1);
    // September 2023 holds actual data against a current month of October, March 2024 is still to come.
    F.HillPlan().GetCal()->SetCurrent1Code(202310);
    // The page already holds its data, so the moved current month needs a refresh before the grab.
    frame.Refresh();
    const QImage image = GrabWidget(frame, 1200, 900, "sales_ma_ewes_by_month");
    // Rows count months: September is row 2 and March, six months on, row 8. Only the presence of
    // blue is asked for, as the number of pixels varies with the font.
    EXPECT_GT(ActualTextPixels(image, MonthCellInGrab(frame, 0, 2)), 0);
    EXPECT_GT(ActualTextPixels(image, MonthCellInGrab(frame, 6, 2)), 0);
    EXPECT_EQ(ActualTextPixels(image, MonthCellInGrab(frame, 0, 8)), 0);
    EXPECT_EQ(ActualTextPixels(image, MonthCellInGrab(frame, 1, 8)), 0);
  }
  {
    // The group chosen is the next sales page's; a purchases page keeps its own.
    TFrameSales again;
    again.SetSelObject(F.MAEwes);
    EXPECT_EQ(again.QuorReport->SelGroup(), 1);
    EXPECT_TRUE(again.btnTable->GetDown());
    TFramePurchases purchases;
    purchases.SetSelObject(E.Hoggets);
    EXPECT_EQ(purchases.QuorReport->SelGroup(), 0);
    EXPECT_EQ(purchases.QuorReport->GroupCount(), 2);
    EXPECT_EQ(purchases.QuorReport->GetGroups(0).FootNote().RowCount(), 0);
    GrabWidget(purchases, 1200, 900, "purchases_hoggets");
  }
  F.Hill->GetCloud().SetIsMonitoring(false);
  TFrameSales frame;
  frame.SetSelObject(F.MAEwes);
  EXPECT_EQ(frame.QuorReport->GroupCount(), 2);
  EXPECT_FALSE(frame.btnToDate->isVisibleTo(&frame));
  // A sale without an actual price is warned of, once.
  TFinanceReportEvents::Sale(*F.MAEwes, EncodeDate(2023, 11, 1), sdStore, 10, 50, 0);
  // The sale was added after the page took its object, so the list and its warnings have to be
  // rebuilt.
  frame.Refresh();
  EXPECT_EQ(Warnings(frame),
            (std::vector<std::string>{"Some past or present sales have no \"Actual\" weight or price. [warnsaleactual]"}));
}

TEST_F(TransactionPagesTest, DeathsAreAKindOfTheTransactionsPageAndTheKindIsKept) {
  {
    TFrameAllTransactions frame;
    frame.SetSelObject(F.Ewes);
    frame.itmDeaths->trigger();
    EXPECT_EQ(frame.Title().GetPageName(), "Deaths");
    EXPECT_TRUE(frame.itmDeaths->isChecked());
    const std::vector<std::string> lines = ExportedLines(frame, "transactions_deaths");
    // The enterprise is selected, yet the row names its mob. The description ends mid-word after
    // 20 characters, and the match expects it that way.
    ExpectLinesInOrder(lines, {R"x("10 Oct 23","Hoggets","Found dead in the cr",3)x"});
  }
  TFrameAllTransactions frame;
  frame.SetSelObject(F.Ewes);
  // This second frame never touches the menu; the kind comes from what the destroyed one left
  // remembered.
  EXPECT_EQ(frame.GetTransType(), ttDeaths);
  EXPECT_EQ(frame.Title().GetPageName(), "Deaths");
}

TEST_F(TransactionPagesTest, ADuplicatedIncomingTransferIsRedOnTheTransactionsList) {
  // Both transfers get the same date, number and source name, which makes them duplicates of each
  // other.
  for (int i = 0; i < 2; ++i) {
    auto& in = *static_cast<TTransferIn*>(E.Hoggets->GetEvents().AddByType(etTransferIn));
    in.SetEventDate(EncodeDate(2023, 9, 1));
    in.GetAdult().SetNumber(10);
    in.GetSourceEvent().SetName("[Other farm] Sheep: Lambs");
  }
  // The events were filled in after being added, so their sets are refreshed before a page reads
  // them.
  E.Hoggets->GetEvents().RefreshSets();
  TFrameAllTransactions frame;
  frame.SetSelObject(E.Hoggets);
  // The page opens on sales, so it is switched to purchases, the kind that lists incoming
  // transfers.
  frame.itmPurchases->trigger();
  ASSERT_TRUE(frame.GetData().AnyDuplicates());
  EXPECT_EQ(Warnings(frame),
            (std::vector<std::string>{"Some incoming transfer events (marked in red) are duplicates. [warnduptrin]"}));
  // No pixel of this grab is probed; the cast below keeps the compiler from warning of an unused
  // variable.
  const QImage image = GrabWidget(frame, 1200, 900, "transactions_duplicates");
  (void)image;
  // The same mob with the same two transfers raises nothing here: the purchases page reports no
  // duplicates.
  TFramePurchases purchases;
  purchases.SetSelObject(E.Hoggets);
  EXPECT_FALSE(purchases.GetData().AnyDuplicates());
  EXPECT_TRUE(Warnings(purchases).empty());
}

}  // namespace transaction_pages_test
