/*
 * Turns a table of statement lines into rows and adds the plan's monthly results to them. Both
 * fill methods share one routine and differ in the table they pass, so a row's position must match
 * its line's position while the sums run. The rows are laid out first, then each display month is
 * looked up once and offered to every row. If the plan has no financial results, the rows remain
 * with zero sums.
 */
#include "reports/finance/statements/profit_loss_farm.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/land/blocks.h"
#include "reports/finance/statements/statement_lines.h"

namespace {

// Lays the lines out and sums them over the display months.
void FillLines(TProfitLossFarm& ASet, std::span<const TStatementLine> ALines, TCalendar& ACal, TPlan& APlan,
               bool AIsOffset) {
  if (TFarm* farm = APlan.GetOwnerFarm()) {
    ASet.SetName1(farm->GetCompareName().GetFarmName());
    ASet.SetName2(farm->GetCompareName().GetScenarioName());
  }
  // Rows from an earlier fill must go first, since the loops below pair row i with line i and
  // would otherwise read past the end of the table.
  ASet.Clear();
  for (const TStatementLine& line : ALines) {
    TReportRow& row = ASet.AddRow2(line.Category, line.Caption1, line.Caption2, line.Caption3, 0, 0, false);
    row.SetCanDelete((line.Flags & sfDelete) != 0);
    row.SetIsTotal((line.Flags & sfTotal) != 0);
  }
  // The tag keeps the line's index with the row, so the line can still be found after rows are
  // removed and positions shift.
  for (int i = 0; i < ASet.Count(); ++i) ASet.GetRow(i).SetTag(i);

  TPlanFinancialPeriodListSet* lists = APlan.GetFinancialPeriods();
  TPlanFinancialPeriodList* list = lists ? lists->GetAllUnits() : nullptr;
  if (!list) return;
  const TMonthList& months = ACal.GetDisplay().GetMonths();
  for (int m = 0; m < months.GetCount(); ++m) {
    TPlanFinancialPeriodSet* set = list->GetMonthByCodeOffset(months.GetMonth(m)->GetCode(), 0, AIsOffset);
    if (!set || !set->GetAny()) continue;
    const TPlanFinancialData& data = set->GetData();
    for (int i = 0; i < ASet.Count(); ++i) {
      const TStatementLine& line = ALines[static_cast<size_t>(i)];
      TReportRow& row = ASet.GetRow(i);
      if (line.Flags & sfPerArea) {
        // Each month's profit is divided before it is added: with 100 ha, months of 2000 and 3000
        // dollars add 20 and 30, giving 50 per hectare. An area of 0 leaves the row at 0 and
        // avoids the division.
        const float area = APlan.GetBlocks().GetAreaTotal(-1);  // ha
        if (area > 0) row.Inc(line.Source(data) / area);
      } else {
        row.Inc(line.Source(data));
      }
      // This depends on the month having data, not on the amount, so a month that adds 0 still
      // turns the row into a total.
      if (line.Flags & sfTotalAfterData) row.SetIsTotal(true);
    }
  }
}

}  // namespace

void TProfitLossFarm::Fill(TCalendar& ACal, TPlan& APlan, bool AIsCompare, bool AIsOffset) {
  // The per-hectare line is dropped by position, 53 of the 54 lines being kept, so it must stay
  // last in the table.
  const std::span<const TStatementLine> lines = ProfitLossLines();
  FillLines(*this, AIsCompare ? lines : lines.first(lines.size() - 1), ACal, APlan, AIsOffset);
}

void TProfitLossFarm::FillCash(TCalendar& ACal, TPlan& APlan, bool /*AIsCompare*/, bool AIsOffset) {
  FillLines(*this, CashLines(), ACal, APlan, AIsOffset);
}

std::string TProfitLossFarm::GetFootNote(int ALine) {
  switch (ALine) {
    case 0:
      return "EFS is a measure of farm business profitability independent of ownership or funding, used to compare "
             "performance between farms.";
    case 1:
      return "EFS should include an adjustment for unpaid family labour and management. This can be added to the "
             "expense database as management wage.";
    default:
      return std::string();
  }
}
