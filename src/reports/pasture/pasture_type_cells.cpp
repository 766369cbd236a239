/*
 * Fills and edits the grid of one pasture type, with composition percentages on one tab and energy
 * values on the other. Update has to run first, as it stores the type, tab, row mode and lock that
 * the other methods read. Value and DataEdited both find their month and part through RowPeriod,
 * so a typed number lands in the entry that was shown.
 */
#include "reports/pasture/pasture_type_cells.h"

#include "common/text/date_time_format.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"

void TPastureTypeCells::Update(TPastureType* APasture, int ATab, bool ATenDaily, bool ADiagnostic, bool ALocked) {
  FPasture = APasture;
  FTab = ATab;
  FTenDaily = ATenDaily;
  FLocked = ALocked;
  FMaxCol = MaxColFor(ADiagnostic);
  // The last row index: 12 months of three parts make 36 rows, otherwise 12.
  FMaxRow = ATenDaily ? 35 : 11;
}

// In ten-day mode row 4 is month 2, part 2; in monthly mode it is month 5 with part 0, which
// stands for the whole month.
void TPastureTypeCells::RowPeriod(int ARow, int& AMonth, int& APart) const {
  if (FTenDaily) {
    AMonth = ARow / 3 + 1;
    APart = ARow % 3 + 1;
  } else {
    AMonth = ARow + 1;
    APart = 0;
  }
}

// DataEdited relies on this list: its default case writes column 9, so a column added here needs
// its own case there.
bool TPastureTypeCells::IsEditableColumn(int ACol) {
  switch (ACol) {
    case 1: case 2: case 4: case 5: case 7: case 8: case 9: return true;
    default: return false;
  }
}

// Both tabs share one set of column numbers; the other tab's columns are hidden by a width of 0.
double TPastureTypeCells::ColumnWidth(int ACol) const {
  if (ACol == 0) return 1;
  const bool targets = FTab == tabTargets;
  if (ACol <= 6) return targets ? 1 : 0;
  return targets ? 0 : 1;
}

void TPastureTypeCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetColWidth(ColumnWidth(col));
  if (col == 6 || col == FMaxCol) ACell.Frame().Right().Shadow();
  if (col >= 10) ACell.SetTextColor(kMagenta);
  if (col == 0) {
    if (row == 0) {
      ACell.SetText("Month");
      ACell.SetRowSpan(2);
    }
    return;
  }
  if (row == 0) {
    static const char* const kGroups[] = {"Controlled %", "Uncontrolled %", "Energy MJME/kgDM", "Overall MJME/kgDM"};
    // Column 8 gives group (8 - 1) / 3 = 2, whose first column is 7. Columns from 10 on all belong
    // to group 3, since the division would start a new group at column 13.
    const int group = col <= 9 ? (col - 1) / 3 : 3;
    const int first = group * 3 + 1;
    if (col == first) {
      ACell.SetText(kGroups[group]);
      ACell.SetColSpan(group == 3 ? FMaxCol - 9 : 3);
    }
    return;
  }
  if (col >= 10) {
    ACell.SetText(col == 10 ? "Ctrl" : "UnCtrl");
    return;
  }
  static const char* const kParts[] = {"Green", "Stem", "Dead"};
  ACell.SetText(kParts[(col - 1) % 3]);
}

// Without a pasture type the value is 0, which DataCell shows as blank.
double TPastureTypeCells::Value(int ACol, int ARow) const {
  if (!FPasture) return 0;
  int month = 0;
  int part = 0;
  RowPeriod(ARow, month, part);
  const TPastureTarget& ctrl = FPasture->GetControlled();
  const TPastureTarget& unctrl = FPasture->GetUnControlled();
  switch (ACol) {
    case 1: return ctrl.GetGreen(month, part);
    case 2: return ctrl.GetStem(month, part);
    case 3: return ctrl.GetDead(month, part);
    case 4: return unctrl.GetGreen(month, part);
    case 5: return unctrl.GetStem(month, part);
    case 6: return unctrl.GetDead(month, part);
    case 7: return FPasture->GetQualGreen(month, part);
    case 8: return FPasture->GetQualStem(month, part);
    case 9: return FPasture->GetQualDead(month, part);
    case 10: return FPasture->GetQualCtrl(month, part);
    case 11: return FPasture->GetQualUnctrl(month, part);
    default: return 0;
  }
}

void TPastureTypeCells::DataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetColWidth(ColumnWidth(col));
  if (col == 6 || col == FMaxCol) ACell.Frame().Right().Shadow();
  if (row == FMaxRow) ACell.Frame().Bottom().Shadow();
  int month = 0;
  int part = 0;
  RowPeriod(row, month, part);
  if (col == 0) {
    // Part is 0 in monthly mode and 1 on a month's first third, so the name is written once per
    // month and spans its three rows in ten-day mode.
    if (part <= 1) ACell.SetText(ShortMonthName(month));
    if (FTenDaily && part == 1) ACell.SetRowSpan(3);
    return;
  }
  ACell.SetBlankZero(true);
  ACell.SetAlignment(caCenterRight);
  if (col <= 6) {
    ACell.SetDecimals(0);
    ACell.SetWideStr("00");
  } else {
    ACell.SetDecimals(1);
    ACell.SetWideStr("10.0");
  }
  if (col >= 10) ACell.SetTextColor(kMagenta);
  if (FPasture && !FLocked && IsEditableColumn(col)) {
    ACell.SetState(csEditable);
    ACell.SetColor(kDataRowColor);
  }
  ACell.SetAsFloat(Value(col, row));
}

// Repeats the conditions DataCell uses to mark a cell editable; false means that nothing was
// written.
bool TPastureTypeCells::DataEdited(int ACol, int ARow, double AValue) {
  if (!FPasture || FLocked || !IsEditableColumn(ACol)) return false;
  int month = 0;
  int part = 0;
  RowPeriod(ARow, month, part);
  const float value = static_cast<float>(AValue);
  switch (ACol) {
    case 1: FPasture->GetControlled().SetGreen(month, part, value); break;
    case 2: FPasture->GetControlled().SetStem(month, part, value); break;
    case 4: FPasture->GetUnControlled().SetGreen(month, part, value); break;
    case 5: FPasture->GetUnControlled().SetStem(month, part, value); break;
    case 7: FPasture->SetQualGreen(month, part, value); break;
    case 8: FPasture->SetQualStem(month, part, value); break;
    default: FPasture->SetQualDead(month, part, value); break;
  }
  return true;
}
