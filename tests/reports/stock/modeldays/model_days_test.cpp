// The model days report: its header, one row per day of the plan's whole-farm model with the base and fitted growth
// and decay, the same rows for a farm and its current plan, and the header alone where there are no days.
#include "reports/stock/frames/frame_model_days.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/text/date_time_format.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/land/farm_day.h"
#include "model/land/farm_day_list.h"
#include "model/land/pasture_model.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/feed_report_plan.h"
#include "reports/stock/modeldays/model_days_cells.h"
#include "reports/stock/report_scene.h"
#include "support/enterprise_plan.h"
#include "support/qt/widget_grab.h"

namespace {

// Checks the model days table twice over, first through its cells alone and then through the page
// that holds them. The cells take their plan from Update and the page takes its own from
// SetSelObject; until then there is a header and no rows. Expected figures are read from the same
// plan's model days and compared with the printed text turned back into numbers, so the tolerances
// allow for rounding to one decimal.
class ModelDaysTest : public ::testing::Test {
protected:
  static std::string Text(const TModelDaysCells& ACells, TBandType ABand, int ACol, int ARow) {
    return AskTableCell(ACells, ABand, ACol, ARow)->Text();
  }
  // A blank cell reads as 0 here, so a check that expects about zero can't tell the two apart.
  static double Value(const TModelDaysCells& ACells, int ACol, int ARow) {
    return std::atof(Text(ACells, btData, ACol, ARow).c_str());
  }

  TFeedReportPlan S;
  TReportScene FScene;
};

TEST_F(ModelDaysTest, TheHeaderNamesTheBaseAndAdjustedSeries) {
  const TModelDaysCells cells;
  // "Base" covers columns 1 to 3 and "Adj." 4 to 6, while "Day" and "Decay %" run down both header
  // rows. The last case asks for a cell under the "Base" span, which is blank and spans only
  // itself.
  const struct {
    int col, row;
    const char* want;
    int rowSpan, colSpan;
  } kCases[] = {{0, 0, "Day", 2, 1},   {1, 0, "Base", 1, 3},    {1, 1, "Rate", 1, 1}, {2, 1, "Gross", 1, 1},
                {3, 1, "Net", 1, 1},   {4, 0, "Adj.", 1, 3},    {4, 1, "Rate", 1, 1}, {5, 1, "Gross", 1, 1},
                {6, 1, "Net", 1, 1},   {7, 0, "Decay %", 2, 1}, {2, 0, "", 1, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.col) + "/" + std::to_string(c.row));
    const auto cell = AskTableCell(cells, btColHeader, c.col, c.row);
    EXPECT_EQ(cell->Text(), c.want);
    EXPECT_EQ(cell->RowSpan(), c.rowSpan);
    EXPECT_EQ(cell->ColSpan(), c.colSpan);
    EXPECT_FALSE(cell->Bevel());
  }
  EXPECT_EQ(cells.RowCount(), 0);
  // Asking for a row beyond the count gives an empty text.
  EXPECT_EQ(Text(cells, btData, 1, 0), "");
}

