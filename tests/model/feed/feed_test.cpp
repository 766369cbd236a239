/*
 * Checks a single feed: converting amounts between units and other measures, which values its
 * setters take, what follows from its class and name, when it tells the farm of a change, its
 * icon, and how it reads and writes records. The feeds live in a list on a fake farm, since a feed
 * asks that farm whether it is in use and spreads its cash price over the display range of the
 * farm's calendar. The record tests cover tagged records whose series are missing and legacy
 * records that hold one number per series; both must come back as a single step.
 */
#include "model/feed/feed.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/draw/color_utils.h"
#include "common/palette.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/feed/feed_list.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clock.h"
#include "support/fake_feed_use_query.h"
#include "support/feed_records.h"
#include "support/legacy_bytes.h"
#include "support/period_builder.h"

namespace {

// Feeds of a farm whose run and display range are July 2025 to June 2026; the farm answers the feed-use query.
class FeedTest : public ::testing::Test {
protected:
  FeedTest() {
    FCal = MakeTestCalendar(202507, 12, 202507, 12);
    FFarm.Cal = FCal.get();
  }

  // A conserved feed of 525 kg big bales at 38 % DM, ME 10.5 and 80 % utilisation.
  TFeed& Baleage() {
    // After the units come unit size, DM, ME, utilisation, digestibility, NDF, yield, cash price,
    // CostHa, CostUnit and residual, all plain numbers, so a swapped pair would still compile.
    return FList.AddFeed("Baleage", fcConserved, "big bales", 525, 38, 10.5f, 80, 85, 50, 15, 75, 0, 32, 1500, 0);
  }

  TFakeClock FClock{46000.5};
  std::unique_ptr<TCalendar> FCal;
  TFeedUseTestFarm FFarm;
  TFeedList FList{&FFarm};
};

// The tagged record of AObject without the children whose ids are in ADrop.
TMemoryStream TaggedWithout(const TUndoObject& AObject, std::initializer_list<int> ADrop) {
  // A tagged record is a count followed by its children, each as size, id and that many bytes. The
  // kept children are gathered in a stream of their own, because the count stands in front of them
  // and is known only after the loop.
  TMemoryStream full;
  AObject.WriteStream2(full);
  full.SetPosition(0);
  const int count = TUndoObject::ReadInt(full);
  TMemoryStream kept;
  int keptCount = 0;
  for (int k = 0; k < count; ++k) {
    const int size = TUndoObject::ReadInt(full);
    const int id = TUndoObject::ReadInt(full);
    const std::vector<uint8_t> bytes = full.ReadBytes(static_cast<size_t>(size));
    // The bytes are read before this test, so a dropped child is still consumed and the stream
    // stands at the size of the next one.
    if (std::find(ADrop.begin(), ADrop.end(), id) != ADrop.end()) continue;
    TUndoObject::WriteInt(kept, size);
    TUndoObject::WriteInt(kept, id);
    kept.Write(bytes.data(), bytes.size());
    ++keptCount;
  }
  TMemoryStream result;
  TUndoObject::WriteInt(result, keptCount);
  result.Write(kept.Bytes().data(), kept.Size());
  result.SetPosition(0);
  return result;
}

}  // namespace

