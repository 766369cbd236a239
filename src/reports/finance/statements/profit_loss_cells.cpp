/*
 * Paints one profit and loss statement as a total and as amounts per area and per stock unit.
 * Update stores the borrowed rows, the captions and the divisors, and works out once which row
 * closes the statement. The ratios are not stored: DataCell divides the row's total each time it
 * paints. Update must therefore run again whenever the rows or the divisors change.
 */
#include "reports/finance/statements/profit_loss_cells.h"

#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/finance/statements/profit_loss_farm.h"
#include "reports/finance/statements/statement_cells.h"

int StatementLastRow(const TReportFarm& ARows, int ASpacerCategory) {
  int last = ARows.Count() - 1;
  // With 10 rows, a row 8 of the spacer category makes 8 the result, otherwise it is 9. No rows
  // give -1 and a single row gives 0; the count is tested first so that row -1 or -2 is never
  // read.
  if (ARows.Count() >= 2 && ARows.GetRow(ARows.Count() - 2).GetCategory() == ASpacerCategory) --last;
  return last;
}

void TProfitLossCells::Update(const TReportFarm* ARows, const std::string& ADollarSign,
                              const std::string& ADenomCaption, float ADenomArea, float ADenomSU) {
  FRows = ARows;
  FDollarSign = ADollarSign;
  FDenomCaption = ADenomCaption;
  FDenomArea = ADenomArea;
  FDenomSU = ADenomSU;
  // Kept from here on, so rows added later would leave the thick line in the old place. Without
  // rows, -1 matches no row.
  FLastRow = FRows ? StatementLastRow(*FRows, statement_cells::kProfitCategory) : -1;
}

int TProfitLossCells::RowCount() const { return FRows ? FRows->Count() : 0; }

void TProfitLossCells::HeaderCell(TReportCell& ACell) const {
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().Hide();
  if (ACell.Col() == 0) ACell.Frame().Left().Show();
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  if (ACell.Col() == kColCount - 1) ACell.Frame().Right().Shadow();
  switch (ACell.Col()) {
    case 0:
      ACell.SetColWidth(0.8);
      ACell.SetColSpan(3);
      break;
    case 1:
      ACell.SetColWidth(1.0);
      break;
    case 2:
      ACell.SetColWidth(1.5);
      break;
    case 3:
      ACell.SetText(FDollarSign + " Total");
      break;
    case 4:
      // The caption brings its own slash: "$" and "/Farm ha" give "$/Farm ha".
      ACell.SetText(FDollarSign + FDenomCaption);
      break;
    case 5:
      ACell.SetText(FDollarSign + "/SU");
      break;
    default:
      break;
  }
}

void TProfitLossCells::DataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  // Also guards against a repaint after the rows were taken away.
  if (!FRows || r < 0 || r >= FRows->Count()) return;
  const TReportRow& row = FRows->GetRow(r);
  const int c = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  // Clears the old borders first, since the lines below only switch on those this cell needs.
  frame.Hide();
  frame.SetColor(statement_cells::kLineColor);
  if (r == 0) frame.Top().Show();
  if (c == kColCount - 1) {
    frame.Right().Show();
    frame.Right().SetWidth(2);
  }
  if (r == FLastRow) {
    frame.Bottom().Show();
    frame.Bottom().SetWidth(2);
  }
  ACell.SetColor(kDataRowColor);
  statement_cells::SetCategoryBorders(ACell, *FRows, r);
  const bool total = row.GetIsTotal();
  ACell.SetBold(total);
  if (row.GetCategory() == statement_cells::kProfitCategory) ACell.SetRowSpan(2);
  switch (c) {
    case 0:
      ACell.SetColWidth(0.8);
      ACell.SetAlignment(total ? caLeft : caCenter);
      statement_cells::SetCaption(ACell, row, 1, false);
      break;
    case 1:
      ACell.SetColWidth(1.0);
      statement_cells::SetCaption(ACell, row, 2, false);
      // Read after SetCaption so that a span set there counts: a caption running over several
      // columns is set left, one in a single column is centred unless it is a total.
      ACell.SetAlignment(total || ACell.ColSpan() > 1 ? caLeft : caCenter);
      break;
    case 2:
      ACell.SetColWidth(1.5);
      ACell.SetAlignment(caLeft);
      statement_cells::SetCaption(ACell, row, 3, false);
      break;
    default: {
      ACell.SetAlignment(caCenterRight);
      // Stays 1 for the total column, so the same division serves all three value columns.
      float divisor = 1;
      if (c == 3) {
        ACell.SetWideStr("0000000");
      } else if (c == 4) {
        ACell.SetWideStr("0000");
        divisor = FDenomArea;
      } else {
        // One decimal is shown per stock unit, where the amounts are small; the width sample has
        // the same form.
        ACell.SetWideStr("00.0");
        ACell.SetDecimals(1);
        divisor = FDenomSU;
      }
      // A total of 50,000 over 250 ha and 4,000 stock units shows 200 and 12.5. A divisor of 0 or
      // less writes no value, which also avoids a division by zero.
      if (divisor > 0) ACell.SetAsFloat(row.GetValue() / divisor);
      break;
    }
  }
  statement_cells::SetShading(ACell, r % 2 == 1, c < 3);
}

void TProfitLossCells::FootNoteCell(TReportCell& ACell, TColour ABackground) const {
  ACell.Frame().SetVisible(false);
  ACell.SetColor(ABackground);
  if (!ACell.Preview()) ACell.SetSize(6);
  ACell.SetAlignment(caLeft);
  // The cell's row picks the note, and without a statement there is no note.
  if (FRows) ACell.SetText(TProfitLossFarm::GetFootNote(ACell.Row()));
}
