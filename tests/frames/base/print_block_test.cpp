// Print blocks of report frames: one group rendered at 600 dots per inch with its header and furniture, the state of
// the grid while it draws and after, the queue's items and blocks, the picture copy, and the way from the Print
// button through the preview to a printed PDF.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/app/tovrel_persist.h"
#include "controls/grid/quor_report.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/demo_report_frame.h"
#include "frames/base/frame_report.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_preview.h"
#include "frames/printing/print_windows.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "platform/printer/qt/qt_printer.h"
#include "support/fake_clipboard.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"
#include "support/qt/image_canvas.h"
#include "support/qt/pdf_page_count.h"
#include "support/qt/pixel_count.h"
#include "support/qt/recording_qt_canvas.h"
#include "support/qt/widget_grab.h"

namespace {

namespace fs = std::filesystem;

// Fixture for the print block tests: a farm whose plan the demo frame can show, a fake printer and
// screen, and the shared print queue, which is emptied before and after each test because it
// outlives the fixture.
class PrintBlockTest : public ::testing::Test {
protected:
  // Emptying the queue and setting Ready gives the item counts in the tests a known start,
  // whatever ran before in the same process.
  PrintBlockTest() {
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
    Queue().Items().Clear();
    Queue().Ready = true;
    FFarm = &navigator_farm::AddFarm(FEnv.Set(), "Hill");
    FFarm->SetFileName("Hill.tvx");
  }
  // Frees the print windows before the queue's items, and clears the global pointers last, just
  // before the palette and printer they point to are destroyed.
  ~PrintBlockTest() override {
    FreePrintWindows();
    Queue().Items().Clear();
    Queue().Ready = true;
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  static printing::TPrintInfo& Queue() { return printing::GetPrintInfo(); }
  // A demo frame showing the farm's plan, refreshed.
  void Show(TDemoReportFrame& AFrame) {
    // Selecting the plan comes before the counters are cleared, so refreshes and draws it may
    // cause are not counted in the test that follows.
    AFrame.SetSelObject(FFarm->GetPlan());
    AFrame.Printed.clear();
    AFrame.Refreshes = 0;
  }

  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
  TFakeScreen FScreen{1920, 1080};
  // Points to the farm held by the set in FEnv; the fixture does not own it and must not delete
  // it.
  TFarm* FFarm = nullptr;
};

// Renders the plot group 0 and the table group 1 in turn. The demo frame notes the grid's state
// while it draws, which is the only way to see settings that are undone by the time the call
// returns.
TEST_F(PrintBlockTest, AGroupIsDrawnWithPrintRowsAndNoGapsOrPageBands) {
  TDemoReportFrame frame;
  Show(frame);
  const int screenRows = frame.QuorReport->GetGroups(1).Data().RowHeight();
  frame.RenderGroupToFile(*frame.QuorReport, "Feed Demand", "", 0, true);
  frame.RenderGroupToFile(*frame.QuorReport, "Feed Demand", "", 1, true);
  ASSERT_FALSE(frame.Printed.empty());
  EXPECT_EQ(frame.Printed.front().Group, 0);
  EXPECT_EQ(frame.Printed.back().Group, 1);
  for (const auto& look : frame.Printed) {
    // With text size 8, 8 × 1.7 = 13.6 rounds to 14, and 14 × 15 = 210 for the plot; the table's
    // rows are 13.
    EXPECT_EQ(look.DataRowHeight, look.Group == 0 ? 210 : 13);  // plot rows round(round(8 × 1.7) × 15 × 1)
    EXPECT_EQ(look.ReportGap, 0);
    EXPECT_EQ(look.GroupGap, 0);
    EXPECT_EQ(look.PageHeaderRows, 0);
    EXPECT_EQ(look.PageFooterRows, 0);
    EXPECT_TRUE(look.PalettePrinting);
  }
  EXPECT_EQ(frame.Refreshes, 2);  // once after each group
  // From here on the screen's state is checked: palette, row height, gap and page header must be
  // as they were before rendering.
  EXPECT_FALSE(frame.Palette().Printing());
  EXPECT_EQ(frame.QuorReport->GetGroups(1).Data().RowHeight(), screenRows);
  EXPECT_EQ(frame.QuorReport->PreGroupGap(), 20);
  EXPECT_EQ(frame.QuorReport->PageHeader().RowCount(), 1);
}

// The block's shape: 3734 pixels wide at 600 dots per inch; picture B 20000 wide; the print scale only changes
// the size the block is first recorded at.
TEST_F(PrintBlockTest, TheBlocksPicturesAndAspectRatio) {
  TDemoReportFrame frame;
  Show(frame);
  // 210 × 4 / 7 = 120 points, and 120 / 72 × 600 = 1000 pixels. The remaining 301 of the block's
  // height of 1301 are the header and furniture.
  frame.FPrintPlotScaler = 4.0f / 7;  // plot rows of 120 points: 1000 pixels
  TRenderedBlock block = frame.RenderGroupToFile(*frame.QuorReport, "Feed Demand", "", 0, true);
  EXPECT_EQ(block.Width, 20000);
  EXPECT_EQ(block.Height, 6968);  // trunc(20000 × 1301 / 3734)
  EXPECT_EQ(block.SourceWidth, 3734);
  EXPECT_EQ(block.SourceHeight, 1301);
  EXPECT_FLOAT_EQ(frame.FAspectRatio, 1301.0f / 3734);

  // At 150 the recorded size is divided by 1.5: 3734 becomes 2489 and 1301 becomes 867. The
  // picture's own height stays at 6968, since the proportions are the same.
  GetPersist().SetAsInt("PrintScale", 150);
  block = frame.RenderGroupToFile(*frame.QuorReport, "Feed Demand", "", 0, true);
  EXPECT_EQ(block.SourceWidth, 2489);
  EXPECT_EQ(block.SourceHeight, 867);
  EXPECT_EQ(block.Height, 6968);
  // A negative scale is not used: the block comes out at its full width of 3734 again.
  GetPersist().SetAsInt("PrintScale", -5);
  block = frame.RenderGroupToFile(*frame.QuorReport, "Feed Demand", "", 0, true);
  EXPECT_EQ(block.SourceWidth, 3734);

  // The picture as the queue shows it: the header's caption, the plot's bars, the frame.
  QImage image(1000, static_cast<int>(1000 * frame.FAspectRatio), QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before the dark ones are counted.
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved and read. The scale shrinks the
    // 20000 wide picture to 1000, a factor of 0.05.
    QPainter painter(&image);
    painter.scale(1000.0 / block.Width, static_cast<double>(image.height()) / block.Height);
    painter.drawPicture(0, 0, *block.Picture);
  }
  WriteTestPng(image, "print_block_plot");
  EXPECT_GT(CountDarkPixels(image, QRect(300, 20, 400, 40), 100), 50);  // the caption
  EXPECT_GT(CountPixels(image, QRect(0, 0, image.width(), image.height()), QColor(80, 160, 80)), 1000);
}

// Draws the block onto a recording canvas, so the captions can be checked by font and exact
// position instead of by pixels.
TEST_F(PrintBlockTest, CaptionsSitInTheHeaderBox) {
  TDemoReportFrame frame;
  Show(frame);
  // The content of 3600 with 67 on either side makes 3734, whose middle is the 1867 expected for
  // the captions below.
  const TPrintRects rects = frame.LayoutPrintRects(3600, 1000, 600, true, true, true, true, false);
  // With a sub-caption the caption moves up to 75 to make room for the second line at 167; alone
  // it sits lower, at 109.
  const struct {
    const char* name;
    const char* sub;
    int captionTop;
  } kCases[] = {{"with a sub-caption", "Hill : Flock, Jul 25 - Jun 26", 67 + 8}, {"alone", "", 67 + 42}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Picture, painter and canvas are new for each case, so FindText cannot find a caption left by
    // the case before.
    QPicture picture;
    QPainter painter(&picture);
    TRecordingQtCanvas canvas(painter, 600);
    frame.DrawPrintBlock(canvas, *frame.QuorReport, "Feed Demand", c.sub, 1, rects, false);
    const TRecordingQtCanvas::TText* caption = canvas.FindText("Feed Demand");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Font.Name, "Arial");
    EXPECT_EQ(caption->Font.Size, 10);
    EXPECT_TRUE(caption->Font.Bold);
    EXPECT_EQ(caption->Y, c.captionTop);
    // TextWidth measures in the canvas's current font, which drawing may have changed since, so
    // the caption's font is set again first.
    canvas.SetFont(caption->Font);
    EXPECT_NEAR(caption->X + canvas.TextWidth("Feed Demand") / 2.0, 1867, 1);  // centred in the header box
    if (*c.sub) {
      const TRecordingQtCanvas::TText* sub = canvas.FindText(c.sub);
      ASSERT_NE(sub, nullptr);
      EXPECT_EQ(sub->Font.Size, 6);
      EXPECT_TRUE(sub->Font.Italic);
      EXPECT_EQ(sub->Y, 67 + 100);
    }
  }
}

TEST_F(PrintBlockTest, AFailureWhileDrawingStillGivesTheScreenBack) {
  TDemoReportFrame frame;
  Show(frame);
  const int screenRows = frame.QuorReport->GetGroups(1).Data().RowHeight();
  // Throws just for cells that are not in preview, so painting on screen still works and the
  // failure comes in the middle of rendering for print.
  frame.QuorReport->GetGroups(1).ColHeader().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    if (!ACell.Preview()) throw std::runtime_error("The cell failed.");
  };
  EXPECT_THROW(frame.RenderGroupToFile(*frame.QuorReport, "Feed Demand", "", 1, true), std::runtime_error);
  EXPECT_FALSE(frame.Palette().Printing());
  // The one refresh after a group must run on the failing path too; without it the screen would
  // keep the state of the print.
  EXPECT_EQ(frame.Refreshes, 1);
  EXPECT_EQ(frame.QuorReport->GetGroups(1).Data().RowHeight(), screenRows);
}

