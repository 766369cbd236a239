// The Intake page printed through the printer seam into a PDF file, read back as a person would: its text with
// pdftotext, its first page as a picture with pdftoppm (both of poppler-utils, scripts/packages.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_preview.h"
#include "frames/printing/print_windows.h"
#include "platform/printer/qt/qt_printer.h"
#include "reports/stock/feed_report_plan.h"
#include "reports/stock/frames/frame_intake2.h"
#include "reports/stock/report_scene.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/pdf_page_count.h"
#include "support/qt/widget_grab.h"

namespace fs = std::filesystem;

namespace {

// What a command writes to its standard output.
std::string CommandOutput(const std::string& ACommand) {
  std::string text;
  if (std::FILE* pipe = ::popen(ACommand.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

// Whether a pixel is drawn in ink: dark enough to be a rule or a letter, not the paper or a light fill.
bool Dark(QRgb APixel) { return qGray(APixel) < 110; }

// The longest run of dark pixels in row AY between AFrom and ATo.
int LongestDarkRun(const QImage& AImage, int AY, int AFrom, int ATo) {
  int longest = 0;
  int run = 0;
  for (int x = AFrom; x < ATo; ++x) {
    run = Dark(AImage.pixel(x, AY)) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// How many pixels of row AY are the mid-grey of the plot's grid.
int GreyPixels(const QImage& AImage, int AY) {
  int count = 0;
  for (int x = 0; x < AImage.width(); ++x) {
    const QColor c = AImage.pixelColor(x, AY);
    if (std::abs(c.red() - 128) <= 12 && std::abs(c.green() - 128) <= 12 && std::abs(c.blue() - 128) <= 12) ++count;
  }
  return count;
}

class IntakePrint : public ::testing::Test {
protected:
  IntakePrint() {
    const fs::path folder = fs::path(WriteTestPng(QImage(1, 1, QImage::Format_RGB32), "intake_print_x")).parent_path();
    fs::remove(folder / "intake_print_x.png");
    FPdf = (folder / "intake_print.pdf").string();
    fs::remove(FPdf);
    FPrinter = std::make_unique<TQtPrinter>(FPdf);
    SetPrinter(FPrinter.get());
    SetPrintDialogToShow(true);
  }
  ~IntakePrint() override {
    FreePrintWindows();
    SetPrinter(nullptr);
    SetPrintDialogToShow(true);
  }

  TFeedReportPlan S;
  TReportScene FScene;
  std::string FPdf;
  std::unique_ptr<TQtPrinter> FPrinter;
};

}  // namespace

TEST_F(IntakePrint, ThePdfHoldsTheTitleTheMonthsAndThePlotWithItsOutlineAndGrid) {
  auto frame = std::make_unique<TFrameIntake2>();
  frame->resize(1000, 700);
  frame->SetSelObject(&S.Plan);
  frame->QuorReport->SetSelGroup(0);
  TFakeDialogRunner runner;
  runner.Answer("TPrintDialog", TModalResult::mrOK);
  frame->btnPrintClick();
  TfrmPrintPreview& preview = GetPrintPreview();
  ASSERT_TRUE(preview.isVisible());
  // The preview opens large enough to show its whole tool bar.
  EXPECT_GE(preview.width(), preview.btnOnePage->geometry().right());
  EXPECT_GE(preview.pnlButtons1->width(), preview.btnOnePage->geometry().right());
  ASSERT_GE(printing::GetPrintInfo().Pages().Count(), 1);
  preview.btnPrintNowClick();
  EXPECT_EQ(runner.Shown().size(), 1u);
  ASSERT_GE(PdfPageCount(FPdf), 1);

  const std::string text = CommandOutput("pdftotext -layout '" + FPdf + "' -");
  EXPECT_NE(text.find("Intake"), std::string::npos) << text;
  for (const char* month : {"Jul", "Oct", "Jan", "Apr", "Jun"}) EXPECT_NE(text.find(month), std::string::npos) << month;
  EXPECT_NE(text.find("Printed by"), std::string::npos) << text;

  // The first page at 100 dpi: the plot's outline is a long dark rule across the block, and the grid's rules cross
  // its inside.
  const fs::path png = fs::path(FPdf).replace_extension("");
  fs::remove(png.string() + ".png");
  CommandOutput("pdftoppm -r 100 -png -f 1 -singlefile '" + FPdf + "' '" + png.string() + "'");
  const QImage page(QString::fromStdString(png.string() + ".png"));
  ASSERT_FALSE(page.isNull());
  WriteTestPng(page, "intake_print_page1");
  // In the plot's half of the page: its outline and the block's frame are long black rules, its grid rows of mid-grey
  // running across the plot.
  int ruled = 0;
  int gridded = 0;
  for (int y = 0; y < page.height() * 45 / 100; ++y) {
    if (LongestDarkRun(page, y, 0, page.width()) > page.width() * 2 / 5) ++ruled;
    if (GreyPixels(page, y) > page.width() * 3 / 10) ++gridded;
  }
  EXPECT_GE(ruled, 4) << "the block's frame and the plot's outline";
  EXPECT_GE(gridded, 3) << "the plot's grid";

  // A second Print Now asks again instead of writing the file silently.
  frame->btnPrintClick();
  fs::remove(FPdf);
  runner.Answer("TPrintDialog", TModalResult::mrCancel);
  GetPrintPreview().btnPrintNowClick();
  EXPECT_EQ(runner.Shown().size(), 2u);
  EXPECT_FALSE(fs::exists(FPdf));
}
