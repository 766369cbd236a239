/*
 * Pins down how the stock prices of a price set choose the class for an animal, value it, scale,
 * and survive being stored, read back or converted. The tests on the price set fixture work on a
 * whole TStockPrices taken from AddPrice; those on the price group fixture build single groups or
 * tables on Owner() and try one conversion step at a time. Values are set on a source, passed
 * through a stream or a conversion, and read back through the groups. A stream just written has to
 * return to position 0 before it is read.
 */
#include "model/finance/stock_prices.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "model/core/plan.h"
#include "model/finance/bull_prices.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/deer_prices.h"
#include "model/finance/old_schedule.h"
#include "model/finance/old_schedules.h"
#include "model/finance/old_store_prices.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sale_charges.h"
#include "model/finance/schedule_increment.h"
#include "model/finance/schedule_increment_list.h"
#include "model/finance/sheep_prices.h"
#include "model/finance/stock_price_class.h"
#include "support/legacy_bytes.h"
#include "support/price_group_fixture.h"
#include "support/price_set_fixture.h"
#include "support/stock_prices_records.h"

namespace {

using StockPricesTest = PriceSetFixture;

TEST_F(StockPricesTest, GroupsInTheirOrder) {
  const TStockPrices& prices = AddPrice().GetStockPrices();
  ASSERT_EQ(prices.GetChildCount(), 6);
  const char* const kNames[] = {"Bull", "Dairy", "Deer", "Prime", "Sheep"};
  const TUndoObject* const kGroups[] = {&prices.GetBull(), &prices.GetDairy(), &prices.GetDeer(), &prices.GetPrime(),
                                        &prices.GetSheep()};
  // The groups sit at children 1 to 5, hence the i + 1; child 0 comes before them and completes
  // the count of 6. Comparing addresses as well as names shows that a name leads to the very
  // object its getter returns.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(prices.GetChildName(i + 1), kNames[i]);
    EXPECT_EQ(prices.GetChild(i + 1), kGroups[i]);
  }
  EXPECT_TRUE(prices.GetInPriceSet());
  EXPECT_EQ(prices.GetDairyBobby(), &prices.GetDairy().GetBobby());
}