// Three calls on one queue: a new item for both groups, a block added to that item, and a call
// with nothing left to print.
TEST_F(PrintBlockTest, AReportIsQueuedAsOneItemOfABlockPerPrintableGroup) {
  TDemoReportFrame frame;
  Show(frame);
  // The two "*" stand for the frame's own captions, as the headings below show. The last argument
  // asks for a new item; with false the blocks join the last one.
  frame.AddReportToPrintQueue(*frame.QuorReport, "*", "*", true);
  ASSERT_EQ(Queue().Items().Count(), 1);
  // The reference stays in use after the next call, because that call adds to this same item
  // instead of replacing it.
  printing::TPrintItem& item = *Queue().Items().Last();
  ASSERT_EQ(item.Count(), 2);
  EXPECT_EQ(frame.Refreshes, 3);  // one per group and one at the end
  EXPECT_EQ(item.Heading1, frame.Title().GetPrintItemCaption(1));
  EXPECT_EQ(item.Heading2, frame.Title().GetPrintCaption(1));
  EXPECT_EQ(item.SubHeading, frame.Title().GetPrintSubCaption());
  EXPECT_FALSE(item.IsPlot);  // the table came last
  for (int b = 0; b < 2; ++b) {
    SCOPED_TRACE(b);
    EXPECT_TRUE(item.GetBlock(b).HasHeader);
    EXPECT_EQ(item.GetBlock(b).TovrelFile, "Hill.tvx");
    EXPECT_EQ(item.GetBlock(b).GetPictureWidth(), 20000);
  }
  // FAspectRatio keeps the value of the group rendered last, which is the table in block 1.
  EXPECT_FLOAT_EQ(item.GetBlock(1).AspectRatio, frame.FAspectRatio);

  // With the table left out, the call adds the plot alone: 2 + 1 = 3 blocks. IsPlot turns true, as
  // it follows the block added last.
  frame.QuorReport->GetGroups(1).SetIncludeWhenPrinting(false);
  frame.FPrintWithHeader = false;
  frame.AddReportToPrintQueue(*frame.QuorReport, "Own Caption", "", false);
  EXPECT_EQ(Queue().Items().Count(), 1);
  ASSERT_EQ(item.Count(), 3);
  EXPECT_TRUE(item.IsPlot);
  EXPECT_EQ(item.Heading1, "Own Caption");
  EXPECT_FALSE(item.GetBlock(2).HasHeader);

  // With both groups left out no empty item is queued, even though a new one is asked for, and
  // just the refresh at the end remains.
  frame.QuorReport->GetGroups(0).SetIncludeWhenPrinting(false);
  frame.Refreshes = 0;
  frame.AddReportToPrintQueue(*frame.QuorReport, "*", "*", true);
  EXPECT_EQ(Queue().Items().Count(), 1);
  EXPECT_EQ(frame.Refreshes, 1);
}

