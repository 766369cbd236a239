/*
 * Gives the sheep, beef, deer and feed lines a handler that reads the plan's results when the line
 * is asked for its value. The other lines get none, so they read 0 while they follow the model.
 * One set of handlers serves both the opening and the closing section, told apart by FIsOpen.
 */
#include "model/finance/account_capital.h"

#include "model/finance/account_item.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/stock_financial_data.h"

namespace {

using TCapitalValue = float (*)(const TPlanFinancialData& AData, bool AOpen);

float StockCapital(const TStockFinancialData& AData, bool AOpen) {
  return (AOpen ? AData.GetCapValStart() : AData.GetCapValEnd()).GetDollars();
}

}  // namespace

TAccountCapital::TAccountCapital(TUndoObject* AParent) : TAccountSection(AParent, clLineCount) {
  const auto model = [this](TCapitalLine ALine, TCapitalValue AValue) {
    // FIsOpen is read at each call, so SetIsOpen still takes effect after construction; SetModel's
    // functions have no parameter for it.
    Get(ALine).SetOnGetParvolin([this, AValue](const TAccountItem& /*AItem*/) {
      const TPlanFinancialData* data = OwnerData();
      return data ? AValue(*data, FIsOpen) : 0.0f;
    });
  };
  model(clSheep, [](const TPlanFinancialData& D, bool AOpen) { return StockCapital(D.GetSheep(), AOpen); });
  model(clBeef, [](const TPlanFinancialData& D, bool AOpen) { return StockCapital(D.GetBeef(), AOpen); });
  model(clDeer, [](const TPlanFinancialData& D, bool AOpen) { return StockCapital(D.GetDeer(), AOpen); });
  model(clFeed, [](const TPlanFinancialData& D, bool AOpen) {
    return AOpen ? D.GetFeed().GetCapValStartAll() : D.GetFeed().GetCapValEndAll();
  });
}
