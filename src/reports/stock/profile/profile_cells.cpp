/*
 * Fills the cells of a mob's profile table one at a time, as the grid asks for them. Update stores
 * the mob, calendar and unit and works out which optional columns apply; it has to run before any
 * cell is asked for, and again when the selection changes. Header, data and total cells each set
 * column width and borders first and then the text or number. Figures are not cached: every cell
 * looks up its month's period set again, and a missing mob, month or period leaves the cell
 * without a value.
 */
#include "reports/stock/profile/profile_cells.h"

#include "common/draw/color_utils.h"
#include "common/month_code.h"
#include "common/period_pos.h"
#include "common/series/monthly_string.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/finance/stock_financial_period_set.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/tm1_schema.h"

namespace {

constexpr int kProfileUKMaxCol = 15;
constexpr int kProfileMaxCol = 18;
constexpr int kProfileMixedAgeAbove = 90;  // months: older shows "MA"

}  // namespace

// Neither pointer is owned, so both must stay valid until the next call. The flags are worked out
// here once because SetColumn reads them for every cell, and header, data and total rows must
// agree on the column widths.
void TMobProfileCells::Update(TMob* AMob, TCalendar* ACal, bool AUK, const std::string& ADollarSign, int AUnit) {
  FMob = AMob;
  FCal = ACal;
  FMaxCol = AUK ? kProfileUKMaxCol : kProfileMaxCol;
  FDollarSign = ADollarSign;
  FUnit = AUnit;
  FNameChanges = false;
  FConceptus = AMob && AMob->HasConceptus();
  FSheep = AMob && AMob->GetSpecies() == spSheep;
  // The month count is tested first because the first and last months are dereferenced; without a
  // display month the name column stays hidden.
  if (FMob && MonthCount() > 0) {
    const TMonthList& months = FCal->GetDisplay().GetMonths();
    FNameChanges = FMob->GetNames().GetHasMultipleValues(months.GetFirst()->GetCode(), months.GetLast()->GetCode());
  }
}

int TMobProfileCells::MonthCount() const { return FCal ? FCal->GetDisplay().GetCount() : 0; }

const TMonth* TMobProfileCells::DisplayMonth(int AIndex) const {
  return FCal ? FCal->GetDisplay().GetMonths().GetMonth(AIndex) : nullptr;
}

// Looks the list up anew on each call and gives null without a mob, so callers test the result
// before use.
TMobPeriodList* TMobProfileCells::Periods() const { return FMob ? FMob->GetMobPeriods().GetByUnit(FUnit) : nullptr; }

TStockFinancialPeriodList* TMobProfileCells::Financial() const {
  return FMob ? FMob->GetFinancialPeriods().GetByUnit(FUnit) : nullptr;
}

// Called for header, data and total cells alike, so a column has one width in the whole table.
// Columns not listed keep the width the cell came with.
void TMobProfileCells::SetColumn(TReportCell& ACell) const {
  switch (ACell.Col()) {
    case 0:
      ACell.SetColWidth(FNameChanges ? 0.5 : 0);
      break;
    case 4:
      if (!FConceptus) ACell.SetColWidth(0);
      break;
    case 5:
      if (!FSheep) ACell.SetColWidth(0);
      break;
    case 7:
    case 12:
      ACell.SetColWidth(0.5);
      break;
    case 10:
    case 11:
      ACell.SetColWidth(0);
      break;
    default:
      break;
  }
}