TEST_F(FeedTest, UnitsConvertToEveryMeasureAndBack) {
  const TFeed& feed = Baleage();
  // Two bales give 2 x 525 = 1050 for fmWM; x 0.38 is 399 for fmDM, x 0.8 is 319.2 for fmUtilDM,
  // and 399 x 10.5 is 4189.5 for fmME. fmStdDM is that ME divided by 10.8, and the tonne measures
  // are a thousandth of the others.
  const struct {
    TFeedMeasure measure;
    float want;
  } kCases[] = {{fmUnits, 2},         {fmDM, 399},         {fmUtilDM, 319.2f}, {fmTDM, 0.399f},
                {fmUtilTDM, 0.3192f}, {fmME, 4189.5f},     {fmUtilME, 3351.6f}, {fmStdDM, 387.9167f},
                {fmUtilStdDM, 310.3333f}, {fmWM, 1050},    {fmTWM, 1.05f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.measure));
    const float x = feed.UnitsToMeasure(2, 0, c.measure);
    EXPECT_NEAR(x, c.want, 1e-3);
    EXPECT_NEAR(feed.MeasureToUnits(x, 0, c.measure), 2, 1e-5);
    EXPECT_NEAR(feed.MeasureToUnits(x, 202511, c.measure), 2, 1e-5);  // one step: every month alike
  }

  // With no unit size only the factors above 0 divide.
  TFeed& sizeless = FList.AddFeed("Loose", fcBought, "tonnes", 0, 50, 10, 50, 85, 50, 0, 0, 0, 0, 0, 0);
  // The last divisor is unit size times DM, which is 0 and is skipped, so the DM of 50 % has no
  // effect either. The opposite direction multiplies by the size and gives 0, so without a unit
  // size the two conversions are not inverse.
  EXPECT_EQ(sizeless.MeasureToUnits(100, 0, fmUtilME), 20.0f);  // / 0.5, / 10, then nothing
  EXPECT_EQ(sizeless.MeasureToUnits(100, 0, fmWM), 100.0f);
  EXPECT_EQ(sizeless.UnitsToMeasure(3, 0, fmDM), 0.0f);

  // A month code is reduced to its month; month 0 takes the year means.
  TFeed& seasonal = FList.AddFeed("Seasonal", fcFeed, "tonnes DM", 1000, 100, 10, 100, 85, 50, 0, 0, 0, 0, 0, 0);
  // One unit is 1000 kg at 100 % DM, so July gives 1000 x 12 = 12000 and August 1000 x 10 = 10000.
  // GetStartDay turns the month into a day of the series.
  seasonal.GetME2().SetValueAt(TUndoAnnual::GetStartDay(7, 0), 12);
  seasonal.GetME2().SetValueAt(TUndoAnnual::GetStartDay(8, 0), 10);
  EXPECT_EQ(seasonal.UnitsToMeasure(1, 202507, fmME), 12000.0f);
  EXPECT_EQ(seasonal.UnitsToMeasure(1, 7, fmME), 12000.0f);
  EXPECT_EQ(seasonal.UnitsToMeasure(1, 202508, fmME), 10000.0f);
  EXPECT_FLOAT_EQ(seasonal.UnitsToMeasure(1, 0, fmME), static_cast<float>(seasonal.GetME2().GetMean() * 1000.0));
}

TEST_F(FeedTest, SettersIgnoreValuesOutOfRange) {
  TFeed& feed = Baleage();
  using TSetter = void (TFeed::*)(float);
  using TGetter = float (TFeed::*)() const;
  // Each row pairs a setter with its getter through member pointers, so that one loop can show the
  // old value staying. A bad value is refused and not clamped: DM 101 leaves 38 and does not
  // become 100.
  const struct {
    const char* name;
    TSetter set;
    TGetter get;
    float value;
  } kCases[] = {{"DM 101", &TFeed::SetDM, &TFeed::GetDM, 101},
                {"DM -1", &TFeed::SetDM, &TFeed::GetDM, -1},
                {"UnitSize", &TFeed::SetUnitSize, &TFeed::GetUnitSize, -5},
                {"CostHa", &TFeed::SetCostHa, &TFeed::GetCostHa, -1},
                {"CostUnit", &TFeed::SetCostUnit, &TFeed::GetCostUnit, -1},
                {"DefYield", &TFeed::SetDefYield, &TFeed::GetDefYield, -1},
                {"Digestibility", &TFeed::SetDigestibility, &TFeed::GetDigestibility, -1},
                {"NDF", &TFeed::SetNDF, &TFeed::GetNDF, -1},
                {"CashPriceAvg", &TFeed::SetCashPriceAvg, &TFeed::GetCashPriceAvg, -3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const float before = (feed.*c.get)();
    (feed.*c.set)(c.value);
    EXPECT_EQ((feed.*c.get)(), before);
  }

  // A cash crop reads 100 % DM whatever it stores; the setter compares with what it reads.
  feed.SetFeedClass(fcCashCrop);
  EXPECT_EQ(feed.GetDM(), 100);
  // 60 differs from the 100 that is read, so it is stored although the reading does not move; the
  // change of class below brings it to light.
  feed.SetDM(60);
  EXPECT_EQ(feed.GetStoredDM(), 60);
  EXPECT_EQ(feed.GetDM(), 100);
  feed.SetFeedClass(fcConserved);
  EXPECT_EQ(feed.GetDM(), 60);

  // The cash price is set on every day of the display range.
  feed.SetCashPriceAvg(90);
  EXPECT_EQ(feed.GetCashPrices().GetValueAt(D(2025, 7, 1)), 90);
  EXPECT_EQ(feed.GetCashPrices().GetValueAt(D(2026, 6, 30)), 90);
  EXPECT_EQ(feed.GetCashPriceAvg(), 90);
}

TEST_F(FeedTest, ClassSetsTheFlagsThatFollowFromIt) {
  const struct {
    TFeedClass feedClass;
    bool autoBuy, postHarvest, sellSurplus;
    int feedDelay;
  } kCases[] = {{fcForage, false, false, false, 7},  {fcCashCrop, true, false, true, 0},
                {fcConserved, true, true, false, 7}, {fcFeed, true, true, false, 7},
                {fcBought, true, false, false, 0},   {fcCalfFeed, true, false, false, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.feedClass));
    auto& feed = static_cast<TFeed&>(*FList.AddItem());
    // The feed first gets another class, so that the call under test is a real change. The flags
    // are set after that, because the first change could overwrite them, and to values a rule must
    // flip: SellSurplus turns true for cash crops, a delay of 7 becomes 0 for cash crops, bought
    // and calf feeds, and only forage loses AutoBuy.
    feed.SetFeedClass(c.feedClass == fcConserved ? fcBought : fcConserved);
    feed.SetAutoBuy(true);
    feed.SetSellSurplus(false);
    feed.SetFeedDelay(7);
    feed.SetFeedClass(c.feedClass);
    EXPECT_EQ(feed.GetAutoBuy(), c.autoBuy);
    EXPECT_EQ(feed.GetCanBuy(), c.feedClass != fcForage);
    EXPECT_EQ(feed.GetPostHarvest(), c.postHarvest);
    EXPECT_EQ(feed.GetSellSurplus(), c.sellSurplus);
    EXPECT_EQ(feed.GetFeedDelay(), c.feedDelay);
  }
}

