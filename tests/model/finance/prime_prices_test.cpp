/*
 * Checks the captions of the prime group's works classes and the reading of its older stored
 * record. That record is put together by hand from the parts of one group, then read into two
 * fresh groups under a version guard. The Bobby pointer of the fixture's owner decides whether the
 * extra dairy series is kept or passed over.
 */
#include "model/finance/prime_prices.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/sale_charges.h"
#include "model/finance/schedule_increment_list.h"
#include "support/price_group_fixture.h"

namespace {

using PrimePricesTest = PriceGroupFixture;

TEST_F(PrimePricesTest, HeiferIncrementsHaveTheirOwnCaption) {
  TPrimePrices prime(Owner());
  EXPECT_EQ(prime.GetWorksHeifer().GetIncrements()->GetCaption(), "220 kg Local Trade Heifer");
  EXPECT_EQ(prime.GetWorksHeifer().GetCaption(), "220 kg LT Heifer");
  EXPECT_EQ(prime.GetWorksSteer().GetIncrements()->GetCaption(), "295 kg M Steer");
}

TEST_F(PrimePricesTest, RecordsOf6335To6353HoldTheDairyBobbyClass) {
  TPrimePrices source(Owner());
  source.SetIndicator(202401, 4.25f);
  TMemoryStream bytes;
  source.GetCharges().WriteStream(bytes);
  source.GetIndicators().WriteStream(bytes);
  for (int k = 0; k < source.GetCount(); ++k) {
    const TStockPriceClass& item = *source.GetClassByIndex(k);
    item.GetRelativitySeries().WriteStream(bytes);  // the only series of a class record of this version
    if (item.GetIsWorks()) item.GetIncrements()->WriteStream(bytes);
  }
  // This series comes last, behind the records of the group's own classes, and the reader has to
  // meet it there.
  TMonthlySingle bobbyRelativity(nullptr);
  bobbyRelativity.SetByCode(202401, 0.3f);
  bobbyRelativity.WriteStream(bytes);

  TStreamVersionGuard version(6340);
  TDairyPrices dairy(Owner());
  // Set before the read, since 0.3 has to arrive in the class that belongs to the dairy group.
  Owner()->Bobby = &dairy.GetBobby();
  TPrimePrices prime(Owner());
  bytes.SetPosition(0);
  prime.ReadStream(bytes);
  EXPECT_EQ(bytes.Remaining(), 0u);
  EXPECT_EQ(dairy.GetBobby().GetRelativitySeries().GetByCode(202401), 0.3f);
  EXPECT_EQ(prime.GetIndicators().GetByCode(202401), 4.25f);

  // Without a dairy group the record is read past.
  Owner()->Bobby = nullptr;
  TPrimePrices alone(Owner());
  bytes.SetPosition(0);
  alone.ReadStream(bytes);
  EXPECT_EQ(bytes.Remaining(), 0u);
}

}  // namespace
