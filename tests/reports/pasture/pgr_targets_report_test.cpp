// The growth-rate targets rules: the target shares of a period from its controlled targets, the model's start
// shares (zero without covers), and the rows of the demo farm's model periods with their dates.
#include "reports/pasture/pgr_targets_report.h"

#include <gtest/gtest.h>

#include <string>

#include "controls/grid/report_cell.h"
#include "model/periods/cover_field.h"
#include "model/periods/input_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "reports/pasture/pasture_pages_scene.h"

// Pins the growth-rate target figures at two levels. One test builds a bare period by hand and
// follows its targets and start covers through PGRTargetRow to percentages. The other refreshes
// the report from a farm, a plan and the farm set, then reads single cells through DataCell and
// HeaderCell. Refresh has to run before rows or cells are asked for, since it picks the period
// list they come from.
TEST(PGRTargetRow, TargetsOfTheSecondDayAndTheStartShares) {
  TModelData data(nullptr);
  data.SetDays(30);
  TInputData& input = data.GetInput();
  input.GetStartCtrl().SetGreen(0.6f);
  input.GetEndCtrl().SetGreen(0.8f);
  input.GetStartCtrl().SetStem(0.2f);
  input.GetEndCtrl().SetStem(0.2f);
  // The uncontrolled targets do not count.
  input.GetStartUnCtrl().SetGreen(0.1f);
  TPGRTargetRow row = PGRTargetRow(data);
  EXPECT_NEAR(row.Target[0], 61.0, 1e-4);  // 0.6 × (1 − 1.5/30) + 0.8 × 1.5/30
  EXPECT_NEAR(row.Target[1], 20.0, 1e-4);
  // No dead target is set: the third share is what the others leave, 100 − 61 − 20 = 19.
  EXPECT_NEAR(row.Target[2], 19.0, 1e-4);
  for (float model : row.Model) EXPECT_FLOAT_EQ(model, 0);

  TPastureData& pasture = data.GetPasture();
  pasture.GetGreenCover().SetStartTotal(600);
  pasture.GetStemCover().SetStartTotal(300);
  pasture.GetDeadCover().SetStartTotal(100);
  row = PGRTargetRow(data);
  // Each start share is its cover over the three together: 600 / (600 + 300 + 100) gives 60.
  EXPECT_NEAR(row.Model[0], 60.0, 1e-4);
  EXPECT_NEAR(row.Model[1], 30.0, 1e-4);
  EXPECT_NEAR(row.Model[2], 10.0, 1e-4);
}

TEST(PGRTargetsReport, OneRowPerModelPeriodOfTheRun) {
  TPasturePagesScene s;
  TPGRTargetsReport report;
  report.Refresh(&s.Farm, -1);
  ASSERT_NE(report.FModelPeriods, nullptr);
  TModelPeriodSet& all = s.Plan().GetModelPeriods()->GetAllUnits()->GetAll();
  EXPECT_EQ(report.RowCount(), all.GetCount());
  EXPECT_NE(report.RowCount(), 24);  // periods, not months
  TReportCell date(nullptr);
  date.SetCol(0);
  date.SetRow(0);
  report.DataCell(date);
  EXPECT_EQ(date.Text(), "01 Jul 25");
  TReportCell green(nullptr);
  // Column 4 is the first of the three that the "Model %" heading spans.
  green.SetCol(4);
  green.SetRow(0);
  report.DataCell(green);
  EXPECT_GT(green.AsFloat(), 0);
  EXPECT_LT(green.AsFloat(), 100);
  TReportCell head(nullptr);
  head.SetCol(4);
  head.SetRow(0);
  report.HeaderCell(head);
  EXPECT_EQ(head.Text(), "Model %");
  EXPECT_EQ(head.ColSpan(), 3);

  // Unit 0 of a plan gets a list too.
  report.Refresh(&s.Plan(), 0);
  EXPECT_NE(report.FModelPeriods, nullptr);
  // The farm set gets no list.
  report.Refresh(&s.Env.Set(), -1);
  EXPECT_EQ(report.FCode, 'A');
  EXPECT_EQ(report.FModelPeriods, nullptr);
  EXPECT_EQ(report.RowCount(), 0);
}
