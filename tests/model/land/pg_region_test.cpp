/*
 * Tests a region that owns pasture sites, and the list that owns regions. The tests start from a
 * list with one empty region, add sites by name or by period code, and read the values back
 * through the sites' getters. Summary sites draw on the plain sites added before them, so the
 * order of calls counts there. The last two tests cover which site or region counts as selected
 * when none was chosen.
 */
#include "model/land/pg_region.h"

#include <string>

#include <gtest/gtest.h>

#include "common/series/daily_boolean.h"
#include "common/series/daily_single.h"
#include "model/land/pasture_site.h"
#include "model/land/pg_region_list.h"

namespace {

constexpr float kRegionTiny = 1e-4f;

class PGRegionTest : public ::testing::Test {
protected:
  TPGRegionList FList{nullptr};
  // FList must stay declared above this line: members are built in order, and the reference binds
  // to an item the list owns.
  TPGRegion& FRegion = *FList.Add("Waikato");
};

TEST_F(PGRegionTest, AddNamesAndCaptionsTheSite) {
  TPastureSite* site = FRegion.Add("Hamilton");
  EXPECT_EQ(site->GetName(), "Hamilton");
  EXPECT_EQ(site->GetCaption(), "Hamilton");
  EXPECT_EQ(site->GetRegion(), &FRegion);
  EXPECT_EQ(FRegion.FindOrCreateByName("Hamilton"), site);
  // Names match by case, so this lookup misses and creates a second site, which is why the count
  // is 2.
  EXPECT_NE(FRegion.FindOrCreateByName("hamilton"), site);
  EXPECT_EQ(FRegion.GetCount(), 2);
  EXPECT_TRUE(FRegion.Contains(site));
}

TEST_F(PGRegionTest, MeanAndRangeOverTheEarlierSites) {
  const float kValues[] = {10, 20, 60};
  for (int i = 0; i < 3; ++i) FRegion.Add("Site " + std::to_string(i))->SetByMonth(3, 1, kValues[i]);
  FRegion.GetSite(0)->SetByMonth(5, 2, 8);

  TPastureSite* mean = FRegion.AddMean();
  ASSERT_NE(mean, nullptr);
  EXPECT_EQ(mean->GetName(), "Mean");
  EXPECT_EQ(mean->GetCaption(), "Waikato Mean");
  EXPECT_EQ(mean->GetStatus(), ssMean);
  EXPECT_NEAR(mean->GetByMonth(3, 1), 30, kRegionTiny);
  EXPECT_NEAR(mean->GetByMonth(5, 2), 8, kRegionTiny);  // the one site that has it
  EXPECT_FALSE(mean->GetHasValue(3, 2));

  // The range leaves the mean site out: it is over the three sites only.
  TPastureSite* range = FRegion.AddSpread();
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->GetName(), "Range");
  EXPECT_EQ(range->GetCaption(), "Waikato Range");
  EXPECT_EQ(range->GetStatus(), ssSpread);
  EXPECT_NEAR(range->GetRangeMin().GetDailyByMonth(3, 1), 10, kRegionTiny);
  EXPECT_NEAR(range->GetRangeMax().GetDailyByMonth(3, 1), 60, kRegionTiny);
  // 30 is the mean of 10, 20 and 60; the midpoint of the range would be 35.
  EXPECT_NEAR(range->GetByMonth(3, 1), 30, kRegionTiny);
}

TEST_F(PGRegionTest, ARegionOfOneSiteGetsNoSummaries) {
  FRegion.Add("Alone")->SetByMonth(3, 1, 10);
  EXPECT_EQ(FRegion.AddMean(), nullptr);
  EXPECT_EQ(FRegion.AddSpread(), nullptr);
  EXPECT_EQ(FRegion.GetCount(), 1);
}

TEST_F(PGRegionTest, PeriodCodesFillTheSeasonFromJuly) {
  // A code is year, month and third of the month: 2015121 is the first third of December 2015.
  // December and January fall in the same July to June season, so both calls return one site.
  TPastureSite* dec = FRegion.AddByCode(2015121, 40);
  TPastureSite* jan = FRegion.AddByCode(2016013, 55);
  TPastureSite* jul = FRegion.AddByCode(2016071, 12);
  EXPECT_EQ(dec, jan);
  EXPECT_EQ(dec->GetName(), "2015-16");
  EXPECT_EQ(dec->GetCaption(), "Waikato 2015-16");
  EXPECT_NEAR(dec->GetByMonth(12, 1), 40, kRegionTiny);
  EXPECT_NEAR(dec->GetByMonth(1, 3), 55, kRegionTiny);
  EXPECT_EQ(jul->GetName(), "2016-17");
  EXPECT_NEAR(jul->GetByMonth(7, 1), 12, kRegionTiny);
  EXPECT_EQ(FRegion.GetCount(), 2);
}

TEST_F(PGRegionTest, SeasonNamesOfOtherLengthsStayWhole) {
  // July of year 999 opens a season that ends in 1000, and the end year is not cut to two digits.
  EXPECT_EQ(FRegion.AddByCode(999071, 1)->GetName(), "999-1000");
  // A code whose month is not 1-12 names its season but adds no value.
  TPastureSite* odd = FRegion.AddByCode(2016131, 5);
  EXPECT_EQ(odd->GetName(), "2016-17");
  EXPECT_FALSE(odd->GetExists().GetAny());
}

TEST_F(PGRegionTest, SelectedSiteFallsBackToTheFirst) {
  EXPECT_EQ(FRegion.GetSelSite(), nullptr);
  TPastureSite* first = FRegion.Add("A");
  TPastureSite* second = FRegion.Add("B");
  EXPECT_EQ(FRegion.GetSelSite(), first);
  second->Select();
  EXPECT_EQ(FRegion.GetSelSite(), second);
  FRegion.SetSelSite(nullptr);
  EXPECT_EQ(FRegion.GetSelSite(), first);
  FRegion.Clear();
  EXPECT_EQ(FRegion.GetSelSite(), nullptr);
}

TEST_F(PGRegionTest, RegionListFindsRegionsByExactName) {
  EXPECT_EQ(FList.FindOrCreateByName("Waikato"), &FRegion);
  TPGRegion* other = FList.FindOrCreateByName("waikato");
  EXPECT_NE(other, &FRegion);
  EXPECT_EQ(FList.GetCount(), 2);
  EXPECT_EQ(FList.GetSelRegion(), &FRegion);
  FList.SetSelRegion(other);
  EXPECT_EQ(FList.GetSelRegion(), other);
  // Clear must reset the loaded flag as well as drop the regions.
  FList.SetLoaded(true);
  FList.Clear();
  EXPECT_FALSE(FList.GetLoaded());
  EXPECT_EQ(FList.GetCount(), 0);
  EXPECT_EQ(FList.GetSelRegion(), nullptr);
}

}  // namespace
