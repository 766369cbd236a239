#pragma once

#include <string>

#include "model/calendar/month_era.h"

class TCalendar;
class TFarmContext;
class TMonth;
class TPlan;
class TReportCell;
class TUndoObject;

// What the supplement pages share: the plan of their selection, the month of a table row, the looks of their amounts
// and the undo step of an edit.
namespace supp_rows {

// The plan a supplement page shows: a farm's current plan (code "F"), a plan (code "P"), the plan a supplement
// belongs to; none for anything else.
TPlan* PlanOf(TUndoObject* ASelection);

// The rows of a monthly table over the display range: one per display month, three (its ten-day parts) in ten-day
// mode.
int RowCount(const TCalendar& ACal, bool ATenDaily);

// The display month of a row (none past the display months) and its part: 1-3 in ten-day mode, else 0.
struct TRowMonth {
  TMonth* Month = nullptr;
  int SubCode = 0;
};
TRowMonth RowMonth(const TCalendar& ACal, bool ATenDaily, int ARow);
// The era of a row's month; meNone without a calendar or past the display months.
TMonthEra RowEra(const TCalendar* ACal, bool ATenDaily, int ARow);

// One decimal for an amount between 0 and 100 in size, none otherwise.
int AmountDecimals(double AValue);
// An amount as shown with ADecimals decimals: the stock balance's rounding residues (a few millionths of a unit) that
// would round to nothing show as 0, so blank, not as "0.0".
float Shown(float AValue, int ADecimals);

// The name column of a summary table's line: twice the standard width, left in the middle, as wide as the longest
// name AWideName, with the text AName.
void NameCell(TReportCell& ACell, const std::string& AWideName, const std::string& AName);

// The undo step of a typed change: the log entry (action, element, operand), then a snapshot of the set of open
// farms, each when there is one.
void LogEdit(const std::string& AAction, const std::string& AElement, const std::string& AOperand);

// Whether the option "Diagnostic" is switched on for the set of open farms.
bool DiagnosticOn();

}  // namespace supp_rows
