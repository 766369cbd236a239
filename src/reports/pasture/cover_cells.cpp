/*
 * Turns the refreshed cover report into the look and content of grid cells, holding no state
 * beyond a reference to that report, which must outlive it. PlotCell prepares the band for the
 * plot and TableCell fills the table, where column 0 holds labels, column 1 the start values and
 * the columns from 2 the months. Values, row kinds and the right to edit are asked of the report,
 * so the same rules decide how a cell looks and whether EditCell accepts it.
 */
#include "reports/pasture/cover_cells.h"

#include "common/palette.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/month.h"
#include "reports/pasture/cover_part_report.h"

namespace {

constexpr TColour kWhite = 0xFFFFFF;
constexpr TColour kBlack = 0x000000;

}  // namespace

void TCoverCells::PlotCell(TReportCell& ACell, bool AShowTable) const {
  ACell.Frame().SetVisible(false);
  ACell.Frame().Left().Show();
  ACell.Frame().Top().Show();
  ACell.Frame().Right().Shadow();
  if (AShowTable)
    ACell.Frame().Bottom().Show();
  else
    ACell.Frame().Bottom().Shadow();
  // Both bands take their widths from GetColWidth, which keeps the plot lined up with the month
  // columns of the table.
  ACell.SetColWidth(FReport.GetColWidth(ACell.Col()));
  if (ACell.Col() == 0) {
    ACell.SetColor(kCoverHeaderGrey);
    ACell.SetOwnerDraw(true);
    ACell.SetColSpan(FReport.FMaxCol + 1);
  }
}

void TCoverCells::TableCell(TReportCell& ACell, bool ALocked) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  const int kind = FReport.GetRowKind(row);
  ACell.SetBold(false);
  ACell.SetBlankZero(true);
  // The sides start hidden and are put back case by case. Later calls override earlier ones, so
  // the order of the border calls matters.
  ACell.Frame().SetVisible(false);
  ACell.SetColWidth(FReport.GetColWidth(col));
  if (row == 0) ACell.Frame().Top().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (row == FReport.FMaxRow) ACell.Frame().Bottom().Shadow();
  if (col == FReport.FMaxCol) ACell.Frame().Right().Shadow();

  if (col == 0) {
    ACell.SetColor(kCoverHeaderGrey);
    ACell.Frame().Show();
    // Together with the hidden left side of "Start", this makes the two label columns read as one
    // heading.
    if (row == 0) ACell.Frame().Right().Hide();
    if (row == FReport.FMaxRow) ACell.Frame().Bottom().Shadow();
    ACell.SetText(FReport.GetRowLabel(row));
    // Growth has no start value, so its label runs on over the "Start" column.
    if (kind == ckGrowth) ACell.SetColSpan(2);
    return;
  }
  if (col == 1) {
    ACell.SetColor(kCoverHeaderGrey);
    ACell.Frame().Show();
    if (row == FReport.FMaxRow) ACell.Frame().Bottom().Shadow();
    if (kind == ckHeader) {
      ACell.Frame().Left().Hide();
      ACell.SetText("Start");
    } else if (kind == ckCover || kind == ckMinimum) {
      ACell.SetAsFloat(FReport.GetCellValue(col, row));
      if (kind == ckMinimum && FReport.GetCellInfeasible(col)) ACell.SetTextColor(kMinCoverRed);
    }
    // Tested after the grey fill so that white wins. In this column just the cover row can pass.
    if (FReport.GetCellEditable(col, row, ALocked)) {
      ACell.SetState(csEditable);
      ACell.SetColor(kWhite);
    }
    return;
  }

  const TMonth* month = FReport.GetSubMonth(col);
  ACell.Frame().SetColor(kCoverHeaderGrey);
  ACell.SetColor(ACell.Preview() ? kCoverReadOnlyColor : kWhite);
  if (col == 2) {
    ACell.Frame().Left().Show();
    ACell.Frame().Left().SetColor(kBlack);
  }
  // A column without a month keeps its frame and background but gets no value.
  if (!month) return;
  switch (kind) {
    case ckHeader:
      ACell.SetColor(kCoverHeaderGrey);
      ACell.SetOwnerDraw(true);
      ACell.SetText(month->GetInitial());
      ACell.Frame().Show();
      // The first third of an expanded month carries the initial for all three of its columns.
      if (month->GetSubCode() == 1) ACell.SetColSpan(3);
      break;
    case ckCover:
      ACell.SetAsFloat(FReport.GetCellValue(col, row));
      ACell.SetTextColor(FReport.GetCellActual(col) ? static_cast<TColour>(GetActualDataColor()) : kBlack);
      ACell.Frame().Top().Show();
      if (FReport.GetCellEditable(col, row, ALocked)) {
        ACell.SetState(csEditable);
        ACell.SetColor(kWhite);
      }
      break;
    case ckMinimum:
      ACell.SetAsFloat(FReport.GetCellValue(col, row));
      if (FReport.GetCellInfeasible(col)) ACell.SetTextColor(kMinCoverRed);
      break;
    case ckGrowth:
      ACell.SetDecimals(1);
      ACell.SetAsFloat(FReport.GetCellValue(col, row));
      ACell.SetTextColor(kBlack);
      ACell.Frame().Bottom().Show();
      if (row == FReport.FMaxRow) ACell.Frame().Bottom().Shadow();
      break;
    default:
      break;
  }
  // Set a second time because the header case shows the whole frame after the shadow was set
  // above.
  if (col == FReport.FMaxCol) ACell.Frame().Right().Shadow();
}
