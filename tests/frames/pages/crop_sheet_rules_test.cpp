// The crop sheets' shared rules: the feed that names a crop, the dates that keep their order, a total yield over the
// area, the decimals of a total and the note beside the total cost.
#include "frames/pages/crop_sheet_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/month_code.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "support/crop_scene.h"

namespace {

// A test adds its crops through AddNamed and reaches the list itself through Crops().
class CropSheetRulesTest : public ::testing::Test, public TCropScene {
protected:
  // The name is set after the crop is created with its feed. The defaults, 1 September to 30
  // November 2025 on 5 ha, are what the date and yield tests reckon from.
  TCrop& AddNamed(const std::string& AName, TFeed* AFeed) {
    TCrop& crop = *Crops().AddCrop(AFeed);
    crop.SetName(AName);
    crop.SetDate1(Day(2025, 9, 1));
    crop.SetDate2(Day(2025, 11, 30));
    crop.SetArea(5);
    return crop;
  }
};

TEST_F(CropSheetRulesTest, AFeedNamesTheCropUnlessItsNameHoldsIt) {
  const struct {
    const char* name;
    const char* other;  // another crop of the list, or none
    const char* want;
  } kCases[] = {
      {"Crop 1", nullptr, "Kale"},
      {"Crop 1", "Kale", "Kale 2"},
      {"Winter Kale", nullptr, "Winter Kale"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + (c.other ? " beside " + std::string(c.other) : ""));
    // Each case starts from an empty list. Otherwise the crop renamed "Kale" in the first case
    // would still hold that name in the second.
    Crops().Clear();
    // This crop must be in the list before ChooseFeed runs, because the number in "Kale 2" comes
    // from "Kale" being taken.
    if (c.other) AddNamed(c.other, Kale);
    TCrop& crop = AddNamed(c.name, Turnips);
    crop_sheet::ChooseFeed(crop, Kale);
    EXPECT_EQ(crop.GetFeed(), Kale);
    EXPECT_EQ(crop.GetName(), c.want);
  }
  TCrop& crop = AddNamed("Turnips 3", Turnips);
  crop_sheet::ChooseFeed(crop, nullptr);
  EXPECT_EQ(crop.GetFeed(), Turnips) << "the model keeps a crop's feed";
  EXPECT_EQ(crop.GetName(), "Turnips 3") << "no feed, no new name";
}

TEST_F(CropSheetRulesTest, DatesKeepTheirOrder) {
  TCrop& crop = AddNamed("Kale", Kale);
  // 15 December lies past the Date Out of 30 November, so Date Out moves to one month after the
  // new Date In, 15 January 2026.
  crop_sheet::SetDateIn(crop, Day(2025, 12, 15));
  EXPECT_DOUBLE_EQ(crop.GetDate1(), Day(2025, 12, 15));
  EXPECT_DOUBLE_EQ(crop.GetDate2(), IncMonth(Day(2025, 12, 15), 1)) << "Date Out pushed past Date In";
  crop_sheet::SetDateIn(crop, Day(2025, 12, 1));
  EXPECT_DOUBLE_EQ(crop.GetDate2(), IncMonth(Day(2025, 12, 15), 1)) << "in order: Date Out stays";
  // 10 October lies before the Date In of 1 December, so Date In moves back one month from it, to
  // 10 September.
  crop_sheet::SetDateOut(crop, Day(2025, 10, 10));
  EXPECT_DOUBLE_EQ(crop.GetDate2(), Day(2025, 10, 10));
  EXPECT_DOUBLE_EQ(crop.GetDate1(), IncMonth(Day(2025, 10, 10), -1)) << "Date In pulled before Date Out";
}

TEST_F(CropSheetRulesTest, ATotalYieldNeedsAnArea) {
  TCrop& crop = AddNamed("Kale", Kale);
  crop.SetRawYieldPerHa(4);
  // 30 tonnes over 5 ha make 6 tonnes/ha, replacing the 4.
  EXPECT_TRUE(crop_sheet::SetTotalYield(crop, 30));
  EXPECT_FLOAT_EQ(crop.GetRawYieldPerHa(), 6);
  crop.SetArea(0);
  // Without an area there is nothing to divide by: the call returns false and the yield stays at
  // 6.
  EXPECT_FALSE(crop_sheet::SetTotalYield(crop, 50));
  EXPECT_FLOAT_EQ(crop.GetRawYieldPerHa(), 6);
}

TEST_F(CropSheetRulesTest, AConservedFeedsCropIsNeverFollowedByPasture) {
  TCrop& crop = AddNamed("Silage", Silage);
  crop.SetRegrassing(true);
  // The result tells whether pasture may follow the crop; when it may not, the call also clears
  // the crop's flag.
  EXPECT_FALSE(crop_sheet::ApplyFollowedByRule(crop));
  EXPECT_FALSE(crop.GetRegrassing());
  TCrop& kale = AddNamed("Kale", Kale);
  kale.SetRegrassing(true);
  EXPECT_TRUE(crop_sheet::ApplyFollowedByRule(kale));
  EXPECT_TRUE(kale.GetRegrassing());

  const std::vector<TFeed*> feeds = crop_sheet::CropFeeds(FFarm.GetFeeds());
  // The order matters as well as the content, since FeedIndex returns a position in this list, or
  // -1 for no feed.
  EXPECT_EQ(feeds, (std::vector<TFeed*>{Kale, Turnips, Barley, Silage})) << "no bought feed here";
  EXPECT_EQ(crop_sheet::FeedIndex(feeds, Barley), 2);
  EXPECT_EQ(crop_sheet::FeedIndex(feeds, nullptr), -1);
}

TEST(CropSheetRules, TotalsAndTheCostNote) {
  const struct {
    float value;
    // The limit is inclusive: 10 keeps its decimal and 10.01 loses it.
    int decimals;
  } kTotals[] = {{8.5f, 1}, {10, 1}, {10.01f, 0}, {12, 0}, {0, 1}};
  for (const auto& c : kTotals) EXPECT_EQ(crop_sheet::TotalDecimals(c.value), c.decimals) << c.value;

  // The last flag picks the wording; the note is empty when the first flag is false or the cost is
  // 0.
  EXPECT_EQ(crop_sheet::RegrassingCostNote(true, 250, true), "(incl. regrassing)");
  EXPECT_EQ(crop_sheet::RegrassingCostNote(true, 250, false), "(regrassing only)");
  EXPECT_EQ(crop_sheet::RegrassingCostNote(true, 0, true), "");
  EXPECT_EQ(crop_sheet::RegrassingCostNote(false, 250, true), "");
}

}  // namespace
