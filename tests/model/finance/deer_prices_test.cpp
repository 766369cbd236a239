/*
 * Builds by hand the bytes of a deer price record from before version 6210 and reads them under
 * version 6209, checking that the one extra class record at the end lands in a class that still
 * exists.
 */
#include "model/finance/deer_prices.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "model/finance/sale_charges.h"
#include "model/finance/schedule_increment_list.h"
#include "support/price_group_fixture.h"

namespace {

using DeerPricesTest = PriceGroupFixture;

TEST_F(DeerPricesTest, RecordsBefore6210HoldOneMoreStagClass) {
  TDeerPrices source(Owner());
  TMemoryStream bytes;
  source.GetCharges().WriteStream(bytes);
  bytes.WriteSingle(7.5f);  // the old base price
  TMonthlySingle(nullptr).WriteStream(bytes);  // no indicators
  for (int k = 0; k < source.GetCount(); ++k) {
    const TStockPriceClass& item = *source.GetClassByIndex(k);
    // Monthly entries of these versions have no sub-code: a count, then month code and value.
    bytes.WriteInt32(1);
    bytes.WriteInt32(202401);
    bytes.WriteSingle(0.1f * static_cast<float>(k + 1));
    if (item.GetIsWorks()) item.GetIncrements()->WriteStream(bytes);
  }
  // One record more than GetCount() gives. Its 0.95 must replace what the loop wrote for MAStag,
  // while R2Stag keeps 0.1 * 7 = 0.7 from the loop's k = 6.
  bytes.WriteInt32(1);
  bytes.WriteInt32(202401);
  bytes.WriteSingle(0.95f);
  TStreamVersionGuard version(6209);
  TDeerPrices deer(Owner());
  bytes.SetPosition(0);
  deer.ReadStream(bytes);
  EXPECT_EQ(bytes.Remaining(), 0u);
  EXPECT_EQ(deer.GetMAStag().GetRelativitySeries().GetByCode(202401), 0.95f);
  EXPECT_EQ(deer.GetR2Stag().GetRelativitySeries().GetByCode(202401), 0.7f);
}

}  // namespace
