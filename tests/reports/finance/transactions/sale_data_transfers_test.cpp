// Transfers classed by the mob at their other end, on the two-farm transfer fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/event_set.h"
#include "model/events/transfer_in.h"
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

// Transfers and weanings into a mob are classed by their source as transfers out are by their destination: from
// another enterprise of the farm internal, from a farm not open store, from off the farm not listed. One just outside
// the display range is never listed, one on its last day is.
TEST(SaleDataTransfersTest, ATransferOrWeanInIsClassedByItsSourceWithinTheDisplayRange) {
  TTransferFarms f;
  const char* kOtherFarm = "[Other farm] Sheep: Lambs";
  const struct {
    TMobEventType type;
    const char* source;
    double date;
    int number;
  } kIns[] = {
      {etTransferIn, kOtherFarm, EncodeDate(2025, 10, 11), 2},
      {etTransferIn, "", EncodeDate(2025, 10, 12), 3},
      {etWeanIn, kOtherFarm, EncodeDate(2025, 11, 11), 5},
      {etWeanIn, "", EncodeDate(2025, 11, 12), 6},
      {etTransferIn, kOtherFarm, EncodeDate(2025, 6, 30), 7},
      {etTransferIn, kOtherFarm, EncodeDate(2026, 6, 30), 8},
      {etTransferIn, kOtherFarm, EncodeDate(2026, 7, 1), 9},
  };
  for (const auto& in : kIns) {
    auto& event = *static_cast<TTransferIn*>(f.Ewes->GetEvents().AddByType(in.type));
    event.SetEventDate(in.date);
    event.GetAdult().SetNumber(in.number);
    if (*in.source) event.GetSourceEvent().SetName(in.source);
  }
  f.Ewes->GetEvents().RefreshSets();
  // The cows' transfer out makes its transfer in on the ewes.
  TTransferOut& out = TTransferFarms::TransferOut(*f.Cows, EncodeDate(2025, 10, 10));
  out.GetSell().SetNumber(1);
  out.GetAdult().SetActualNum(1);
  out.GetDest().SetName("Sheep: Ewes");
  f.Env.Set().ResolveAllTransfers();
  TSaleData data;
  data.FillFromMob(*f.Ewes, -1, ttPurchases, false);
  std::vector<std::string> rows;
  for (int i = 0; i < data.Count(); ++i) {
    const TSaleRow& row = data.GetRow(i);
    rows.push_back(std::to_string(row.Ewes.Number) + " " + (row.RowType == stInternal ? "internal" : "store") +
                   " from " + row.DestName());
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"1 internal from Cattle: Cows", "2 store from [Other farm] Sheep: Lambs",
                                            "5 store from [Other farm] Sheep: Lambs",
                                            "8 store from [Other farm] Sheep: Lambs"}));
  data.FillFromMob(*f.Ewes, -1, ttSales, false);
  EXPECT_EQ(data.Count(), 4);  // a transfer in is no sale
}

}  // namespace sale_data_transfers_test
