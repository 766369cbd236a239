// The Cover page of the demo farm printed to a PDF (read back with pdftotext, poppler-utils) and exported as CSV, set
// against what the window shows for each month elsewhere: the target cover editor's target and ranges and the pasture
// covers page's minimum cover.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/display_frame_controller.h"
#include "common/number_format.h"
#include "controls/grid/quor_report.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/frame_display.h"
#include "frames/base/view_frame_class.h"
#include "frames/printing/print_preview.h"
#include "frames/printing/print_windows.h"
#include "model/calendar/month.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "platform/printer/printer.h"
#include "platform/printer/qt/qt_printer.h"
#include "platform/window/screen.h"
#include "reports/pasture/cover_part_report.h"
#include "reports/pasture/frames/frame_cover_report.h"
#include "reports/pasture/target_cover_table.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/qt/pdf_text.h"
#include "support/qt/widget_grab.h"

namespace fs = std::filesystem;

namespace {


// The first line of AText that starts with the month caption AStart (after blanks) and goes on with figures, not
// with the " - " of a range caption such as the page title's "Jul 25 - Jun 26"; empty when there is none.
std::string LineStarting(const std::string& AText, const std::string& AStart) {
  std::istringstream lines(AText);
  for (std::string line; std::getline(lines, line);) {
    const size_t first = line.find_first_not_of(" \t\"");
    if (first == std::string::npos || line.compare(first, AStart.size(), AStart) != 0) continue;
    if (line.compare(first + AStart.size(), 3, " - ") == 0) continue;
    return line;
  }
  return {};
}

}  // namespace

TEST(CoverPagePrint, PrintedAndExportedEveryMonthHasTheTargetRangeAndMinimumTheWindowShows) {
  TFarmSetEnv env;
  TTovrelPalette palette;
  SetGlobalPalette(&palette);
  TFakeScreen screen(1280, 800);
  SetScreen(&screen);
  TFarm& farm = env.Set().AddFarm();
  farm.LoadFromFile((fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string());
  env.Set().SetCurrent(&farm);

  const TDisplayFrameController controller;
  const TViewFrameClass* frameClass = controller.FrameByName(&farm, -1, "Cover");
  ASSERT_NE(frameClass, nullptr);
  std::unique_ptr<TViewFrame> view(frameClass->Create(nullptr));
  auto* page = dynamic_cast<TFrameCoverReport*>(view.get());
  ASSERT_NE(page, nullptr);
  page->SetSelUnit(-1);
  page->SetSelObject(&farm);
  page->QuorReport->SetSelGroup(1);
  GrabWidget(*page, 1000, 700, "cover_page_demo");
  // The page's "Export to CSV..." writes the table's rows.
  std::ostringstream exported;
  page->ExportToFile(exported, true);
  const std::string csv = exported.str();

  const std::string pdf = (fs::path(TestScratchFolder()) / "cover_page_demo.pdf").string();
  fs::remove(pdf);
  {
    TQtPrinter printer(pdf);
    SetPrinter(&printer);
    page->btnPrintClick();
    TfrmPrintPreview& preview = GetPrintPreview();
    TFakeDialogRunner runner;
    runner.Answer("TPrintDialog", TModalResult::mrOK);
    SetPrintDialogToShow(false);
    preview.btnPrintNowClick();
    SetPrinter(nullptr);
  }
  const std::string printed = PdfText(pdf);
  ASSERT_FALSE(printed.empty());

  // What the window gives each display month: the target cover editor's target with its ranges, and the minimum
  // cover of the pasture covers page.
  TTargetCoverTable targets;
  targets.Refresh(&farm);
  TCoverPartReport covers;
  covers.Refresh(&farm);
  int minimumRow = -1;
  for (int row = 0; row <= covers.FMaxRow; ++row)
    if (covers.GetRowKind(row) == ckMinimum) minimumRow = row;
  ASSERT_GE(minimumRow, 0);
  int months = 0;
  for (int col = 2; col < covers.GetColCount(); ++col) {
    const TMonth* month = covers.GetSubMonth(col);
    if (!month || month->GetSubCode() > 1) continue;
    ASSERT_EQ(targets.GetMonthCode(col), month->GetCode());
    ++months;
    const std::string caption = month->GetShortCaption1(false);
    SCOPED_TRACE(caption);
    const float target = targets.GetValue(col, 1);
    const std::string range = std::to_string(static_cast<int>(target - targets.GetValue(col, 3))) + " - " +
                              std::to_string(static_cast<int>(target + targets.GetValue(col, 2)));
    const float minimum = covers.GetCellValue(col, minimumRow);
    ASSERT_GT(minimum, 0);
    const std::string minimumText = FormatPattern(minimum, ",0");

    const std::string printedLine = LineStarting(printed, caption);
    EXPECT_NE(printedLine.find(range), std::string::npos) << printedLine;
    EXPECT_NE(printedLine.find(" " + minimumText + " "), std::string::npos) << minimumText << " in " << printedLine;
    const std::string exportedLine = LineStarting(csv, caption);
    EXPECT_NE(exportedLine.find("\"" + range + "\""), std::string::npos) << exportedLine;
    EXPECT_NE(exportedLine.find("," + FormatPattern(minimum, "0") + ","), std::string::npos) << exportedLine;
  }
  EXPECT_EQ(months, 12);
  // The page remembers its tab for the next Cover page of the run: back to the plot, where the others start.
  page->QuorReport->SetSelGroup(0);
  view.reset();
  FreePrintWindows();
  SetScreen(nullptr);
  SetGlobalPalette(nullptr);
}
