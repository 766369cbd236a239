/*
 * Shows the growth-rate targets as a table without a plot. The constructor wires the grid's header
 * and body callbacks to FReport. Refresh brings FReport up to date for the selected object and
 * unit before it sizes the grid from it, so the row count and the cell texts come from the same
 * state.
 */
#include "reports/pasture/frames/frame_pgr_targets.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "frames/title/frame_title.h"
#include "reports/pasture/frames/plot_table_page.h"

TFramePGRTargets::TFramePGRTargets(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Pasture Targets");
  Title().SetHelpPage("netgrowth");
  Title().UID = 343;
  FUnitAware = true;
  // kMaxCol is the last column's index, so the count is one more.
  constexpr int kCols = TPGRTargetsReport::kMaxCol + 1;
  SetupTableOnlyPage(
      *this, kCols,
      [this](TQuorReport&, TReportCell& ACell) {
        TableHeaderCellLook(ACell, TPGRTargetsReport::kMaxCol);
        FReport.HeaderCell(ACell);
      },
      [this](TQuorReport&, TReportCell& ACell) {
        InitTableBodyCell(ACell);
        FReport.DataCell(ACell);
      });
  QuorReport->GetGroups(0).Total().SetRowCount(0);
  Loaded();
}

const TViewFrameClass& TFramePGRTargets::FramePGRTargetsClass() {
  static const TViewFrameClass kClass{"TFramePGRTargets", [](QWidget* AOwner) { return new TFramePGRTargets(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFramePGRTargets::GetFrameClass() const { return FramePGRTargetsClass(); }

void TFramePGRTargets::Refresh() {
  TFramePlotReport::Refresh();
  GrowthPageRefreshStart(*this);
  TQuorReport& grid = *QuorReport;
  FReport.Refresh(GetSelObject(), GetSelUnit());
  // FCode and RowCount() are read after FReport.Refresh; before it they would describe the
  // previous selection.
  Title().SetCombined(FReport.FCode == 'A');
  TQuorReportGroup& table = grid.GetGroups(0);
  table.Data().SetRowCount(FReport.RowCount());
  table.Data().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}
