#include "reports/pasture/frames/frame_pgr_targets.h"

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "frames/title/frame_title.h"

TFramePGRTargets::TFramePGRTargets(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Pasture Targets");
  Title().SetHelpPage("netgrowth");
  Title().UID = 343;
  FUnitAware = true;
  pnlToolBar2->show();
  btnPlot->hide();
  btnTable->hide();
  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetSelGroup(0);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  constexpr int kCols = TPGRTargetsReport::kMaxCol + 1;
  TQuorReportGroup& table = grid.GetGroups(0);
  table.FootNote().SetRowCount(0);
  table.ColHeader().SetRowCount(2);
  table.ColHeader().SetColCount(kCols);
  table.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    ACell.SetColor(kHeaderCellColor);
    FReport.HeaderCell(ACell);
  };
  table.ColHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPeriodHeaderCell(ASender, ACell);
  };
  table.ColHeader().Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) {
    PeriodHeaderClick(ASender, ACell);
  };
  table.Data().SetColCount(kCols);
  table.Data().SetRowCount(12);
  table.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitBasicCell(ACell);
    if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FReport.DataCell(ACell);
  };
  table.Total().SetRowCount(0);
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
  EnableOutputs(true, true);
  TQuorReport& grid = *QuorReport;
  grid.FootNote().SetRowCount(0);
  if (GetMiniature()) {
    Title().SetIncludeObject(false);
    grid.SetSelGroup(0);
  }
  FReport.Refresh(GetSelObject(), GetSelUnit());
  Title().SetCombined(FReport.FCode == 'A');
  TQuorReportGroup& table = grid.GetGroups(0);
  table.Data().SetRowCount(FReport.RowCount());
  table.Data().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}