TEST_F(FeedTest, ChangesTouchTheFarmOnlyWhileTheFeedIsInUse) {
  TFeed& feed = Baleage();
  FFarm.TouchAllCount = FFarm.TouchFinancialCount = 0;
  feed.SetDM(40);
  feed.SetCostHa(100);
  EXPECT_EQ(FFarm.TouchAllCount, 0);
  EXPECT_EQ(FFarm.TouchFinancialCount, 0);
  EXPECT_TRUE(feed.GetCanDelete());

  FFarm.InUse.insert(&feed);
  EXPECT_TRUE(feed.GetIsInUse());
  EXPECT_FALSE(feed.GetCanDelete());
  feed.SetDM(45);
  // A change of DM touches the whole farm and a cost touches the financial side. Only the fact of
  // a touch is checked, not how often it happens.
  EXPECT_GT(FFarm.TouchAllCount, 0);
  EXPECT_EQ(FFarm.TouchFinancialCount, 0);
  feed.SetCostUnit(40);
  EXPECT_GT(FFarm.TouchFinancialCount, 0);
  const int touches = FFarm.TouchAllCount;
  feed.SetDM(45);  // unchanged
  EXPECT_EQ(FFarm.TouchAllCount, touches);

  FFarm.InUse.clear();
  feed.SetSystem(true);
  EXPECT_FALSE(feed.GetCanDelete());

  // A change of the ME series keeps MD at its year mean.
  feed.GetME2().SetValueAt(TUndoAnnual::GetStartDay(1, 0), 12);
  EXPECT_FLOAT_EQ(feed.GetMD(), feed.GetME2().GetMean());
  EXPECT_GT(feed.GetMD(), 10.5f);
}

