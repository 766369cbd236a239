#pragma once

#include <string>

#include "model/calendar/month_era.h"
#include "platform/canvas/bitmap.h"
#include "reports/finance/transactions/sale_data.h"

class TMob;
class TReportCell;

// The cells of the transaction pages: the list (group 0: one header row, a row per data or summary row of the data,
// 15 columns with young, else 9), the sales by month and to date (3 header rows, a row per display month and a total
// row over 11 columns, read from the selected mob's event sets), the purchases by month (2 header rows, 6 columns)
// and the foot-notes. The frame gives each cell its standard look first and then hands it here; zero values are
// blank. Nothing is kept between refreshes but the pointers given to Update, which the frame owns.
class TTransactionCells {
public:
  static constexpr TColour kFootNoteColor = 0xE8E8E8;  // red, green and blue 232
  static constexpr TColour kDuplicateColor = 0x0000FF;  // red

  struct TContext {
    const TSaleData* Data = nullptr;
    TTransType Kind = ttSales;
    char SelCode = 'F';             // the selected object's code letter
    TMob* Mob = nullptr;            // the selected mob, for the month groups
    int FirstMonthCode = 0;         // the display range
    int MonthCount = 0;
    int CurrentMonthCode = 0;       // the calendar's current month; 0 when it has none, and no month has an era
    std::string Dollar = "$";
    std::string WorksLabel = "Works";
    std::string OverrideLabel = "Actual";
    std::string LambName = "Lambs";
    bool IsMonitoring = false;
  };

  void Update(const TContext& AContext) { FContext = AContext; }
  const TContext& Context() const { return FContext; }

  int ListColCount() const;
  int ListRowCount() const;
  // The foot-note rows: for a mob, one per group (none for purchases); otherwise one when the sales hold both works
  // and live-weight rows.
  int FootNoteRowCount(int AGroupCount) const;
  int GroupCount() const;

  void ListHeaderCell(TReportCell& ACell) const;
  void ListDataCell(TReportCell& ACell) const;
  // AToDate: only the sales with actual data (group 2).
  void SalesMonthHeaderCell(TReportCell& ACell) const;
  void SalesMonthDataCell(TReportCell& ACell, bool AToDate) const;
  void SalesMonthTotalCell(TReportCell& ACell, bool AToDate) const;
  void PurchasesMonthHeaderCell(TReportCell& ACell) const;
  void PurchasesMonthDataCell(TReportCell& ACell) const;
  void PurchasesMonthTotalCell(TReportCell& ACell) const;
  void FootNoteCell(TReportCell& ACell) const;

  // The era of a month code against the current month of the context.
  TMonthEra MonthEra(int AMonthCode) const;
  // The text of a month row of the sales by month and to date, by the month's era: months that hold actual data
  // (past months and the current month) in the palette's actual-data colour, future months and the months of a plan
  // without a current month black. The shading of odd rows stays as it is.
  static TColour EraTextColor(TMonthEra AEra);

  std::string FootNoteText(int ARow) const;
  // The weight column's caption: "Weight kg", "Carc. Wt. kg" or "Live Wt. kg" by the kinds of rows.
  std::string WeightCaption() const;
  // The label of a summary row: "Total Store" ("Total Deaths"), "Total Works", "Total Internal", "Total All Sales"
  // or "Total All Purchases".
  std::string SummaryLabel(TSaleType AType) const;
  // A weight with " cw" on works rows when there are live-weight rows too, " lw" on other rows when there are works
  // rows too.
  std::string WeightSuffix(TSaleType AGroupOrRowType) const;

private:
  // The mob whose live-weight decimals a row's weights take: a summary row takes the last data row's mob.
  const TMob* DecimalsMob(int ARow) const;
  void ListFrame(TReportCell& ACell, int ARow, bool AHeader) const;

  TContext FContext;
};
