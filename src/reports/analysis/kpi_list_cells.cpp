/*
 * Turns grid positions into text, colours and borders for a table of periods against one
 * indicator. Update copies the months into rows, RowPeriod converts a row number into a month code
 * and sub-code, and DataCell hands these to ValueCell, which fetches the matching string from the
 * indicator; TotalCell takes the same path with both codes 0. Update has to run before cells are
 * drawn, because the row count and the month lookup rest on its copy. The indicator is held by
 * pointer, so it must stay alive while cells are drawn.
 */
#include "reports/analysis/kpi_list_cells.h"

#include "analysis/kpi.h"
#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"

namespace {

constexpr TColour kKPIPartRule = 0x808080;  // grey: the rules that fence a month's ten-day rows

}  // namespace

void TKPIListCells::Update(const TKPI* AKPI, const TMonthRange* ADisplay, bool ATenDaily) {
  FKPI = AKPI;
  FTenDaily = ATenDaily;
  // Cleared before the null test, so that a missing range drops the rows of the previous one.
  FMonths.clear();
  if (!ADisplay) return;
  const TMonthList& months = ADisplay->GetMonths();
  for (int i = 0; i < months.GetCount(); ++i)
    if (const TMonth* month = months.GetMonth(i)) FMonths.push_back({month->GetCode(), month->GetAsExcelString()});
}

int TKPIListCells::RowCount() const { return static_cast<int>(FMonths.size()) * (FTenDaily ? 3 : 1); }

const TKPIListCells::TRowMonth* TKPIListCells::MonthAt(int ARow) const {
  // The row is tested for a negative value as well as the month for its upper bound, because -1 /
  // 3 is 0 in C++ and would otherwise pass as the first month.
  const int month = FTenDaily ? ARow / 3 : ARow;
  return ARow >= 0 && month < static_cast<int>(FMonths.size()) ? &FMonths[static_cast<size_t>(month)] : nullptr;
}

void TKPIListCells::RowPeriod(int ARow, int& AMonthCode, int& ASubCode) const {
  // In ten-day mode row 7 gives sub-code 7 % 3 + 1 = 2 and month index 7 / 3 = 2, the second part
  // of the third month.
  ASubCode = FTenDaily ? ARow % 3 + 1 : 0;
  const TRowMonth* month = MonthAt(ARow);
  AMonthCode = month ? month->Code : 0;
}

void TKPIListCells::HeaderCell(TReportCell& ACell) const {
  static const char* const kHeadings[kMaxCol + 1] = {"Month", "Total", "Denom", "Mean", "Start", "Finish"};
  const int col = ACell.Col();
  if (col < 0 || col > kMaxCol) return;
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().SetVisible(false);
  ACell.Frame().SetColor(0x000000);
  if (ACell.Row() == 0) {
    ACell.Frame().Top().Show();
    ACell.Frame().Bottom().Show();
  }
  if (col == kMaxCol) {
    ACell.Frame().Right().Show();
    ACell.Frame().Right().SetWidth(2);
  }
  ACell.SetRowSpan(2);
  if (ACell.Row() != 0) return;
  if (col == 0) ACell.SetOwnerDraw(true);
  ACell.SetText(kHeadings[col]);
}

void TKPIListCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (col < 0 || col > kMaxCol) return;
  int code = 0;
  int sub = 0;
  RowPeriod(row, code, sub);
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  frame.SetColor(0x000000);
  if (row == 0) frame.Top().Show();
  if (col == kMaxCol) frame.Right().Show();
  if (col == 3) {
    frame.Right().Show();
    frame.Right().SetWidth(2);
  }
  if (row == RowCount() - 1) frame.Bottom().Show();
  if (sub == 1) {
    frame.Top().Show();
    frame.Top().SetColor(kKPIPartRule);
  }
  if (sub == 3) {
    frame.Bottom().Show();
    frame.Bottom().SetColor(kKPIPartRule);
  }
  if (sub != 0) {
    if (col == 0) frame.Right().Show();
    if (col == 1) frame.Left().Show();
  }
  // The month cell covers three rows and stays plain; judged by its first row it would be shaded
  // for every other month, as row 3 is odd and row 6 is not.
  const bool shaded = row % 2 == 1 && !(col == 0 && sub != 0);
  ACell.SetColor(shaded ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (col == 0) {
    const TRowMonth* month = MonthAt(row);
    if (!month) return;
    if (sub == 0) {
      ACell.SetText(month->Caption);
    } else if (sub == 1) {
      ACell.SetText(month->Caption);
      ACell.SetRowSpan(3);
    }
    return;
  }
  // Code 0 asks the indicator for the whole range, as TotalCell does, so a row without a month
  // must stop here or it would show totals.
  if (code != 0) ValueCell(ACell, code, sub);
}

void TKPIListCells::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (col < 0 || col > kMaxCol) return;
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  frame.SetColor(0x000000);
  frame.Top().Show();
  if (col == kMaxCol) frame.Right().Show();
  if (col == 3) {
    frame.Right().Show();
    frame.Right().SetWidth(2);
  }
  frame.Bottom().Show();
  frame.Bottom().SetWidth(2);
  ACell.SetColor(kDataRowColor);
  if (col == 0) {
    ACell.SetText("Total");
    return;
  }
  ValueCell(ACell, 0, 0);
}

void TKPIListCells::ValueCell(TReportCell& ACell, int AMonthCode, int ASubCode) const {
  if (!FKPI) return;
  switch (ACell.Col()) {
    case 1: ACell.SetText(FKPI->GetTotalAsString(AMonthCode, ASubCode)); break;
    case 2: ACell.SetText(FKPI->GetDenomAsString(AMonthCode, ASubCode)); break;
    case 3: ACell.SetText(FKPI->GetMeanAsString(AMonthCode, ASubCode)); break;
    case 4: ACell.SetText(FKPI->GetStartAsString(AMonthCode, ASubCode)); break;
    case 5: ACell.SetText(FKPI->GetFinishAsString(AMonthCode, ASubCode)); break;
    default: break;
  }
}