TEST_F(FeedTest, NamesClassifyTheFeed) {
  // The name counts as well as the class: Lucerne Hay, Barley Straw and Baleage are all conserved
  // feeds but fall in categories 1, 3 and 2. Several names hold two keywords, so the order in
  // which they are tested matters.
  const struct {
    const char* name;
    TFeedClass feedClass;
    int category, type;
    TNewCategory newCategory;
  } kCases[] = {{"Lucerne Hay", fcConserved, 1, 5, ncLegume},      {"Barley Straw", fcConserved, 3, 1, ncConserved},
                {"Pea Straw", fcConserved, 3, 5, ncConserved},       {"Fodder beet", fcForage, 5, 9, ncWinterForage},
                {"Sheep Nuts", fcBought, 4, 1, ncNut},               {"Leafy Turnip", fcForage, 5, 2, ncBrassica},
                {"Maize Silage", fcFeed, 5, 9, ncCropSilage},        {"Baleage", fcConserved, 2, 4, ncConserved},
                {"Wheat Grain", fcCashCrop, 4, 2, ncGrain},          {"Calf Molasses", fcCalfFeed, 7, 6, ncConcentrate},
                {"Italian Ryegrass", fcForage, 5, 9, ncConserved},   {"Chicory", fcForage, 5, 9, ncHerb}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto& feed = static_cast<TFeed&>(*FList.AddItem());
    feed.SetName(c.name);
    feed.SetFeedClass(c.feedClass);
    EXPECT_EQ(feed.GetOverseerCategory(), c.category);
    EXPECT_EQ(feed.GetOverseerType(), c.type);
    EXPECT_EQ(feed.GetNewCategory(), c.newCategory);
    EXPECT_EQ(feed.GetNewCategoryAsInteger(), static_cast<int>(c.newCategory));
  }
  // The singular form depends on case and the short one does not: Tonnes DM keeps its s but still
  // shortens to t DM. An empty unit stays empty in both.
  const struct {
    const char* unit;
    const char* singular;
    const char* shortName;
  } kUnits[] = {{"big bales", "big bale", "big bales"},
                {"tonnes DM", "tonne DM", "t DM"},
                {"Tonnes DM", "Tonnes DM", "t DM"},
                {"tonnes", "tonne", "t"},
                {"", "", ""}};
  TFeed& feed = static_cast<TFeed&>(*FList.AddItem());
  for (const auto& u : kUnits) {
    SCOPED_TRACE(u.unit);
    feed.SetUnitName(u.unit);
    EXPECT_EQ(feed.GetUnitNameSingular(), u.singular);
    EXPECT_EQ(feed.GetShortUnitName(), u.shortName);
  }
  const char* const kClassTexts[] = {"Conserved", "Cash Crop", "Feed Crop", "Buy-only Feed", "Forage Crop", ""};
  // Both tables are indexed by the numeric value of the class, so they must follow the order of
  // the enum. The ranks differ from it in one place: forage has value 4 but rank 3, and so sorts
  // before bought feed, which has value 3 and rank 4.
  const int kRanks[] = {0, 1, 2, 4, 3, 5};
  for (int c = fcConserved; c <= fcCalfFeed; ++c) {
    feed.SetFeedClass(static_cast<TFeedClass>(c));
    EXPECT_EQ(feed.GetFeedClassAsString(), kClassTexts[c]);
    EXPECT_EQ(feed.GetFeedClassSortInt(), kRanks[c]);
  }
  EXPECT_EQ(feed.GetCode(), 'X');
}

TEST_F(FeedTest, OnAUKFarmTwoConservedFeedsTakeTheirBritishNames) {
  TFarm farm(nullptr);
  TFeedList& list = farm.GetFeeds();
  for (const char* name : {"Pasture Silage", "Baleage", "Hay Big", "Pasture Silage 2"})
    static_cast<TFeed*>(list.AddItem())->SetName(name);
  EXPECT_EQ(list.GetFeed(0)->GetCaption(), "Pasture Silage");
  // The region changes after the feeds were named and the captions follow, so a caption must not
  // be fixed when the name is set. Only a full name is translated, which is why Pasture Silage 2
  // keeps its own.
  farm.GetContext().SetRegion(11);
  const char* const kCaptions[] = {"Clamp Silage", "Silage Bales", "Hay Big", "Pasture Silage 2"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.GetFeed(i)->GetCaption(), kCaptions[i]);
  EXPECT_EQ(list.FindByCaption("Clamp Silage"), list.GetFeed(0));
  EXPECT_EQ(list.FindByCaption("Pasture Silage"), nullptr);
}

TEST_F(FeedTest, IconIsABaleOfTheFeedsColour) {
  TFeed& feed = Baleage();
  feed.SetColor(0x2080C0);
  const TBitmap& icon = feed.GetImage().GetBitmap();
  ASSERT_EQ(icon.Width(), 15);
  ASSERT_EQ(icon.Height(), 13);
  EXPECT_EQ(icon.Pixel(0, 0), static_cast<TColour>(GetTreeViewFaceColor()));
  EXPECT_EQ(icon.Pixel(8, 1), clBlack);
  EXPECT_EQ(icon.Pixel(9, 4), 0x2080C0u);
  EXPECT_EQ(icon.Pixel(9, 6), DarkenColor(0x2080C0, 20));
  EXPECT_EQ(icon.Pixel(2, 4), DarkenColor(0x2080C0, 30));
  EXPECT_EQ(icon.Pixel(3, 6), DarkenColor(0x2080C0, 50));
  EXPECT_EQ(icon.Pixel(8, 2), clSilver);
  feed.SetColor(0x0000FF);
  EXPECT_EQ(feed.GetImage().GetBitmap().Pixel(9, 4), 0x0000FFu);
}

