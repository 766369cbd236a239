/*
 * Checks how a feed list fills itself with defaults, sorts, finds, merges and copies its feeds,
 * and how it comes through its tagged, JSON and legacy forms and an undo. The fixture gives a fake
 * farm a test calendar and hangs the list under test on that farm. The tests fill the list and
 * read it back by index, so the order of the feeds is part of what they check. Where a region or a
 * reference farm is needed, a real TFarm and its own list are used instead.
 */
#include "model/feed/feed_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "support/fake_clock.h"
#include "support/fake_feed_use_query.h"
#include "support/feed_records.h"
#include "support/legacy_bytes.h"
#include "support/period_builder.h"

namespace {

// The feed list of a farm whose run and display range are July 2025 to June 2026; the farm answers the feed-use
// query.
class FeedListTest : public ::testing::Test {
protected:
  FeedListTest() {
    FCal = MakeTestCalendar(202507, 12, 202507, 12);
    FFarm.Cal = FCal.get();
  }

  TFeed& Add(const std::string& AName, TFeedClass AClass, const std::string& AUnits = "") {
    auto& feed = static_cast<TFeed&>(*FList.AddItem());
    feed.SetName(AName);
    feed.SetFeedClass(AClass);
    feed.SetUnitName(AUnits);
    return feed;
  }

  std::vector<std::string> Names(const TFeedList& AList) const {
    std::vector<std::string> names;
    for (int i = 0; i < AList.GetCount(); ++i) names.push_back(AList.GetFeed(i)->GetName());
    return names;
  }

  // The order of these members matters: the farm holds a plain pointer to the calendar and the
  // list one to the farm, so each is declared after what it points to and destroyed before it.
  TFakeClock FClock{46000.5};
  std::unique_ptr<TCalendar> FCal;
  TFeedUseTestFarm FFarm;
  TFeedList FList{&FFarm};
};

// Positions count in this table: the defaults test reads index 0, 1, 15 (Fodder beet) and 24 (Palm
// Kernel), and its extra feed gets index 27 because there are 27 names.
const char* const kDefaultNames[] = {
    "Baleage",       "Hay Big",         "Pasture Silage", "Straw Big",        "Barley Grain",     "Maize Grain",
    "Wheat Grain",   "Barley Silage",   "Lucerne Silage", "Maize Silage",     "Triticale Silage", "Wheat Silage",
    "Annual Ryegrass", "Bulb turnip",   "Chicory",        "Fodder beet",      "Forage Rape",      "Italian Ryegrass",
    "Kale",          "Leafy Turnip",    "Lucerne",        "Plantain",         "Swedes",           "Molasses",
    "Palm Kernel",   "Sheep Nuts",      "Soybean Hulls"};

}  // namespace

