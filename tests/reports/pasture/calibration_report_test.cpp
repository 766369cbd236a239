// The calibration rules on the demo farm: the checklist, the handles at the month ends, what a drag and a typed cover
// write into the plan's cover log, the undo entries of a drag and of the strip, and the minimum cover's colours.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/app/undo_log.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/land/cover_log.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "reports/pasture/calibration_report.h"
#include "reports/pasture/pasture_pages_scene.h"

namespace {

// These tests drive the calibration report over one demo farm scene and check what it shows and
// what it writes. Each fixture test refreshes the report on a farm first, since that picks the
// plan the other calls work on, and then reads cells, handles or lines. Setting FEnabled opens the
// cover row for typing and makes handles available for dragging. Drags, typed covers and the strip
// end up in the plan's cover log, which is read back through Covers(), while Entries() shows which
// of them add an undo step.
class CalibrationReportTest : public ::testing::Test {
protected:
  std::unique_ptr<TReportCell> Cell(int ACol, int ARow) {
    auto cell = std::make_unique<TReportCell>(nullptr);
    cell->SetCol(ACol);
    cell->SetRow(ARow);
    R.TableCell(*cell);
    return cell;
  }
  int Entries() { return S.Env.UndoLog().GetCount(); }
  const TMonthList& Months() { return S.Plan().GetCal()->GetDisplay().GetSubMonths(); }
  TCoverLog& Covers() { return S.Plan().GetCovers(); }