TEST_F(FeedTest, TaggedRecordWithoutSeriesTakesTheirSingleValues) {
  TFeed& feed = Baleage();
  // Uneven series make the means differ from the values of the first day, so a writer that stored
  // the first value in place of the mean would fail the checks below.
  feed.GetME2().SetValueAt(182, 12.5f);
  feed.GetCashPrices().SetValueAt(D(2026, 1, 1), 95);
  EXPECT_EQ(feed.GetCashPriceOld(), 0);
  TMemoryStream stream;
  feed.WriteStream2(stream);
  // The writer refreshes the legacy values first.
  EXPECT_FLOAT_EQ(feed.GetMD(), feed.GetME2().GetMean());
  EXPECT_FLOAT_EQ(feed.GetCashPriceOld(), feed.GetCashPriceAvg());
  EXPECT_GT(feed.GetCashPriceOld(), 75);

  // Children 23, 24 and 25 hold the ME, utilisation and cash price series. Without them the reader
  // falls back on the single values that the same record carries.
  TMemoryStream stripped = TaggedWithout(feed, {23, 24, 25});
  auto& copy = static_cast<TFeed&>(*FList.AddItem());
  copy.ReadStream2(stripped);
  EXPECT_EQ(stripped.Remaining(), 0u);
  ASSERT_EQ(copy.GetME2().GetCount(), 1);
  EXPECT_NEAR(copy.GetME2().GetMean(), feed.GetMD(), 1e-4);  // a mean of 365 single-precision days
  ASSERT_EQ(copy.GetUtil2().GetCount(), 1);
  EXPECT_EQ(copy.GetUtil2().GetMean(), 100);  // UtilisationOld as created: only the legacy writer refreshes it
  EXPECT_EQ(copy.GetCashPrices().GetValueAt(D(2025, 7, 1)), feed.GetCashPriceOld());
  EXPECT_EQ(copy.GetCashPrices().GetValueAt(D(2026, 6, 30)), feed.GetCashPriceOld());
}