TEST_F(FeedListTest, DefaultsInTableOrderWithTheirColours) {
  FList.LoadDefaults();
  ASSERT_EQ(Names(FList), std::vector<std::string>(std::begin(kDefaultNames), std::end(kDefaultNames)));
  for (int i = 0; i < FList.GetCount(); ++i) {
    const TFeed& feed = *FList.GetFeed(i);
    SCOPED_TRACE(feed.GetName());
    TColour want = 0;
    // The class gives the first colour. Conserved feeds have no case and stay at 0, so they pass
    // only through one of the name rules below, which overwrite this result.
    switch (feed.GetFeedClass()) {
      case fcCashCrop: want = 0x7DDFFF; break;
      case fcFeed: want = 0x91FFC5; break;
      case fcBought: want = 0x9191C8; break;
      case fcForage: want = 0xC6C18A; break;
      default: break;
    }
    const std::string name = feed.GetName();
    if (name == "Baleage" || name == "Pasture Silage") want = 0x84B6BD;
    if (name == "Hay Big") want = 0xBBFFFF;
    if (name == "Straw Big") want = 0x80FFFF;
    if (name == "Forage Rape") want = 0x00FFFF;
    if (name == "Bulb turnip" || name == "Leafy Turnip" || name == "Swedes") want = 0xC481C9;
    EXPECT_EQ(feed.GetColor(), want);
    const bool residual = name == "Baleage" || name == "Hay Big" || name == "Pasture Silage";
    EXPECT_EQ(feed.GetHasResidual(), residual);
    EXPECT_EQ(feed.GetResidual(), residual ? 1500 : 0);
    EXPECT_EQ(feed.GetMD(), feed.GetME2().GetMean());
    EXPECT_EQ(feed.GetDigestibility(), 85);
    EXPECT_EQ(feed.GetNDF(), 50);
    EXPECT_EQ(feed.GetCrudeProtein(), -1);
    EXPECT_TRUE(feed.GetSellSurplus());
    EXPECT_FALSE(feed.GetSystem());
    EXPECT_EQ(feed.GetPostHarvest(), feed.GetFeedClass() == fcConserved || feed.GetFeedClass() == fcFeed);
  }
  const TFeed& baleage = *FList.GetFeed(0);
  EXPECT_EQ(baleage.GetUnitSize(), 525);
  EXPECT_EQ(baleage.GetDM(), 38);
  EXPECT_EQ(baleage.GetME2().GetMean(), 10.5f);
  EXPECT_EQ(baleage.GetUtil2().GetMean(), 80);
  EXPECT_EQ(baleage.GetCashPriceAvg(), 75);
  EXPECT_EQ(baleage.GetCostUnit(), 32);
  EXPECT_EQ(baleage.GetDefYield(), 15);
  EXPECT_FALSE(baleage.GetAutoBuy());
  EXPECT_TRUE(FList.GetFeed(1)->GetAutoBuy());  // Hay Big
  const TFeed& palm = *FList.GetFeed(24);
  EXPECT_EQ(palm.GetUnitName(), "tonnes");
  EXPECT_EQ(palm.GetDM(), 80);
  EXPECT_EQ(palm.GetDefYield(), 0);
  EXPECT_EQ(FList.GetFeed(15)->GetCostHa(), 2600);  // Fodder beet
  EXPECT_EQ(FList.GetFeed(15)->GetDefYield(), 22);

  // A feed named with two keywords takes the later one's colour.
  Add("Pea Straw", fcConserved);
  FList.SetDefaultColors();
  EXPECT_EQ(FList.GetFeed(27)->GetColor(), 0x80FFFFu);
  FList.SetColorByName("pea", 0x04BB20);
  EXPECT_EQ(FList.GetFeed(27)->GetColor(), 0x04BB20u);
}

TEST_F(FeedListTest, OnAUKFarmTheDefaultsSortByTheirBritishNames) {
  TFarm farm(nullptr);
  // The region is set before LoadDefaults so that the sort sees the British captions. Pasture
  // Silage then reads Clamp Silage and Baleage reads Silage Bales, so the conserved feeds sort as
  // Clamp, Hay, Silage, Straw, while GetName still returns the stored names.
  farm.GetContext().SetRegion(11);
  farm.GetFeeds().LoadDefaults();
  const std::vector<std::string> names = Names(farm.GetFeeds());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
            (std::vector<std::string>{"Pasture Silage", "Hay Big", "Baleage", "Straw Big", "Barley Grain"}));
}

TEST_F(FeedListTest, NewFeedsAreNamedAndSortedByClassThenCaption) {
  EXPECT_EQ(static_cast<TFeed*>(FList.AddItem())->GetName(), "Feed");
  EXPECT_EQ(static_cast<TFeed*>(FList.AddItem())->GetName(), "Feed 2");
  FList.Clear();
  Add("kale", fcForage, "first");
  Add("Nuts", fcBought);
  Add("barley", fcCashCrop);
  Add("Kale", fcForage, "second");
  Add("hay", fcConserved);
  Add("Straw", fcConserved);
  Add("Barley silage", fcFeed);
  Add("apple", fcForage);
  Add("Zed", fcCalfFeed);
  // Classes rank as conserved, cash crop, feed crop, forage, bought, calf feed. Inside a class
  // case is ignored: a plain byte comparison would put Straw before hay and Kale before apple.
  FList.SortByFeedClass();
  EXPECT_EQ(Names(FList), (std::vector<std::string>{"hay", "Straw", "barley", "Barley silage", "apple", "kale",
                                                    "Kale", "Nuts", "Zed"}));
  // "kale" and "Kale" have one key: they keep their order.
  EXPECT_EQ(FList.GetFeed(5)->GetUnitName(), "first");
  EXPECT_EQ(FList.GetFeed(6)->GetUnitName(), "second");
  // Lookups do respect case, unlike the sort: Kale passes over the feed kale at index 5 and finds
  // the one at index 6.
  EXPECT_EQ(FList.FindByNameAndClass("Kale", fcForage), FList.GetFeed(6));
  EXPECT_EQ(FList.FindByNameAndClass("Kale", fcFeed), nullptr);
  EXPECT_EQ(FList.FindByCaption("Nuts"), FList.GetFeed(7));
  EXPECT_EQ(FList.FindByCaption("nuts"), nullptr);
}

