// The rows of the capital value page: derived values of a point and a row, totals and the longest name, and the
// fills from an enterprise and a species group over the model's mob periods.
#include "frames/pages/cap_val_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/farm.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"
#include "common/period_pos.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

std::vector<std::string> Names(const TCapValData& AData) {
  std::vector<std::string> names;
  for (int i = 0; i < AData.GetCount(); ++i) names.push_back(AData.GetRow(i).GetName());
  return names;
}

TEST(CapValPointTest, PerHeadAndPerKgAreZeroWithoutAPositiveDivisor) {
  const struct {
    const char* name;
    float number, liveWt, total;
    float perHead, perKg;
    bool any;
  } kCases[] = {
      {"opening of 120 head", 120, 55, 13200, 110, 2.0f, true},
      {"no head", 0, 55, 0, 0, 0, false},
      {"no live weight", 10, 0, 500, 50, 0, true},
      {"negative head", -4, 50, 400, 0, 0, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCapValPoint point;
    point.SetNumber(c.number);
    point.SetLiveWt(c.liveWt);
    point.SetTotal(c.total);
    EXPECT_FLOAT_EQ(point.GetPerHead(), c.perHead);
    EXPECT_FLOAT_EQ(point.GetPerKg(), c.perKg);
    EXPECT_EQ(point.GetAny(), c.any);
  }
}

TEST(CapValDataTest, TotalsChangeAndTheLongestName) {
  TCapValData data;
  EXPECT_EQ(data.GetLongestName(), "");
  EXPECT_FLOAT_EQ(data.GetTotChange(), 0);
  const struct {
    const char* name;
    float start, finish;
  } kRows[] = {{"Ewes", 13200, 0}, {"Hoggets", 5000, 7000}, {"Weaners", 0, 2500}, {"Rams", 800, 900}};
  for (const auto& r : kRows) {
    TCapValRow& row = data.Add();
    row.SetName(r.name);
    row.GetStart().SetTotal(r.start);
    row.GetFinish().SetTotal(r.finish);
  }
  EXPECT_EQ(data.GetCount(), 4);
  EXPECT_EQ(data.GetLongestName(), "Hoggets");  // "Weaners" is as long but comes later
  EXPECT_FLOAT_EQ(data.GetTotStart(), 19000);
  EXPECT_FLOAT_EQ(data.GetTotFinish(), 10400);
  EXPECT_FLOAT_EQ(data.GetTotChange(), -8600);
  EXPECT_FLOAT_EQ(data.GetRow(0).GetTotChange(), -13200);
  data.Clear();
  EXPECT_EQ(data.GetCount(), 0);
  EXPECT_THROW(data.GetRow(0), std::out_of_range);

  // Names are measured in characters: "Mānuka" has six, as many as "Wether", and comes first.
  data.Add().SetName("Mānuka");
  data.Add().SetName("Wether");
  EXPECT_EQ(data.GetLongestName(), "Mānuka");
}

// The fills read the display range of the mobs' period lists: rows in mob order, enterprises in order, and a mob
// without head at either end, or without a list for the unit, is dropped.
TEST(CapValDataTest, FillsFromAnEnterpriseAndASpeciesGroup) {
  TFakeClock clock{45839.5};
  TFarmSetEnv env;
  TFarm& farm = navigator_farm::AddFarm(env.Set(), "Hill");
  TPlan& plan = *farm.GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);  // Ewes and Hoggets, both without head
  demo_farm::AddMob(flock, "Two-tooths", 0, sxEwe, false, 20, 120, 55);
  TEnterprise& second = navigator_farm::AddEnterprise(plan, spSheep, "Second Flock");
  demo_farm::AddMob(second, "Rams", 0, sxRam, true, 36, 12, 80);

  TCapValData data;
  data.FillFromEnterprise(flock, -1);
  ASSERT_EQ(Names(data), std::vector<std::string>{"Two-tooths"});
  const TCapValRow& row = data.GetRow(0);
  EXPECT_FLOAT_EQ(row.GetStart().GetNumber(), 120);
  EXPECT_FLOAT_EQ(row.GetStart().GetLiveWt(), 55);
  EXPECT_GT(row.GetFinish().GetNumber(), 0);
  EXPECT_GT(row.GetFinish().GetLiveWt(), 0);
  TMobPeriodSet& shown = flock.GetMobs().GetMob(2)->GetMobPeriods().GetByUnit(-1)->GetDisplay();
  EXPECT_FLOAT_EQ(row.GetStart().GetTotal(), shown.GetCapitalValue(ppStart));
  EXPECT_FLOAT_EQ(row.GetFinish().GetTotal(), shown.GetCapitalValue(ppFinish));

  data.FillFromEnterprise(flock, 7);  // a farmlet no mob uses
  EXPECT_EQ(data.GetCount(), 0);

  TSpeciesGroupList& groups = plan.GetSpeciesGroups();
  TSpeciesGroup* sheep = nullptr;
  for (int i = 0; i < groups.GetCount(); ++i)
    if (groups.GetGroup(i)->GetSpecies() == spSheep) sheep = groups.GetGroup(i);
  ASSERT_NE(sheep, nullptr);
  data.FillFromGroup(*sheep, -1);
  EXPECT_EQ(Names(data), (std::vector<std::string>{"Two-tooths", "Rams"}));
}

}  // namespace
