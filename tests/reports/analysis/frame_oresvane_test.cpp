// The Oresvane page: the header and record count, one row per indicator in index order, the fuchsia diagnostic rows
// and hint column, dates and empty values, the column widths, a farm or a plan, a new page without a plan, the kept
// tab and a grab.
#include "reports/analysis/frames/frame_oresvane.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/ovn_field.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "frames/pages/page_cells.h"
#include "reports/analysis/oresvane_cells.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/report_scene.h"
#include "support/analysis_farm.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

TEST(OresvaneCells, RowsInIndexOrderWithTheirColoursDatesAndWidths) {
  TFarmSetEnv env;  // the row-shading settings
  TOvnData data;
  // Asking for an index that is not there yet adds its record, so the four indexes used here make
  // the four records of the header. They land in rows 0 to 3.
  data.GetByIndex(1).Value = 12;
  data.GetByIndex(2).Value = 0.5f;
  TOvnField& date = data.GetByIndex(404);
  // The record is completed before the next index is asked for, so the reference is not used after
  // another record has been added.
  date.Value = 66;
  date.Hint = " 66 ";
  data.GetByIndex(701).Value = 367;
  TOresvaneCells cells;
  cells.Update(&data);
  EXPECT_EQ(AskTableCell(cells, btColHeader, 0, 0)->Text(), "Index");
  EXPECT_EQ(AskTableCell(cells, btColHeader, 1, 0)->Text(), "Name");
  EXPECT_EQ(AskTableCell(cells, btColHeader, 2, 0)->Text(), "Value");
  EXPECT_EQ(AskTableCell(cells, btColHeader, 3, 0)->Text(), "Units");
  EXPECT_EQ(AskTableCell(cells, btColHeader, 0, 1)->Text(), "(4 records)");
  // Name spans both header rows, whereas Index leaves its second row to the record count.
  EXPECT_EQ(AskTableCell(cells, btColHeader, 1, 0)->RowSpan(), 2);
  const double kWidths[] = {1, 2, 1, 1, 3};
  for (int col = 0; col < 5; ++col) {
    SCOPED_TRACE(col);
    EXPECT_DOUBLE_EQ(AskTableCell(cells, btData, col, 0)->ColWidth(), kWidths[col]);
    // Row 0 is fuchsia right across, while in row 2, indicator 404, only the hint column is.
    EXPECT_EQ(AskTableCell(cells, btData, col, 0)->TextColor(), 0xFF00FFu);  // indicator 1
    EXPECT_EQ(AskTableCell(cells, btData, col, 2)->TextColor(), col == 4 ? 0xFF00FFu : 0x000000u);
  }
  EXPECT_EQ(AskTableCell(cells, btData, 0, 2)->Text(), "404");
  // The value is a day of a 365-day year counted from 1: January and February take 59 days, so day
  // 66 is 7 March.
  EXPECT_EQ(AskTableCell(cells, btData, 2, 2)->Text(), "07-Mar");
  EXPECT_EQ(AskTableCell(cells, btData, 4, 2)->Text(), " 66 ");
  // 367 lies past the end of the year, so as a date it has no text; as a plain number it is
  // written with one decimal.
  EXPECT_EQ(AskTableCell(cells, btData, 2, 3)->Text(), data.Items(3).GetIsDate() ? "" : "367.0");
  EXPECT_EQ(AskTableCell(cells, btData, 0, 0)->Color(), 0xFFFFFFu);
  EXPECT_NE(AskTableCell(cells, btData, 0, 1)->Color(), 0xFFFFFFu);
  // Row 3 is the last one and carries the thick line that closes the table.
  EXPECT_EQ(AskTableCell(cells, btData, 0, 3)->Frame().Bottom().Width(), 2);
}

TEST(FrameOresvane, AFarmShowsItsPlanAndANewPageWithoutOneAnEmptyTable) {
  TReportScene scene;
  TAnalysisFarm f{202307, 12};
  f.AddBlock("Flats", 120);
  {
    TFrameOresvane frame;
    EXPECT_EQ(frame.Title().GetPageName(), "Oresvane");
    EXPECT_EQ(frame.Title().UID, 371);
    // A mob before any farm or plan: nothing filled.
    TEnterprise& flock = f.Farm.AddEnterprise(spSheep, "Flock");
    // A mob brings no plan with it, so the table stays empty until a farm or plan is selected.
    frame.SetSelObject(&f.AddMob(flock, "Ewes"));
    EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
    frame.SetSelObject(f.Farm.Farm);
    EXPECT_EQ(frame.GetPlan(), &f.Farm.Plan);
    const int rows = frame.QuorReport->GetGroups(0).Data().RowCount();
    EXPECT_EQ(rows, frame.GetData().Count());
    EXPECT_EQ(Ask(*frame.QuorReport, 0, btColHeader, 0, 1)->Text(), "(" + std::to_string(rows) + " records)");
    // Strictly rising, so an index that appeared twice would fail as well as one out of order.
    for (int r = 1; r < rows; ++r) EXPECT_LT(frame.GetData().Items(r - 1).Index, frame.GetData().Items(r).Index);
    frame.SetSelObject(&f.Farm.Plan);
    EXPECT_EQ(frame.GetPlan(), &f.Farm.Plan);
    GrabWidget(frame, 1000, 900, "oresvane_farm");
  }
  TFrameOresvane next;
  EXPECT_EQ(next.QuorReport->SelGroup(), 0);
}

}  // namespace
