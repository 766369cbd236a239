/*
 * Fits the shared cost grid with the shearing cost cells, which supply the band sizes, draw the
 * header and data cells and take the edits that the base passes on.
 */
#include "reports/finance/frames/frm_edit_shear_costs.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"

TfrmEditShearCosts::TfrmEditShearCosts(QWidget* AOwner) : TfrmCostGrid("TfrmEditShearCosts", AOwner) {
  setWindowTitle(QStringLiteral("Shearing Costs"));
  setSizeGripEnabled(true);
  resize(420, 180);
  // Comes before the callbacks are attached, since it sets up the group that they belong to.
  SetUpGrid(TExpenseShearCells::kColCount, TExpenseShearCells::kRowCount);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { FCells.HeaderCell(ACell); };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { FCells.DataCell(ACell); };
}

// Called by Execute, so FData, the context and the lock have to be in place by then.
void TfrmEditShearCosts::Load() { FCells.Load(FData, FContext, FLocked); }

void TfrmEditShearCosts::GridAfterEdit(TReportCellEdit& ACell) { FCells.AfterEdit(ACell); }
