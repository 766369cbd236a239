/*
 * Builds a month-by-month total by adding the matching month of several lists into fresh periods.
 * The target is emptied before the sources are read, so it must not be one of them.
 */
#include "model/finance/stock_financial_period_list.h"

#include "common/month_code.h"

void SumStockFinancialByMonth(TStockFinancialPeriodList& AList, int AFirstCode, int AMonths,
                              const std::vector<TStockFinancialPeriodList*>& ASources) {
  AList.Clear();
  std::vector<TStockFinancialPeriodList*> sources;
  for (TStockFinancialPeriodList* list : ASources)
    if (list->Count() > 0) sources.push_back(list);
  int code = AFirstCode;
  for (int m = 0; m < AMonths; ++m, code = NextMonthCode(code)) {
    TStockFinancialPeriod& period = AList.Add();
    period.SetStartDate(SubMonthStartDay(code, 0));
    period.SetEndDate(SubMonthEndDay(code, 0));
    // The sources run side by side: their head present adds.
    for (TStockFinancialPeriodList* list : sources)
      if (const TStockFinancialPeriodSet* month = list->GetMonthByCode(code, 0))
        period.GetData().AddFrom(month->GetData(), false);
  }
  // Comes last because the sets are built from the finished periods.
  AList.RefreshSets();
}