// Each case changes one thing in a fresh copy. Name, DM, class, ME mean and unit size each break
// the match alone, even by one letter's case or 0.1 of ME, while a cost does not count.
TEST_F(FeedListTest, NearEnoughComparesFiveValuesExactly) {
  TFeed& feed = FList.AddFeed("Hay", fcConserved, "bales", 270, 85, 9.2f, 80, 85, 50, 0, 0, 0, 0, 0, 0);
  const struct {
    const char* name;
    std::function<void(TFeed&)> change;
    bool want;
  } kCases[] = {
      {"a copy", [](TFeed&) {}, true},
      {"name case", [](TFeed& f) { f.SetName("hay"); }, false},
      {"DM", [](TFeed& f) { f.SetDM(84); }, false},
      {"class", [](TFeed& f) { f.SetFeedClass(fcFeed); }, false},
      {"ME mean", [](TFeed& f) { f.GetME2().SetMean(9.3f); }, false},
      {"unit size", [](TFeed& f) { f.SetUnitSize(271); }, false},
      {"costs", [](TFeed& f) { f.SetCostUnit(10); }, true},
  };
  TFeedUseTestFarm otherFarm;
  otherFarm.Cal = FCal.get();
  TFeedList other(&otherFarm);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto& copy = static_cast<TFeed&>(*other.AddItem());
    copy.Assign(feed);
    c.change(copy);
    EXPECT_EQ(feed.NearEnough(copy), c.want);
    const int count = FList.GetCount();
    // A match returns the existing feed and adds nothing. Otherwise a new feed is appended with
    // the values of the copy, costs included, although costs are not compared.
    TFeed& match = FList.FindOrCreateMatch(copy);
    if (c.want) {
      EXPECT_EQ(&match, &feed);
      EXPECT_EQ(FList.GetCount(), count);
    } else {
      EXPECT_EQ(FList.GetCount(), count + 1);
      EXPECT_EQ(&match, FList.GetFeed(count));
      EXPECT_TRUE(match.NearEnough(copy));
      EXPECT_EQ(match.GetCostUnit(), copy.GetCostUnit());
      // Removing the added feed brings the list back to Hay alone, so a later case cannot match
      // what an earlier one left behind.
      FList.DeleteItem(count);
    }
  }
}

TEST_F(FeedListTest, UpdateFromAddsMissingFeedsAndCopiesUnusedOnes) {
  TFeed& used = Add("Hay", fcConserved);
  used.SetCostUnit(30);
  TFeed& unused = Add("Kale", fcForage);
  unused.SetCostHa(900);
  FFarm.InUse.insert(&used);

  TFeedUseTestFarm sourceFarm;
  sourceFarm.Cal = FCal.get();
  TFeedList source(&sourceFarm);
  source.AddFeed("Hay", fcConserved, "bales", 250, 85, 9, 80, 85, 50, 0, 0, 0, 40, 0, 0);
  source.AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 11.5f, 80, 85, 50, 12, 0, 1300, 0, 0, 0);
  // Partners are found by name and class together, so this Kale has none in FList and is appended
  // as the third feed, beside the forage Kale.
  source.AddFeed("Kale", fcFeed, "tonnes DM", 1000, 100, 11, 80, 85, 50, 0, 0, 0, 0, 0, 0);
  FList.UpdateFrom(source);
  ASSERT_EQ(FList.GetCount(), 3);
  EXPECT_EQ(used.GetCostUnit(), 30);  // in use: kept
  EXPECT_EQ(unused.GetCostHa(), 1300);
  EXPECT_EQ(unused.GetUnitName(), "tonnes DM");
  EXPECT_EQ(FList.GetFeed(2)->GetFeedClass(), fcFeed);
  EXPECT_EQ(FList.GetFeed(2)->GetName(), "Kale");
  EXPECT_FALSE(FList.GetSuppressed());

  // A reference farm keeps its database as it is.
  TFarm reference(nullptr);
  reference.SetReference(true);
  reference.GetFeeds().UpdateFrom(source);
  EXPECT_EQ(reference.GetFeeds().GetCount(), 0);
  EXPECT_FALSE(reference.GetFeeds().GetSuppressed());
  reference.SetReference(false);
  reference.GetFeeds().UpdateFrom(source);
  EXPECT_EQ(reference.GetFeeds().GetCount(), 3);
}