TEST_F(StockPricesTest, FindClass) {
  const TStockPrices& p = AddPrice().GetStockPrices();
  // The cases sit on the edges where the choice changes. Age decides even within one age class: a
  // sheep for the works is a lamb at 14.0 and a sheep at 14.5, and a heifer for the works stays a
  // heifer at 36 but counts as a cow at 37. Mixed sexes take the male class, such as the wether
  // hogget for mixed sheep. Null stands for an animal that no class fits.
  const struct {
    const char* name;
    int sex;
    float age;
    int ageClass;
    bool works;
    const TStockPriceClass* want;
  } kCases[] = {
      {"dairy heifer calf to the works", sxDairyHeifer, 5.9f, 1, true, &p.GetDairy().GetBobby()},
      {"dairy calf of exactly 6 months", sxDairyHeifer, 6.0f, 1, false, &p.GetDairy().GetR1Heifer()},
      {"sheep of 14.5 to the works", sxEwe, 14.5f, 2, true, &p.GetSheep().GetWorksSheep()},
      {"sheep of 14.0 to the works", sxWether, 14.0f, 2, true, &p.GetSheep().GetWorksLamb()},
      {"heifer of 37 to the works", sxHeifer, 37, 3, true, &p.GetPrime().GetWorksCow()},
      {"heifer of 36 to the works", sxHeifer, 36, 3, true, &p.GetPrime().GetWorksHeifer()},
      {"mixed sheep hogget", sxMixedSheep, 18, 2, false, &p.GetSheep().GetWetherHogget()},
      {"mixed beef", sxMixedBeef, 10, 1, false, &p.GetPrime().GetR1Steer()},
      {"mixed beef to the works", sxMixedBeef, 20, 2, true, &p.GetPrime().GetWorksSteer()},
      {"mixed deer", sxMixedDeer, 40, 3, false, &p.GetDeer().GetMAStag()},
      {"bull", sxBull, 10, 1, false, &p.GetBull().GetR1Bull()},
      {"steer", sxSteer, 10, 1, false, &p.GetPrime().GetR1Steer()},
      {"dairy bull", sxDairyBull, 10, 1, false, &p.GetDairy().GetR1Bull()},
      {"sex 14", 14, 10, 1, false, nullptr},
      {"store animal of age class 4", sxEwe, 40, 4, false, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The table holds the sex as a plain int so that 14 can be passed like the named values;
    // FindClass has to answer null for it and not fall through to some class.
    const TStockPriceClass* found = p.FindClass(static_cast<TSexType>(c.sex), c.age, c.ageClass, c.works);
    EXPECT_EQ(found, c.want);
  }
  // The bobby calf is a store class: a sale to the works pays store charges, not the kill charge.
  const TStockPriceClass& bobby = p.GetDairy().GetBobby();
  EXPECT_FALSE(bobby.GetIsWorks());
  // The expected price is put together from its parts, the gross value for the same month and the
  // same 40, then the dairy group's own charges. Equality with PricePerHead shows that the bobby
  // is charged by the group it belongs to.
  const float gross = bobby.CapitalValuePerHead(202401, 40);
  EXPECT_FLOAT_EQ(bobby.PricePerHead(202401, 40, false, false),
                  p.GetDairy().GetCharges().NetPerHead(gross, false, false, false));
}

TEST_F(StockPricesTest, CapitalValueByPriceStockClass) {
  const TStockPrices& p = AddPrice().GetStockPrices();
  TPlan& plan = *FFarm.GetPlan();
  // The plan supplies the month of the valuation, so the direct call below must use the same
  // 202405 to arrive at an equal figure.
  plan.SetCapValMonthCode(202405);
  // Codes 0 and 23 are the lowest and highest with a class in this table; -1 and 24 lie one step
  // beyond them and must be worth 0.
  const struct {
    int code;
    const TStockPriceClass* want;
  } kCases[] = {{0, &p.GetSheep().GetEweLamb()},  {9, &p.GetPrime().GetR1Heifer()}, {12, &p.GetBull().GetR1Bull()},
                {15, &p.GetPrime().GetR1Steer()}, {18, &p.GetDeer().GetR1Hind()},    {23, &p.GetDeer().GetMAStag()},
                {-1, nullptr},                    {24, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    const float want = c.want ? c.want->CapitalValuePerHead(202405, 300) : 0.0f;
    EXPECT_FLOAT_EQ(p.GetCapitalValueByPriceStockClass(plan, c.code, 300), want);
    // Two zeros would satisfy the comparison above without proving anything, so a code that has a
    // class must also give a positive value.
    if (c.want) {
      EXPECT_GT(want, 0);
    }
  }
}

TEST_F(StockPricesTest, ScaleReachesEveryGroup) {
  TStockPrices& p = AddPrice().GetStockPrices();
  // The figures below are absolute, so they depend on the base indicators a new price starts with
  // as well as on the factor. Doubling implies starting values of 3.75, 4, 7.5, 3.9 and 5.5; a
  // change to those defaults breaks this test too.
  p.Scale(2);
  EXPECT_FLOAT_EQ(p.GetBull().GetBaseIndicator(), 7.5f);
  EXPECT_FLOAT_EQ(p.GetDairy().GetBaseIndicator(), 8);
  EXPECT_FLOAT_EQ(p.GetDeer().GetBaseIndicator(), 15);
  EXPECT_FLOAT_EQ(p.GetPrime().GetBaseIndicator(), 7.8f);
  EXPECT_FLOAT_EQ(p.GetSheep().GetBaseIndicator(), 11);
}

TEST_F(StockPricesTest, CurrentRecordRoundTrip) {
  TStockPrices& source = AddPrice().GetStockPrices();
  // The settings reach different depths of the record: a group's base indicator, a class's
  // relativity for one month of one year, and a long-term relativity that is kept by calendar
  // month, here 4 for April.
  source.GetDeer().SetBaseIndicator(8.25f);
  source.GetSheep().GetMAEwe().SetRelativity(202401, 0.3f);
  source.GetDairy().GetBobby().SetLTRelativity(4, 0.4f);
  source.GetPrime().GetWorksSteer().SetRelativity(202401, 0.8f);  // an indicator class loses it on reading
  TMemoryStream stream;
  source.WriteStream(stream);
  stream.SetPosition(0);
  TStockPrices& copy = AddPrice().GetStockPrices();
  copy.ReadStream(stream);
  // Nothing left over means that the reader took exactly the bytes the writer put out.
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_FLOAT_EQ(copy.GetDeer().GetBaseIndicator(), 8.25f);
  EXPECT_FLOAT_EQ(copy.GetSheep().GetMAEwe().GetRelativity(202401), 0.3f);
  EXPECT_FLOAT_EQ(copy.GetDairy().GetBobby().GetLTRelativity(4), 0.4f);
  EXPECT_FALSE(copy.GetPrime().GetWorksSteer().GetHasRelativity(202401));
  TMemoryStream first, second;
  // The byte comparison starts from the copy and not from the source, because the source still
  // holds the works steer's relativity that reading drops. With that gone, another read and write
  // must reproduce the bytes exactly.
  copy.WriteStream(first);
  first.SetPosition(0);
  TStockPrices& again = AddPrice().GetStockPrices();
  again.ReadStream(first);
  again.WriteStream(second);
  EXPECT_EQ(first.AsString(), second.AsString());
}

TEST_F(StockPricesTest, OlderRecordsConvertByVersion) {
  // The loop adds a price for each version while it still reads from this reference, so adding a
  // price must leave the earlier ones where they are.
  TStockPrices& source = AddPrice().GetStockPrices();
  source.GetPrime().GetCharges().SetKillCharge(40);
  source.GetPrime().GetWorksSteer().SetRelativity(202403, 0.96f);
  source.GetPrime().GetR1Heifer().SetRelativity(202403, 1.2f);
  source.GetDairy().GetBobby().SetRelativity(202402, 0.3f);
  source.GetBull().SetIndicator(202401, 4.5f);  // no seasonal factor of its own
  // Each version switches on a different set of adjustments during the read: at 6353 the dairy
  // charges come from prime and both conversions run, at 6400 only the indicators are stabilised,
  // and at 6408 the record is taken as it stands.
  const struct {
    int version;
    bool fromPrime, converted, stabilised;
  } kCases[] = {{6353, true, true, true}, {6400, false, false, true}, {6408, false, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    // The guard has to stay alive until ReadStream returns, and its version must match the layout
    // the record was built in.
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TMemoryStream stream = StockPricesRecordOfVersion(source, c.version);
    stream.SetPosition(0);
    TStockPrices& read = AddPrice().GetStockPrices();
    read.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    // The kill charge of 40 was set on prime alone, so finding it in the dairy group shows that
    // the charges were carried across.
    EXPECT_EQ(read.GetDairy().GetCharges().GetKillCharge() == 40, c.fromPrime);
    EXPECT_FLOAT_EQ(read.GetDairy().GetBobby().GetRelativitySeries().GetByCode(202402), 0.3f);
    const TPrimePrices& prime = read.GetPrime();
    // Conversion turns the works steer's 0.96 for 202403 into the seasonal factor of month 3 and
    // restates the other classes against it. The R1 heifer goes from 1.2 to 1.2 / 0.96 = 1.25, and
    // 0.96 * 1.25 still gives 1.2. Otherwise the factor stays at 0.94 and the heifer keeps 1.2.
    if (c.converted) {
      EXPECT_FLOAT_EQ(prime.GetLTSeasonal(3), 0.96f);
      EXPECT_FLOAT_EQ(prime.GetR1Heifer().GetRelativity(202403), 1.25f);
      EXPECT_FLOAT_EQ(prime.GetR1Heifer().GetLTRelativity(3), 1.25f);
    } else {
      EXPECT_FLOAT_EQ(prime.GetLTSeasonal(3), 0.94f);
      EXPECT_FLOAT_EQ(prime.GetR1Heifer().GetRelativity(202403), 1.2f);
    }
    EXPECT_EQ(read.GetBull().GetHasSeasonal(202401), c.stabilised);
    for (const TStockPriceGroup* group : {static_cast<const TStockPriceGroup*>(&read.GetBull()),
                                          static_cast<const TStockPriceGroup*>(&read.GetDairy()),
                                          static_cast<const TStockPriceGroup*>(&read.GetDeer()),
                                          static_cast<const TStockPriceGroup*>(&read.GetPrime()),
                                          static_cast<const TStockPriceGroup*>(&read.GetSheep())}) {
      // The other classes are measured against the indicator class, so after a read of any of
      // these versions it must hold no relativity and no override of its own, and its long-term
      // relativity must be exactly 1 in all twelve months.
      const TStockPriceClass& indicator = *group->GetIndicatorClass();
      EXPECT_EQ(indicator.GetRelativitySeries().GetValidCount(), 0);
      EXPECT_EQ(indicator.GetPriceOverrideSeries().GetValidCount(), 0);
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(indicator.GetLTRelativity(m), 1);
    }
  }
}

using PriceConversionTest = PriceGroupFixture;

TEST_F(PriceConversionTest, StoreTableByCodeAndPeriod) {
  TOldStorePrices table(Owner());
  table.SetDollars(5, 2, 1.75f);
  table.SetDollars(29, 6, 2.5f);
  EXPECT_FLOAT_EQ(table.GetDollars(33, 2), 1.75f);  // an old mixed code reads its male class
  EXPECT_FLOAT_EQ(table.GetDollars(5, 2), 1.75f);
  // A code or period without a price reads 0; period 7 lies past the last of the six.
  EXPECT_EQ(table.GetDollars(36, 2), 0);
  EXPECT_EQ(table.GetDollars(5, 7), 0);
  TMemoryStream stream;
  table.WriteStream(stream);
  // The record for 5546 is cut by 24 bytes, which is six four-byte prices, one for each period of
  // a class. The class that goes missing is code 29, the last one stored.
  for (int version : {5546, 5547}) {
    SCOPED_TRACE(version);
    TStreamVersionGuard guard(static_cast<uint16_t>(version));
    TMemoryStream bytes(stream.AsString().substr(0, stream.Size() - (version == 5546 ? 24 : 0)));
    TOldStorePrices read(Owner());
    // This 9 is there to be replaced. After the short record code 29 must read 0, not what the
    // table held before the read.
    read.SetDollars(29, 6, 9);
    read.ReadStream(bytes);
    EXPECT_EQ(bytes.Remaining(), 0u);
    EXPECT_FLOAT_EQ(read.GetDollars(5, 2), 1.75f);
    EXPECT_FLOAT_EQ(read.GetDollars(29, 6), version == 5546 ? 0.0f : 2.5f);
  }
}

TEST_F(PriceConversionTest, RelativitiesOnlyWhereThereIsAnIndicatorAndABand) {
  TSheepPrices sheep(Owner());
  sheep.InitialiseWithData();
  TOldStorePrices table(Owner());
  for (int period = 1; period <= 6; ++period) table.SetDollars(0, period, 2.2f);
  TOldSchedule lamb(Owner(), spSheep);
  lamb.SetRange(2);
  lamb.SetMinCwt(1, 10);
  lamb.SetMinCwt(2, 15);
  // Band 1 stays at 4 while band 2 climbs from 6 in period 1 to 11 in period 6, so a result
  // reveals both the band and the period it was taken from.
  for (int period = 1; period <= 6; ++period) {
    lamb.SetPrice(1, period, 4);
    lamb.SetPrice(2, period, 5 + period);  // band 2 holds the 17 kg sample
  }
  sheep.GetEweLamb().EstablishStoreRelativities(table, 0);
  sheep.GetWorksLamb().EstablishWorksRelativities(lamb);
  // A relativity is the old price divided by the group's indicator for that month. January 2024
  // takes the 6 of period 1 and November 2023 the 11 of period 6, which fits periods of two
  // calendar months counted from January.
  EXPECT_FLOAT_EQ(sheep.GetEweLamb().GetRelativitySeries().GetByCode(202308), 2.2f / sheep.GetIndicator(202308));
  EXPECT_FLOAT_EQ(sheep.GetWorksLamb().GetRelativitySeries().GetByCode(202401), 6 / sheep.GetIndicator(202401));
  EXPECT_FLOAT_EQ(sheep.GetWorksLamb().GetRelativitySeries().GetByCode(202311), 11 / sheep.GetIndicator(202311));
  EXPECT_FALSE(sheep.GetEweLamb().GetHasRelativity(202406 + 1));  // outside the run

  // The increments are the bands less the sample band's mean price.
  sheep.GetWorksLamb().EstablishScheduleIncrements(lamb);
  // The mean of band 2 is (6 + 7 + 8 + 9 + 10 + 11) / 6 = 8.5, so band 1 lies 4.5 below it and
  // band 2 level with it. The list counts from 0 where the schedule counts from 1, so increment 1
  // carries the minimum weight of band 2.
  const TScheduleIncrementList& bands = *sheep.GetWorksLamb().GetIncrements();
  ASSERT_EQ(bands.GetCount(), 2);
  EXPECT_EQ(bands.GetIncrement(1)->GetMinCwt(), 15);
  EXPECT_FLOAT_EQ(bands.GetIncrement(0)->GetIncrement(), 4 - 8.5f);
  EXPECT_FLOAT_EQ(bands.GetIncrement(1)->GetIncrement(), 0);

  // No indicator, no relativity; no band for the sample weight, no relativity and the increments stay.
  TSheepPrices zero(Owner());
  zero.SetBaseIndicator(0);
  zero.GetEweLamb().EstablishStoreRelativities(table, 0);
  EXPECT_FALSE(zero.GetEweLamb().GetRelativitySeries().AnyItems());
  // Both bands now begin above the 17 kg sample, so neither holds it.
  lamb.SetMinCwt(1, 18);
  lamb.SetMinCwt(2, 20);
  TSheepPrices below(Owner());
  below.GetWorksLamb().EstablishWorksRelativities(lamb);
  below.GetWorksLamb().EstablishScheduleIncrements(lamb);
  EXPECT_FALSE(below.GetWorksLamb().GetRelativitySeries().AnyItems());
  // A freshly built group supplies the expected count, which spares the test from knowing how many
  // increments a works lamb starts with.
  EXPECT_EQ(below.GetWorksLamb().GetIncrements()->GetCount(),
            TSheepPrices(Owner()).GetWorksLamb().GetIncrements()->GetCount());
}

TEST_F(PriceConversionTest, SeasonalFormatFromTheIndicatorClass) {
  TPrimePrices prime(Owner());
  prime.InitialiseWithData();
  prime.GetWorksSteer().SetRelativity(202303, 0.5f);
  prime.GetWorksSteer().SetRelativity(202403, 0.96f);  // the later year wins
  prime.GetWorksSteer().SetRelativity(202407, 1.1f);
  prime.GetR1Heifer().SetRelativity(202403, 1.2f);
  prime.ConvertToSeasonalFormat();
  EXPECT_FLOAT_EQ(prime.GetLTSeasonal(3), 0.96f);
  EXPECT_FLOAT_EQ(prime.GetLTSeasonal(7), 1.1f);
  // The divisor has to be the factor of the year that won: 1.2 / 0.96 = 1.25, where the 0.5 of
  // 2023 would have given 2.4.
  EXPECT_FLOAT_EQ(prime.GetR1Heifer().GetRelativity(202403), 1.25f);
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    // Once a month's factor holds the steer's share, the steer itself must be neutral, or the
    // share would count twice.
    if (prime.GetLTSeasonal(m) > 0) {
      EXPECT_FLOAT_EQ(prime.GetWorksSteer().GetLTRelativity(m), 1);
    }
  }
}

TEST_F(PriceConversionTest, StabiliseFreezesTheFactorInForce) {
  TBullPrices bull(Owner());
  bull.InitialiseWithData();
  // January gets an indicator without a factor, February gets both, and March gets neither.
  // Stabilising fills in January with the 0.96 that the initialised group supplies, keeps the 1.3
  // entered for February, and adds nothing to March.
  bull.SetIndicator(202401, 4);
  bull.SetIndicator(202402, 4.2f);
  bull.SetSeasonal(202402, 1.3f);
  bull.StabiliseIndicators();
  EXPECT_FLOAT_EQ(bull.GetSeasonalSeries().GetByCode(202401), 0.96f);
  EXPECT_FLOAT_EQ(bull.GetSeasonalSeries().GetByCode(202402), 1.3f);
  EXPECT_FALSE(bull.GetHasSeasonal(202403));
}

TEST_F(StockPricesTest, ConvertFromOldPrices) {
  TStockPrices& p = AddPrice().GetStockPrices();
  TOldSchedules works(&FFarm);
  TOldStorePrices store(&FFarm);
  for (int period = 1; period <= 6; ++period) {
    // The store table has its own numbering: the R1 bull is 14 and the MA stag 29 here, against 12
    // and 23 in the price stock class codes used for capital values.
    store.SetDollars(14, period, 1.9f);
    store.SetDollars(29, period, 3.1f);
    // A band costs the same in every period and 0.25 more than the one before, so a mean price
    // identifies its band: 4.25 is band 1 and 4.5 is band 2.
    for (int band = 1; band <= works.GetBull().GetRange(); ++band)
      works.GetBull().SetPrice(band, period, 4 + 0.25f * static_cast<float>(band));
  }
  const float dairyBase = p.GetDairy().GetBaseIndicator();
  p.ConvertFromOldPrices(works, store);
  // The band that holds 295 sets the bull's raw indicator. Bands count from 1, and the assertion
  // stops the test when no band holds that weight, as there would be no mean to compare with.
  const int band = works.GetBull().IndexForCwt(295);
  ASSERT_GT(band, 0);
  EXPECT_FLOAT_EQ(p.GetBull().GetInitialRawIndicator(), works.GetBull().MeanPrice(band));
  EXPECT_FLOAT_EQ(p.GetBull().GetR1Bull().GetRelativitySeries().GetByCode(202310),
                  1.9f / p.GetBull().GetIndicator(202310));
  EXPECT_FLOAT_EQ(p.GetDeer().GetMAStag().GetRelativitySeries().GetByCode(202310),
                  3.1f / p.GetDeer().GetIndicator(202310));
  EXPECT_EQ(p.GetBull().GetWorksBull().GetIncrements()->GetCount(), works.GetBull().GetRange());
  EXPECT_FALSE(p.GetDairy().GetR1Bull().GetRelativitySeries().AnyItems());
  EXPECT_EQ(p.GetDairy().GetBaseIndicator(), dairyBase);
}

}  // namespace
