/*
 * Fills the health costs grid and stores its edits, with class names in even columns and costs in
 * odd ones. The block table ties both halves together: column / 2 picks a block, and the row is
 * added to that block's first class. DataCell and AfterEdit both find the class of a cost through
 * ClassAt, so a cost is shown from and stored to the same index. Load supplies the data, the
 * currency sign and the lock that the other methods consult.
 */
#include "reports/finance/expenses/expense_health_cells.h"

#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "model/core/farm_context.h"
#include "model/finance/expense_health.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "reports/finance/cell_number.h"

namespace {

// The first stock class of a pair of columns and the classes it lists: sheep 9, beef 12, deer 9.
struct TBlock {
  int First, Count;
  const char* Caption;
  const char* Sample;
};
// The blocks cover classes 0 to 29 without gap or overlap, each First being the previous First
// plus Count: 0 + 9 = 9, then 9 + 12 = 21. Beef has the most classes and sets the grid's 12 rows.
constexpr TBlock kBlocks[3] = {{0, 9, "Sheep", "Wether Hogget"}, {9, 12, "Beef", "2-Year Heifer"},
                               {21, 9, "Deer", "3-Year Stag"}};

// The look every cell of the costs grids starts from: framed, not shaded, no bevel or gradient.
void PlainCell(TReportCell& ACell, TColour AFrame) {
  ACell.Frame().Show();
  ACell.Frame().SetColor(AFrame);
  ACell.SetShaded(false);
  ACell.SetBevel(false);
  ACell.SetGradientFill(false);
}

}  // namespace

void TExpenseHealthCells::Load(TExpenseHealth* AData, const TFarmContext* AContext, bool ALocked) {
  FData = AData;
  FContext = AContext;
  FLocked = ALocked;
}

// Column 3, row 4 lies in block 1 and gives 9 + 4 = 13; column 5, row 9 gives -1, since deer ends
// at row 8.
int TExpenseHealthCells::ClassAt(int ACol, int ARow) {
  if (ACol < 0 || ACol >= kColCount || ACol % 2 == 0) return -1;
  const TBlock& block = kBlocks[ACol / 2];
  return ARow >= 0 && ARow < block.Count ? block.First + ARow : -1;
}

void TExpenseHealthCells::HeaderCell(TReportCell& ACell) const {
  PlainCell(ACell, kFrameGrey);
  ACell.SetColor(kHeaderGrey);
  ACell.SetAlignment(caCenter);
  ACell.SetWideStr("0000");
  ACell.SetDecimals(0);
  const int col = ACell.Col();
  if (col % 2 == 0) {
    ACell.SetText(kBlocks[col / 2].Caption);
  } else {
    ACell.SetColWidth(0.5);
    ACell.SetText((FContext ? FContext->GetDollarSign() : "$") + " / hd / yr");
  }
}

void TExpenseHealthCells::DataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  const TBlock& block = kBlocks[col / 2];
  const bool inBlock = row < block.Count;
  PlainCell(ACell, 0x000000);
  // Under the shorter sheep and deer blocks the cells are shaded and carry only the sides shared with beef.
  if (!inBlock) {
    ACell.SetShaded(true);
    ACell.SetState(csDisplay);
    ACell.Frame().Hide();
    // Columns 1 and 4 are the neighbours of the beef columns 2 and 3, so these two sides close the
    // beef block's outline on rows 9 to 11.
    if (col == 1) ACell.Frame().Right().Show();
    if (col == 4) ACell.Frame().Left().Show();
    if (col % 2 == 1) ACell.SetColWidth(0.5);
    return;
  }
  if (col % 2 == 0) {
    ACell.Frame().SetColor(kFrameGrey);
    ACell.SetColor(kHeaderGrey);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr(block.Sample);
    if (const TStockClass* stockClass = GetStockClassList().GetItem(block.First + row))
      ACell.SetText(stockClass->Name());
    return;
  }
  ACell.SetColWidth(0.5);
  ACell.SetDecimals(2);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("100.00");
  ACell.SetBlankZero(true);
  ACell.SetColor(FLocked ? kReadOnly : kWhite);
  if (!FLocked) ACell.SetState(csEditable);
  if (FData) ACell.SetAsFloat(FData->GetByIndex(ClassAt(col, row)));
}

bool TExpenseHealthCells::AfterEdit(TReportCellEdit& ACell) {
  const int stockClass = ClassAt(ACell.Col(), ACell.Row());
  float value = 0;
  // The number is read last, so a locked grid or a cell without a stock class is turned away
  // before its text is looked at.
  if (!FData || FLocked || stockClass < 0 || !ReadCellNumber(ACell, value)) return false;
  FData->SetByIndex(stockClass, value);
  return true;
}