TEST_F(FeedListTest, TaggedAndJSONRoundTrips) {
  const int first = D(2025, 7, 1);
  const int second = D(2025, 10, 1);
  AddTestFeeds(FList, first, second);
  FList.GetFeed(0)->SetSystem(true);

  TMemoryStream tagged;
  FList.WriteStream2(tagged);
  // GetSize must agree exactly with the bytes written: in the tagged form a size stands before
  // each child, and a wrong one would make the reader look for the next child in the wrong place.
  EXPECT_EQ(tagged.Size(), static_cast<size_t>(FList.GetSize()));
  TFeedList copy(&FFarm);
  tagged.SetPosition(0);
  copy.ReadStream2(tagged);
  EXPECT_EQ(tagged.Remaining(), 0u);
  ExpectTestFeeds(copy, TTestFeedForm::Tagged, first, second);
  EXPECT_TRUE(copy.GetFeed(0)->GetSystem());

  TMemoryStream json;
  FList.WriteJSON(json, "", "", "", "");
  const std::string text = json.AsString();
  // These values are kept out of the JSON form. The quotes are part of the search text, so a key
  // cannot be mistaken for the start of a longer one, such as utilisation for utilisationOld.
  for (const char* key : {"\"mD\"", "\"cashPriceOld\"", "\"utilisationOld\"", "\"canBuyNotUsed\"", "\"defaultFeed\""})
    EXPECT_EQ(text.find(key), std::string::npos) << key;
  for (const char* key : {"\"name\"", "\"feedClass\"", "\"mE\"", "\"utilisation\"", "\"cashPrice\"", "\"lifetimeID\"",
                          "\"crudeProtein\""})
    EXPECT_NE(text.find(key), std::string::npos) << key;
  TFeedList fromJSON(&FFarm);
  json.SetPosition(0);
  fromJSON.ReadJSON(json);
  ExpectTestFeeds(fromJSON, TTestFeedForm::JSON, first, second);
}

TEST_F(FeedListTest, LegacyListCarriesDefaultFeedAndOlderFilesTakeTheDefaultColours) {
  AddTestFeeds(FList, D(2025, 7, 1), D(2025, 10, 1));
  TMemoryStream stream;
  // Written once and read three times. The versions tried all lie above 6362, the last step at
  // which the feed record grows in the legacy tests of TFeed, so the same bytes fit each and only
  // the treatment of colours differs.
  FList.WriteStream(stream);
  const struct {
    uint16_t version;
    TColour hay, kale;
  } kCases[] = {{7011, 0x3060C0, 0xC6C18A}, {6394, 0x3060C0, 0xC6C18A}, {6393, 0xBBFFFF, 0xC6C18A}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(c.version);
    TFeedList copy(&FFarm);
    stream.SetPosition(0);
    copy.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    ExpectTestFeeds(copy, TTestFeedForm::Legacy, 0, 0);
    // From version 6394 the stored colour 0x3060C0 is kept; at 6393 hay gets its default,
    // 0xBBFFFF, instead. Kale shows 0xC6C18A in each case, which is also the default colour of
    // forage, so only hay reveals the step.
    EXPECT_EQ(copy.GetFeed(0)->GetColor(), c.hay);
    EXPECT_EQ(copy.GetFeed(1)->GetColor(), c.kale);
  }
}

TEST_F(FeedListTest, DefaultFeedIsUndoneWithTheList) {
  const double before = FClock.Now();
  FList.SaveSnapshot();
  // The change is made ten seconds after the time noted above, so that Undo can tell it from the
  // state before it.
  FClock.AdvanceSeconds(10);
  TMemoryStream stream = TLegacyBytes().Int(0).Int(3).Stream();
  FList.ReadStream(stream);
  EXPECT_EQ(FList.GetDefaultFeed(), 3);
  FList.Undo(before);
  EXPECT_EQ(FList.GetDefaultFeed(), 0);
}
