// The feed allocation report: its table's header, month, ten-day and "Average" cells in intake and percent, the
// farm without area, the plot's axis, bands and legend, and the page's menus, remembered view and group, for a farm
// run by the real model.
#include "reports/stock/frames/frame_allocation.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <string>

#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "common/text/text_utils.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "reports/stock/allocation/allocation_cells.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/feed_report_plan.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/select_item.h"
#include "support/qt/widget_grab.h"

namespace {

// Standard dry matter eaten in the field.
TSimpleField& Eaten(TStockSubData& APart) { return APart.GetDemandField().GetTotal().GetEaten().GetStdDM(); }

// The tests compare cell texts with figures read straight from the model. Romney has two mobs
// here, Ewes in column 1 and Hoggets in column 2, as column 0 holds the months.
class AllocationReportTest : public ::testing::Test {
protected:
  // The name is long enough to need both header lines, unlike "Ewes".
  AllocationReportTest() { Hoggets = &TFeedReportPlan::AddMob(*S.Romney, "Hoggets Born 2024", 200, 35); }

  // Each call fills a separate set of cells, so one test can hold the intake and percent views
  // side by side.
  static TAllocationCells Cells(TUndoObject& ASelection, TAllocationType AType = atIntake, bool ATenDaily = false) {
    TAllocationCells cells;
    cells.Update(&ASelection, -1, 'F', "/Farm ha", AType, ATenDaily);
    return cells;
  }
  static std::string Text(const TAllocationCells& ACells, TBandType ABand, int ACol, int ARow) {
    return AskTableCell(ACells, ABand, ACol, ARow)->Text();
  }
  // A number as a value cell shows it: 1 decimal, zero blank.
  static std::string Number(double AValue) {
    // The expected number goes through a real report cell, so it is rounded and blanked just as
    // the table's are and the texts can be compared exactly.
    TReportCell cell(nullptr);
    cell.SetBlankZero(true);
    cell.SetDecimals(1);
    cell.SetAsFloat(AValue);
    return cell.Text();
  }
  static TStockPeriodList& List(TMob& AMob) { return *AMob.GetStockPeriods().GetByUnit(-1); }

