// The feed allocation data: the running sums and shares of a period, and who the members are, in which colours and
// over which periods, for the mobs of an enterprise or a species group and the enterprises or farmlets of a plan run
// by the real model.
#include "reports/stock/allocation/allocation_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/draw/color_utils.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/livestock_group.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "reports/stock/feed_report_plan.h"

namespace {

// Update runs from the last member to the first: a member's DMCum is its own DM plus the DMCum of
// the member after it, and Pct is DMCum as a percentage of the period's total. With 4, 0 and 6 the
// sums are 6, then 0 + 6 = 6, then 4 + 6 = 10, and 6 of 10 gives 60. Member 0 therefore holds the
// whole total and 100 percent.
TEST(AllocationPeriod, UpdateSumsFromTheLastMemberAndSharesOfTheTotal) {
  const struct {
    const char* name;
    std::vector<float> dm, cum, pct;
    float total;
  } kCases[] = {{"4, 0 and 6 kg", {4, 0, 6}, {10, 6, 6}, {100, 60, 60}, 10},
                {"2, 3 and 5 kg", {2, 3, 5}, {10, 8, 5}, {100, 80, 50}, 10},
                {"nothing eaten", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0},
                {"no members", {}, {}, {}, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TAllocationPeriod period;
    for (float dm : c.dm) period.Add().DM = dm;
    period.Update();
    // A total of zero must give shares of zero: a plain 0 / 0 would be NaN, which fails every
    // float comparison below.
    EXPECT_FLOAT_EQ(period.DM, c.total);
    for (size_t i = 0; i < c.dm.size(); ++i) {
      EXPECT_FLOAT_EQ(period.GetMob(static_cast<int>(i)).DMCum, c.cum[i]);
      EXPECT_FLOAT_EQ(period.GetMob(static_cast<int>(i)).Pct, c.pct[i]);
    }
  }
}

TEST(AllocationPeriodList, MaxDMIsTheLargestPeriodAndZeroWhenEmpty) {
  TAllocationPeriodList list;
  EXPECT_FLOAT_EQ(list.MaxDM(), 0);
  // One member a period, so the period totals are 3, 7 and 5. The largest lies in the middle, so
  // taking just the first or the last period would fail.
  for (float dm : {3.f, 7.f, 5.f}) list.Add().Add().DM = dm;
  list.Update();
  EXPECT_FLOAT_EQ(list.MaxDM(), 7);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FLOAT_EQ(list.MaxDM(), 0);
}

TEST(AllocationMobList, TheVisibleListKeepsMemberOrder) {
  TAllocationMobList list;
  for (const char* name : {"A", "B", "C"}) list.Add().Name = name;
  // Only B's flag is touched, so A and C show that a new member starts visible. The flag has to be
  // set before BuildVisibleList, which picks the members.
  list.GetMob(1).Visible = false;
  list.BuildVisibleList();
  ASSERT_EQ(list.VisibleCount(), 2);
  EXPECT_EQ(list.GetVisibleMob(0).Name, "A");
  EXPECT_EQ(list.GetVisibleMob(1).Name, "C");
  // Clear has to empty the visible list too, or it would go on naming members that are gone.
  list.Clear();
  EXPECT_EQ(list.VisibleCount(), 0);
}

class AllocationDataTest : public ::testing::Test {
protected:
  // The names come in member order, so comparing the whole vector checks the order as well as who
  // is in it.
  static std::vector<std::string> Names(const TAllocationData& AData) {
    std::vector<std::string> names;
    for (int i = 0; i < AData.Mobs().Count(); ++i) names.push_back(AData.Mobs().GetMob(i).Name);
    return names;
  }
  // The length of the display set in the list for unit -1, the same unit the fills below are
  // given, so it is the expected period count.
  static int DisplayCount(TEnterprise& AEnterprise) {
    return AEnterprise.GetStockPeriods().GetByUnit(-1)->GetDisplay().GetCount();
  }

  // Built afresh for every test, so a test may add mobs or change settings without affecting the
  // others.
  TFeedReportPlan S;
};

// A grazed-off mob is left out; an empty mob stays a member, invisible, and the mob after it keeps its colour; every
// period holds an entry per member in the member's colour.
TEST_F(AllocationDataTest, AnEnterprisesMembersAreItsMobsOnTheFarm) {
  // Added before the two mobs that stay, so that a colour taken from the mob's place in the
  // enterprise would show: Hoggets is mob 3 there but member 2 here.
  TMob& off = TFeedReportPlan::AddMob(*S.Romney, "Away", 100, 50);
  off.SetOwnership(osGrazedOff);
  TFeedReportPlan::AddMob(*S.Romney, "Empty", 0, 50);
  TFeedReportPlan::AddMob(*S.Romney, "Hoggets", 200, 35);
  TAllocationData data;
  data.FillFromEnterprise(*S.Romney, -1, 'F');
  EXPECT_EQ(Names(data), (std::vector<std::string>{"Ewes", "Empty", "Hoggets"}));
  EXPECT_EQ(data.Mobs().GetMob(0).Source, S.Ewes);
  EXPECT_FALSE(data.Mobs().GetMob(1).Visible);
  ASSERT_EQ(data.Mobs().VisibleCount(), 2);
  EXPECT_EQ(data.Mobs().GetVisibleMob(1).Name, "Hoggets");
  // The colour follows the member index and counts the invisible member: Hoggets is the second
  // visible mob, yet has series colour 2, not 1.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(data.Mobs().GetMob(i).Color, IndexToSeriesColor(i));

  ASSERT_EQ(data.Periods().Count(), DisplayCount(*S.Romney));
  ASSERT_GT(data.Periods().Count(), 0);
  int days = 0;
  for (int p = 0; p < data.Periods().Count(); ++p) {
    const TAllocationPeriod& period = data.Periods().GetPeriod(p);
    // Entries and members share one index, so the empty mob needs its zero entry to keep the
    // Hoggets at index 2 in both.
    ASSERT_EQ(period.Count(), 3);
    days += period.Days;
    EXPECT_FLOAT_EQ(period.GetMob(1).DM, 0);
    EXPECT_EQ(period.GetMob(2).Color, IndexToSeriesColor(2));
    EXPECT_FLOAT_EQ(period.DM, period.GetMob(0).DMCum);
  }
  // The periods cover the display year once, with no gap and no overlap.
  EXPECT_EQ(days, 365);
  EXPECT_GT(data.Periods().MaxDM(), 0);

  // Per farm hectare: the same intake over the 120 ha.
  TAllocationData total;
  total.FillFromEnterprise(*S.Romney, -1, 'T');
  EXPECT_NEAR(total.Periods().GetPeriod(0).GetMob(0).DM / 120, data.Periods().GetPeriod(0).GetMob(0).DM, 1e-4);
}

TEST_F(AllocationDataTest, MembersFromTheEighteenthOnAreSilver) {
  // Nineteen mobs join the one Angus already has, which makes twenty members, with indexes 0 to
  // 19.
  for (int i = 1; i < 20; ++i) TFeedReportPlan::AddMob(*S.Angus, "Steers " + std::to_string(i), 2, 300);
  TAllocationData data;
  data.FillFromEnterprise(*S.Angus, -1, 'F');
  ASSERT_EQ(data.Mobs().Count(), 20);
  EXPECT_EQ(data.Mobs().VisibleCount(), 20);
  // Indexes count from zero: 17 still has a colour other than that of series index 18, while 18
  // and 19 both get silver.
  EXPECT_NE(data.Mobs().GetMob(17).Color, IndexToSeriesColor(18));
  for (int i = 18; i < 20; ++i) EXPECT_EQ(data.Mobs().GetMob(i).Color, 0xC0C0C0u);
}

// A farm that shows farmlets is allocated by farmlet in their own colours; the plan itself by enterprise.
TEST_F(AllocationDataTest, APlanGoesByFarmletWhenItShowsThem) {
  // Tops the plan up to two farmlets, however many it starts with.
  TFarmletList& farmlets = S.Plan.GetFarmlets().GetList();
  while (S.Plan.GetFarmlets().Count() < 2) farmlets.AddItem();
  S.Plan.GetFarmlets().GetUnit(0)->SetName("North");
  S.Plan.GetFarmlets().GetUnit(1)->SetName("South");
  S.Plan.GetFarmlets().GetUnit(1)->SetColor(0x123456);
  // The farm's setting, not the number of farmlets, makes FillFromPlan go by farmlet.
  S.Home.SetShowFarmlets(true);

  TAllocationData data;
  data.FillFromPlan(S.Plan, -1, 'F');
  EXPECT_EQ(Names(data), (std::vector<std::string>{"North", "South"}));
  EXPECT_EQ(data.Mobs().GetMob(0).Source, S.Plan.GetFarmlets().GetUnit(0));
  // North keeps the colour it was created with, so it is compared with the farmlet itself; South's
  // was set above to a known value.
  EXPECT_EQ(data.Mobs().GetMob(0).Color, S.Plan.GetFarmlets().GetUnit(0)->GetColor());
  EXPECT_EQ(data.Mobs().GetMob(1).Color, 0x123456u);
  EXPECT_EQ(data.Periods().Count(), S.Plan.GetStockPeriods()->GetAllUnits()->GetDisplay().GetCount());

  TAllocationData byEnterprise;
  // The setting is still on here, so this shows that FillFromPlanByEnterprise does not follow it.
  byEnterprise.FillFromPlanByEnterprise(S.Plan, -1, 'F');
  EXPECT_EQ(Names(byEnterprise), (std::vector<std::string>{"Romney", "Angus"}));
  EXPECT_EQ(byEnterprise.Mobs().GetMob(1).Color, IndexToSeriesColor(1));
  EXPECT_EQ(byEnterprise.Mobs().VisibleCount(), 2);

  S.Home.SetShowFarmlets(false);
  // The same object is filled again: the setting is read at each fill, and the farmlets of the
  // earlier fill must not remain among the members.
  data.FillFromPlan(S.Plan, -1, 'F');
  EXPECT_EQ(Names(data), (std::vector<std::string>{"Romney", "Angus"}));
}

// Each enterprise of the group gives its display set in turn: two enterprises cover the display range twice.
TEST_F(AllocationDataTest, ASpeciesGroupTakesTheMobsAndPeriodsOfEachEnterprise) {
  TEnterprise& merino = *S.Plan.GetEnterprises().FindOrCreateEnterprise1("Merino", spSheep);
  TFeedReportPlan::AddMob(merino, "Wethers", 300, 45);
  TSpeciesGroup& sheep = *S.Plan.GetSpeciesGroups().GetGroup(spSheep);
  // Collects the sheep enterprises, so it has to come after Merino is created for the group to
  // hold both.
  sheep.FillEnterprises();
  ASSERT_EQ(sheep.GetCount(), 2);
  TAllocationData data;
  data.FillFromGroup(sheep, -1, 'F');
  EXPECT_EQ(Names(data), (std::vector<std::string>{"Ewes", "Wethers"}));
  ASSERT_EQ(DisplayCount(*S.Romney), DisplayCount(merino));
  EXPECT_EQ(data.Periods().Count(), 2 * DisplayCount(*S.Romney));
  // The first period of the second enterprise. It too has an entry for both members, although Ewes
  // belongs to the other enterprise, so a member index holds across the whole list.
  EXPECT_EQ(data.Periods().GetPeriod(DisplayCount(*S.Romney)).Count(), 2);
}

TEST_F(AllocationDataTest, AnEnterpriseWithoutMobsHasNoMembers) {
  // A newly created enterprise has no mobs; filling from it must still work and leave a maximum of
  // zero.
  TEnterprise& deer = *S.Plan.GetEnterprises().FindOrCreateEnterprise1("Deer", spDeer);
  TAllocationData data;
  data.FillFromEnterprise(deer, -1, 'F');
  EXPECT_EQ(data.Mobs().Count(), 0);
  EXPECT_EQ(data.Mobs().VisibleCount(), 0);
  EXPECT_FLOAT_EQ(data.Periods().MaxDM(), 0);
}

}  // namespace