TEST_F(FeedTest, LegacyRecordsFollowTheVersion) {
  struct TRecord {
    uint8_t feedClass = fcConserved;
    float md = 9.5f, utilOld = 70;
  };
  const auto bytes = [](uint16_t AVersion, const TRecord& ARecord) {
    TLegacyBytes b;
    // These writes mirror the reader field by field. Each comparison means above, so a record of
    // 6302 lacks the leading number and one of 6303 has it. A field in the wrong place or under
    // the wrong version would shift all that follows, which the check for remaining bytes helps to
    // catch.
    if (AVersion > 6302) b.Int(0);
    b.Text("Old hay").Text("bales").Single(300).Single(80).Single(ARecord.md).Single(30).Single(0).Single(5);
    b.Single(60).Byte(ARecord.feedClass).Bool(true);
    if (AVersion > 5577) b.Single(12).Bool(false);
    if (AVersion > 6314) b.Single(70).Single(45);
    if (AVersion > 6324) b.Single(ARecord.utilOld);
    if (AVersion > 6333) b.Bool(true).Single(1200);
    if (AVersion > 6338) b.Bool(false).Bool(false).Int(9);
    if (AVersion > 6341) b.Bool(false);
    if (AVersion > 6362) b.Int(0x102030);
    return b.Stream();
  };
  // The cases sit on both sides of two version steps: a stored cash crop reads as forage at 5569
  // and as itself at 5570, and a stored feed crop reads as forage at 6350 and as itself at 6351.
  const struct {
    uint16_t version;
    uint8_t storedClass;
    TFeedClass wantClass;
    bool wantPostHarvest;
  } kClasses[] = {{5569, fcCashCrop, fcForage, false}, {5570, fcCashCrop, fcCashCrop, true},
                  {6350, fcFeed, fcForage, false},     {6300, fcConserved, fcConserved, true},
                  {6300, fcBought, fcBought, false},   {6351, fcFeed, fcFeed, false}};
  for (const auto& c : kClasses) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(c.version);
    auto& feed = static_cast<TFeed&>(*FList.AddItem());
    TMemoryStream s = bytes(c.version, {c.storedClass});
    feed.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(feed.GetName(), "Old hay");
    EXPECT_EQ(feed.GetFeedClass(), c.wantClass);
    EXPECT_FALSE(feed.GetSystem());
    if (c.version <= 6341) {
      EXPECT_EQ(feed.GetPostHarvest(), c.wantPostHarvest);
    }
  }

  // Defaults of what older records do not hold.
  const struct {
    uint16_t version;
    float onHand;
    bool sellSurplus;
    float dig, ndf, util, residual;
    bool hasResidual, storedAutoBuy;
    int delay;
    TColour color;
  } kDefaults[] = {{5577, 0, true, 85, 40, 100, 500, false, true, 0, TFeed::kDefaultColor},
                   {6300, 12, false, 85, 40, 100, 500, false, true, 0, TFeed::kDefaultColor},
                   {6302, 12, false, 85, 40, 100, 500, false, true, 0, TFeed::kDefaultColor},
                   {6362, 12, false, 70, 45, 70, 1200, true, false, 9, TFeed::kDefaultColor},
                   {6363, 12, false, 70, 45, 70, 1200, true, false, 9, 0x102030}};
  for (const auto& c : kDefaults) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(c.version);
    auto& feed = static_cast<TFeed&>(*FList.AddItem());
    TMemoryStream s = bytes(c.version, {});
    feed.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(feed.GetOnHandAtStart(), c.onHand);
    EXPECT_EQ(feed.GetSellSurplus(), c.sellSurplus);
    EXPECT_EQ(feed.GetDigestibility(), c.dig);
    EXPECT_EQ(feed.GetNDF(), c.ndf);
    EXPECT_EQ(feed.GetUtilisationOld(), c.util);
    EXPECT_EQ(feed.GetResidual(), c.residual);
    EXPECT_EQ(feed.GetHasResidual(), c.hasResidual);
    EXPECT_EQ(feed.GetAutoBuy(), c.storedAutoBuy);  // conserved: it can be bought
    EXPECT_EQ(feed.GetFeedDelay(), c.delay);
    // Read by itself, a feed of version 6363 keeps its stored colour. Replacing the colours of
    // versions before 6394 happens when a whole list is read.
    EXPECT_EQ(feed.GetColor(), c.color);
    // The series come back as one step of the single values; the price over the display range.
    ASSERT_EQ(feed.GetME2().GetCount(), 1);
    EXPECT_EQ(feed.GetME2().GetMean(), 9.5f);
    ASSERT_EQ(feed.GetUtil2().GetCount(), 1);
    EXPECT_EQ(feed.GetUtil2().GetMean(), c.util);
    EXPECT_EQ(feed.GetCashPriceAvg(), 60);
    EXPECT_EQ(feed.GetCostUnit(), 30);
    EXPECT_EQ(feed.GetDefYield(), 5);
  }
}

TEST_F(FeedTest, LegacyRoundTripCarriesTheMeansAndThePrice) {
  TFeed& feed = Baleage();
  // The legacy record has room for one number per series, so these extra steps are lost and the
  // copy comes back with a single step at the mean.
  feed.GetME2().SetValueAt(182, 12.5f);
  feed.GetUtil2().SetValueAt(100, 60);
  // Crude protein has no place in the legacy record. With 14 set here, the -1 in the copy shows
  // that the value was not carried.
  feed.SetCrudeProtein(14);
  TMemoryStream stream;
  feed.WriteStream(stream);
  EXPECT_FLOAT_EQ(feed.GetUtilisationOld(), feed.GetUtil2().GetMean());
  auto& copy = static_cast<TFeed&>(*FList.AddItem());
  stream.SetPosition(0);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(copy.GetName(), "Baleage");
  EXPECT_EQ(copy.GetUnitSize(), 525);
  EXPECT_EQ(copy.GetDM(), 38);
  // Means of 365 single-precision days.
  EXPECT_NEAR(copy.GetME2().GetMean(), feed.GetME2().GetMean(), 1e-4);
  EXPECT_EQ(copy.GetME2().GetCount(), 1);
  EXPECT_NEAR(copy.GetUtil2().GetMean(), feed.GetUtil2().GetMean(), 1e-3);
  EXPECT_EQ(copy.GetCashPriceAvg(), 75);
  EXPECT_EQ(copy.GetCostUnit(), 32);
  EXPECT_TRUE(copy.GetHasResidual());
  EXPECT_EQ(copy.GetResidual(), 1500);
  EXPECT_EQ(copy.GetCrudeProtein(), -1);
  EXPECT_EQ(copy.GetColor(), feed.GetColor());
}
