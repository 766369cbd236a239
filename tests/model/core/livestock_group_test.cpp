/*
 * Checks the species groups of a plan, which gather the enterprises of one species and sum their
 * stock periods, monthly finances and denominators. The fixture builds a plan of two units, and
 * the tests add enterprises and mobs whose head counts follow from short tables, so the expected
 * sums can be worked out by hand. Groups are derived data: Touch marks one stale, and asking the
 * list for it with GetGroup gathers it again, so tests that change the plan depend on that order
 * of calls. The last tests check the drawn icons and the area denominators, which come from the
 * farm's current plan.
 */
#include "model/core/livestock_group.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/canvas/system_colors.h"
#include "common/palette.h"
#include "common/series/daily_byte.h"
#include "model/core/allocation.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan_list.h"
#include "model/events/dispose_age.h"
#include "model/events/sale.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/mob_period_list.h"
#include "support/bitmap_text.h"
#include "support/enterprise_plan.h"
#include "support/plan_land.h"
#include "support/stretch_mobs.h"
#include "support/period_builder.h"
#include "support/test_mob_period.h"

namespace {

// An open farm "Hill Farm" whose run is January to March 2024, in a plan of two units, with mobs run from tables of
// stretches.
class SpeciesGroups : public ::testing::Test {
protected:
  void SetUp() override {
    S.Farm->SetName("Hill Farm");
    while (S.Plan.GetFarmlets().GetList().GetCount() < 2) S.Plan.GetFarmlets().GetList().AddItem();
  }

  // A stretch gives a start date, a number of days, a unit and a head count: {D(2024, 1, 1), 91,
  // 0, 100} is 100 head on unit 0 for the whole run, as January to March 2024 has 31 + 29 + 31 =
  // 91 days.
  TTestMob& AddMob(TEnterprise& AEnt, const std::string& AName, std::vector<TStretch> AStretches) {
    return Mobs.AddMob(AEnt, AName, std::move(AStretches));
  }

  TSpeciesGroupList& Groups() { return S.Plan.GetSpeciesGroups(); }
  TSpeciesGroup& Group(TSpecies ASpecies) { return *Groups().GetGroup(ASpecies); }
  // The total is in head-days, not head: 130 animals over a period of 5 days give 650.
  static float Head(const TStockSubData& AData) { return AData.GetNumber().GetTotal(); }