  TPasturePagesScene S;
  TCalibrationReport R;
};

TEST(CalibrationRules, Checklist) {
  // Each check holds whether the box is shown and whether it is ticked. A hidden box does not hold
  // the list back, but a shown box left unticked does.
  const TCalibrationCheck on{true, true}, off{true, false}, hidden{false, false};
  const struct {
    const char* name;
    std::array<TCalibrationCheck, 6> checks;
    bool want;
  } kCases[] = {
      {"four ticked, two hidden", {on, on, on, on, hidden, hidden}, true},
      {"one of the four not ticked", {on, on, off, on, hidden, hidden}, false},
      {"a shown milk box not ticked", {on, on, on, on, off, hidden}, false},
      {"all six ticked", {on, on, on, on, on, on}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CalibrationChecklistDone(c.checks), c.want);
  }
}

TEST_F(CalibrationReportTest, TableAndHandles) {
  R.Refresh(&S.Farm);
  ASSERT_EQ(R.FPlan, &S.Plan());
  EXPECT_EQ(R.FMaxCol, Months().GetCount());
  EXPECT_FLOAT_EQ(R.FLeftMarginWidth * 5, R.FTotWidth);
  EXPECT_EQ(Cell(0, 1)->Text(), "Pasture Cover");
  EXPECT_EQ(Cell(0, 2)->Text(), "Pasture Growth");
  EXPECT_EQ(Cell(1, 0)->Text(), Months().GetMonth(0)->GetShortCaption());
  EXPECT_FALSE(Cell(1, 1)->Text().empty());
  // Refresh leaves the report disabled, so the cover is shown but can't be typed over, and there
  // are no handles yet.
  EXPECT_NE(Cell(1, 1)->State(), csEditable);
  EXPECT_TRUE(R.Handles().empty());
  EXPECT_GE(R.AxisMax(), 2000);
  EXPECT_TRUE(R.StatusText() == "Feasible" || R.StatusText() == "Not Feasible");

  R.FEnabled = true;
  EXPECT_EQ(Cell(1, 1)->State(), csEditable);
  const auto handles = R.Handles();
  ASSERT_EQ(static_cast<int>(handles.size()), Months().GetCount());
  // A handle's code is the month code times ten plus the sub code, so a whole month 202507 becomes
  // 2025070. The drag test splits it again with / 10 and % 10.
  EXPECT_EQ(handles[0].Code, Months().GetMonth(0)->GetCode() * 10);
  EXPECT_GT(handles[0].Y, 0);
  EXPECT_LT(handles[0].X, handles[1].X);

  // A block calibrates its plan.
  R.Refresh(S.Plan().GetPastoralBlocks().GetBlock(0));
  EXPECT_EQ(R.FPlan, &S.Plan());
}

TEST_F(CalibrationReportTest, DragsAndTypedCoversWriteTheMonthEnds) {
  R.Refresh(&S.Farm);
  EXPECT_FALSE(R.StartDrag(false));  // the checklist is not done
  R.FEnabled = true;
  const int before = Entries();
  // A true argument refuses the drag even when the report is enabled, and a refused drag must
  // leave the undo log as it was.
  EXPECT_FALSE(R.StartDrag(true));
  EXPECT_EQ(Entries(), before);
  ASSERT_TRUE(R.StartDrag(false));
  // The undo entry is already there when the drag starts, before EndDrag writes any cover.
  EXPECT_EQ(S.LastEntry(), "Calibrate|Cover|" + S.Plan().GetName());

  const auto handles = R.Handles();
  ASSERT_GE(handles.size(), 3u);
  const int dragged = handles[1].Code;
  // EndDrag takes the whole list of handles, not just the moved one: it fixes every listed month
  // at its current height and puts the dragged month at the new value.
  R.EndDrag(handles, dragged, handles[1].Y + 300);
  for (const TCalibrationHandle& handle : handles) {
    SCOPED_TRACE(handle.Code);
    ASSERT_TRUE(Covers().GetAnyByEndMonth(handle.Code / 10, handle.Code % 10));
    const float want = handle.Code == dragged ? handle.Y + 300 : handle.Y;
    EXPECT_NEAR(Covers().GetCoverByEndMonth(handle.Code / 10, handle.Code % 10), want, 0.5);
  }
  // A value of 0 or less removes the month's point.
  R.EndDrag({}, dragged, 0);
  EXPECT_FALSE(Covers().GetAnyByEndMonth(dragged / 10, dragged % 10));

  // A typed cover: no entry of its own.
  const int entries = Entries();
  ASSERT_TRUE(R.EditCell(1, 1, 2222, false));
  EXPECT_EQ(Entries(), entries);
  const TMonth& first = *Months().GetMonth(0);
  EXPECT_NEAR(Covers().GetCoverByEndMonth(first.GetCode(), first.GetSubCode()), 2222, 0.5);
  // Row 2 is growth, which takes no typed value; the next call is refused on the cover row because
  // its last argument is true.
  EXPECT_FALSE(R.EditCell(1, 2, 10, false));
  EXPECT_FALSE(R.EditCell(1, 1, 10, true));

  // Leaving strips the actual covers, one undo step.
  R.StripActuals();
  EXPECT_EQ(S.LastEntry(), "Strip|Actual Covers|");
  EXPECT_EQ(Entries(), entries + 1);
  EXPECT_FALSE(Covers().GetAnyByEndMonth(first.GetCode(), first.GetSubCode()));
}

TEST_F(CalibrationReportTest, MinimumCoverColours) {
  R.Refresh(&S.Farm);
  R.FSmooth = siMonthly;
  const auto steps = R.MinCoverPath();
  ASSERT_FALSE(steps.empty());
  bool feasible = false;
  for (const TLineStep& step : steps) {
    // The calibration page has a feasible colour of its own, so the cover part's colour must not
    // turn up here.
    EXPECT_NE(step.Colour, kMinCoverFeasible);
    feasible = feasible || step.Colour == kCalibrationFeasible;
  }
  EXPECT_TRUE(feasible);
  R.FSmooth = siHide;
  EXPECT_TRUE(R.MinCoverPath().empty());
  // Hiding the minimum leaves the cover line whole. It has one point more than there are display
  // periods, so 12 periods give 13 points.
  EXPECT_EQ(R.CoverLine().size(), static_cast<size_t>(R.FModelPeriods->GetDisplay().GetCount()) + 1);
}

}  // namespace
