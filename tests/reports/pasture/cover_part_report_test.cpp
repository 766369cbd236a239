// The pasture cover part's rules on the demo farm: its rows and column widths with collapsed and expanded months,
// the legend by target kind, era, feasibility, smoothing and measurements, the minimum and cover lines, the cover
// edits with their dates, undo entries and undo, and the target editor's table.
#include "reports/pasture/cover_part_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/calendar/month_range.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/target.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "reports/pasture/cover_scene.h"
#include "reports/pasture/target_cover_table.h"

namespace {

using demo_farm::Day;

class CoverPartReportTest : public ::testing::Test {
protected:
  std::vector<std::string> Legend() {
    std::vector<std::string> captions;
    for (const TCoverLegendEntry& entry : FReport.FLegend) captions.push_back(entry.Caption);
    return captions;
  }
  TPastoralBlock& Block(int AIndex) {
    return static_cast<TPastoralBlock&>(*S.Farm.GetPlan()->GetPastoralBlocks().GetBlock(AIndex));
  }

  TCoverScene S;
  TCoverPartReport FReport;
};

TEST_F(CoverPartReportTest, RowsAndWidthsFollowTheDisplayMonths) {
  FReport.Refresh(&S.Farm);
  EXPECT_EQ(FReport.FRows, (std::vector<int>{ckHeader, ckCover, ckMinimum, ckGrowth}));
  EXPECT_EQ(FReport.GetRowLabel(0), "(kgDM/ha)");
  EXPECT_EQ(FReport.GetRowLabel(1), "Forecast/Actual");
  EXPECT_EQ(FReport.GetRowLabel(2), "Minimum");
  EXPECT_EQ(FReport.GetRowLabel(3), "Potential Growth (kgDM/ha/d)");
  EXPECT_FLOAT_EQ(FReport.FTotWidth, 15);
  EXPECT_FLOAT_EQ(FReport.FLeftMarginWidth, 3);
  EXPECT_DOUBLE_EQ(FReport.GetColWidth(0), 2);
  EXPECT_DOUBLE_EQ(FReport.GetColWidth(1), 1);
  EXPECT_EQ(FReport.FMaxCol, 13);
  EXPECT_EQ(FReport.GetColCount(), 14);

  FReport.FShowPGR = false;
  FReport.Refresh(&S.Farm);
  EXPECT_EQ(FReport.FRows.size(), 3u);
  EXPECT_EQ(FReport.FMaxRow, 2);

  S.Cal().SetExpanded(202602, true);
  FReport.Refresh(&S.Farm);
  EXPECT_NEAR(FReport.FTotWidth, 16.375f, 1e-4);
  EXPECT_NEAR(FReport.FLeftMarginWidth, 3.275f, 1e-4);
  EXPECT_EQ(FReport.FMaxCol, 15);
  EXPECT_EQ(FReport.GetColCount(), 16);
  EXPECT_DOUBLE_EQ(FReport.GetColWidth(9), 0.7);  // February's first third
  EXPECT_DOUBLE_EQ(FReport.GetColWidth(12), 1.0);  // March
  EXPECT_EQ(FReport.GetSubMonth(16), nullptr);

  // Another kind of selection keeps the farm.
  FReport.Refresh(&S.Farm.GetTarget());
  EXPECT_EQ(FReport.FPlan, S.Farm.GetPlan());
  FReport.Refresh(&Block(0));
  EXPECT_EQ(FReport.FBlock, &Block(0));
}

std::vector<std::string> Captions(const TCoverPartReport& AReport) {
  std::vector<std::string> captions;
  for (const TCoverLegendEntry& entry : AReport.FLegend) captions.push_back(entry.Caption);
  return captions;
}

// Each case on a demo farm of its own: the target kind, the months' eras and the smoothing decide the entries; the
// cover line is dashed exactly in future months.
TEST(CoverPartLegend, TheLegendListsWhatThePlotDraws) {
  enum TEra { eMixed, eFuture, ePast };
  const struct {
    const char* name;
    TTargetStatus target;
    TEra era;
    TSmoothInterval smooth;
    std::vector<std::string> want;
  } kCases[] = {
      {"range, past and future", tsRange, eMixed, siDaily,
       {"Target Range", "Actual Cover", "Forecast Cover", "Minimum Cover", "Measured"}},
      {"no target, hidden minimum", tsNone, eMixed, siHide, {"Actual Cover", "Forecast Cover", "Measured"}},
      {"target line", tsLine, eMixed, siMonthly,
       {"Target", "Actual Cover", "Forecast Cover", "Minimum Cover", "Measured"}},
      {"all future", tsRange, eFuture, siDaily, {"Target Range", "Forecast Cover", "Minimum Cover", "Measured"}},
      {"all past", tsRange, ePast, siTenDaily, {"Target Range", "Actual Cover", "Minimum Cover", "Measured"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCoverScene s;
    TTarget& target = s.Farm.GetTarget();
    if (c.target == tsNone) target.Clear();
    if (c.target == tsLine)
      for (int code = 202506; code <= 202706; code = code % 100 == 12 ? code + 89 : code + 1) {
        target.SetRangeAbove(code, 0);
        target.SetRangeBelow(code, 0);
      }
    if (c.era == eFuture) s.Cal().SetCurrent1Code(202506);
    if (c.era == ePast) s.Cal().SetCurrent1Code(202612);
    TCoverPartReport report;
    report.FSmooth = c.smooth;
    report.Refresh(s.Farm.GetPlan());
    EXPECT_EQ(report.FTargetStatus, c.target);
    ASSERT_FALSE(report.FAnyNotFeasible);
    EXPECT_EQ(Captions(report), c.want);
    int dashed = 0;
    const std::vector<TCoverStep> steps = report.GetCoverLine();
    ASSERT_FALSE(steps.empty());
    for (const TCoverStep& step : steps) dashed += step.Dashed ? 1 : 0;
    if (c.era == eFuture) {
      EXPECT_EQ(dashed, static_cast<int>(steps.size()));
    }
    if (c.era == ePast) {
      EXPECT_EQ(dashed, 0);
    }
    if (c.era == eMixed) {
      EXPECT_GT(dashed, 0);
    }
    const std::vector<TLineStep> minimum = report.GetMinCoverPath();
    EXPECT_EQ(minimum.empty(), c.smooth == siHide);
    if (!minimum.empty()) {
      EXPECT_TRUE(minimum.front().Move);
    }
    EXPECT_EQ(report.GetTargetBand().empty(), c.target == tsNone);
  }
}

// Starved pastures miss feed demand: the pair of minimum entries, red periods in the line and in the table, none
// of it while the minimum is hidden; a block without measurements lists none.
TEST(CoverPartLegend, AnInfeasibleRangeSplitsTheMinimumEntries) {
  TCoverScene s;
  s.Farm.GetPlan()->GetPastoralBlocks().SetInitialCover(400);
  TCoverPartReport report;
  report.Refresh(&s.Farm);
  ASSERT_TRUE(report.FAnyNotFeasible);
  const std::vector<std::string> captions = Captions(report);
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Min.(Feasible)"), captions.end());
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Min.(Not Feasible)"), captions.end());
  bool red = false;
  for (const TLineStep& step : report.GetMinCoverPath()) red = red || step.Colour == kMinCoverRed;
  EXPECT_TRUE(red);
  bool redCell = false;
  for (int col = 1; col <= report.FMaxCol; ++col) redCell = redCell || report.GetCellInfeasible(col);
  EXPECT_TRUE(redCell);
  for (const TLineStep& step : report.GetMinCoverPath())
    EXPECT_TRUE(step.Colour == kMinCoverRed || step.Colour == kMinCoverFeasible);

  report.FSmooth = siHide;
  report.Refresh(&s.Farm);
  EXPECT_EQ(std::count(report.FLegend.begin(), report.FLegend.end(),
                       TCoverLegendEntry{"Min.(Feasible)", kMinCoverFeasible, lsLine}),
            0);
  for (int col = 1; col <= report.FMaxCol; ++col) EXPECT_FALSE(report.GetCellInfeasible(col)) << col;

  report.FSmooth = siDaily;
  report.Refresh(s.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0));
  EXPECT_FALSE(report.FAnyMeasured);
  for (const TCoverMark& mark : report.GetCoverMarks()) EXPECT_TRUE(mark.Derived);
}

// The smoothed line joins the middles of neighbouring months: every drawn value lies between the monthly minimum
// covers around it.
TEST(CoverPartLegend, MonthlySmoothingStaysBetweenTheMonthlyMinimums) {
  TCoverScene s;
  TCoverPartReport report;
  report.FSmooth = siMonthly;
  report.Refresh(&s.Farm);
  const std::vector<TLineStep> path = report.GetMinCoverPath();
  ASSERT_FALSE(path.empty());
  TModelPeriodList& list = *report.FModelPeriods;
  float low = 1e9f, high = 0;
  for (int code = 202507; code <= 202607; code = code % 100 == 12 ? code + 89 : code + 1) {
    const float value = list.GetMonthByCode(code, 0)->GetData().GetPasture().GetMinCover().GetDailyPerGrazeHa();
    low = std::min(low, value);
    high = std::max(high, value);
  }
  for (const TLineStep& step : path) {
    EXPECT_GE(step.Y, low - 0.5f);
    EXPECT_LE(step.Y, high + 0.5f);
  }
}

// Typing 1800 into an expanded February's second third records it on 20 February; collapsed, on the 28th; each
// edit is an undo step with the plan snapshotted, and Undo takes it back.
TEST_F(CoverPartReportTest, ACoverTypedInAMonthIsMeasuredOnItsLastDay) {
  TPlan& plan = *S.Farm.GetPlan();
  S.Cal().SetExpanded(202602, true);
  FReport.Refresh(&S.Farm);
  ASSERT_EQ(FReport.GetSubMonth(10)->GetSubCode(), 2);
  EXPECT_EQ(FReport.GetEditDate(10), Day(2026, 2, 20));
  const double before = S.Clock.Now();
  S.Clock.AdvanceDays(1.0 / 24);
  ASSERT_TRUE(FReport.EditCell(10, 1, 1800, false));
  EXPECT_EQ(S.LastUndo(), "Edit|Actual Cover|");
  EXPECT_FLOAT_EQ(plan.GetCovers().GetMassOn(Day(2026, 2, 20)), 1800);
  FReport.Refresh(&S.Farm);
  EXPECT_FLOAT_EQ(FReport.GetCellValue(10, 1), 1800);

  S.Cal().SetExpanded(202602, false);
  FReport.Refresh(&S.Farm);
  EXPECT_EQ(FReport.GetEditDate(9), Day(2026, 2, 28));
  const float modelled = FReport.GetCellValue(9, 1);
  ASSERT_TRUE(FReport.EditCell(9, 1, 0, false));
  EXPECT_TRUE(plan.GetCovers().GetAnyOn(Day(2026, 2, 28)));
  EXPECT_FLOAT_EQ(plan.GetCovers().GetMassOn(Day(2026, 2, 28)), 0);
  FReport.Refresh(&S.Farm);
  EXPECT_NEAR(FReport.GetCellValue(9, 1), modelled, 1);
  for (const TCoverMark& mark : FReport.GetCoverMarks()) EXPECT_GT(mark.Y, 0);

  plan.Undo(before + 0.5 / 24);
  EXPECT_FALSE(plan.GetCovers().GetAnyOn(Day(2026, 2, 20)));
  EXPECT_FALSE(plan.GetCovers().GetAnyOn(Day(2026, 2, 28)));
}

// "Start" sets the initial cover of every pastoral block of a farm, or of the selected block only; a change under
// 0.5 kg DM/ha is ignored; labels, other rows, locked pages and long-term farms take no edit.
TEST_F(CoverPartReportTest, TheStartColumnSetsInitialCovers) {
  FReport.Refresh(&S.Farm);
  ASSERT_TRUE(FReport.EditCell(1, 1, 2100, false));
  EXPECT_EQ(S.LastUndo(), "Edit|Initial Cover|");
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Block(i).GetInitialCover(), 2100) << i;
  FReport.EditCell(1, 1, 2100.3f, false);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Block(i).GetInitialCover(), 2100) << i;

