// The farm and pasture summary pages offscreen: their titles, the grid sized by the page's rules, the footnote of the
// farm set, the print queue's settings put back, and a grab of the farm summary probed for the target band and the
// first farm's cover line.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <sstream>
#include <string>

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/plot/plot_frame.h"
#include "frames/printing/print_info.h"
#include "frames/title/frame_title.h"
#include "model/core/farm_data.h"
#include "reports/summary/farm/summary_fixture.h"
#include "reports/summary/frames/frame_compare_farm_summary.h"
#include "reports/summary/frames/frame_compare_pasture_summary.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

const QColor kSummaryTargetBand(197, 215, 185);
const QColor kSummaryFirstLine(240, 128, 128);

// Exports through a string stream, so the tests can search a page's text without writing or
// reading a file.
std::string ExportText(TFramePlotReport& AFrame) {
  std::ostringstream text;
  AFrame.ExportToFile(text, false);
  return text.str();
}

}  // namespace

TEST(SummaryFrames, TitlesAndGridFollowTheSelectedObject) {
  TSummaryFarm farm(100, 10, 5, 12);
  // The targets are filled in before the page gets its object; the band they produce is what the
  // pixel count below looks for.
  farm.MaxTargets = {{202401, 2300}, {202402, 2400}, {202403, 2200}};
  TFrameCompareFarmSummary page;
  EXPECT_EQ(page.Title().GetPageName(), "Farm Summary");
  EXPECT_EQ(page.Title().GetHelpPage(), "farmsummary");
  EXPECT_EQ(page.Title().UID, 223);
  page.SetSelObject(&farm.GetPlan());
  // The reference is held across the later switch to the farm set, so the footnote check there
  // reads this same group after the page has been refilled.
  TQuorReportGroup& group = page.QuorReport->GetGroups(0);
  EXPECT_EQ(group.Data().ColCount(), 32);
  EXPECT_EQ(group.Data().RowCount(), 24);
  EXPECT_EQ(group.FootNote().RowCount(), 0);
  EXPECT_FALSE(page.Title().GetCompare());

  const QImage grab = GrabWidget(page, 1000, 700, "farm_summary");
  const QRect all(0, 0, grab.width(), grab.height());
  // A lower bound leaves room for small shifts of layout or font: 500 pixels is a tiny part of a
  // grab asked for at 1000 by 700, yet too many for a stray edge.
  EXPECT_GT(CountPixels(grab, all, kSummaryTargetBand), 500);
  EXPECT_GT(CountPixels(grab, all, kSummaryFirstLine), 50);
  // The exported text drops the thousands separators.
  const std::string text = ExportText(page);
  for (const char* caption : {"Cover", "Potential Pasture Growth", "Demand", "Effective Area", "Pasture Loss",
                              "Product", "Gross Margin", "Conversion Efficiency", "Gross Income", "$180000"}) {
    SCOPED_TRACE(caption);
    EXPECT_NE(text.find(caption), std::string::npos);
  }

  printing::TPrintInfo& queue = printing::GetPrintInfo();
  // The queue is shared by the process, so the test compares with the count found at the start and
  // expects one more, not a fixed number.
  const int items = queue.Items().Count();
  page.AddToPrintQueue(true);
  EXPECT_EQ(queue.Items().Count(), items + 1);
  // Read after the page has been queued: row height 15 and aspect ratio 0 are the page's own
  // screen settings, which printing must not leave changed.
  EXPECT_EQ(page.QuorReport->GroupHeader().OwnRowHeight(), 15);
  EXPECT_EQ(page.Plot().GetAspectRatio(), 0);
  // Empties the shared queue, so no item of this page stays behind for another test.
  queue.Items().Clear();

  // The farm set: a comparison, with the footnote when a farm does not cover the display range.
  TFarmData& set = farm.Farm.Farm.Env.Set();
  // Three months from 202312 run to 202402, so the range starts a month before the first target.
  // It is set before the set is selected, because the page is filled from the selection.
  set.GetCal().GetDisplay().SetStart1Code(202312);
  set.GetCal().GetDisplay().SetCount(3);
  page.SetSelObject(&set);
  EXPECT_TRUE(page.Title().GetCompare());
  // On its own this would also pass with no warning and no footnote; the check that RangeWarning
  // is true, two lines on, pins the expected count to one row.
  EXPECT_EQ(group.FootNote().RowCount(), set.RangeWarning() ? 1 : 0);
  EXPECT_TRUE(set.RangeWarning());
}

TEST(SummaryFrames, TheEmptyFarmSetIsOneBlankCell) {
  TSummaryFarm farm;
  // Taking the fixture's farm out of the reports leaves the set with nothing to show. The grid
  // still counts 16 rows, so the emptiness is proved by the grab, which must hold no pixel of the
  // target band.
  farm.GetFarm().SetIncludeInReports(false);
  TFrameCompareFarmSummary page;
  page.SetSelObject(&farm.Farm.Farm.Env.Set());
  EXPECT_EQ(page.QuorReport->GetGroups(0).Data().RowCount(), 16);
  const QImage grab = GrabWidget(page, 1000, 700, "farm_summary_empty");
  EXPECT_EQ(CountPixels(grab, QRect(0, 0, grab.width(), grab.height()), kSummaryTargetBand), 0);
}

TEST(SummaryFrames, PastureSummaryShowsItsBlockUnderThePlots) {
  TSummaryFarm farm;
  // The nitrogen month and the targets have to be in place before the farm is selected, since the
  // grid, the grab and the exported text are all taken from that one selection.
  farm.NitrogenMonth = 202401;
  farm.MaxTargets = {{202401, 2300}, {202402, 2400}, {202403, 2200}};
  TFrameComparePastureSummary page;
  EXPECT_EQ(page.Title().GetPageName(), "Pasture Summary");
  EXPECT_EQ(page.Title().GetHelpPage(), "pastsummary");
  EXPECT_EQ(page.Title().UID, 228);
  page.SetSelObject(&farm.GetFarm());
  EXPECT_EQ(page.QuorReport->GetGroups(0).Data().RowCount(), 23);
  EXPECT_EQ(page.QuorReport->GetGroups(0).Data().ColCount(), 14);
  const QImage grab = GrabWidget(page, 1000, 700, "pasture_summary");
  EXPECT_GT(CountPixels(grab, QRect(0, 0, grab.width(), grab.height()), kSummaryTargetBand), 200);
  const std::string text = ExportText(page);
  for (const char* caption : {"Graze Area", "Crop Area", "N. Area", "N. Rate", "Potential Growth", "kg N/ha"}) {
    SCOPED_TRACE(caption);
    EXPECT_NE(text.find(caption), std::string::npos);
  }
}