TEST_F(PrintBlockTest, AllOpenFarmsNameEveryFile) {
  TFarm& other = navigator_farm::AddFarm(FEnv.Set(), "Flats");
  other.SetFileName("Flats.tvx");
  TDemoReportFrame frame(nullptr, 3);
  // The whole set is selected instead of one farm's plan, so the block names the files of both
  // farms in the order they were added.
  frame.SetSelObject(&FEnv.Set());
  frame.AddToPrintQueue(true);
  ASSERT_EQ(Queue().Items().Count(), 1);
  EXPECT_EQ(Queue().Items().Last()->GetBlock(0).TovrelFile, "Hill.tvx, Flats.tvx");
}

// Compares the two ways to a picture: the image copy works at the screen's text size, the print
// button at 8.
TEST_F(PrintBlockTest, TheImageCopyPutsTheSelectedGroupOnTheClipboard) {
  TFakeClipboard clipboard;
  TDemoReportFrame frame;
  Show(frame);
  GetPersist().SetScreenText(10);
  frame.RefreshScale();
  frame.FPrintPlotScaler = 0.5f;
  frame.GoToTab(0);
  frame.itmCopyImageClick();  // no text-size bracket
  ASSERT_FALSE(frame.Printed.empty());
  // 10 × 1.7 = 17, and 17 × 15 × 0.5 = 127.5 rounds to 128. With the print text size of 8 it would
  // be 14 × 15 × 0.5 = 105.
  EXPECT_EQ(frame.Printed[0].DataRowHeight, 128);  // round(17 × 15 × 0.5)
  ASSERT_TRUE(clipboard.HasImage());
  const TBitmap image = clipboard.GetImage();
  EXPECT_EQ(image.Width(), 2362);
  EXPECT_EQ(image.Height(), static_cast<int>(std::lround(2362 * frame.FAspectRatio)));
  WriteTestPng(ToQImage(image), "print_block_clipboard");
  EXPECT_EQ(image.Pixel(2, 2), 0xFFFFFFu);

  // Printed grows with each render, so it is emptied to make its first entry belong to the print
  // button.
  frame.Printed.clear();
  frame.FPrintPlotScaler = 1;
  frame.btnPrintClick();  // the print button's bracket reads 8
  ASSERT_FALSE(frame.Printed.empty());
  // 14 × 15 = 210 although the screen text is still 10, which would give 17 × 15 = 255.
  EXPECT_EQ(frame.Printed[0].DataRowHeight, 210);
}

