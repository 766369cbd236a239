/*
 * Ties every income line except Other to the plan's results through SetModel. Each function runs
 * when the line's model value is asked for, so the line follows later changes in the results.
 */
#include "model/finance/account_income.h"

#include "model/finance/feed_financial_data.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/stock_financial_data.h"

TAccountIncome::TAccountIncome(TUndoObject* AParent) : TAccountSection(AParent, ilLineCount) {
  SetModel(ilSheep, [](const TPlanFinancialData& D) { return D.GetSheep().GetNetSales().GetDollars(); });
  SetModel(ilBeef, [](const TPlanFinancialData& D) { return D.GetBeef().GetNetSales().GetDollars(); });
  SetModel(ilDeer, [](const TPlanFinancialData& D) { return D.GetDeer().GetNetSales().GetDollars(); });
  SetModel(ilWool, [](const TPlanFinancialData& D) { return D.GetStock().GetWool().GetDollars(); });
  SetModel(ilVelvet, [](const TPlanFinancialData& D) { return D.GetStock().GetVelvet().GetDollars(); });
  // Purchase costs are not subtracted here, since the expenses carry them in their own Feed line.
  // The sum runs in double and is rounded once.
  SetModel(ilFeed, [](const TPlanFinancialData& D) {
    const TFeedFinancialData& feed = D.GetFeed();
    return static_cast<float>(double{feed.GetConservation().GetIncome().GetDollars()} +
                              feed.GetCashCrop().GetIncome().GetDollars() +
                              feed.GetFeedCrop().GetIncome().GetDollars() +
                              feed.GetBoughtFeed().GetIncome().GetDollars());
  });
}
