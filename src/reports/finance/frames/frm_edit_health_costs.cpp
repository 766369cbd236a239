/*
 * Fits the shared cost grid with the health cost cells: the bands take their size from the cell
 * class, header and data cells are drawn by FCells, and edits return to it through GridAfterEdit.
 */
#include "reports/finance/frames/frm_edit_health_costs.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"

TfrmEditHealthCosts::TfrmEditHealthCosts(QWidget* AOwner) : TfrmCostGrid("TfrmEditHealthCosts", AOwner) {
  setWindowTitle(QStringLiteral("Animal Health Costs (excl. Velveting)"));
  setSizeGripEnabled(true);
  resize(620, 340);
  SetUpGrid(TExpenseHealthCells::kColCount, TExpenseHealthCells::kRowCount);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { FCells.HeaderCell(ACell); };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { FCells.DataCell(ACell); };
}

// Runs from Execute at each opening, so the data, context and lock must be set before then.
void TfrmEditHealthCosts::Load() { FCells.Load(FData, FContext, FLocked); }

void TfrmEditHealthCosts::GridAfterEdit(TReportCellEdit& ACell) { FCells.AfterEdit(ACell); }
