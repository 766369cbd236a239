/*
 * Formats the transfers table from the rows of a TTransferData plus a few facts about the whole
 * table that Update stores. SetColumn and the headings use the stored offspring word,
 * hidden-column flags and longest texts, while rows, row count and totals are read live. Update
 * must therefore follow each fill, or widths and hidden columns still reflect the earlier rows.
 * The header, data and total methods each start with SetColumn and then add colour, sides and
 * text.
 */
#include "reports/stock/events/transfer_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "reports/stock/events/mob_column.h"
#include "reports/stock/events/transfer_data.h"

namespace {

constexpr int kTransferLastCol = 7;

}  // namespace

// Each of these facts except the code and the offspring word takes a walk over the rows, so they
// are stored once here instead of being worked out for each cell.
void TTransferCells::Update(char ACode) {
  FCode = ACode;
  FOffspringName = FData.GetOffspringName();
  // The column's total decides, not the single row: rows with 0, 0 and 12 offspring in give 12,
  // and the column stays visible for all three.
  FNoLambsIn = FData.TotLambsIn() == 0;
  FNoLambsOut = FData.TotLambsOut() == 0;
  FWideMob = FData.LongestMob();
  FWideSource = FData.LongestSource();
  FWideDest = FData.LongestDest();
}

// Runs for header, data and total cells alike, so the cells of a column agree on its width. The
// frame is hidden first because the sides shown below, and later by the callers, have to survive.
void TTransferCells::SetColumn(TReportCell& ACell) const {
  const int col = ACell.Col();
  ACell.Frame().SetVisible(false);
  ACell.SetShrinkText(false);
  switch (col) {
    case 0:
      ACell.Frame().Left().Show();
      break;
    case 1:
      ACell.SetColWidth(MobColumnWidth(FCode));
      ACell.SetAlignment(caCenterLeft);
      // The longest name of the whole table is passed on each row, so the sizing text does not
      // depend on which cell is being drawn.
      ACell.SetWideStr(FWideMob);
      break;
    case 3:
      // A width is set only to hide the column. When offspring did move in, the cell keeps the
      // width it came with.
      if (FNoLambsIn) ACell.SetColWidth(0);
      break;
    case 4:
      ACell.SetAlignment(caCenterLeft);
      ACell.SetWideStr(FWideSource);
      break;
    case 6:
      if (FNoLambsOut) ACell.SetColWidth(0);
      break;
    case kTransferLastCol:
      ACell.SetAlignment(caCenterLeft);
      ACell.SetWideStr(FWideDest);
      ACell.Frame().Right().Shadow();
      break;
    default:
      break;
  }
}

void TTransferCells::HeaderCell(TReportCell& ACell) const {
  SetColumn(ACell);
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  switch (ACell.Col()) {
    case 0:
      ACell.SetText("Date");
      break;
    case 1:
      ACell.SetText("Mob");
      break;
    case 2:
      ACell.SetText("Number In");
      break;
    case 3:
      // Joins the stored word to the direction, giving "Lambs In" for sheep or "Fawns In" for
      // deer.
      ACell.SetText(FOffspringName + " In");
      break;
    case 4:
      ACell.SetText("Source");
      break;
    case 5:
      ACell.SetText("Number Out");
      break;
    case 6:
      ACell.SetText(FOffspringName + " Out");
      break;
    case 7:
      ACell.SetText("Destination");
      break;
    default:
      break;
  }
}

void TTransferCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  SetColumn(ACell);
  if (row == 0) ACell.Frame().Top().Show();
  // A single row passes both tests and gets a top and a bottom side. With no rows the comparison
  // is with -1, so row 0 gets only the top.
  if (row == FData.GetCount() - 1) ACell.Frame().Bottom().Show();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  // A transfer goes one way, so the zeros of the other direction show as blanks.
  ACell.SetBlankZero(true);
  if (row < 0 || row >= FData.GetCount()) return;
  const TTransferRow& data = FData.GetRow(row);
  switch (ACell.Col()) {
    case 0:
      ACell.SetText(data.DateAsString());
      break;
    case 1:
      ACell.SetText(data.Mob);
      break;
    case 2:
      ACell.SetAsInteger(data.EwesIn);
      break;
    case 3:
      ACell.SetAsInteger(data.LambsIn);
      break;
    case 4:
      ACell.SetText(data.Source);
      break;
    case 5:
      ACell.SetAsInteger(data.EwesOut);
      break;
    case 6:
      ACell.SetAsInteger(data.LambsOut);
      break;
    case 7:
      ACell.SetText(data.Dest);
      break;
    default:
      break;
  }
}

// The colour goes by the row count: three rows are numbered 0 to 2, so the total is shaded as row
// 3 would be. The mob, source and destination columns get no text.
void TTransferCells::TotalCell(TReportCell& ACell) const {
  SetColumn(ACell);
  // The total row goes on with the alternation of the data rows.
  ACell.SetColor(FData.GetCount() % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  switch (ACell.Col()) {
    case 0:
      ACell.SetText("Total");
      break;
    case 2:
      ACell.SetAsInteger(FData.TotEwesIn());
      break;
    case 3:
      ACell.SetAsInteger(FData.TotLambsIn());
      break;
    case 5:
      ACell.SetAsInteger(FData.TotEwesOut());
      break;
    case 6:
      ACell.SetAsInteger(FData.TotLambsOut());
      break;
    default:
      break;
  }
}
