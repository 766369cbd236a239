/*
 * Runs the functions that give a farm its default utilisation profiles and price schedule, and
 * checks that they replace what the farm held before.
 */
#include "model/core/farm_defaults.h"

#include <gtest/gtest.h>

#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/land/utilisation.h"
#include "model/land/utilisation_list.h"
#include "support/fake_clock.h"

TEST(FarmDefaults, AddDefaultUtilisationsLeavesTheTwoSystemProfiles) {
  TFakeClock clock;
  TFarm farm(nullptr);
  // A profile of the farm's own, which must be gone once the defaults are in.
  static_cast<TUtilisation*>(farm.GetUtilisations().AddItem())->SetName("Mine");
  AddDefaultUtilisations(farm);
  // The second call must not double the list: two profiles remain, not four.
  AddDefaultUtilisations(farm);
  const TUtilisationList& list = farm.GetUtilisations();
  ASSERT_EQ(list.GetCount(), 2);
  const struct {
    const char* name;
    float byMonth[12];
  } kWant[] = {{"100%", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
               {"Dairy Default", {100, 100, 100, 100, 95, 90, 90, 90, 95, 100, 100, 100}}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(kWant[i].name);
    const TUtilisation& profile = *list.GetUtilisation(i);
    EXPECT_EQ(profile.GetName(), kWant[i].name);
    EXPECT_TRUE(profile.GetSystem());
    EXPECT_FALSE(profile.GetCanDelete());
    // Months count from 1 and the array from 0, so May is byMonth[4], 95 in the dairy profile.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(profile.GetByMonth(m), kWant[i].byMonth[m - 1]) << m;
  }
}

TEST(FarmDefaults, AddDefaultScheduleLeavesOneNumberedSet) {
  TFakeClock clock;
  for (bool uk : {false, true}) {
    SCOPED_TRACE(uk);
    TFarm farm(nullptr);
    // Set before the schedule is added, because the region decides its name.
    if (uk) farm.GetContext().SetRegion(TFarmContext::kRegionUK);
    farm.GetSchedules().AddItem();
    farm.GetSchedules().AddItem();
    AddDefaultSchedule(farm);
    ASSERT_EQ(farm.GetSchedules().GetCount(), 1);
    EXPECT_EQ(farm.GetSchedules().GetPrice(0)->GetName(), uk ? "Beef & Lamb Price 1" : "Schedule 1");
  }
}
