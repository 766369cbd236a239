/*
 * Checks how a stock price class arrives at a price per kilogram and per head, with a sheep group
 * as its owner. The group supplies the mode, base indicator, seasonal factors and charges; the
 * class supplies relativities, overrides and, for works classes, weight increments. Monthly mode
 * and long-term-only mode read different sets of these values, so the tests fill both and check
 * which one counts. The last test rebuilds older stream records from their parts.
 */
#include "model/finance/stock_price_class.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "model/finance/sale_charge_item.h"
#include "model/finance/sale_charges.h"
#include "model/finance/schedule_increment.h"
#include "model/finance/schedule_increment_list.h"
#include "model/finance/sheep_prices.h"
#include "support/price_group_fixture.h"

namespace {

// A sheep group with its classes but none of its default data: monthly mode, base indicator 5.5, every seasonal
// factor 1, no long-term relativities, no charges but a kill charge of 2.
class StockPriceClassTest : public PriceGroupFixture {
protected:
  StockPriceClassTest() : FSheep(Owner()) { FSheep.GetCharges().SetKillCharge(2); }
  TSheepPrices FSheep;
};

TEST_F(StockPriceClassTest, PricePerKgInMonthlyMode) {
  TStockPriceClass& ewe = FSheep.GetMAEwe();
  ewe.SetRelativity(202404, 0.3f);
  // An override of 0 is a real price and differs from having no override, which is written as -1.
  ewe.SetPriceOverride(202403, 0);
  ewe.SetLTRelativity(5, 0.28f);
  ewe.SetRelativity(202405, -1);
  ewe.SetLTRelativity(6, 0.25f);
  ewe.SetLTPriceOverride(4, 9);  // counts only in long-term-only mode
  const struct {
    const char* name;
    int month;
    float wantPrice;
    float wantRelativity;
  } kCases[] = {
      {"relativity × indicator", 202404, 1.65f, 0.3f},
      {"an override of 0 prices at 0", 202403, 0, 0},
      {"a stored relativity of -1 takes the long-term one", 202405, 0.28f * 5.5f, 0.28f},
      {"no relativity stored: long-term", 202406, 0.25f * 5.5f, 0.25f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // With seasonal factors of 1 the price is relativity × 5.5: 1.65 for April, 1.54 for May and
    // 1.375 for June.
    EXPECT_FLOAT_EQ(ewe.GetPricePerKg(c.month), c.wantPrice);
    EXPECT_FLOAT_EQ(ewe.GetRelativity(c.month), c.wantRelativity);
  }
  EXPECT_TRUE(ewe.GetHasPriceOverride(202403));
  EXPECT_FALSE(ewe.GetHasPriceOverride(202404));
  EXPECT_FALSE(ewe.GetHasLTPriceOverride(4));
  EXPECT_EQ(ewe.GetLTRelativity(4), 0);
  ewe.SetPriceOverride(202403, -1);  // removes it
  EXPECT_FALSE(ewe.GetHasPriceOverride(202403));

  ewe.SetPriceOverride(202404, 2);
  FSheep.SetBaseIndicator(0);
  // Under an override the relativity is worked back as override / indicator, so an indicator of 0
  // needs a fixed result; the price itself does not depend on it.
  EXPECT_EQ(ewe.GetRelativity(202404), 0);  // an override over an indicator of 0
  EXPECT_EQ(ewe.GetPricePerKg(202404), 2);
}

TEST_F(StockPriceClassTest, LongTermOnlyMode) {
  TStockPriceClass& ewe = FSheep.GetMAEwe();
  FSheep.SetLongTermOnly(true);
  FSheep.SetLTSeasonal(5, 0.95f);
  ewe.SetLTRelativity(5, 0.28f);
  ewe.SetLTRelativity(6, 0.5f);
  ewe.SetRelativity(202405, 0.9f);
  ewe.SetPriceOverride(202405, 7);
  ewe.SetLTPriceOverride(6, 2);
  // The monthly relativity and override of May are passed over in this mode, which leaves 0.28 ×
  // 5.5 × 0.95 = 1.463.
  EXPECT_FLOAT_EQ(ewe.GetPricePerKg(202405), static_cast<float>(0.28f * 5.5 * 0.95f));
  EXPECT_EQ(ewe.GetPricePerKg(202406), 2);
  EXPECT_TRUE(ewe.GetHasLTPriceOverride(6));
  // The long-term override wins over the stored 0.5, and the relativity is worked back from it: 2
  // / (5.5 × 1) ≈ 0.364.
  EXPECT_FLOAT_EQ(ewe.GetLTRelativity(6), 2 / 5.5f);
  FSheep.SetLTSeasonal(6, 0);
  EXPECT_EQ(ewe.GetLTRelativity(6), 0);  // base × factor not above 0
  EXPECT_EQ(ewe.GetPricePerKg(202406), 2);
}

TEST_F(StockPriceClassTest, IncrementsAndChargesPerHead) {
  TStockPriceClass& lamb = FSheep.GetWorksLamb();  // default lamb bands: below 11.5 kg -0.70
  lamb.SetPriceOverride(202404, 0.5f);
  EXPECT_EQ(lamb.AdjustedPricePerKg(202404, 10), 0);  // 0.5 - 0.7 is clipped
  EXPECT_FLOAT_EQ(lamb.PricePerHead(202404, 10, false, false), -2);  // the kill charge still applies
  lamb.SetPriceOverride(202405, 6);
  // 13.1 kg falls in a band that takes 0.60 off, 17 kg in one that changes nothing.
  EXPECT_FLOAT_EQ(lamb.AdjustedPricePerKg(202405, 13.1f), 5.4f);
  EXPECT_FLOAT_EQ(lamb.AdjustedPricePerKg(202405, 17), 6);
  EXPECT_FLOAT_EQ(lamb.PricePerHead(202405, 17, false, false), 6 * 17 - 2);
  // With the last argument true the kill charge is left off: 102 instead of 100.
  EXPECT_FLOAT_EQ(lamb.PricePerHead(202405, 17, false, true), 6 * 17);

  lamb.SetPriceOverride(202406, -0.5f);  // a negative override
  // -0.5 stands as a price, unlike the -1 that removes an override, so the value is 10 × -0.5 =
  // -5.
  EXPECT_FLOAT_EQ(lamb.CapitalValuePerHead(202406, 10), -5);  // no increment, no floor
  EXPECT_EQ(lamb.AdjustedPricePerKg(202406, 10), 0);

  TStockPriceClass& ewe = FSheep.GetMAEwe();
  EXPECT_EQ(ewe.GetIncrements(), nullptr);
  ewe.SetPriceOverride(202405, 2);
  FSheep.GetCharges().GetCommission().SetStore(10);
  EXPECT_EQ(ewe.AdjustedPricePerKg(202405, 10), 2);
  // 2 × 60 = 120, less 10% commission, gives 108. The kill charge of 2 does not reach this store
  // class, and the capital value takes no charges at all.
  EXPECT_FLOAT_EQ(ewe.PricePerHead(202405, 60, false, false), 108);
  EXPECT_FLOAT_EQ(ewe.CapitalValuePerHead(202405, 60), 120);
}

TEST_F(StockPriceClassTest, ResetRelativities) {
  TStockPriceClass& ewe = FSheep.GetMAEwe();
  ewe.SetRelativity(202401, 0.4f);
  ewe.SetPriceOverride(202401, 3);
  ewe.SetLTRelativity(2, 0.2f);
  ewe.SetLTPriceOverride(2, 5);
  ewe.ResetRelativities();
  EXPECT_FALSE(ewe.GetHasRelativity(202401));
  EXPECT_FALSE(ewe.GetHasPriceOverride(202401));
  // These ones depend on monthly mode: the long-term override of 5 outlives the reset, and in
  // long-term-only mode February's relativity would be worked back from it.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(ewe.GetLTRelativity(m), 1);
  EXPECT_EQ(ewe.GetLTPriceOverride(2), 5);
}

TEST_F(StockPriceClassTest, Children) {
  const TStockPriceClass& lamb = FSheep.GetWorksLamb();
  const TStockPriceClass& ewe = FSheep.GetMAEwe();
  // Increments are a sixth child that a works class has and a store class lacks, so index 5 gives
  // null for the ewe.
  EXPECT_EQ(lamb.GetChildCount(), 6);
  EXPECT_EQ(ewe.GetChildCount(), 5);
  const char* kNames[] = {"Name", "Relativity", "PriceOverride", "LTRelativity", "LTPriceOverride", "Increments"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lamb.GetChildName(i), kNames[i]);
  EXPECT_EQ(lamb.GetChild(5), lamb.GetIncrements());
  EXPECT_EQ(lamb.GetIncrements()->GetCaption(), "17 kg PM Lamb");
  EXPECT_EQ(ewe.GetChild(5), nullptr);
}

TEST_F(StockPriceClassTest, LegacyRecordByVersion) {
  TStockPriceClass& source = FSheep.GetWorksSheep();
  source.SetRelativity(202401, 0.4f);
  source.SetPriceOverride(202401, 3);
  source.SetLTRelativity(2, 0.2f);
  source.SetLTPriceOverride(2, 5);
  source.GetIncrements()->SetIncrement(1, -0.25f);
  // Rebuilds the front of an older record: the relativities, then with AAll the monthly overrides
  // and the long-term relativities (child 3). The caller appends the increments, which close the
  // record.
  const auto record = [](const TStockPriceClass& AClass, bool AAll) {
    TMemoryStream s;
    AClass.GetRelativitySeries().WriteStream(s);
    if (AAll) {
      AClass.GetPriceOverrideSeries().WriteStream(s);
      AClass.GetChild(3)->WriteStream(s);
    }
    return s;
  };
  TMemoryStream full;
  source.WriteStream(full);
  TMemoryStream increments;
  source.GetIncrements()->WriteStream(increments);
  TMemoryStream ltOverride;
  source.GetChild(4)->WriteStream(ltOverride);
  const std::string v6353 = record(source, false).AsString() + increments.AsString();
  const std::string v6359 = record(source, true).AsString() + increments.AsString();
  const struct {
    uint16_t version;
    std::string bytes;
    bool wantOverride, wantLTOverride;
  } kCases[] = {{6353, v6353, false, false}, {6359, v6359, true, false}, {6360, full.AsString(), true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TSheepPrices group(Owner());
    // The guard lives for one pass of the loop. The bytes were written before it, so the old
    // version governs the reading alone.
    TStreamVersionGuard version(c.version);
    TMemoryStream stream(c.bytes);
    TStockPriceClass& copy = group.GetWorksSheep();
    copy.ReadStream(stream);
    // Leftover bytes would mean that the reader expected a different layout for this version.
    EXPECT_EQ(stream.Remaining(), 0u);
    // Read from the series itself, because GetRelativity would be worked back from the override
    // where the record had one.
    EXPECT_EQ(copy.GetRelativitySeries().GetByCode(202401), 0.4f);
    EXPECT_EQ(copy.GetHasPriceOverride(202401), c.wantOverride);
    EXPECT_EQ(copy.GetLTRelativity(2), c.wantOverride ? 0.2f : 0.0f);
    EXPECT_EQ(copy.GetLTPriceOverride(2), c.wantLTOverride ? 5.0f : 0.0f);
    EXPECT_EQ(copy.GetIncrements()->GetIncrement(1)->GetIncrement(), -0.25f);
  }
  // The newest record exceeds the 6359 one by exactly the long-term overrides.
  EXPECT_EQ(full.Size(), v6359.size() + ltOverride.Size());
}

}  // namespace
