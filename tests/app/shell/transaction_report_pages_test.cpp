// The sales, purchases and transactions pages as the program reaches them: by view name and selection through the
// frame controller and the program's registry of frame classes.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/display_frame_controller.h"
#include "frames/base/view_frame_class.h"
#include "reports/finance/frames/frame_calderhay.h"
#include "reports/finance/frames/frame_farm_sales.h"
#include "reports/finance/frames/frame_transactions.h"
#include "reports/summary/frames/frame_compare_sales.h"
#include "support/finance_report_farm.h"

namespace transaction_report_pages_test {

TEST(TransactionReportPagesTest, TheViewRowsReachTheTransactionPages) {
  // Declared ahead of the table because the rows hold raw pointers to objects reached through it,
  // which must stay alive while the loop runs.
  TFinanceReportFarm F;
  const TDisplayFrameController controller;
  // The selected object decides the class as much as the view name does: "Sales" gives TFrameSales
  // for F.Ewes, TFrameFarmSales for F.Hill and its plan, and TFrameCompareSales for the set,
  // whereas "Transactions" gives one class for all three of its objects.
  const struct {
    TUndoObject* Object;
    const char* View;
    const TViewFrameClass* Want;
  } kCases[] = {
      {F.Ewes, "Sales", &TFrameSales::FrameSalesClass()},
      {F.MAEwes, "Sales", &TFrameSales::FrameSalesClass()},
      {F.Ewes, "Purchases", &TFramePurchases::FramePurchasesClass()},
      {F.MAEwes, "Purchases", &TFramePurchases::FramePurchasesClass()},
      {F.Hill, "Transactions", &TFrameAllTransactions::FrameAllTransactionsClass()},
      {&F.HillPlan(), "Transactions", &TFrameAllTransactions::FrameAllTransactionsClass()},
      {F.Ewes, "Transactions", &TFrameAllTransactions::FrameAllTransactionsClass()},
      {F.Hill, "Sales", &TFrameFarmSales::FrameFarmSalesClass()},
      {&F.HillPlan(), "Sales", &TFrameFarmSales::FrameFarmSalesClass()},
      {&F.Set(), "Sales", &TFrameCompareSales::FrameCompareSalesClass()},
      {&F.Set(), "Weekly Sales", &TFrameCalderhaySales::FrameCalderhaySalesClass()},
      {&F.Set(), "Weekly Purchases", &TFrameCalderhayPurchases::FrameCalderhayPurchasesClass()},
  };
  for (const auto& c : kCases) {
    // Several rows share a view name, so the object's code is added to tell which one failed.
    SCOPED_TRACE(std::string(c.View) + " of " + c.Object->GetCode());
    // Compares addresses, so the controller must return the very class object that the frame's own
    // accessor gives, not an equal one.
    EXPECT_EQ(controller.FrameByName(c.Object, -1, c.View), c.Want);
  }
}

}  // namespace transaction_report_pages_test