  // Must stay above Mobs, which is initialised from it; members are built in the order of their
  // declaration.
  TEnterprisePlan S{202401, 3, true};
  TStretchMobs Mobs{S};
};

TEST_F(SpeciesGroups, APlanHasTheFourGroupsEvenWithoutStock) {
  ASSERT_EQ(Groups().GetCount(), 4);
  const char* const names[] = {"Sheep", "Beef", "Deer", "Dairy"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    TSpeciesGroup& group = *Groups().GetGroup(i);
    EXPECT_EQ(group.GetName(), names[i]);
    // A group's index is the number of its species, so GetGroup takes either; the order of the
    // four must follow the species values.
    EXPECT_EQ(group.GetSpecies(), static_cast<TSpecies>(i));
    EXPECT_EQ(Groups().IndexOf(&group), i);
    EXPECT_EQ(group.GetCount(), 0);
    EXPECT_FALSE(group.GetAny());
    // Unit -1 stands for all units. There an empty group is visible although it has no stock,
    // while for a single unit such as 0 it is hidden.
    EXPECT_TRUE(group.GetVisibleForUnit(-1));
    EXPECT_FALSE(group.GetAnyForUnit(-1));
    EXPECT_TRUE(group.GetVisibleForUnitAll(-1));
    EXPECT_FALSE(group.GetVisibleForUnitAll(0));
    // With no mobs this asks for index 0, one past the end, which gives null and does not throw.
    EXPECT_EQ(group.GetMob(group.GetMobCount()), nullptr);
    EXPECT_EQ(group.GetCode(), 'G');
    EXPECT_FALSE(group.GetCanDelete() || group.GetCanDuplicate() || group.GetCanRename() || group.GetCanScale());
  }
  EXPECT_EQ(Groups().GetCode(), 'g');
  EXPECT_EQ(Group(spSheep).GetCaption(), "Hill Farm : Sheep");
  // Derived data: the groups are no children of the stored plan and do not mark the farm changed.
  EXPECT_EQ(Groups().GetParent(), &S.Plan);
}

TEST_F(SpeciesGroups, GroupsGatherThePlansEnterprisesOfTheirSpeciesInOrder) {
  TEnterprise& romney = S.AddEnterprise(spSheep, "Romney");
  // A beef enterprise between the two sheep ones shows that the group skips other species and
  // still keeps the plan's order.
  TEnterprise& angus = S.AddEnterprise(spBeef, "Angus");
  TEnterprise& merino = S.AddEnterprise(spSheep, "Merino");
  AddMob(romney, "Ewes", {{D(2024, 1, 1), 91, 0, 100}});
  AddMob(romney, "Hoggets", {{D(2024, 1, 1), 91, 1, 50}});
  AddMob(merino, "Wethers", {{D(2024, 1, 1), 91, 1, 30}});
  AddMob(angus, "Steers", {{D(2024, 1, 1), 91, 1, 20}});

  TSpeciesGroup& sheep = Group(spSheep);
  ASSERT_EQ(sheep.GetCount(), 2);
  EXPECT_EQ(sheep.GetEnterprise(0), &romney);
  EXPECT_EQ(sheep.GetEnterprise(1), &merino);
  EXPECT_EQ(sheep.IndexOf(&merino), 1);
  EXPECT_EQ(sheep.IndexOf(&angus), -1);
  EXPECT_EQ(sheep.GetMobCount(), 3);
  // Mob indexes run on through the enterprises: Romney's two are 0 and 1, so Merino's first is 2.
  EXPECT_EQ(sheep.GetMob(2)->GetName(), "Wethers");
  EXPECT_EQ(sheep.GetMob(3), nullptr);
  EXPECT_EQ(Group(spBeef).GetCount(), 1);
  EXPECT_FALSE(Group(spDeer).GetAny());

  // Units: unit 0 holds Romney's ewes only; unit 1 every enterprise.
  EXPECT_TRUE(sheep.GetAnyForUnit(0));
  EXPECT_EQ(sheep.GetCountForUnit(0), 1);
  EXPECT_EQ(sheep.GetCountForUnit(1), 2);
  EXPECT_FALSE(Group(spBeef).GetVisibleForUnit(0));
  EXPECT_TRUE(Group(spBeef).GetVisibleForUnit(1));
  EXPECT_FALSE(Group(spBeef).GetVisibleForUnitAll(0));
  EXPECT_TRUE(Group(spBeef).GetVisibleForUnitAll(1));

  // A touch leaves the gathered enterprises standing until the group is read again.
  S.AddEnterprise(spSheep, "Perendale");
  // Called for its effect: asking the list for the group gathers it again. The same object is
  // refreshed, so the reference sheep stays good.
  Groups().GetGroup(spSheep);
  EXPECT_EQ(sheep.GetCount(), 3);
  sheep.Touch();
  EXPECT_FALSE(sheep.GetIntact());
  // GetCount reads what was last gathered and does not gather by itself, so a stale group still
  // answers 3.
  EXPECT_EQ(sheep.GetCount(), 3);
  // The plan's change touches the groups: the next read gathers again.
  S.Plan.GetEnterprises().DeleteItem(2);  // Merino
  // The plan held Romney, Angus, Merino and Perendale, so two sheep enterprises remain. This call
  // must come before the next line, since it is what drops Merino from the group.
  EXPECT_EQ(Groups().GetGroup(spSheep)->GetCount(), 2);
  EXPECT_EQ(sheep.GetEnterprise(1)->GetName(), "Perendale");
}

TEST_F(SpeciesGroups, TheStockListSumsTheEnterprisesOnEveryBoundaryOfEither) {
  TEnterprise& romney = S.AddEnterprise(spSheep, "Romney");
  TEnterprise& merino = S.AddEnterprise(spSheep, "Merino");
  // The ewes change on 6 January and the wethers on the 15th. Both tables cover the 91 days of the
  // run, 5 + 86 and 14 + 77, so no period lacks one of the mobs.
  AddMob(romney, "Ewes", {{D(2024, 1, 1), 5, 0, 100}, {D(2024, 1, 6), 86, 0, 90}});
  AddMob(merino, "Wethers", {{D(2024, 1, 1), 14, 1, 30}, {D(2024, 1, 15), 77, 1, 40}});

  TStockPeriodList& all = *Group(spSheep).GetStockPeriods().GetByUnit(-1);
  // Nine ten-daily periods, split on 6 and 15 January.
  ASSERT_EQ(all.Count(), 11);
  const int starts[] = {D(2024, 1, 1),  D(2024, 1, 6),  D(2024, 1, 11), D(2024, 1, 15),
                        D(2024, 1, 21), D(2024, 2, 1),  D(2024, 2, 11), D(2024, 2, 21),
                        D(2024, 3, 1),  D(2024, 3, 11), D(2024, 3, 21)};
  // Head times days. From 1 to 5 January 100 ewes and 30 wethers give 130 * 5; from the 6th 90 +
  // 30 give 120; from the 15th 90 + 40 give 130 again. The factor 9 is 21 to 29 February in a leap
  // year.
  const float head[] = {130 * 5, 120 * 5, 120 * 4, 130 * 6, 130 * 11, 130 * 10,
                        130 * 10, 130 * 9, 130 * 10, 130 * 10, 130 * 11};
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(all.GetPeriod(i)->GetStartDateInt(), starts[i]);
    EXPECT_NEAR(Head(all.GetPeriod(i)->GetData().GetInclOffFarm()), head[i], 1e-3);
    // No stock is off the farm in this test, so the totals with and without off-farm stock agree.
    EXPECT_NEAR(Head(all.GetPeriod(i)->GetData().GetOnFarm()), head[i], 1e-3);
  }
  // End dates are inclusive: the period from the 15th stops the day before the ten-daily boundary
  // of the 21st, which makes 6 days.
  EXPECT_EQ(all.GetPeriod(3)->GetEndDateInt(), D(2024, 1, 20));
  // A group gives its all-units list for every unit below 1000.
  EXPECT_EQ(Group(spSheep).GetStockPeriods().GetByUnit(1), &all);
  // A changed mob reaches the group's list through the plan's touch.
  Mobs.SetStretches(static_cast<TTestMob&>(*romney.GetMobs().GetMob(0)), {{D(2024, 1, 1), 91, 0, 10}});
  // Marks the group stale by hand, so that the read below sums the changed mob afresh.
  Group(spSheep).Touch();
  // 1 to 10 January: 10 ewes and 30 wethers, no boundary on 6 January any more.
  EXPECT_NEAR(Head(Group(spSheep).GetStockPeriods().GetByUnit(-1)->GetPeriod(0)->GetData().GetInclOffFarm()),
              40 * 10, 1e-3);
}