  TFeedReportPlan S;
  TReportScene FScene;
  TMob* Hoggets = nullptr;
};

TEST_F(AllocationReportTest, TheHeaderNamesTheViewAndTheMembersOnTwoLines) {
  const TAllocationCells intake = Cells(*S.Romney);
  // MaxCol and MaxRow are last indexes, not counts: 2 means the month column and two members, 11
  // means twelve months.
  ASSERT_EQ(intake.MaxCol(), 2);
  EXPECT_EQ(intake.MaxRow(), 11);
  EXPECT_FALSE(intake.NoLand());
  const auto [first, second] = SplitInTwoLines("Hoggets Born 2024");
  const struct {
    int col, row;
    const char* want;
  } kHeader[] = {{0, 0, "Intake kgDM"}, {0, 1, "/Farm ha/d"}, {1, 0, "Ewes"}, {1, 1, ""}};
  for (const auto& c : kHeader) EXPECT_EQ(Text(intake, btColHeader, c.col, c.row), c.want);
  EXPECT_EQ(Text(intake, btColHeader, 2, 0), first);
  EXPECT_EQ(Text(intake, btColHeader, 2, 1), second);
  // Without a second part, the check of the second header line would only compare two empty texts.
  EXPECT_FALSE(second.empty());
  EXPECT_TRUE(AskTableCell(intake, btColHeader, 0, 0)->OwnerDraw());
  EXPECT_EQ(intake.PlotCaption(), "kgDM/Farm ha/d");
  // The intake axis leaves a tenth of headroom over the largest period, while the percent axis
  // below ends at exactly 100.
  EXPECT_FLOAT_EQ(intake.PlotMax(), intake.Data().Periods().MaxDM() * 1.1f);

  const TAllocationCells percent = Cells(*S.Romney, atPercent);
  EXPECT_EQ(Text(percent, btColHeader, 0, 0), "Percent");
  EXPECT_EQ(Text(percent, btColHeader, 0, 1), "of Demand");
  EXPECT_EQ(percent.PlotCaption(), "% of Demand");
  EXPECT_FLOAT_EQ(percent.PlotMax(), 100);
}

// Month cells read the mob's month; "Average" the display range; percentages of the enterprise add up to 100.
TEST_F(AllocationReportTest, TheCellsReadEachMembersIntake) {
  const TAllocationCells cells = Cells(*S.Romney);
  // The code is year times 100 plus month, and 0 as the second argument takes the whole month.
  // Rows start at July 2025, so October is row 3.
  TStockPeriodSet& october = *List(*S.Ewes).GetMonthByCode(202510, 0);
  const float value = Eaten(october.GetData().GetInclOffFarm()).GetDailyByCode('F');
  // A zero would show as blank, and the comparison below could then pass on two empty texts.
  ASSERT_GT(value, 0);
  EXPECT_EQ(Text(cells, btData, 1, 3), Number(value));
  EXPECT_EQ(Text(cells, btData, 0, 3), "Oct 25");
  EXPECT_EQ(Text(cells, btTotal, 0, 0), "Average");
  // "Average" reads the on-farm part, whereas the mob's month cell above reads the part that
  // includes grazing off the farm.
  EXPECT_EQ(Text(cells, btTotal, 2, 0),
            Number(Eaten(List(*Hoggets).GetDisplay().GetData().GetOnFarm()).GetDailyByCode('F')));
  const auto cell = AskTableCell(cells, btData, 1, 3);
  EXPECT_EQ(cell->Alignment(), caCenterRight);
  EXPECT_EQ(cell->WideStr(), "00.0");

  const TAllocationCells percent = Cells(*S.Romney, atPercent);
  const double ewes = std::stod(Text(percent, btData, 1, 3));
  const double hoggets = std::stod(Text(percent, btData, 2, 3));
  EXPECT_GT(ewes, hoggets);
  // Each text is rounded to one decimal and can be off by 0.05, so two of them can miss 100 by
  // 0.1; the tolerance sits just above that.
  EXPECT_NEAR(ewes + hoggets, 100, 0.11);
  // The percent view needs a wider sample text because a share can reach three digits.
  EXPECT_EQ(AskTableCell(percent, btData, 1, 3)->WideStr(), "100.0");

  // A plan's members are its enterprises, read on the farm.
  const TAllocationCells plan = Cells(S.Plan);
  ASSERT_EQ(plan.MaxCol(), 2);
  EXPECT_EQ(Text(plan, btColHeader, 2, 0), "Angus");
  EXPECT_EQ(Text(plan, btData, 2, 3),
            Number(Eaten(S.Angus->GetStockPeriods().GetByUnit(-1)->GetMonthByCode(202510, 0)->GetData().GetOnFarm())
                       .GetDailyByCode('F')));
}

// What the model keeps of grazing off the farm counts in a mob's month cell but not in its "Average" nor its band:
// the August period's off-farm results are doubled once the report has its data.
TEST_F(AllocationReportTest, OffFarmIntakeCountsInTheMonthOnly) {
  TStockPeriodList& ewes = List(*S.Ewes);
  // Filled before the model is changed: the bands keep the figures of this moment, while the cell
  // texts are read from the model each time they are asked for.
  const TAllocationCells cells = Cells(*S.Romney);
  const std::string month = Text(cells, btData, 1, 1);
  const std::string average = Text(cells, btTotal, 1, 0);
  TStockPeriodSet& august = *ewes.GetMonthByCode(202508, 0);
  const float onFarm = Eaten(august.GetData().GetOnFarm()).GetDailyByCode('F');
  // Scales the periods within the month, as the month's own figures are gathered from them.
  for (int i = 0; i < august.GetCount(); ++i) august.GetPeriod(i)->GetData().GetInclOffFarm().GetDemandField().ScaleBy(2);
  // The month and display sets are both touched after their periods change, so that they do not
  // answer with earlier sums. Otherwise an unchanged average below would prove nothing.
  august.TouchData();
  ewes.GetDisplay().TouchData();
  // Confirms the starting point: nothing grazed off before, so both parts were equal and doubling
  // one gives twice the on-farm figure.
  ASSERT_NEAR(Eaten(august.GetData().GetInclOffFarm()).GetDailyByCode('F'), 2 * onFarm, 1e-3);
  EXPECT_EQ(Text(cells, btData, 1, 1), Number(2 * onFarm));
  EXPECT_NE(Text(cells, btData, 1, 1), month);
  EXPECT_EQ(Text(cells, btTotal, 1, 0), average);
  // The bands were read on the farm, period by period of the enterprise's display set.
  TStockPeriodSet& shown = S.Romney->GetStockPeriods().GetByUnit(-1)->GetDisplay();
  for (int p = 0; p < shown.GetCount(); ++p) {
    // The mob's period is found by its start date, so the check does not rely on the mob and the
    // enterprise numbering their periods alike.
    const TStockPeriod& period = *ewes.GetByDate(shown.GetPeriod(p)->GetStartDateInt());
    EXPECT_NEAR(cells.Data().Periods().GetPeriod(p).GetMob(0).DM,
                Eaten(period.GetData().GetOnFarm()).GetDailyByCode('F'), 1e-4);
  }
}

// Without farm area the values are daily totals whatever the denominator, and the header and axis say so.
TEST_F(AllocationReportTest, AFarmWithoutAreaShowsTotalsPerDay) {
  S.Block->SetArea(0);
  // The cells are still asked for 'F' with "/Farm ha"; the missing area alone turns them to daily
  // totals, which is why the expected figure below uses GetDaily.
  const TAllocationCells cells = Cells(S.Plan);
  EXPECT_TRUE(cells.NoLand());
  EXPECT_EQ(Text(cells, btColHeader, 0, 0), "Intake kgDM");
  EXPECT_EQ(Text(cells, btColHeader, 0, 1), "/day");
  EXPECT_EQ(cells.PlotCaption(), "kgDM/d");
  TStockPeriodList& romney = *S.Romney->GetStockPeriods().GetByUnit(-1);
  EXPECT_EQ(Text(cells, btData, 1, 3), Number(Eaten(romney.GetMonthByCode(202510, 0)->GetData().GetOnFarm()).GetDaily()));
}

TEST_F(AllocationReportTest, TenDayRowsSplitEachMonthInThree) {
  const TAllocationCells cells = Cells(*S.Romney, atIntake, true);
  // Twelve months of three rows give 36 rows, the last being 35. Row 3 is 3 * 1 + 0, the first
  // part of the second month, August.
  EXPECT_EQ(cells.MaxRow(), 35);
  const auto month = AskTableCell(cells, btData, 0, 3);
  EXPECT_EQ(month->Text(), "Aug 25");
  EXPECT_EQ(month->RowSpan(), 3);
  EXPECT_EQ(Text(cells, btData, 0, 4), "");
  const auto first = AskTableCell(cells, btData, 1, 3);
  // The rule above a month is on its first row and the one below on its last, here rows 3 and 5.
  EXPECT_TRUE(first->Frame().Top().Visible());
  EXPECT_EQ(first->Frame().Top().Color(), 0x808080u);
  EXPECT_TRUE(AskTableCell(cells, btData, 1, 5)->Frame().Bottom().Visible());
  // As the second argument, 2 takes the middle part of the month, which is row 4.
  TStockPeriodSet& days = *List(*S.Ewes).GetMonthByCode(202508, 2);
  EXPECT_EQ(Text(cells, btData, 1, 4), Number(Eaten(days.GetData().GetInclOffFarm()).GetDailyByCode('F')));
  // Column 0 of ten-day rows keeps the data colour.
  EXPECT_EQ(AskTableCell(cells, btData, 0, 4)->Color(), 0xFFFFFFu);
}

// A mob is no selection the report fills: the month column alone.
TEST_F(AllocationReportTest, AnotherSelectionShowsTheMonthsOnly) {
  // With no members only column 0 is left, but the month rows and the "Average" label do not
  // depend on members and remain.
  const TAllocationCells cells = Cells(*S.Ewes);
  EXPECT_EQ(cells.MaxCol(), 0);
  EXPECT_EQ(cells.MaxRow(), 11);
  EXPECT_EQ(cells.Data().Mobs().Count(), 0);
  EXPECT_EQ(Text(cells, btData, 0, 0), "Jul 25");
  EXPECT_EQ(Text(cells, btTotal, 0, 0), "Average");
}

TEST_F(AllocationReportTest, ThePageDrawsBandsAndRemembersItsView) {
  // The page takes its view from this stored value when it is constructed, so it has to be set
  // first; an earlier test may have left another one.
  GetPersist().SetAsInt("AllocFilter", 0);
  auto frame = std::make_unique<TFrameAllocation>();
  EXPECT_EQ(frame->Title().GetPageName(), "Allocation");
  EXPECT_EQ(frame->Title().GetHelpPage(), "allocation");
  EXPECT_EQ(frame->Title().UID, 203);
  EXPECT_TRUE(frame->FUnitAware);
  // Total and per head are not offered; per farm ha unless chosen.
  EXPECT_FALSE(frame->Denom().GetByCode('T')->GetVisible());
  EXPECT_FALSE(frame->Denom().GetByCode('H')->GetVisible());
  EXPECT_TRUE(frame->Denom().GetByCode('G')->GetVisible());
  EXPECT_EQ(frame->Denom().GetSelCode(), 'F');
  frame->SetSelObject(S.Romney);
  EXPECT_EQ(frame->btnView->GetCaption(), "Intake");
  EXPECT_TRUE(frame->itmIntake->isChecked());
  // Group 1 is the table and group 0 the plot. These are counts, one more than the cells' MaxCol
  // and MaxRow.
  EXPECT_EQ(frame->QuorReport->GetGroups(1).Data().ColCount(), 3);
  EXPECT_EQ(frame->QuorReport->GetGroups(1).Data().RowCount(), 12);
  EXPECT_TRUE(frame->actExportCSV->isEnabled());

  frame->QuorReport->SetSelGroup(0);
  // The page is drawn before the axes are read, so that captions and positions belong to this size
  // and view.
  const QImage plot = GrabWidget(*frame, 900, 500, "allocation_plot");
  EXPECT_EQ(frame->Plot().AxisLeft().GetCaption1(), "kgDM/Farm ha/d");
  // The image covers the whole page, while axis positions count from the report's corner, so this
  // offset is added to every sampled point.
  const QPoint grid = frame->QuorReport->mapTo(frame.get(), QPoint(0, 0));
  const TPlotAxis& left = frame->Plot().AxisLeft();
  const TPlotAxis& bottom = frame->Plot().AxisBottom();
  // In the first period the hoggets' band lies at the bottom, the ewes' above it.
  const TAllocationPeriod& first = frame->GetCells().Data().Periods().GetPeriod(0);
  // Makes sure the ewes' band is at least a fifth as tall as the hoggets', so that a sample at its
  // middle does not fall on an edge.
  ASSERT_GT(first.GetMob(0).DMCum, first.GetMob(1).DMCum * 1.2f);
  // Half the first period's days puts the sample in the middle of that period.
  const int x = grid.x() + bottom.Position(static_cast<float>(first.Days) / 2);
  const auto colour = [](TColour AColour) {
    // A TColour keeps red in its lowest byte: 0x123456 is red 0x56, green 0x34 and blue 0x12.
    return QColor(static_cast<int>(AColour & 0xFF), static_cast<int>(AColour >> 8 & 0xFF),
                  static_cast<int>(AColour >> 16 & 0xFF));
  };
  // The hoggets are the last member, so their band runs from zero to their own sum and the ewes'
  // from there to the total. With sums of 10 and 4 the samples lie at 2 and 7.
  EXPECT_EQ(PixelAt(plot, x, grid.y() + left.Position(first.GetMob(1).DMCum / 2)), colour(IndexToSeriesColor(1)));
  EXPECT_EQ(PixelAt(plot, x, grid.y() + left.Position((first.GetMob(0).DMCum + first.GetMob(1).DMCum) / 2)),
            colour(IndexToSeriesColor(0)));

  frame->itmAllocationClick(frame->itmPercent);
  EXPECT_EQ(frame->btnView->GetCaption(), "Percent");
  EXPECT_TRUE(frame->itmPercent->isChecked());
  EXPECT_FALSE(frame->itmIntake->isChecked());
  // Drawn again after the change of view, before the axis is read.
  GrabWidget(*frame, 900, 500, "allocation_percent");
  EXPECT_FLOAT_EQ(frame->Plot().AxisLeft().GetMaxValue(), 100);
  EXPECT_EQ(frame->Plot().AxisLeft().GetCaption1(), "% of Demand");
  frame->QuorReport->SetSelGroup(1);
  GrabWidget(*frame, 900, 500, "allocation_table");
  // Closes the page before the stored view is read, so that what follows shows what outlives it.
  frame.reset();
  EXPECT_EQ(GetPersist().GetAsInt("AllocFilter"), 1);
  TFrameAllocation next;
  EXPECT_EQ(next.GetType(), atPercent);
  EXPECT_EQ(next.QuorReport->SelGroup(), 1);
  // Goes back to the plot and the intake view, as the remembered choices would otherwise carry
  // over to pages opened later.
  next.QuorReport->SetSelGroup(0);
  next.itmAllocationClick(next.itmIntake);
}

// Nineteen legend rows; every member still gets its column and band.
TEST_F(AllocationReportTest, TheLegendNamesNineteenMembersAtMost) {
  // Eighteen steers and the Cows already there make exactly nineteen members, the most the legend
  // takes.
  for (int i = 1; i <= 18; ++i) TFeedReportPlan::AddMob(*S.Angus, "Steers " + std::to_string(i), 2, 300);
  TFrameAllocation frame;
  frame.SetSelObject(S.Angus);
  // A reference to the page's own cells, so after Refresh it shows the new members without being
  // fetched again.
  const TAllocationCells& cells = frame.GetCells();
  ASSERT_EQ(cells.Data().Mobs().VisibleCount(), 19);
  EXPECT_EQ(frame.QuorReport->GetGroups(1).Data().ColCount(), 20);
  EXPECT_EQ(cells.LegendMob(1)->Name, "Cows");
  EXPECT_EQ(cells.LegendMob(19)->Name, "Steers 18");
  // Legend rows count from 1; row 0 and rows past the nineteenth give null, so a caller has to
  // check.
  EXPECT_EQ(cells.LegendMob(0), nullptr);
  TFeedReportPlan::AddMob(*S.Angus, "Bulls", 2, 600);
  // A mob added to the model reaches the page only through a refresh.
  frame.Refresh();
  ASSERT_EQ(cells.Data().Mobs().VisibleCount(), 20);
  // Twenty members and the month column: the limit applies to the legend, not to the table.
  EXPECT_EQ(frame.QuorReport->GetGroups(1).Data().ColCount(), 21);
  EXPECT_EQ(cells.LegendMob(20), nullptr);
  EXPECT_EQ(cells.LegendMob(19)->Name, "Steers 18");
  frame.QuorReport->SetSelGroup(0);
  GrabWidget(frame, 900, 500, "allocation_legend");
}

// Values other than the two views read as the intake view.
TEST_F(AllocationReportTest, AStoredViewOutOfRangeReadsAsIntake) {
  // The valid values are 0 and 1, so these are the first one above, one below and one further off.
  for (int stored : {2, -1, 7}) {
    SCOPED_TRACE(stored);
    GetPersist().SetAsInt("AllocFilter", stored);
    // A new page for each value, because the stored view is read at construction.
    TFrameAllocation frame;
    EXPECT_EQ(frame.GetType(), atIntake);
  }
  // The stored value outlives the test, so it is put back to the intake view.
  GetPersist().SetAsInt("AllocFilter", 0);
}

}  // namespace