  FReport.Refresh(&Block(1));
  ASSERT_TRUE(FReport.EditCell(1, 1, 1500, false));
  EXPECT_FLOAT_EQ(Block(0).GetInitialCover(), 2100);
  EXPECT_FLOAT_EQ(Block(1).GetInitialCover(), 1500);
  FReport.Refresh(&Block(1));
  ASSERT_TRUE(FReport.EditCell(6, 1, 1900, false));
  EXPECT_FLOAT_EQ(Block(1).GetCovers().GetMassOn(Day(2025, 11, 30)), 1900);
  EXPECT_NE(Block(0).GetCovers().GetMassOn(Day(2025, 11, 30)), 1900);

  const int entries = S.Env.UndoLog().GetCount();
  EXPECT_FALSE(FReport.EditCell(0, 1, 1000, false));
  EXPECT_FALSE(FReport.EditCell(5, 2, 1000, false));
  EXPECT_FALSE(FReport.EditCell(5, 1, 1000, true));
  EXPECT_FALSE(FReport.EditCell(30, 1, 1000, false));
  S.Farm.GetGeneral().SetLongTerm(true);
  FReport.Refresh(&Block(1));
  EXPECT_TRUE(FReport.FLongTerm);
  EXPECT_FALSE(FReport.GetCellEditable(5, 1, false));
  EXPECT_FALSE(FReport.EditCell(1, 1, 1000, false));
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
}

