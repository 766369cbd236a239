#pragma once

#include <string>

#include "reports/summary/rows/report_farm.h"

class TCalendar;
class TPlan;

// A plan's forecast profit and loss statement or cash statement as a row set: Fill lays out the profit and loss lines
// (ProfitLossLines) and FillCash the cash lines (CashLines), each row's Tag its line's index, and both sum every line
// over the months of the calendar's display range from the plan's all-farmlets financial results (single-precision
// sums of each month's dollars). Subtotals are the model's own totals of the month, not sums of the rows above. A
// month without a period set, or with an empty one, adds nothing. The caller sets Cal, and removes empty rows where
// it wants them removed.
class TProfitLossFarm : public TReportFarm {
public:
  // The statement from revenue by species down to the farm profit before tax; with AIsCompare the profit per hectare
  // of the plan's block area as the last row. AIsOffset looks each month up with the plan's year offset.
  void Fill(TCalendar& ACal, TPlan& APlan, bool AIsCompare, bool AIsOffset);
  // The cash statement from cash revenue down to the cash surplus or deficit; AIsCompare changes nothing.
  void FillCash(TCalendar& ACal, TPlan& APlan, bool AIsCompare, bool AIsOffset);
  // The notes printed under the statement: lines 0 and 1; any other line is empty.
  static std::string GetFootNote(int ALine);
};
