// The farm's feed database in the farm's stored forms: read from legacy files from 6112 on, and sorted by class after
// every read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/series/annual_single.h"
#include "model/core/farm.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/core/tovrel_header.h"
#include "model/feed/feed_list.h"
#include "support/fake_clock.h"
#include "support/legacy_bytes.h"
#include "support/legacy_plan_bytes.h"

namespace {

std::vector<std::string> FarmFeedNames(const TFarm& AFarm) {
  std::vector<std::string> names;
  for (int i = 0; i < AFarm.GetFeeds().GetCount(); ++i) names.push_back(AFarm.GetFeeds().GetFeed(i)->GetName());
  return names;
}

class FarmFeedsTest : public ::testing::Test {
protected:
  TFakeClock FClock{45000.5};
};

}  // namespace

TEST_F(FarmFeedsTest, ANewFarmHasNoFeedsAndClearEmptiesThem) {
  TFarm farm(nullptr);
  EXPECT_EQ(farm.GetFeeds().GetCount(), 0);
  EXPECT_EQ(farm.GetChildByName("feeds"), &farm.GetFeeds());
  EXPECT_EQ(farm.GetChildByID(15), &farm.GetFeeds());
  farm.GetFeeds().AddItem();
  farm.Clear();
  EXPECT_EQ(farm.GetFeeds().GetCount(), 0);
}

TEST_F(FarmFeedsTest, EveryReadLeavesTheFeedsSortedByClass) {
  TFarm farm(nullptr);
  farm.SetName("Hill");
  for (const auto& [name, feedClass] : {std::pair{"Kale", fcForage}, std::pair{"straw", fcConserved},
                                        std::pair{"Nuts", fcBought}, std::pair{"Hay", fcConserved}}) {
    auto* feed = static_cast<TFeed*>(farm.GetFeeds().AddItem());
    feed->SetName(name);
    feed->SetFeedClass(feedClass);
  }
  const std::vector<std::string> sorted{"Hay", "straw", "Kale", "Nuts"};
  TMemoryStream tagged, json, legacy;
  farm.WriteStream2(tagged);
  farm.WriteJSON(json, "", "", "", "");
  farm.WriteStream(legacy);
  const struct {
    const char* name;
    TMemoryStream* stream;
    void (*read)(TFarm&, TMemoryStream&);
  } kForms[] = {{"tagged", &tagged, [](TFarm& f, TMemoryStream& s) { f.ReadStream2(s); }},
                {"JSON", &json, [](TFarm& f, TMemoryStream& s) { f.ReadJSON(s); }},
                {"legacy", &legacy, [](TFarm& f, TMemoryStream& s) { f.ReadStream(s); }}};
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.name);
    TFarm copy(nullptr);
    form.stream->SetPosition(0);
    form.read(copy, *form.stream);
    EXPECT_EQ(FarmFeedNames(copy), sorted);
  }
}

// Files up to 6111 hold the farm's feeds inside each plan record, after the dressing-out table, the pastures and the
// price sets; from 6112 on the feeds follow the farm's price sets, before the plans.
TEST_F(FarmFeedsTest, LegacyFilesHoldTheFeedsInTheirPlansBefore6112) {
  TMemoryStream header;
  TTovrelHeader(nullptr).WriteStream(header);
  // The general settings of files before 6136: the run's start and the current month inside, no display switches;
  // before 6112 four series of 24 values in place of the two of 13 ranges.
  const auto general = [](uint16_t AVersion) {
    TLegacyBytes bytes;
    bytes.Text("").Int(7).Int(2023).Text("").Text("").Int(0).Bool(false).Bool(true).Zeros(1);
    for (int i = 0; i < (AVersion < 6112 ? 4 * 24 : 2 * 13); ++i) bytes.Single(200);
    bytes.Int(0);
    return bytes.Stream();
  };
  const auto feeds = [](TLegacyBytes& ABytes) {
    ABytes.Int(2);
    AppendOldFeed(ABytes, "Turnips", 2, 12);
    AppendOldFeed(ABytes, "Hay", 0, 9);
    ABytes.Int(1);  // the default feed
  };
  for (const uint16_t version : {6111, 6112}) {
    SCOPED_TRACE(version);
    TLegacyBytes bytes;
    bytes.Word(version).Append(header).Append(general(version));
    if (version >= 6112) {
      bytes.Int(0).Int(0);  // no pastures, no price sets
      feeds(bytes);
      bytes.Text("").Zeros(3 * 3 * 6 * 4);  // the dressing-out table of these files
      bytes.Int(1).Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0);  // one plan
      bytes.Append(NoPastoralBlocks(version)).Int(0);  // and no enterprises
    } else {
      // A plan that is read and dropped, then the farm's: each holds the farm's dressing-out table, no pastures, no
      // price sets and the feeds.
      for (int plan = 0; plan < 2; ++plan) {
        bytes.Text("").Zeros(3 * 3 * 6 * 4).Int(0).Int(0);
        feeds(bytes);
        bytes.Append(NoPastoralBlocks(version)).Int(0);
      }
    }
    TFarm farm(nullptr);
    TMemoryStream s = bytes.Stream();
    farm.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(FarmFeedNames(farm), (std::vector<std::string>{"Hay", "Turnips"}));
    const TFeed& turnips = *farm.GetFeeds().GetFeed(1);
    EXPECT_EQ(turnips.GetFeedClass(), fcForage);
    EXPECT_EQ(turnips.GetME2().GetMean(), 12);
    EXPECT_EQ(turnips.GetColor(), 0xC481C9u);  // the default colours of files before 6394
    EXPECT_EQ(farm.GetFeeds().GetFeed(0)->GetColor(), 0xBBFFFFu);
    EXPECT_EQ(farm.GetFeeds().GetFeed(0)->GetOnHandAtStart(), 5);
    EXPECT_EQ(farm.GetFeeds().GetDefaultFeed(), 1);
  }
}
