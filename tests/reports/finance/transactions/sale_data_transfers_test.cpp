// Transfers classed by the mob at their other end, on the two-farm transfer fixture.
#include <gtest/gtest.h>

#include <string>

#include "model/events/dispose_age.h"
#include "model/events/transfer_out.h"
#include "reports/finance/transactions/sale_data.h"
#include "support/transfer_farms.h"

namespace sale_data_transfers_test {

TEST(SaleDataTransfersTest, ATransferIsInternalOnTheFarmStoreToAnotherFarmAndOffTheFarmNothing) {
  TTransferFarms f;
  const struct {
    const char* dest;
    int day;
  } kOuts[] = {{"Cattle: Cows", 10}, {"[Farm B] Sheep: Ewe Hoggets", 11}, {"", 12}};
  for (const auto& out : kOuts) {
    TTransferOut& event = TTransferFarms::TransferOut(*f.Ewes, EncodeDate(2025, 10, out.day));
    event.GetSell().SetNumber(5);
    event.GetAdult().SetActualNum(5);
    if (*out.dest) event.GetDest().SetName(out.dest);
  }
  f.Env.Set().ResolveAllTransfers();
  TSaleData data;
  data.FillFromMob(*f.Ewes, -1, ttSales, false);
  ASSERT_EQ(data.Count(), 2);
  EXPECT_EQ(data.GetRow(0).RowType, stInternal);
  EXPECT_EQ(data.GetRow(0).DestName(), "Cattle: Cows");
  EXPECT_EQ(data.GetRow(1).RowType, stStore);
  EXPECT_EQ(data.GetRow(1).DestName(), "[Farm B] Sheep: Ewe Hoggets");
}

}  // namespace sale_data_transfers_test