TEST_F(SpeciesGroups, TheFinancialListSumsTheEnterprisesMonths) {
  TEnterprise& romney = S.AddEnterprise(spSheep, "Romney");
  TEnterprise& merino = S.AddEnterprise(spSheep, "Merino");
  TTestMob& ewes = AddMob(romney, "Ewes", {{D(2024, 1, 1), 91, 0, 100}});
  TTestMob& wethers = AddMob(merino, "Wethers", {{D(2024, 1, 1), 91, 1, 30}});
  // The two sales fall on the same day but in different enterprises, so February's 7 head can only
  // come from adding 3 and 4 across them.
  AddTestSale(ewes, D(2024, 2, 10), 3);
  AddTestSale(wethers, D(2024, 2, 10), 4);
  TStockFinancialPeriodList& list = *Group(spSheep).GetFinancialPeriods().GetByUnit(-1);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetPeriod(1)->GetStartDateInt(), D(2024, 2, 1));
  EXPECT_EQ(list.GetPeriod(1)->GetEndDateInt(), D(2024, 2, 29));
  EXPECT_EQ(list.GetMonthByCode(202402, 0)->GetData().GetStore().GetTotNumber(), 7);
  EXPECT_EQ(list.GetMonthByCode(202401, 0)->GetData().GetStore().GetTotNumber(), 0);
  // The feed eaten has no simple figure to expect, so the group's month is compared with the sum
  // of the enterprises' own months.
  const double eaten = romney.GetFinancialPeriods().GetByUnit(-1)->GetMonthByCode(202401, 0)->GetData().GetDMEaten() +
                       merino.GetFinancialPeriods().GetByUnit(-1)->GetMonthByCode(202401, 0)->GetData().GetDMEaten();
  // The tolerance grows with the amount; the added 1 keeps it above zero when nothing is eaten.
  EXPECT_NEAR(list.GetMonthByCode(202401, 0)->GetData().GetDMEaten(), eaten, 1e-3 * (1 + eaten));
}

TEST_F(SpeciesGroups, DenominatorsCountOnlyTheGroupsOwnSpecies) {
  TEnterprise& romney = S.AddEnterprise(spSheep, "Romney");
  AddMob(romney, "Ewes", {{D(2024, 1, 1), 91, 0, 100}});
  const int d1 = D(2024, 1, 1), d2 = D(2024, 1, 31);
  const struct {
    TSpecies Species;
    char Code;
    bool Average;  // the group's own average of that letter, else 0
  } kCases[] = {
      {spSheep, 'S', true},  {spSheep, 'B', false}, {spSheep, 'D', false}, {spSheep, 'H', true},
      {spBeef, 'B', true},   {spBeef, 'S', false},  {spDeer, 'D', true},   {spDeer, 'B', false},
      {spDairy, 'S', false}, {spDairy, 'B', false}, {spDairy, 'D', false}, {spDairy, 'H', true},
      {spSheep, 'M', true},  {spSheep, 'N', true},  {spSheep, 'X', true},  {spSheep, 'Q', false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << int(c.Species) << " " << c.Code);
    TSpeciesGroup& group = Group(c.Species);
    const float expected =
        c.Average ? group.GetStockPeriods().GetByUnit(-1)->AvgNumberBetween(c.Code, d1, d2, true) : 0.0f;
    EXPECT_FLOAT_EQ(group.GetDenom(c.Code, d1, d2, -1), expected);
  }
  // Unit 0 holds the 100 ewes on each day of January, so the average is 100 whatever the number of
  // days.
  EXPECT_NEAR(Group(spSheep).GetDenom('H', d1, d2, 0), 100, 1e-3);
  EXPECT_EQ(Group(spSheep).GetDenom('M', d1, d2, -1), 0);  // no such head count
  // 'T' does not depend on stock: it gives 1 even for a group with no enterprises.
  EXPECT_EQ(Group(spDairy).GetDenom('T', d1, d2, -1), 1);
}

