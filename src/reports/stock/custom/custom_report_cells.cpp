/*
 * Fills the custom report's grid cell by cell, on request, from the template's chosen fields and
 * the list of blocks. DataCell first finds the row's block and field through LocateRow, sets frame
 * and shading, and then passes the cell to LabelCell or MonthCell. Update must supply the calendar
 * before any month columns exist. The template and the item list are held by reference and must
 * outlive this object.
 */
#include "reports/stock/custom/custom_report_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "reports/stock/custom/custom_report_item_list.h"
#include "reports/stock/custom/custom_report_template.h"
#include "reports/stock/custom/custom_report_values.h"

namespace {

constexpr int kCustomCellLabelCols = 3;     // enterprise, mob and caption before the months
constexpr int kCustomCaptionMonths = 14;  // beyond, the header shows the months' initials

}  // namespace

void TCustomReportCells::Update(char ACode, TCalendar* ACal, const std::string& ADollarSign, int AUnit) {
  FCode = ACode;
  FCal = ACal;
  FDollarSign = ADollarSign;
  FUnit = AUnit;
}

// Without a calendar only the three label columns remain.
int TCustomReportCells::ColCount() const { return (FCal ? FCal->GetDisplay().GetCount() : 0) + kCustomCellLabelCols; }

TCustomRowPlace TCustomReportCells::LocateRow(int ARow) const {
  TCustomRowPlace place;
  // FindByRow also writes the row's index within the block into the place.
  place.Item = FItems.FindByRow(ARow, place.RowInItem);
  if (!place.Item) return place;
  // The cast gives both branches one base type, so the reference binds to the list itself; these
  // lists cannot be copied.
  const TCustomReportFieldList& fields =
      place.Item->GetIsMob() ? static_cast<const TCustomReportFieldList&>(FTemplate.GetMobs()) : FTemplate.GetFarms();
  place.Field = fields.GetSelItem(place.RowInItem);
  // Only a block's first row carries the span. In a block of 3 fields starting at row 4, row 4
  // gets RowSpan 3 and rows 5 and 6 get 1.
  place.RowSpan = place.RowInItem == 0 ? fields.GetSelCount() : 1;
  place.First = place.RowInItem == 0;
  place.Last = place.Item->GetRowCount() == place.RowInItem + 1;
  return place;
}

void TCustomReportCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  ACell.SetColor(kHeaderCellColor);
  // All edges are switched off first, and those wanted are then turned on one by one.
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  if (col <= 1) ACell.Frame().Left().Show();
  if (col == ColCount() - 1) ACell.Frame().Right().Shadow();
  switch (col) {
    case 0:
      if (NameColumnHidden()) {
        // Width 0 hides the column while the column numbers stay the same, so month columns begin
        // at 3 on every page.
        ACell.SetColWidth(0);
      } else {
        ACell.SetColWidth(2);
        ACell.Frame().Right().Hide();
      }
      return;
    case 1:
      ACell.SetColWidth(2);
      ACell.Frame().Right().Hide();
      // When column 0 is hidden, column 1 becomes the table's outer edge and keeps its left line.
      if (!NameColumnHidden()) ACell.Frame().Left().Hide();
      return;
    case 2:
      ACell.SetColWidth(2);
      ACell.Frame().Left().Hide();
      return;
    default:
      break;
  }
  if (!FCal) return;
  const TMonthRange& display = FCal->GetDisplay();
  // Column 3 is month 0 of the display range.
  const TMonth* month = display.GetMonths().GetMonth(col - kCustomCellLabelCols);
  if (!month) return;
  // A range of 14 months still has short captions; from 15 the initials are used.
  ACell.SetText(display.GetCount() > kCustomCaptionMonths ? month->GetInitial() : month->GetShortCaption());
}

TMonthEra TCustomReportCells::ColumnEra(int ACol) const {
  if (!FCal || ACol < kCustomCellLabelCols) return meNone;
  const TMonth* month = FCal->GetDisplay().GetMonths().GetMonth(ACol - kCustomCellLabelCols);
  return month ? month->GetEra() : meNone;
}

void TCustomReportCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  const int lastRow = FItems.GetRowCount() - 1;
  const TCustomRowPlace place = LocateRow(row);
  ACell.Frame().SetVisible(false);
  // The label columns are boxed on both sides, so the first month's left side too.
  if (col <= 2) ACell.Frame().Right().Show();
  if (col <= 3) ACell.Frame().Left().Show();
  // Row 0 gets its top line even when no block is found for it.
  if (place.First || row == 0) ACell.Frame().Top().Show();
  if (place.Last) ACell.Frame().Bottom().Show();
  if (row == lastRow) ACell.Frame().Bottom().Shadow();
  if (col == ColCount() - 1) ACell.Frame().Right().Shadow();
  // Odd rows are shaded from the caption column on. Columns 0 and 1 stay plain, because their
  // cells span several rows and cannot alternate.
  ACell.SetColor(row % 2 == 1 && col > 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetAlignment(caCenter);
  ACell.SetBlankZero(true);
  // Frame and colour are already set, so a row without a block or field still looks like part of
  // the table.
  if (!place.Item || !place.Field) return;
  if (col < kCustomCellLabelCols) {
    LabelCell(ACell, place);
    return;
  }
  const TMonth* month = FCal ? FCal->GetDisplay().GetMonths().GetMonth(col - kCustomCellLabelCols) : nullptr;
  if (month) MonthCell(ACell, place, month->GetCode());
}

void TCustomReportCells::LabelCell(TReportCell& ACell, const TCustomRowPlace& APlace) const {
  const int col = ACell.Col();
  // Null for a farm block, which the code below takes as the sign to write the farm label.
  auto* mob = APlace.Item->GetIsMob() ? dynamic_cast<TMob*>(APlace.Item->GetFarmOrMob()) : nullptr;
  if (col == 2) {
    ACell.SetColWidth(2);
    // The sheep flag is false for farm rows, as they have no mob.
    ACell.SetText(CustomRowCaption(*APlace.Field, mob && mob->GetSpecies() == spSheep, FDollarSign));
    return;
  }
  if (col == 0 && NameColumnHidden()) {
    ACell.SetColWidth(0);
    return;
  }
  ACell.SetColWidth(2);
  ACell.SetShrinkText(false);
  ACell.SetRowSpan(APlace.RowSpan);
  // DataCell shadows the bottom by the cell's own row, which misses a spanning cell that starts
  // higher up. With 7 rows, a cell at row 4 spanning 3 ends at 4 + 3 - 1 = 6, the last row, and
  // needs the shadow here.
  if (ACell.Row() + APlace.RowSpan - 1 == FItems.GetRowCount() - 1) ACell.Frame().Bottom().Shadow();
  if (!mob) {
    ACell.SetText("Farm");
    // The label covers the enterprise and mob columns together. When column 0 is hidden, column 1
    // writes it alone.
    if (col == 0) ACell.SetColSpan(2);
  } else if (col == 0) {
    const TEnterprise* enterprise = mob->GetEnterprise();
    ACell.SetText(enterprise ? enterprise->GetName() : std::string());
  } else {
    ACell.SetText(mob->GetName());
  }
}

void TCustomReportCells::MonthCell(TReportCell& ACell, const TCustomRowPlace& APlace, int AMonthCode) const {
  TFarmObject* object = APlace.Item->GetFarmOrMob();
  // Keeps its default when the object is neither a mob nor a plan.
  TCustomValue value;
  if (auto* mob = APlace.Item->GetIsMob() ? dynamic_cast<TMob*>(object) : nullptr)
    value = CustomMobValue(*APlace.Field, ReadCustomMobMonth(*mob, FUnit, AMonthCode), mob->GetSpecies() == spSheep);
  else if (auto* plan = dynamic_cast<TPlan*>(object))
    value = CustomFarmValue(*APlace.Field, ReadCustomFarmMonth(*plan, FUnit, AMonthCode));
  // The decimals come with the value, since they differ from field to field.
  ACell.SetDecimals(value.Decimals);
  ACell.SetAsFloat(value.Value);
}
