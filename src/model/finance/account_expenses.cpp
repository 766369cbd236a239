/*
 * Ties four expense lines to the plan's results through SetModel, which calls each function only
 * when there are results. The lambdas capture nothing, because SetModel takes plain function
 * pointers.
 */
#include "model/finance/account_expenses.h"

#include "model/finance/feed_financial_data.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/stock_financial_data.h"

TAccountExpenses::TAccountExpenses(TUndoObject* AParent) : TAccountSection(AParent, elLineCount) {
  SetModel(elAnimalHealth, [](const TPlanFinancialData& D) { return D.GetStock().GetModelHealth().GetDollars(); });
  SetModel(elFeed, [](const TPlanFinancialData& D) {
    const TFeedFinancialData& feed = D.GetFeed();
    // Widening the first cost makes the whole chain add in double, with one rounding to float at
    // the end.
    return static_cast<float>(double{feed.GetConservation().GetBuyCost().GetDollars()} +
                              feed.GetCashCrop().GetBuyCost().GetDollars() +
                              feed.GetFeedCrop().GetBuyCost().GetDollars() +
                              feed.GetBoughtFeed().GetBuyCost().GetDollars());
  });
  SetModel(elShearing, [](const TPlanFinancialData& D) { return D.GetStock().GetModelShearing().GetDollars(); });
  SetModel(elCropping, [](const TPlanFinancialData& D) {
    double sum = 0;
    // Purchase costs stay out of this sum because the Feed line already carries them; bought feed
    // therefore has no part here.
    for (const TFeedClassFinancialData* group :
         {&D.GetFeed().GetConservation(), &D.GetFeed().GetCashCrop(), &D.GetFeed().GetFeedCrop()})
      sum += double{group->GetProdCost1().GetDollars()} + group->GetRegrassingCost().GetDollars();
    return static_cast<float>(sum);
  });
}
