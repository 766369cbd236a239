/*
 * Draws the shearing costs grid and writes edits back to the expense model. Even columns hold
 * labels and odd columns costs: column 1 belongs to shearing, column 3 to crutching. The row is
 * the index into either cost list, both when a cost is shown and when it is stored. Load supplies
 * the model, the currency sign's context and the lock before the grid is drawn or edited.
 */
#include "reports/finance/expenses/expense_shear_cells.h"

#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "model/core/farm_context.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_shear.h"
#include "reports/finance/cell_number.h"
#include "reports/finance/expenses/expense_health_cells.h"

void TExpenseShearCells::Load(TExpenseModel* AData, const TFarmContext* AContext, bool ALocked) {
  FData = AData;
  FContext = AContext;
  FLocked = ALocked;
}

void TExpenseShearCells::HeaderCell(TReportCell& ACell) const {
  ACell.Frame().Show();
  ACell.Frame().SetColor(TExpenseHealthCells::kFrameGrey);
  ACell.SetShaded(false);
  ACell.SetBevel(false);
  ACell.SetGradientFill(false);
  ACell.SetColor(TExpenseHealthCells::kHeaderGrey);
  ACell.SetAlignment(caCenter);
  ACell.SetWideStr("0000");
  switch (ACell.Col()) {
    case 0: ACell.SetText("Shearing"); break;
    case 2: ACell.SetText("Crutching"); break;
    // Reached for the cost columns 1 and 3, which are half as wide as the unit and share one
    // caption.
    default:
      ACell.SetColWidth(0.5);
      ACell.SetText((FContext ? FContext->GetDollarSign() : "$") + " / head");
      break;
  }
}

void TExpenseShearCells::DataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.Frame().Show();
  ACell.SetShaded(false);
  ACell.SetBevel(false);
  ACell.SetGradientFill(false);
  if (col % 2 == 0) {
    static const char* const kAges[kRowCount] = {"Lambs", "Hoggets", "Adults"};
    ACell.Frame().SetColor(TExpenseHealthCells::kFrameGrey);
    ACell.SetColor(TExpenseHealthCells::kHeaderGrey);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr("Hoggets");
    if (row >= 0 && row < kRowCount) ACell.SetText(kAges[row]);
    return;
  }
  ACell.Frame().SetColor(0x000000);
  ACell.SetColWidth(0.5);
  ACell.SetDecimals(2);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("100.00");
  ACell.SetBlankZero(true);
  ACell.SetColor(FLocked ? TExpenseHealthCells::kReadOnly : TExpenseHealthCells::kWhite);
  if (!FLocked) ACell.SetState(csEditable);
  // Row 1 in column 3 reads the crutching cost at index 1, hoggets. Without a model the cell keeps
  // its look but gets no number.
  if (FData && row >= 0 && row < kRowCount)
    ACell.SetAsFloat((col == 1 ? FData->GetShear() : FData->GetCrutch()).GetByIndex(row));
}

bool TExpenseShearCells::AfterEdit(TReportCellEdit& ACell) {
  const int col = ACell.Col();
  const int row = ACell.Row();
  float value = 0;
  // The tests run from left to right: the model is known to exist and the cell to be a cost cell
  // before its text is read. Anything refused returns false with the model unchanged.
  if (!FData || FLocked || (col != 1 && col != 3) || row < 0 || row >= kRowCount || !ReadCellNumber(ACell, value))
    return false;
  (col == 1 ? FData->GetShear() : FData->GetCrutch()).SetByIndex(row, value);
  return true;
}
