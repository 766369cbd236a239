/*
 * Tests the price groups that own the stock price classes: finding a month's indicator, storing
 * it, dropping old data, and writing and reading groups. Indicators are kept raw, divided by the
 * month's seasonal factor; a month without one carries the last raw value forward times the market
 * factors, and the base indicator applies before the data starts. The stream tests cover the
 * tagged format, whose writer may change the group, and legacy records of several versions. Two
 * tables at the end check the defaults and class look-up of five groups.
 */
#include "model/finance/stock_price_group.h"

#include <vector>

#include <gtest/gtest.h>

#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "common/series/undo_single_array12.h"
#include "model/core/farm_context.h"
#include "model/finance/bull_prices.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/deer_prices.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sale_charge_item.h"
#include "model/finance/sale_charges.h"
#include "model/finance/sheep_prices.h"
#include "model/finance/schedule_increment_list.h"
#include "model/finance/stock_price_class.h"
#include "support/legacy_bytes.h"
#include "support/price_group_fixture.h"

namespace {

using StockPriceGroupTest = PriceGroupFixture;

// Gives the stored long-term seasonal values, which hold 1 minus the factor, where GetLTSeasonal
// gives the factor itself. The cast relies on child 5 being LTSeasonal, an order that the
// RowsAndChildren test checks by name.
const TUndoSingleArray12& LTSeasonalOf(const TStockPriceGroup& AGroup) {
  return *static_cast<const TUndoSingleArray12*>(AGroup.GetChild(5));
}

TEST_F(StockPriceGroupTest, WithoutMonthlyDataEveryMonthIsTheBase) {
  TPrimePrices prime(Owner());
  // Without data the base is taken as the final indicator, so the factor of 0.8 leaves it at 3.9
  // and only raises the raw one to 3.9 / 0.8 = 4.875.
  prime.SetLTSeasonal(3, 0.8f);
  for (int code : {202301, 202403, 202412, 209912}) {
    SCOPED_TRACE(code);
    EXPECT_FLOAT_EQ(prime.GetIndicator(code), 3.9f);
    EXPECT_FLOAT_EQ(prime.GetRawIndicator(code), 3.9f / prime.GetSeasonal(code));
  }
  EXPECT_FLOAT_EQ(prime.GetRawIndicator(202403), 3.9f / 0.8f);
  // A month code of 0 means that there is no monthly data.
  EXPECT_EQ(prime.GetEarliestDataMonth(), 0);
}

TEST_F(StockPriceGroupTest, IndicatorsCarryForwardByMarketFactors) {
  TPrimePrices prime(Owner());
  // The seasonal factors are 1 here, so raw and final indicators agree and the carry is easy to
  // follow: 4.0 in March, the same in April, 4.0 × 1.1 = 4.4 in May, then 4.4 for as long as
  // nothing else is set.
  prime.SetIndicator(202403, 4.0f);
  prime.SetRawMarket(202405, 1.1f);
  const struct {
    int code;
    float want;
  } kCases[] = {{202401, 3.9f}, {202402, 3.9f}, {202403, 4.0f}, {202404, 4.0f},
                {202405, 4.4f}, {202406, 4.4f}, {202512, 4.4f}, {203001, 4.4f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_FLOAT_EQ(prime.GetIndicator(c.code), c.want);
  }
  EXPECT_EQ(prime.GetEarliestDataMonth(), 202403);
  EXPECT_FLOAT_EQ(prime.GetRawMarket(202405), 1.1f);
  // A month with its own indicator gets its market factor from the step it makes: 4.0 over the
  // base of 3.9, about 1.026. April has neither an indicator nor a factor, so its step is 1.
  EXPECT_FLOAT_EQ(prime.GetRawMarket(202403), 4.0f / 3.9f);
  EXPECT_EQ(prime.GetRawMarket(202404), 1);
  prime.SetIndicator(202407, 5);  // the next indicator ends the carry
  EXPECT_FLOAT_EQ(prime.GetIndicator(202408), 5);
  EXPECT_EQ(prime.GetFirstIndicatorMonth(), 202403);
  EXPECT_EQ(prime.GetLastIndicatorMonth(), 202407);

  // A market factor before the first indicator starts the data there.
  prime.SetRawMarket(202401, 1.5f);
  EXPECT_EQ(prime.GetEarliestDataMonth(), 202401);
  // The carry starts from the base, 3.9 × 1.5 = 5.85, and holds in February too; December 2023
  // lies before the data and keeps the plain base.
  EXPECT_FLOAT_EQ(prime.GetIndicator(202401), 3.9f * 1.5f);
  EXPECT_FLOAT_EQ(prime.GetIndicator(202402), 3.9f * 1.5f);
  EXPECT_FLOAT_EQ(prime.GetIndicator(202312), 3.9f);
}

TEST_F(StockPriceGroupTest, MarketFactorsWithoutAnIndicatorAreIgnored) {
  TPrimePrices prime(Owner());
  prime.SetRawMarket(202405, 1.1f);
  EXPECT_EQ(prime.GetEarliestDataMonth(), 0);
  // The factor of 1.1 would give 4.29 if it were applied to the base; at least one stored
  // indicator is needed before market factors count.
  EXPECT_FLOAT_EQ(prime.GetIndicator(202406), 3.9f);
}

TEST_F(StockPriceGroupTest, Setters) {
  TPrimePrices prime(Owner());
  prime.SetLTSeasonal(4, 0);  // a seasonal factor of 0
  prime.SetIndicator(202404, 4.5f);
  // The setter divides by the seasonal factor before storing. It cannot divide by 0, so 4.5 is
  // stored unchanged, whereas May below stores 5 / 1.25 = 4.
  EXPECT_EQ(prime.GetIndicators().GetByCode(202404), 4.5f);
  prime.SetSeasonal(202405, 1.25f);
  prime.SetIndicator(202405, 5);
  EXPECT_EQ(prime.GetIndicators().GetByCode(202405), 4);
  EXPECT_TRUE(prime.GetHasSeasonal(202405));

  prime.SetRawMarket(202406, 1.2f);
  prime.SetRawIndicator(202406, 3);  // clears the month's market factor
  EXPECT_FALSE(prime.GetHasMarket(202406));

  TBullPrices bull(Owner());
  bull.SetBaseIndicator(0);
  bull.SetMarket(202405, 2);  // previous raw indicator 0
  // The stored factor is a step from the previous month's raw indicator; with 0 there no step can
  // be worked out, and the neutral 1 is stored.
  EXPECT_EQ(bull.GetMarketSeries().GetByCode(202405), 1);
  // The initial raw indicator is looked up in stages: a stored value if there is one, else the
  // base, else 1 for a base of 0. The checks here walk through them as 1, 2 and 3.
  EXPECT_EQ(bull.GetInitialRawIndicator(), 1);
  bull.SetBaseIndicator(2);
  EXPECT_EQ(bull.GetInitialRawIndicator(), 2);
  bull.SetInitialRawIndicator(3);
  EXPECT_EQ(bull.GetIndicators().GetByCode(202306), 3);  // the month before the price calendar
  EXPECT_EQ(bull.GetInitialCode(), 202306);
  // SetMarket takes a factor over the initial raw indicator, while SetRawMarket takes the step
  // from the month before. The step here is 2 × 3 / 3 = 2, which makes August's raw indicator 3 ×
  // 2 = 6.
  bull.SetMarket(202308, 2);  // twice the initial raw indicator over July's 3
  EXPECT_FLOAT_EQ(bull.GetRawIndicator(202308), 6);
  EXPECT_FLOAT_EQ(bull.GetMarket(202308), 2);

  bull.SetLTSeasonal(7, 1.0f);
  // Stored as 1 - 1.0 = 0, and 0.75 below as 0.25, so an untouched entry of 0 reads back as a
  // factor of 1. Month 13 is out of range and reads as 1 too.
  EXPECT_EQ(LTSeasonalOf(bull).GetValue(7), 0);
  bull.SetLTSeasonal(8, 0.75f);
  EXPECT_EQ(LTSeasonalOf(bull).GetValue(8), 0.25f);
  EXPECT_EQ(bull.GetLTSeasonal(9), 1);
  EXPECT_EQ(bull.GetLTSeasonal(8), 0.75f);
  EXPECT_EQ(bull.GetLTSeasonal(13), 1);
  // Eleven months at 1 plus August's 0.75.
  EXPECT_FLOAT_EQ(bull.GetLTSeasonalTot(), 11.75f);
}

TEST_F(StockPriceGroupTest, DropAfterAndBefore) {
  TPrimePrices prime(Owner());
  for (int code : {202401, 202406, 202412}) {
    prime.SetIndicator(code, 4);
    prime.SetSeasonal(code, 1.1f);
    // The market factors land in February 2024, July 2024 and January 2025, so the July one lies
    // just past the cut at June.
    prime.SetRawMarket(NextMonthCode(code), 1.1f);
    prime.GetR1Steer().SetRelativity(code, 0.7f);
  }
  // The first flag covers the group's own indicators, seasonal and market factors, the second the
  // relativities of its classes. The month given is itself kept, by DropBefore as well.
  prime.DropAfter(202406, true, false);
  EXPECT_TRUE(prime.GetHasIndicator(202406));
  EXPECT_FALSE(prime.GetHasIndicator(202412));
  EXPECT_FALSE(prime.GetHasSeasonal(202412));
  EXPECT_FALSE(prime.GetHasMarket(202407));
  EXPECT_TRUE(prime.GetR1Steer().GetHasRelativity(202412));  // relativities kept
  prime.DropAfter(202406, false, true);
  EXPECT_FALSE(prime.GetR1Steer().GetHasRelativity(202412));
  prime.DropBefore(202406, true, true);
  EXPECT_FALSE(prime.GetHasIndicator(202401));
  EXPECT_FALSE(prime.GetR1Steer().GetHasRelativity(202401));
  EXPECT_TRUE(prime.GetHasIndicator(202406));
  EXPECT_TRUE(prime.GetR1Steer().GetHasRelativity(202406));
  EXPECT_EQ(prime.GetFirstRelativityMonth(), 0);  // classes without relativities count as 0
  // The last month is the greatest over the classes, so the zeros of the empty ones do not hide
  // June as they do for the first month.
  EXPECT_EQ(prime.GetLastRelativityMonth(), 202406);
}

TEST_F(StockPriceGroupTest, ScaleTakesTheBaseAndTheCharges) {
  TSheepPrices sheep(Owner());
  sheep.InitialiseWithData();
  sheep.SetIndicator(202401, 6);
  // SetIndicator has divided the 6 by January's seasonal factor, so the stored figure is
  // remembered as it is and compared exactly after scaling.
  const float stored = sheep.GetIndicators().GetByCode(202401);
  sheep.Scale(1.1f);
  // 5.5 × 1.1 = 6.05 for the base and for the commission, and 2 × 1.1 = 2.2 for the kill charge;
  // the monthly indicator does not move.
  EXPECT_FLOAT_EQ(sheep.GetBaseIndicator(), 6.05f);
  EXPECT_FLOAT_EQ(sheep.GetCharges().GetCommission().GetStore(), 6.05f);
  EXPECT_FLOAT_EQ(sheep.GetCharges().GetKillCharge(), 2.2f);
  EXPECT_EQ(sheep.GetIndicators().GetByCode(202401), stored);
}

TEST_F(StockPriceGroupTest, AveragesAndReportStrings) {
  TSheepPrices sheep(Owner());
  sheep.InitialiseWithData();
  EXPECT_EQ(sheep.GetSampleString(), "17 kg PM Lamb, Dec 23, 17 kg Cwt, Works");
  sheep.SetSampleClass(&sheep.GetMAEwe());
  // The end of the string follows the sample class: Cwt and Works for the works class above, Lwt
  // and Store for this one. A month code of 0 below gives an empty string.
  EXPECT_EQ(sheep.GetSampleString(), "MA Ewe, Dec 23, 60 kg Lwt, Store");
  sheep.SetSampleMonthCode(0);
  EXPECT_EQ(sheep.GetSampleString(), "");

  EXPECT_EQ(sheep.GetQAString(), "$5.50 (LT)");
  // The region decides the currency sign. It belongs to the fixture's farm and not to the group,
  // so region 3 is set afterwards for the dollar check further down.
  FFarm.GetContext().SetRegion(11);
  EXPECT_EQ(sheep.GetQAString(), "£5.50 (LT)");
  FFarm.GetContext().SetRegion(3);

  // Every seasonal factor 1.25 over the price calendar: indicator 5.5, indicator × factor 6.875.
  sheep.SetLongTermOnly(false);
  for (int m = 1; m <= 12; ++m) sheep.SetLTSeasonal(m, 1.25f);
  // 5.5 × 1.25 = 6.875, which the string shows rounded to 6.88 and, out of long-term-only mode,
  // without the (LT) mark. The seasonal total of 15 is twelve displayed months at 1.25.
  EXPECT_FLOAT_EQ(sheep.GetAvgIndicator1(), 6.875f);
  EXPECT_EQ(sheep.GetQAString(), "$6.88");
  EXPECT_FLOAT_EQ(sheep.GetSeasonalTot(), 15);
  // With no month on display there is nothing to average, and both results are 0 instead of a
  // division by zero. This comes last because it changes the calendar that the group reads through
  // its owner.
  Owner()->GetPriceCal()->GetDisplay().SetCount(0);
  EXPECT_EQ(sheep.GetAvgIndicator1(), 0);
  EXPECT_EQ(sheep.GetSeasonalTot(), 0);
}

TEST_F(StockPriceGroupTest, RowsAndChildren) {
  TSheepPrices sheep(Owner());
  // The rows are the 11 classes plus two rows without a class, row 0 before the works classes and
  // row 3 before the store classes. A works class of index k is therefore row k + 1, and a store
  // class row k + 2: EweLamb has index 2 and row 4.
  EXPECT_EQ(sheep.GetRowCount(), 13);
  EXPECT_EQ(sheep.GetStoreCount(), 9);
  EXPECT_EQ(sheep.GetRowClass(0), nullptr);
  EXPECT_EQ(sheep.GetRowClass(1), &sheep.GetWorksLamb());
  EXPECT_EQ(sheep.GetRowClass(2), &sheep.GetWorksSheep());
  EXPECT_EQ(sheep.GetRowClass(3), nullptr);
  EXPECT_EQ(sheep.GetRowClass(4), &sheep.GetEweLamb());
  EXPECT_EQ(sheep.GetRowClass(12), &sheep.GetMAWether());
  EXPECT_EQ(sheep.GetRowClass(13), nullptr);
  EXPECT_EQ(sheep.GetClassByIndex(11), nullptr);
  EXPECT_EQ(sheep.GetClassByIndex(-1), nullptr);

  // Name, seven entries of the group, then one child for each class, so class k is child 8 + k and
  // the last is child 18. A wrong count ends the test here, before the children are taken by
  // index.
  ASSERT_EQ(sheep.GetChildCount(), 1 + 11 + 7);
  const char* kNames[] = {"Name", "Charges", "Indicators", "Seasonal", "Market", "LTSeasonal", "BaseIndicator",
                          "LongTermOnly", "Class0", "Class1"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(sheep.GetChildName(i), kNames[i]);
  EXPECT_EQ(sheep.GetChildName(18), "Class10");
  EXPECT_EQ(sheep.GetChild(18), &sheep.GetMAWether());
  // The look-up by name ignores case.
  EXPECT_EQ(sheep.GetChildByName("class3"), &sheep.GetEweHogget());
}

// Tagged writes: the month before the run (July 2023) is June 2023.
TEST_F(StockPriceGroupTest, TaggedWritePrunesHistoryInsideAPriceSetOfAnOrdinaryFarm) {
  const struct {
    const char* name;
    bool reference;
    bool inPriceSet;
    bool wantDropped;
  } kCases[] = {{"ordinary farm", false, true, true},
                {"reference farm", true, true, false},
                {"outside a price set", false, false, false}};
  // Old months are dropped in the one row where the group is in a price set and the farm is not a
  // reference farm.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FFarm.SetReference(c.reference);
    Owner()->InPriceSet = c.inPriceSet;
    TPrimePrices prime(Owner());
    prime.SetIndicator(202301, 4);
    prime.SetSeasonal(202302, 1.1f);
    prime.SetRawMarket(202303, 1.2f);
    prime.GetR1Heifer().SetRelativity(202304, 0.6f);
    prime.GetR1Heifer().SetPriceOverride(202305, 3);
    prime.GetR1Heifer().SetRelativity(202309, 0.7f);
    TMemoryStream stream;
    // Writing changes the group itself, so the checks below look at prime and not at a copy that
    // was read back.
    prime.WriteStream2(stream);
    // GetSize is asked after the write, when it counts the group as pruned and anchored, the same
    // state that went into the stream.
    EXPECT_EQ(stream.Size(), static_cast<size_t>(prime.GetSize()));
    EXPECT_EQ(prime.GetHasIndicator(202301), !c.wantDropped);
    EXPECT_EQ(prime.GetHasSeasonal(202302), !c.wantDropped);
    EXPECT_EQ(prime.GetHasMarket(202303), !c.wantDropped);
    EXPECT_EQ(prime.GetR1Heifer().GetHasRelativity(202304), !c.wantDropped);
    EXPECT_EQ(prime.GetR1Heifer().GetHasPriceOverride(202305), !c.wantDropped);
    // September 2023 lies inside the run, so it stays in all three cases.
    EXPECT_TRUE(prime.GetR1Heifer().GetHasRelativity(202309));
    // Anchored: June 2023 holds the raw indicator the data gave it.
    EXPECT_FLOAT_EQ(prime.GetIndicators().GetByCode(202306), 4 * 1.2f);
  }
}

TEST_F(StockPriceGroupTest, TaggedRoundTripPricesEveryMonthFromTheRunOnAsBefore) {
  const struct {
    const char* name;
    int indicatorMonth;  // 0: none
    bool wantAnchor;
  } kCases[] = {{"data before the run", 202302, true},
                {"data starting in the run", 202309, false},
                {"no data", 0, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPrimePrices prime(Owner());
    // The factors run from 0.92 to 1.14 and differ from month to month, so a price made with the
    // wrong month's factor would show up.
    for (int m = 1; m <= 12; ++m) prime.SetLTSeasonal(m, 0.9f + 0.02f * m);
    if (c.indicatorMonth) {
      prime.SetIndicator(c.indicatorMonth, 4.2f);
      prime.SetRawMarket(NextMonthCode(c.indicatorMonth), 1.05f);
    }
    prime.SetSeasonal(202303, 0.8f);
    std::vector<float> before;
    // Taken before the write, which may drop the old months and add the June anchor. Entry 0 is
    // June 2023, and the loop over the copy steps through the same months.
    for (int code = 202306; code <= 202412; code = NextMonthCode(code)) before.push_back(prime.GetIndicator(code));
    TMemoryStream stream;
    prime.WriteStream2(stream);
    // An anchor is needed only when data starts before the run. Otherwise June is still priced
    // from the base indicator, and a stored value would make the data start too early.
    EXPECT_EQ(prime.GetIndicators().GetByCode(202306) > 0, c.wantAnchor);
    TPrimePrices copy(Owner());
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    stream.SetPosition(0);
    copy.ReadStream2(stream);
    size_t i = 0;
    for (int code = 202306; code <= 202412; code = NextMonthCode(code), ++i) {
      SCOPED_TRACE(code);
      EXPECT_FLOAT_EQ(copy.GetIndicator(code), before[i]);
    }
    // Writing again changes nothing.
    TMemoryStream again;
    // The copy already has its anchor if it needs one and has no months left to drop, so a second
    // write must give the same bytes.
    copy.WriteStream2(again);
    EXPECT_EQ(again.AsString(), stream.AsString());
  }
}

TEST_F(StockPriceGroupTest, LegacyRoundTripAtTheCurrentVersion) {
  TSheepPrices sheep(Owner());
  sheep.InitialiseWithData();
  // InitialiseWithData switches long-term-only mode on, and in that mode the monthly relativity
  // and override set below would not reach a price, so the comparison at the end would miss their
  // loss.
  sheep.SetLongTermOnly(false);
  sheep.SetIndicator(202311, 6.5f);
  sheep.SetRawMarket(202401, 0.9f);
  sheep.SetSeasonal(202402, 1.05f);
  sheep.GetMARam().SetRelativity(202312, 1.4f);
  sheep.GetMARam().SetPriceOverride(202403, 8);
  sheep.GetWorksSheep().GetIncrements()->SetIncrement(2, 0.3f);
  sheep.GetCharges().GetHeadage().SetStore(0.75f);
  TMemoryStream stream;
  sheep.WriteStream(stream);
  TSheepPrices copy(Owner());
  stream.SetPosition(0);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  TMemoryStream again;
  copy.WriteStream(again);
  // Comparing the bytes also covers values that the price checks below do not reach, such as the
  // headage charge.
  EXPECT_EQ(again.AsString(), stream.AsString());
  EXPECT_FALSE(copy.GetLongTermOnly());
  EXPECT_EQ(copy.GetBaseIndicator(), 5.5f);
  for (int code = 202307; code <= 202412; code = NextMonthCode(code)) {
    SCOPED_TRACE(code);
    // Both groups hold the same stored floats and run the same code, so the prices are compared
    // exactly and not within a tolerance.
    for (int k = 0; k < copy.GetCount(); ++k)
      EXPECT_EQ(copy.GetClassByIndex(k)->GetPricePerKg(code), sheep.GetClassByIndex(k)->GetPricePerKg(code));
  }
}

TEST_F(StockPriceGroupTest, LegacyRecordsOfOlderVersions) {
  // A 6357 record: charges, indicators, then the classes without their long-term overrides; the group keeps its
  // long-term mode and factors.
  TSheepPrices source(Owner());
  source.InitialiseWithData();
  source.SetIndicator(202309, 6);
  source.SetIndicator(202401, 7);
  source.GetMAEwe().SetLTRelativity(5, 0.5f);
  TMemoryStream classes;
  for (int k = 0; k < source.GetCount(); ++k) {
    const TStockPriceClass& item = *source.GetClassByIndex(k);
    item.GetRelativitySeries().WriteStream(classes);
    item.GetPriceOverrideSeries().WriteStream(classes);
    // Child 3 holds the long-term relativities. Works classes add their increments after it, and
    // the reader must know from the class itself whether to expect them.
    item.GetChild(3)->WriteStream(classes);
    if (item.GetIsWorks()) item.GetIncrements()->WriteStream(classes);
  }
  TMemoryStream charges, indicators;
  source.GetCharges().WriteStream(charges);
  source.GetIndicators().WriteStream(indicators);
  {
    // Opened after the parts were written, so they have the current form of a series; the old
    // version changes only which parts the reader expects.
    TStreamVersionGuard version(6357);
    TLegacyBytes bytes;
    bytes.Append(charges).Append(indicators).Append(classes);
    TSheepPrices group(Owner());
    // The record has no long-term mode or factors, so what the group holds before reading must
    // survive: the mode stays on and May keeps its default of 0.95.
    group.InitialiseWithData();
    group.SetLTSeasonal(9, 1.2f);
    TMemoryStream stream = bytes.Stream();
    group.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_TRUE(group.GetLongTermOnly());
    EXPECT_FLOAT_EQ(group.GetLTSeasonal(5), 0.95f);
    EXPECT_FLOAT_EQ(group.GetMAEwe().GetLTRelativity(5), 0.5f);
    // The base is the earliest indicator as stored, with the group's own factor of September.
    EXPECT_FLOAT_EQ(group.GetBaseIndicator(), 6 / 1.11f * 1.2f);
  }
  // A 6210 record: charges, the old base price, the indicators as percentages over it, the classes.
  {
    // Here the parts are written under the old version as well, because its monthly entries have
    // another form, so the guard must come before the writes.
    TStreamVersionGuard version(6210);
    TPrimePrices blank(Owner());
    TMemoryStream primeCharges, primeClasses, percentages;
    blank.GetCharges().WriteStream(primeCharges);
    for (int k = 0; k < blank.GetCount(); ++k) {
      // At this version a class has just its relativities and, for a works class, its increments;
      // there are no overrides and no long-term values.
      blank.GetClassByIndex(k)->GetRelativitySeries().WriteStream(primeClasses);
      if (blank.GetClassByIndex(k)->GetIsWorks()) blank.GetClassByIndex(k)->GetIncrements()->WriteStream(primeClasses);
    }
    // Monthly entries of these versions have no sub-code: a count, then month code and value.
    percentages.WriteInt32(2);
    percentages.WriteInt32(202308);
    percentages.WriteSingle(10);
    percentages.WriteInt32(202309);
    percentages.WriteSingle(-50);
    TMemoryStream base;
    base.WriteSingle(4);
    TLegacyBytes bytes;
    // The parts carry no tags and are recognised by position, so they must be appended in exactly
    // this order.
    bytes.Append(primeCharges).Append(base).Append(percentages).Append(primeClasses);
    TPrimePrices prime(Owner());
    TMemoryStream stream = bytes.Stream();
    prime.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    // A price is the old base × (1 + percentage / 100): 4 × 1.10 = 4.4 for August and 4 × 0.50 = 2
    // for September. July 2023 and June 2024 have no percentage and get the base of 4, while July
    // 2024 gets no indicator.
    EXPECT_FLOAT_EQ(prime.GetIndicators().GetByCode(202307), 4);
    EXPECT_FLOAT_EQ(prime.GetIndicators().GetByCode(202308), 4.4f);
    EXPECT_FLOAT_EQ(prime.GetIndicators().GetByCode(202309), 2);
    EXPECT_FLOAT_EQ(prime.GetIndicators().GetByCode(202406), 4);
    EXPECT_FALSE(prime.GetHasIndicator(202407));
    EXPECT_FLOAT_EQ(prime.GetBaseIndicator(), 4);  // the first price, not the first percentage
  }
}

}  // namespace

namespace {

TEST_F(StockPriceGroupTest, DefaultsOfEveryGroup) {
  TSheepPrices sheep(Owner());
  TPrimePrices prime(Owner());
  TBullPrices bull(Owner());
  TDeerPrices deer(Owner());
  TDairyPrices dairy(Owner());
  // Each row refers to a group declared above, so InitialiseWithData in the loop changes that very
  // group, and the class pointers in the row stay valid.
  const struct {
    const char* name;
    TStockPriceGroup& group;
    int count, works;
    const TStockPriceClass* indicator;
    float base, purchaseTransport, killCharge;
  } kCases[] = {
      {"sheep", sheep, 11, 2, &sheep.GetWorksLamb(), 5.5f, 1.5f, 2},
      {"prime", prime, 9, 3, &prime.GetWorksSteer(), 3.9f, 12, 32.35f},
      {"bull", bull, 4, 1, &bull.GetWorksBull(), 3.75f, 12, 32.35f},
      {"deer", deer, 8, 2, &deer.GetWorksStag(), 7.5f, 7.5f, 16},
      {"dairy", dairy, 10, 3, &dairy.GetWorksBull(), 4, 12, 32.35f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.group.GetCount(), c.count);
    EXPECT_EQ(c.group.GetWorksCount(), c.works);
    EXPECT_EQ(c.group.GetIndicatorClass(), c.indicator);
    EXPECT_EQ(c.group.GetSampleClass(), c.indicator);
    EXPECT_EQ(c.group.GetBaseIndicator(), c.base);
    // The mode is checked on both sides of InitialiseWithData: a new group is in monthly mode, and
    // the default data switches it over. Moving the call up would break this check.
    EXPECT_FALSE(c.group.GetLongTermOnly());
    // Works classes take the first indexes and store classes follow, so a comparison with the
    // works count tells them apart.
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(c.group.GetClassByIndex(i)->GetIsWorks(), i < c.works) << i;
    c.group.InitialiseWithData();
    EXPECT_TRUE(c.group.GetLongTermOnly());
    EXPECT_EQ(c.group.GetCharges().GetCommission().GetStore(), 5.5f);
    EXPECT_EQ(c.group.GetCharges().GetCommission().GetPurchase(), 0);
    EXPECT_EQ(c.group.GetCharges().GetTransport().GetPurchase(), c.purchaseTransport);
    EXPECT_EQ(c.group.GetCharges().GetKillCharge(), c.killCharge);
    // The indicator class has a relativity of 1 in each month, so its price is the indicator
    // itself and the other classes are priced relative to it.
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(c.indicator->GetLTRelativity(m), 1) << m;
  }
}

// Each group's own look-up (sex, age in months, age class, works): a works animal never gets a store class, the age
// limits are strict, and every combination not listed gives none.
TEST_F(StockPriceGroupTest, FindClassByGroup) {
  TSheepPrices sheep(Owner());
  TPrimePrices prime(Owner());
  TBullPrices bull(Owner());
  TDeerPrices deer(Owner());
  TDairyPrices dairy(Owner());
  // The rows sit on both sides of the age limits: sheep go from lamb to sheep above 14 months, and
  // heifers from heifer to cow at 37. A mixed sex takes the class of one particular sex: wether
  // for sheep, steer for beef, stag for deer and bull for dairy.
  const struct {
    const char* name;
    const TStockPriceGroup& group;
    TSexType sex;
    float age;
    int ageClass;
    bool works;
    const TStockPriceClass* want;
  } kCases[] = {
      {"sheep works at 14.5 months", sheep, sxEwe, 14.5f, 3, true, &sheep.GetWorksSheep()},
      {"sheep works at 14 months", sheep, sxRam, 14, 3, true, &sheep.GetWorksLamb()},
      {"sheep works of any age class", sheep, sxMixedSheep, 5, 7, true, &sheep.GetWorksLamb()},
      {"ewe lamb", sheep, sxEwe, 5, 1, false, &sheep.GetEweLamb()},
      {"ram hogget", sheep, sxRam, 15, 2, false, &sheep.GetRamHogget()},
      {"mature wether", sheep, sxWether, 30, 3, false, &sheep.GetMAWether()},
      {"mixed sheep hogget", sheep, sxMixedSheep, 15, 2, false, &sheep.GetWetherHogget()},
      {"mixed sheep lamb", sheep, sxMixedSheep, 5, 1, false, &sheep.GetWetherLamb()},
      {"sheep age class 4", sheep, sxEwe, 40, 4, false, nullptr},
      {"sheep age class 0", sheep, sxEwe, 40, 0, false, nullptr},
      {"a steer in the sheep group", sheep, sxSteer, 20, 2, false, nullptr},
      {"heifer works below 37 months", prime, sxHeifer, 36.9f, 3, true, &prime.GetWorksHeifer()},
      {"heifer works at 37 months", prime, sxHeifer, 37, 3, true, &prime.GetWorksCow()},
      {"steer works", prime, sxSteer, 20, 2, true, &prime.GetWorksSteer()},
      {"mixed beef works", prime, sxMixedBeef, 20, 2, true, &prime.GetWorksSteer()},
      {"R1 heifer", prime, sxHeifer, 10, 1, false, &prime.GetR1Heifer()},
      {"MA cow", prime, sxHeifer, 50, 3, false, &prime.GetMACow()},
      {"mixed beef R2", prime, sxMixedBeef, 20, 2, false, &prime.GetR2Steer()},
      {"MA steer", prime, sxSteer, 40, 3, false, &prime.GetMASteer()},
      {"prime age class 4", prime, sxSteer, 40, 4, false, nullptr},
      {"a bull in the prime group", prime, sxBull, 20, 2, false, nullptr},
      {"bull works", bull, sxBull, 20, 1, true, &bull.GetWorksBull()},
      {"bull group ignores the sex", bull, sxEwe, 20, 2, true, &bull.GetWorksBull()},
      {"R1 bull", bull, sxBull, 10, 1, false, &bull.GetR1Bull()},
      {"R2 bull of another sex", bull, sxHind, 20, 2, false, &bull.GetR2Bull()},
      {"MA bull", bull, sxBull, 40, 3, false, &bull.GetMABull()},
      {"bull age class 4", bull, sxBull, 40, 4, false, nullptr},
      {"hind works", deer, sxHind, 30, 3, true, &deer.GetWorksHind()},
      {"stag works", deer, sxStag, 30, 3, true, &deer.GetWorksStag()},
      {"mixed deer works", deer, sxMixedDeer, 10, 1, true, &deer.GetWorksStag()},
      {"R1 hind", deer, sxHind, 10, 1, false, &deer.GetR1Hind()},
      {"R2 stag", deer, sxStag, 20, 2, false, &deer.GetR2Stag()},
      {"mixed deer mature", deer, sxMixedDeer, 40, 3, false, &deer.GetMAStag()},
      {"deer age class 4", deer, sxHind, 40, 4, false, nullptr},
      {"a bull in the deer group", deer, sxBull, 40, 3, false, nullptr},
      {"dairy heifer works at 36 months", dairy, sxDairyHeifer, 36, 3, true, &dairy.GetWorksHeifer()},
      {"dairy heifer works at 37 months", dairy, sxDairyHeifer, 37, 3, true, &dairy.GetWorksCow()},
      {"dairy bull works", dairy, sxDairyBull, 20, 2, true, &dairy.GetWorksBull()},
      {"mixed dairy works", dairy, sxMixedDairy, 20, 2, true, &dairy.GetWorksBull()},
      {"dairy R1 heifer", dairy, sxDairyHeifer, 10, 1, false, &dairy.GetR1Heifer()},
      {"dairy MA bull", dairy, sxDairyBull, 30, 3, false, &dairy.GetMABull()},
      {"mixed dairy R2", dairy, sxMixedDairy, 20, 2, false, &dairy.GetR2Bull()},
      {"dairy age class 5", dairy, sxDairyBull, 20, 5, false, nullptr},
      {"a beef heifer in the dairy group", dairy, sxHeifer, 20, 2, false, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Pointers are compared, so the result must be the group's own class object, and null stands
    // for no match.
    EXPECT_EQ(c.group.FindClass(c.sex, c.age, c.ageClass, c.works), c.want);
  }
}

}  // namespace