// Hides the whole frame before showing the outer sides, so it must run before the caller shows a
// top or bottom line, which it would otherwise wipe out.
void TMobProfileCells::SetSides(TReportCell& ACell) const {
  ACell.Frame().SetVisible(false);
  // Column 0 may have width 0, so column 1 carries a left line as well and the table keeps its
  // left edge when the name column is hidden.
  if (ACell.Col() <= 1) ACell.Frame().Left().Show();
  if (ACell.Col() == FMaxCol) ACell.Frame().Right().Shadow();
  ACell.SetColor(ACell.Row() % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
}

void TMobProfileCells::HeaderCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  ACell.SetColor(kHeaderCellColor);
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  if (col <= 1) ACell.Frame().Left().Show();
  if (col == FMaxCol) ACell.Frame().Right().Shadow();
  // One cell over both header rows: the text goes in row 0 with a row span of 2, and row 1 is left
  // alone because the span covers it.
  const auto both = [&](const char* AText) {
    if (row != 0) return;
    ACell.SetText(AText);
    ACell.SetRowSpan(2);
    ACell.Frame().Bottom().Show();
  };
  // Age and price class read as one cell over both rows.
  const auto stacked = [&](const char* ATop, const char* ABottom) {
    ACell.SetText(row == 0 ? ATop : ABottom);
    if (row == 0)
      ACell.Frame().Bottom().Hide();
    else
      ACell.Frame().Top().Hide();
  };
  // A group heading over ASpan columns in row 0, with the column's own heading in row 1. The other
  // columns of the group set text in row 1 only, since the span covers their top cell.
  const auto pair = [&](const std::string& ATop, int ASpan, const char* ABottom) {
    if (row == 0) {
      ACell.SetText(ATop);
      ACell.SetColSpan(ASpan);
    } else {
      ACell.SetText(ABottom);
    }
  };
  switch (col) {
    case 0:
      // Over the name column too when it shows; a hidden column draws no text.
      if (FNameChanges) {
        both("Date");
        if (row == 0) ACell.SetColSpan(2);
      }
      break;
    case 1:
      both("Date");
      break;
    case 2:
      both("Number");
      break;
    case 3:
      // The span of 4 counts columns 3 to 6 whether or not conceptus and fleece show; a hidden one
      // takes no width.
      pair("Live Weight kg", 4, "Body");
      break;
    case 4:
      if (row == 1) ACell.SetText("Conceptus");
      break;
    case 5:
      if (row == 1) ACell.SetText("Fleece");
      break;
    case 6:
      if (row == 1) ACell.SetText("Total");
      break;
    case 7:
      stacked("Age", "(m)");
      break;
    case 8:
      pair("Stock Class", 2, "New");
      break;
    case 9:
      if (row == 1) ACell.SetText("Classic");
      break;
    case 10:
      pair("Kestrane Class", 2, "Code");
      break;
    case 11:
      if (row == 1) ACell.SetText("Class");
      break;
    case 12:
      stacked("Price", "Class");
      break;
    case 13:
      pair("Capital Value " + FDollarSign, 2, "Total");
      break;
    case 14:
      if (row == 1) ACell.SetText("/Head");
      break;
    case 15:
      if (row == 0) {
        ACell.SetText("Shed");
        ACell.SetRowSpan(2);
      }
      break;
    case 18:
      ACell.SetText(row == 0 ? "CapVal" : "Change");
      break;
    default:
      break;
  }
}

// Zero blanking is switched off because 0 months is a real age and has to show. An age of 90 is
// printed as a number, 91 as "MA".
void TMobProfileCells::SetAge(TReportCell& ACell, int AMonthCode) const {
  const int age = FMob->GetAge1(AMonthCode);
  ACell.SetBlankZero(false);
  if (age > kProfileMixedAgeAbove) {
    ACell.SetText("MA");
  } else {
    ACell.SetDecimals(0);
    ACell.SetAsInteger(age);
  }
}

// Without a mob the rows hold no figures, so no era is reported even where the calendar has a
// month.
TMonthEra TMobProfileCells::RowEra(int ARow) const {
  const TMonth* month = FMob ? DisplayMonth(ARow) : nullptr;
  return month ? month->GetEra() : meNone;
}

// Sets the defaults shared by the columns (centred, one decimal, zero left blank) before any
// value, and MonthValue then overrides them where a column differs. Column 0 and column 1 need
// only the mob's names and the month, so they are finished here without looking at periods.
void TMobProfileCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  SetSides(ACell);
  ACell.Frame().SetColor(0x000000);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == MonthCount() - 1) ACell.Frame().Bottom().Show();
  ACell.SetAlignment(caCenter);
  ACell.SetWideStr("0000");
  ACell.SetDecimals(1);
  ACell.SetBlankZero(true);
  const TMonth* month = FMob ? DisplayMonth(row) : nullptr;
  // Leaves after the frame and colours are set, so a table without a mob still looks like a table.
  if (!month) return;
  const int code = month->GetCode();
  if (col == 0) {
    ACell.SetRotateText(true);
    ACell.SetShrinkText(false);
    const TMonthlyString& names = FMob->GetNames();
    // The row before decides whether a name begins here. If one name lasts for rows 0 to 2 and
    // another for rows 3 to 11, row 0 gets the first name with a span of 3, rows 1 and 2 stay
    // without text under it, and row 3 gets the second name with a span of 9. Row 0 asks for month
    // -1 and takes a null answer as the start of a name.
    const TMonth* before = DisplayMonth(row - 1);
    // The name spans the months it lasts, from the first of them.
    if (before && names.GetMostRecent(before->GetCode()) == names.GetMostRecent(code)) return;
    ACell.SetText(names.GetMostRecent(code));
    // The duration is capped at the last display month, so the span cannot run past the end of the
    // table.
    ACell.SetRowSpan(names.GetDuration(code, DisplayMonth(MonthCount() - 1)->GetCode()));
    return;
  }
  if (col == 1) {
    ACell.SetText(month->GetStartCaption());
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr("00 Sep 00");
    return;
  }
  MonthValue(ACell, *month);
}