TEST_F(CoverPartReportTest, TheAxisTopsAtTheRunningMaximumCover) {
  FReport.Refresh(&S.Farm);
  EXPECT_FLOAT_EQ(FReport.GetAxisMax(), std::max(2000.0f, FReport.FModelPeriods->GetDisplay().MaxCover1()));
  EXPECT_GE(FReport.GetAxisMax(), 3000);
  S.Farm.GetPlan()->GetPastoralBlocks().SetInitialCover(5000);
  FReport.Refresh(&S.Farm);
  EXPECT_NEAR(FReport.GetAxisMax(), 1.1f * FReport.FModelPeriods->GetDisplay().GetMaxCover(), 1);
}

// 12 display months give 14 columns and 24 give 26; "Start" edits the month before the display range; the band
// follows the new target at once.
TEST(TargetCoverTable, ColumnsAndEditsFollowTheDisplayRange) {
  TCoverScene s;
  TTargetCoverTable table;
  EXPECT_EQ(table.GetValue(2, 1), 0);  // before the first farm or plan
  table.Refresh(&s.Farm);
  EXPECT_EQ(table.GetColCount(), 14);
  EXPECT_FLOAT_EQ(table.FTotWidth, 15);
  EXPECT_EQ(table.GetMonthCode(1), 202506);
  EXPECT_EQ(table.GetMonthCode(2), 202507);
  EXPECT_FLOAT_EQ(table.GetValue(2, 1), 1600);
  EXPECT_FLOAT_EQ(table.GetValue(2, 2), 300);
  EXPECT_FLOAT_EQ(table.GetValue(2, 3), 200);

  const std::vector<TTargetBandPiece> before = table.GetTargetBand();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(table.Edit(1, 1, 2500, false));
  EXPECT_EQ(s.LastUndo(), "Edit|Target Cover|");
  EXPECT_FLOAT_EQ(s.Farm.GetTarget().GetTargetCover(202506), 2500);
  EXPECT_FLOAT_EQ(s.Farm.GetTarget().GetTargetCover(202507), 1600);
  const std::vector<TTargetBandPiece> after = table.GetTargetBand();
  ASSERT_FALSE(after.empty());
  EXPECT_GT(after.front().Target0, before.front().Target0 + 100);
  ASSERT_TRUE(table.Edit(3, 3, 0, false));
  EXPECT_FLOAT_EQ(s.Farm.GetTarget().GetRangeBelow(202508), 0);
  EXPECT_FALSE(table.Edit(3, 3, 10, true));
  EXPECT_FALSE(table.Edit(3, 0, 10, false));

  s.Cal().GetDisplay().SetCount(24);
  table.Refresh(s.Farm.GetPlan());
  EXPECT_EQ(table.GetColCount(), 26);
  table.Refresh(&s.Farm.GetTarget());
  EXPECT_EQ(table.FPlan, s.Farm.GetPlan());
}

}  // namespace