// One row per model day, the date first; the gross growth exceeds the net by the decay, base and fitted alike.
TEST_F(ModelDaysTest, EachRowIsADayOfThePlansModel) {
  TModelDaysCells cells;
  cells.Update(&S.Plan);
  TFarmDayList& days = S.Plan.GetModel().GetDays();
  // Stops the test here if the model has too few days for the fixed rows read below, up to 200.
  ASSERT_GT(days.Count(), 300);
  EXPECT_EQ(cells.RowCount(), days.Count());
  EXPECT_EQ(Text(cells, btData, 0, 0), FormatDateTime("dd mmm yy", days.GetDay(0).GetDate()));
  EXPECT_EQ(Text(cells, btData, 0, 0), "01 Jul 25");
  bool anyDecay = false;
  for (int row : {0, 45, 120, 200, days.Count() - 1}) {
    SCOPED_TRACE(row);
    const TFarmDay& day = days.GetDay(row);
    // Three rounded figures can disagree by 0.1: gross 5.04, net 3.06 and decay 1.98 print as 5.0,
    // 3.1 and 2.0, and 5.0 - 3.1 is 1.9.
    EXPECT_NEAR(Value(cells, 7, row), Value(cells, 5, row) - Value(cells, 6, row), 0.11);
    // The base decay has no column of its own, so it comes from the day.
    EXPECT_NEAR(Value(cells, 2, row) - Value(cells, 3, row), day.GetDecay1(), 0.11);
    // One rounded cell is at most 0.05 from its value, hence the tighter limit.
    EXPECT_NEAR(Value(cells, 1, row), day.GetGrowthRate1(), 0.051);
    EXPECT_NEAR(Value(cells, 4, row), day.GetGrowthRate2(), 0.051);
    EXPECT_NEAR(Value(cells, 7, row), day.GetDecay2(), 0.051);
    anyDecay = anyDecay || day.GetDecay2() > 0.1f;
    const std::string rate = Text(cells, btData, 1, row);
    // The point and one digit: "12.3" has size 4 and its point at 2.
    EXPECT_EQ(rate.size() - rate.find('.'), 2u) << rate;
  }
  // Without some decay, gross would equal net and the differences above would prove little.
  EXPECT_TRUE(anyDecay);
}

TEST_F(ModelDaysTest, AFarmShowsItsCurrentPlansRows) {
  TFrameModelDays byPlan;
  byPlan.SetSelObject(&S.Plan);
  TFrameModelDays byFarm;
  byFarm.SetSelObject(&S.Home);
  EXPECT_EQ(byFarm.GetPlan(), &S.Plan);
  const int rows = byPlan.QuorReport->GetGroups(0).Data().RowCount();
  // Keeps the comparison from passing on two empty tables.
  EXPECT_GT(rows, 300);
  EXPECT_EQ(byFarm.QuorReport->GetGroups(0).Data().RowCount(), rows);
  for (int row : {0, rows / 2, rows - 1})
    for (int col = 0; col <= TModelDaysCells::kMaxCol; ++col)
      EXPECT_EQ(Text(byFarm.GetCells(), btData, col, row), Text(byPlan.GetCells(), btData, col, row));
}

// A mob is no plan; a farm outside the set of open farms never runs its model.
TEST_F(ModelDaysTest, WithoutDaysOnlyTheHeaderShows) {
  TFrameModelDays frame;
  frame.SetSelObject(S.Ewes);
  EXPECT_EQ(frame.GetPlan(), nullptr);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
  EXPECT_TRUE(frame.actExportCSV->isEnabled());
  // Columns covered by a span stay as empty fields, so the header line still has eight.
  EXPECT_EQ(frame.GetCSV().substr(0, frame.GetCSV().find('\r')), "Day, Base, , , Adj., , , Decay %");

  TEnterprisePlan closed{202207, 12, false};
  frame.SetSelObject(closed.Farm);
  // The plan is found this time, so the empty table comes from its lack of days.
  EXPECT_EQ(frame.GetPlan(), &closed.Plan);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
}

TEST_F(ModelDaysTest, ThePageTitlesAndDrawsTheDays) {
  auto frame = std::make_unique<TFrameModelDays>();
  EXPECT_EQ(frame->Title().GetPageName(), "Model Days Report");
  EXPECT_EQ(frame->Title().GetHelpPage(), "modeldays");
  EXPECT_EQ(frame->Title().UID, 304);
  frame->SetSelObject(&S.Plan);
  const QImage image = GrabWidget(*frame, 800, 400, "model_days");
  // The header's grey above white data rows.
  const QPoint grid = frame->QuorReport->mapTo(frame.get(), QPoint(0, 0));
  // Counts white down a single pixel column, 40 to the right of the grid's left edge, from the
  // grid's top to the bottom of the image.
  int white = 0;
  for (int y = grid.y(); y < image.height(); ++y)
    if (PixelAt(image, grid.x() + 40, y) == QColor(255, 255, 255)) ++white;
  EXPECT_GT(white, 50);
}

}  // namespace
