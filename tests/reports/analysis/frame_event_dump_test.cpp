// The event dump page: its title, the header, one row per dump item in order, the row shading of screen and print,
// the display range it sets, another object keeping the list, the export and a grab.
#include "reports/analysis/frames/frame_event_dump.h"

#include <gtest/gtest.h>

#include <QAction>

#include <sstream>
#include <string>

#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "common/draw/color_utils.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "frames/pages/page_cells.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "reports/stock/report_scene.h"
#include "support/analysis_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using namespace analysis_events;
using page_cells::Ask;

// A sheep mob over an 18-month run of which three months are shown, with a sale and a purchase in the first year and a
// sale after it.
class FrameEventDumpTest : public ::testing::Test {
protected:
  FrameEventDumpTest() {
    F.HandFillStock(Ewes, {});
    F.SetDisplay(202307, 3);
    AddDisposal<TSale>(Ewes, D(2023, 9, 5), 10, 60, 27, 3);
    Add<TPurchase>(Ewes, D(2023, 8, 1), [](TPurchase& APurchase) { APurchase.GetAdult().SetNumber(6); });
    AddDisposal<TSale>(Ewes, D(2024, 9, 5), 4, 30, 14, 1);
  }
  std::string Text(TFrameEventDump& AFrame, TBandType ABand, int ACol, int ARow, bool APreview = true) {
    return Ask(*AFrame.QuorReport, 0, ABand, ACol, ARow, APreview)->Text();
  }

  TAnalysisFarm F{202307, 18};
  TEnterprise& Flock = F.Farm.AddEnterprise(spSheep, "Flock");
  TTestMob& Ewes = F.AddMob(Flock, "Ewes");
  TReportScene Scene;
};

TEST_F(FrameEventDumpTest, AFarmListsItsFirstYearsEventsInDateOrder) {
  TFrameEventDump frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Event Dump");
  EXPECT_EQ(frame.Title().GetHelpPage(), "eventdump");
  EXPECT_EQ(frame.Title().UID, 260);
  const char* const kHeadings[] = {"Date", "Type", "Ent",  "Mob",  "SC",  "Num",     "Lwt",    "Cwt",
                                   "Prod", "Income", "Cost", "BCS", "Dest", "NumProg", "Comment"};
  for (int col = 0; col < 15; ++col) EXPECT_EQ(Text(frame, btColHeader, col, 0), kHeadings[col]) << col;

  frame.SetSelObject(F.Farm.Farm);
  // Opening the page shows the run's first twelve months.
  EXPECT_EQ(F.Cal().GetDisplay().GetStart1Code(), 202307);
  EXPECT_EQ(F.Cal().GetDisplay().GetCount(), 12);
  ASSERT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 2);
  EXPECT_EQ(Text(frame, btData, 0, 0), "01 Aug 23");
  EXPECT_EQ(Text(frame, btData, 1, 0), "BUY");
  EXPECT_EQ(Text(frame, btData, 1, 1), "SAL");
  EXPECT_EQ(Text(frame, btData, 2, 1), "Flock");
  EXPECT_EQ(Text(frame, btData, 3, 1), "Ewes");
  EXPECT_EQ(Text(frame, btData, 5, 1), "10");
  EXPECT_EQ(Text(frame, btData, 6, 1), "600");
  EXPECT_TRUE(frame.actExportCSV->isEnabled());

  // Odd rows shaded by the output's setting.
  GetPersist().SetAsInt("RowShading", 2);
  GetPersist().SetAsInt("PrintRowShading", 0);
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btData, 4, 0)->Color(), 0xFFFFFFu);
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btData, 4, 1)->Color(), GetRowShadingColor(true));
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btData, 4, 1, false)->Color(), GetRowShadingColor(false));

  std::ostringstream rows;
  frame.ExportToFile(rows, true);
  EXPECT_NE(rows.str().find("\"SAL\""), std::string::npos) << rows.str();

  // Another kind of object keeps the list.
  frame.SetSelObject(&Ewes);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 2);
  const QImage image = GrabWidget(frame, 1000, 900, "event_dump_farm");
  EXPECT_GT(CountDarkPixels(image, QRect(0, 80, 1000, 200), 60), 300);
}

}  // namespace