// From the Print button to paper: one item of two blocks, shown in the preview and printed as a PDF.
TEST_F(PrintBlockTest, ThePrintButtonQueuesTheViewThePreviewShowsAndPrintsIt) {
  const std::string pdf = (fs::path(TestScratchFolder()) / "demo_report.pdf").string();
  TQtPrinter printer(pdf);
  // The printer is registered before the frame is built and the button pressed, so layout, preview
  // and printing all work with the same one.
  SetPrinter(&printer);
  TDemoReportFrame frame;
  frame.resize(640, 480);
  Show(frame);
  GrabWidget(frame, 640, 480, "demo_report_frame");
  frame.btnPrintClick();
  ASSERT_EQ(Queue().Items().Count(), 1);
  EXPECT_EQ(Queue().Items().Last()->Count(), 2);
  TfrmPrintPreview& preview = GetPrintPreview();
  EXPECT_TRUE(preview.isVisible());
  GrabWidget(preview, 1122, 829, "demo_report_preview");
  const int pages = Queue().Pages().Count();
  // Page 1 is drawn next, so the test stops here if the queue has no pages.
  ASSERT_GE(pages, 1);
  {
    TImageCanvas image(100, 100);
    TRecordingQtCanvas canvas(image.Canvas().Painter());
    Queue().DrawPage(canvas, 1, pages, 45000);
    const TRecordingQtCanvas::TText* footer = canvas.FindText("Page 1 of ");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->Text, "Page 1 of " + std::to_string(pages));
  }
  TFakeDialogRunner runner;
  // The answer is in place before the button is clicked, so a print dialog would be answered with
  // OK and not wait for a user.
  runner.Answer("TPrintDialog", TModalResult::mrOK);
  SetPrintDialogToShow(false);
  preview.btnPrintNowClick();
  EXPECT_EQ(PdfPageCount(pdf), pages);
  // The fixture's destructor still frees the print windows with a printer registered, so the local
  // one, gone by then, must be replaced first.
  SetPrinter(&FPrinter);
}

}  // namespace