TEST(SpeciesGroupImage, EachSpeciesDrawsItsFramedSilhouette) {
  TEnterprisePlan s;
  // The face colour is global and the icons take it for their background. It is set before the
  // first GetImage and put back at the end, so that other tests see the old colour.
  const int32_t face = GetListViewFaceColor();
  SetListViewFaceColor(0x00FFEE);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    TSpeciesGroup& group = *s.Plan.GetSpeciesGroups().GetGroup(i);
    const TBitmap& bitmap = group.GetImage().GetBitmap();
    ASSERT_EQ(bitmap.Width(), 21);
    ASSERT_EQ(bitmap.Height(), 16);
    // The frame has cut corners: (0, 0) lies outside it and shows the face colour, while the black
    // top edge starts at column 2.
    EXPECT_EQ(bitmap.Pixel(0, 0), TColour(0x00FFEE));
    EXPECT_EQ(bitmap.Pixel(2, 0), clBlack);
    // The deer's foreleg runs through (10, 10); below the silhouettes the frame is white for every species.
    if (i != spDeer) {
      EXPECT_EQ(bitmap.Pixel(10, 10), clWhite);
    }
    EXPECT_EQ(bitmap.Pixel(10, 13), clWhite);
    EXPECT_EQ(bitmap.Pixel(10, 7), clSilver);
    EXPECT_EQ(bitmap.Pixel(20, 15), TColour(0x00FFEE));  // below the frame
  }
  SetListViewFaceColor(face);
}

TEST(SpeciesGroupImage, TheSheepPicture) {
  TEnterprisePlan s;
  const int32_t face = GetListViewFaceColor();
  SetListViewFaceColor(0x00FFEE);
  const TBitmap& bitmap = s.Plan.GetSpeciesGroups().GetGroup(spSheep)->GetImage().GetBitmap();
  // The colour can go back before the comparison because the bitmap has been drawn already and
  // keeps its pixels.
  SetListViewFaceColor(face);
  // One string for each of the 16 pixel rows, 21 characters wide; the legend in the call below
  // maps colours to characters, with '.' for the face colour around the frame.
  const std::vector<std::string> expected = {
      "..#################..",
      ".#                 #.",
      "#     #             #",
      "#    #s#            #",
      "#   #sss########    #",
      "#  #ssssssssssss#   #",
      "#   ##ssssssssss#   #",
      "#     #sssssssss#   #",
      "#     #sssssssss#   #",
      "#     #ss####ss#    #",
      "#     #s#    #s#    #",
      "#     #s#    #s#    #",
      "#      #      #     #",
      ".#                 #.",
      "..#################..",
      ".....................",
  };
  EXPECT_EQ(BitmapRows(bitmap, {{0x00FFEE, '.'}, {clBlack, '#'}, {clWhite, ' '}, {clSilver, 's'}}), expected);
}

}  // namespace

namespace {

// The area letters come from the farm's current plan (its last), whichever plan holds the group.
TEST(SpeciesGroupAreas, AreaLettersAskTheFarmsCurrentPlan) {
  TEnterprisePlan s{202401, 3, true};
  TPlan& current = *s.Farm->GetPlans().AddPlan();
  // Confirms that the added plan, and not the one holding the group, is now the farm's current
  // plan; the test means nothing otherwise.
  ASSERT_EQ(s.Farm->GetPlan(), &current);
  plan_land::Fill(current);
  TSpeciesGroup& sheep = *s.Plan.GetSpeciesGroups().GetGroup(spSheep);
  const int d1 = D(2024, 1, 1), d2 = D(2024, 1, 31);
  // Land is filled in for the current plan alone. Its area is above 0 and that of the group's own
  // plan is 0, so a match below shows which of the two was asked.
  ASSERT_GT(current.GetDenom('A', d1, d2, -1), 0);
  EXPECT_EQ(s.Plan.GetDenom('A', d1, d2, -1), 0);
  for (const char code : {'A', 'F'}) {
    SCOPED_TRACE(code);
    EXPECT_FLOAT_EQ(sheep.GetDenom(code, d1, d2, -1), current.GetDenom(code, d1, d2, -1));
  }
}

}  // namespace
