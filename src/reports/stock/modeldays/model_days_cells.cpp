/*
 * Fills the pasture model's day table one cell per call, from a day list borrowed from the plan.
 * Update must run before cells are drawn, since RowCount and DataCell read the pointer it leaves;
 * with no list the count is 0 and DataCell leaves the cell alone. HeaderCell needs no list.
 */
#include "reports/stock/modeldays/model_days_cells.h"

#include "common/text/date_time_format.h"
#include "controls/grid/report_cell.h"
#include "model/core/plan.h"
#include "model/land/farm_day.h"
#include "model/land/farm_day_list.h"
#include "model/land/pasture_model.h"

void TModelDaysCells::Update(TPlan* APlan) { FDays = APlan ? &APlan->GetModel().GetDays() : nullptr; }

int TModelDaysCells::RowCount() const { return FDays ? FDays->Count() : 0; }

void TModelDaysCells::HeaderCell(TReportCell& ACell) const {
  ACell.SetBevel(false);
  ACell.SetGradientFill(false);
  const int row = ACell.Row();
  const int col = ACell.Col();
  // Text and span go on the row 0 cell only; the span covers the row 1 cell, which is why
  // kSecondRow is empty at columns 0 and 7.
  const auto both = [&](const char* AText) {
    if (row != 0) return;
    ACell.SetText(AText);
    ACell.SetRowSpan(2);
  };
  // A span of 3 from column 1 covers 1 to 3 and from column 4 covers 4 to 6, so the switch names
  // just the first column of each group.
  const auto group = [&](const char* AText) {
    if (row != 0) return;
    ACell.SetText(AText);
    ACell.SetColSpan(3);
  };
  static const char* const kSecondRow[] = {"", "Rate", "Gross", "Net", "Rate", "Gross", "Net", ""};
  if (row == 1 && col >= 0 && col <= kMaxCol) ACell.SetText(kSecondRow[col]);
  switch (col) {
    case 0:
      both("Day");
      break;
    case 1:
      group("Base");
      break;
    case 4:
      group("Adj.");
      break;
    case 7:
      both("Decay %");
      break;
    default:
      break;
  }
}

void TModelDaysCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  if (!FDays || row < 0 || row >= FDays->Count()) return;
  const TFarmDay& day = FDays->GetDay(row);
  ACell.SetDecimals(1);
  switch (ACell.Col()) {
    case 0:
      ACell.SetText(FormatDateTime("dd mmm yy", day.GetDate()));
      break;
    case 1:
      ACell.SetAsFloat(day.GetGrowthRate1());
      break;
    case 2:
      ACell.SetAsFloat(day.GetGrossGrowth1());
      break;
    case 3:
      ACell.SetAsFloat(day.GetNetGrowth1());
      break;
    case 4:
      ACell.SetAsFloat(day.GetGrowthRate2());
      break;
    case 5:
      ACell.SetAsFloat(day.GetGrossGrowth2());
      break;
    case 6:
      ACell.SetAsFloat(day.GetNetGrowth2());
      break;
    case 7:
      ACell.SetAsFloat(day.GetDecay2());
      break;
    default:
      break;
  }
}