// Fills columns 2 and up from the period set of the month. Apart from the head housed and the
// financial columns, the figures are those at the start of the month.
void TMobProfileCells::MonthValue(TReportCell& ACell, const TMonth& AMonth) const {
  const int col = ACell.Col();
  const int code = AMonth.GetCode();
  if (col == 13 || col == 14 || col == 15 || col == 17 || col == 18) ACell.SetAlignment(caCenterRight);
  TMobPeriodList* periods = Periods();
  const TMobPeriodSet* set = periods ? periods->GetMonthByCode(code, 0) : nullptr;
  if (!set) return;
  // Weights, age, classes and values describe the animals present at the start, so they stay empty
  // when there were none. Age and class come from the mob and not from the set, and would show for
  // an empty month without this test. Column 2 passes, and its 0 is blanked.
  if (col >= 3 && col <= 14 && !set->AnyInitial()) return;
  // Animals that arrived during the month are enough here, as these columns also depend on what
  // happened after its start.
  if (col >= 15 && !set->Any()) return;
  switch (col) {
    case 2:
      ACell.SetDecimals(0);
      ACell.SetAsFloat(set->InitialNumber());
      break;
    case 3:
      ACell.SetAsFloat(set->InitialBodyWt());
      break;
    case 4:
      ACell.SetAsFloat(set->StartPregWt());
      break;
    case 5:
      ACell.SetDecimals(2);
      ACell.SetAsFloat(set->InitialFleeceWt());
      break;
    case 6:
      ACell.SetAsFloat(set->InitialLiveWt());
      break;
    case 7:
      SetAge(ACell, code);
      break;
    case 8:
      ACell.SetText(FMob->GetNewStockClass(code));
      break;
    case 9:
      ACell.SetText(FMob->GetClassicStockClass(code));
      break;
    case 10:
      ACell.SetDecimals(0);
      ACell.SetAsInteger(FMob->GetTM1Code(code));
      break;
    case 11:
      ACell.SetText(TTM1Schema::Name(FMob->GetTM1Code(code)));
      break;
    case 12:
      ACell.SetText(FMob->GetAgeClassLabel(code));
      break;
    case 13:
      ACell.SetDecimals(0);
      ACell.SetWideStr("000,000");
      ACell.SetAsFloat(set->GetCapitalValue(ppStart));
      break;
    case 14:
      ACell.SetDecimals(2);
      ACell.SetWideStr("000.00");
      // The test avoids dividing by 0. A capital value of 45000 over 300 head shows as 150.00.
      if (set->InitialNumber() > 0) ACell.SetAsFloat(set->GetCapitalValue(ppStart) / set->InitialNumber());
      break;
    case 15:
      // Taken from the last period of the month, so a change within the month shows its latest
      // state.
      if (const TMobPeriod* last = set->Last()) ACell.SetAsFloat(last->GetNumShed());
      break;
    case 16:
    case 17:
    case 18: {
      TStockFinancialPeriodList* financial = Financial();
      TStockFinancialPeriodSet* month = financial ? financial->GetMonthByCode(code, 0) : nullptr;
      // Financial periods are kept in a list of their own and may be missing for a month that has
      // stock periods.
      if (!month) break;
      const TStockFinancialData& data = month->GetData();
      ACell.SetAsFloat(col == 16   ? data.GetCapValStart().GetDollars()
                       : col == 17 ? data.GetCapValEnd().GetDollars()
                                   : data.GetCapValChange().GetDollars());
      break;
    }
    default:
      break;
  }
}

// Draws the two rows below the months: row 0 is "Final", row 1 "Average". The captions are set
// before the mob is tested, so they show for an empty table too.
void TMobProfileCells::TotalCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  SetSides(ACell);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Shadow();
  ACell.SetAlignment(caCenter);
  ACell.SetWideStr("0000");
  ACell.SetDecimals(1);
  ACell.SetBlankZero(true);
  if (col <= 1) {
    ACell.SetBold(true);
    const char* caption = row == 0 ? "Final" : "Average";
    // With the name column showing, the caption starts in column 0 and spans both; otherwise
    // column 0 has no width and column 1 has to carry it.
    if (col == 0 && FNameChanges) {
      ACell.SetText(caption);
      ACell.SetColSpan(2);
    } else if (col == 1) {
      ACell.SetText(caption);
    }
    return;
  }
  // FinalValue dereferences the last display month, so it must not be reached when there is none.
  if (!FMob || MonthCount() == 0) return;
  if (row == 0)
    FinalValue(ACell);
  else
    AverageValue(ACell);
}

// Reads the end figures of the last display month, where MonthValue reads start figures. Columns 2
// and 18 are dealt with first because they have an answer even when the month has no animals.
void TMobProfileCells::FinalValue(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int lastCode = DisplayMonth(MonthCount() - 1)->GetCode();
  // The end of the last month is the start of the next, so age, class code and price class are
  // asked for one month on: with June last, the age shown is that of July.
  const int nextCode = NextMonthCode(lastCode);
  TMobPeriodList* periods = Periods();
  const TMobPeriodSet* set = periods ? periods->GetMonthByCode(lastCode, 0) : nullptr;
  const int32_t endNumber = set ? set->EndNumber() : 0;
  if (col == 2) {
    ACell.SetDecimals(0);
    ACell.SetAsFloat(endNumber);
    return;
  }
  // The change over the whole display range and not that of the last month, so it can have a value
  // for a mob that is gone by the end.
  if (col == 18) {
    if (TStockFinancialPeriodList* financial = Financial())
      ACell.SetAsFloat(financial->GetDisplay().GetData().GetCapValChange().GetDollars());
    return;
  }
  // The rest is of the animals at the end of the last month.
  if (!set || !set->Any()) return;
  switch (col) {
    case 3:
      ACell.SetAsFloat(set->EndBodyWt());
      break;
    case 4:
      ACell.SetAsFloat(set->EndPregWt());
      break;
    case 5:
      ACell.SetDecimals(2);
      ACell.SetAsFloat(set->EndFleeceWt());
      break;
    case 6:
      ACell.SetAsFloat(set->EndLiveWt());
      break;
    case 7:
      SetAge(ACell, nextCode);
      break;
    case 8:
      ACell.SetText(FMob->FinalNewStockClass());
      break;
    case 9:
      ACell.SetText(FMob->FinalClassicStockClass());
      break;
    case 10:
      ACell.SetDecimals(0);
      ACell.SetAsInteger(FMob->GetTM1Code(nextCode));
      break;
    case 11:
      ACell.SetText(TTM1Schema::Name(FMob->GetTM1Code(nextCode)));
      break;
    case 12:
      ACell.SetText(FMob->GetAgeClassLabel(nextCode));
      break;
    case 13:
      ACell.SetDecimals(0);
      ACell.SetAsFloat(set->GetCapitalValue(ppFinish));
      break;
    case 14:
      ACell.SetDecimals(2);
      // The mob can have had animals in the month and none at its end; the value per head is then
      // left empty.
      if (endNumber >= 1) ACell.SetAsFloat(set->GetCapitalValue(ppFinish) / endNumber);
      break;
    case 15:
      if (const TMobPeriod* last = set->Last()) ACell.SetAsFloat(last->GetNumShed());
      break;
    default:
      break;
  }
}

// Only head, capital value and value per head have an average; the other columns stay empty. The
// display set covers the whole range, so this is not an average of the rows above.
void TMobProfileCells::AverageValue(TReportCell& ACell) const {
  TMobPeriodList* periods = Periods();
  if (!periods) return;
  const TMobPeriodSet& display = periods->GetDisplay();
  const float number = display.AvgNumber();
  switch (ACell.Col()) {
    case 2:
      ACell.SetDecimals(0);
      ACell.SetAsFloat(number);
      break;
    case 13:
      ACell.SetDecimals(0);
      ACell.SetAlignment(caCenterRight);
      if (display.Any()) ACell.SetAsFloat(display.GetCapitalValue(ppMean));
      break;
    case 14:
      ACell.SetDecimals(2);
      ACell.SetAlignment(caCenterRight);
      // Mean value over mean head, so months with more animals weigh more than they would in an
      // average of the monthly values per head.
      if (number > 0) ACell.SetAsFloat(display.GetCapitalValue(ppMean) / number);
      break;
    default:
      break;
  }
}
