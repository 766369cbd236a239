/*
 * Exercises a single mob of stock: its defaults, ages, weights, stored codes, change notices and
 * the results read from its periods. Most tests build a farm, plan and calendar through a fixture,
 * change the mob or its events, and compare a derived figure. Derived lists are kept until a
 * change marks them stale, and RunIfNeeded then refills them. The later tests replace that refill
 * by a callback that builds periods from a small table, so the expected figures can be worked by
 * hand. Event figures come from sets, which the tests refresh after editing events.
 */
#include "model/links/import_mobs.h"
#include "model/stock/mob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "common/day_number.h"
#include "common/draw/tree_image.h"
#include "common/series/daily_byte.h"
#include "common/series/daily_single.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farmlet_data.h"
#include "model/events/acquire_age.h"
#include "model/events/event_data.h"
#include "model/events/event_data_set.h"
#include "model/events/event_list.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/shear.h"
#include "model/feed/diet_item.h"
#include "model/feed/mob_intake.h"
#include "model/finance/contract.h"
#include "model/periods/period_list.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/sex_object.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "model/stock/tm1_schema.h"
#include "model/core/farmlet.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_numbers.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet_list.h"
#include "model/feed/unit_intake.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/stock/breed_object.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/event_set.h"
#include "model/events/sale.h"
#include "model/events/transfer_farm_set.h"
#include "model/events/transfer_out.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_set.h"
#include "support/fake_message_prompt.h"
#include "support/period_builder.h"
#include "support/test_mob.h"

namespace {

TEST(MobCreation, ANewMobIsAMixedAgeMobOfNormalOwnershipWithAPastureIntake) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  EXPECT_EQ(mob.GetCode(), 'M');
  EXPECT_TRUE(mob.GetMixedAge());
  // A mixed-age mob has no single age, and 999 is the answer in its place, by month and by date
  // alike. Without an age there is no birth to count from, so the earliest mating date is 0 and
  // weaning is refused.
  EXPECT_EQ(mob.GetAge1(202007), 999);
  EXPECT_EQ(mob.GetAgeByDate(D(2020, 9, 15)), 999.0f);
  EXPECT_EQ(mob.GetEarliestMateDate(), 0);
  EXPECT_FALSE(mob.GetCanBeWeaned(D(2020, 9, 15), false));
  const TStockClass* adult = GetStockClassList().FindAdultClass(mob.GetMobSex());
  ASSERT_NE(adult, nullptr);
  EXPECT_EQ(mob.GetStockClass1(202008), adult->Index());
  EXPECT_TRUE(mob.GetHasCapitalValue());
  EXPECT_EQ(mob.GetOwnership(), osNormal);
  EXPECT_EQ(mob.GetContractType(), ctByAge);
  EXPECT_EQ(mob.GetOpenState(), osNone);
  EXPECT_EQ(mob.GetRawOpenState(), osNone);
  EXPECT_EQ(mob.GetAdjustMatureWt(), 1.0f);
  EXPECT_FALSE(mob.GetExcludeRepro());
  EXPECT_FALSE(mob.GetExcludeHealth());
  EXPECT_FALSE(mob.GetFinishing());
  EXPECT_EQ(mob.GetStartAge(), 0);
  EXPECT_EQ(mob.GetInitialUnit(), 0);
  EXPECT_EQ(mob.GetOtherMob(), nullptr);
  EXPECT_EQ(mob.GetEvents().GetInitialEvent().GetEventDate(), D(2020, 7, 1));
  ASSERT_EQ(mob.GetIntake().GetCount(), 1);
  EXPECT_NE(mob.GetIntake().GetPasture(), nullptr);
  // Compares the class record itself: matings added to this mob's list will be made as
  // TTestMating, which the tests with AddMating rely on.
  EXPECT_EQ(mob.GetMatings()->GetItemClass(), &TTestMating::ClassInfo());
}

TEST(MobCreation, MatureWeightCachesStartUnworkedAndHoldTheClassWeightTimesTheFactor) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  // The caches read -1 until first use: a second read after the class changed would otherwise show the old weight.
  const float unadjusted = mob.GetMobClass().MatureWtUnadjusted();
  // Guards the checks below, which would hold trivially if the class had no weight. A new mob's
  // factor is 1, so its mature weight equals the class weight.
  ASSERT_GT(unadjusted, 0);
  EXPECT_FLOAT_EQ(mob.GetMatureLwt(), unadjusted);
  EXPECT_FLOAT_EQ(mob.GetMatureLwt075(), static_cast<float>(std::pow(unadjusted, 0.75)));
  EXPECT_FLOAT_EQ(mob.GetMatureLwt073(), static_cast<float>(std::pow(unadjusted, 0.73)));
  EXPECT_FLOAT_EQ(mob.GetMatureLwt027(), static_cast<float>(std::pow(unadjusted, 0.27)));
}

TEST(MobChildren, ThirtyFourChildrenWithTheStoredIds) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  ASSERT_EQ(mob.GetChildCount(), 34);
  // A child's id is not its index: 3 is skipped, so the child at index 3 has id 4, and after 28
  // the ids jump to 128. Intake, at index 28, is therefore stored under 128, and LifetimeID, at
  // index 33, under 135.
  const int kIds[] = {0,  1,  2,  4,  5,  6,  7,  8,  9,  10, 11,  12,  13,  14,  15,  16,  17,
                      18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 128, 130, 131, 132, 133, 135};
  // Collects the ids so that a repeated one shows up as a set smaller than 34.
  std::set<int> seen;
  for (int i = 0; i < mob.GetChildCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mob.GetChildID(i), kIds[i]);
    seen.insert(mob.GetChildID(i));
    EXPECT_NE(mob.GetChild(i), nullptr);
    EXPECT_EQ(mob.GetReservedChildName(i), "");
  }
  EXPECT_EQ(seen.size(), 34u);
  EXPECT_EQ(mob.GetChildName(0), "Name");
  EXPECT_EQ(mob.GetChildName(28), "Intake");
  EXPECT_EQ(mob.GetChildName(30), "BWG");
  // The LCC form lowers just the first letter, so an acronym comes out as "bWG".
  EXPECT_EQ(mob.GetChildNameLCC(30), "bWG");
  EXPECT_EQ(mob.GetChildName(33), "LifetimeID");
  EXPECT_EQ(mob.GetChild(28), &mob.GetIntake());
  EXPECT_EQ(mob.GetChild(22), mob.GetMobEvents());
  EXPECT_EQ(mob.GetChildName(TMob::kImportMobsChild), "ImportMobs");
  // The cast to the base class needs the full definition of the import mobs' type, which the
  // include at the top of the file provides.
  EXPECT_EQ(mob.GetChild(TMob::kImportMobsChild), static_cast<TUndoObject*>(&mob.GetImportMobs()));
}

TEST(MobChildren, ASnapshotUndoesChangesOfAgeNamesAndGains) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  mob.SetStartAge(5);
  mob.GetBWG().SetDailyByMonth(202008, 0, 0.1f);
  mob.SaveSnapshot();
  // Undo is told which changes to take back by time, so the clock moves on to keep the changes
  // apart from the snapshot.
  f.Clock.AdvanceSeconds(1);
  const double changed = f.Clock.Now();
  mob.SetStartAge(17);
  mob.GetNames().SetByCode(202007, "Hoggets");
  mob.GetBWG().SetDailyByMonth(202008, 0, 0.25f);
  // One call has to bring back the mob's own field and the contents of two children: the age from
  // 17 to 5, the name from "Hoggets" to the fixture's "Ewes", and the gain from 0.25 to 0.1.
  mob.Undo(changed);
  EXPECT_EQ(mob.GetStartAge(), 5);
  EXPECT_EQ(mob.GetNames().GetByCode(202007), "Ewes");
  EXPECT_FLOAT_EQ(mob.GetBwg(202008, 0), 0.1f);
}

TEST(MobSpecies, TheRegistryMakesEachSpeciesMobAndRefusesAMissingClass) {
  // Read before the fixture registers its test species, to compare with what is registered once
  // the fixture has gone.
  const TUndoClass before = TMobSpeciesRegistry::Get(spSheep).Mob;
  {
    TMobFixture f;
    const struct {
      TSpecies Species;
      const TUndoClassInfo* Class;
      float UnitsPerBin;
    } kCases[] = {{spSheep, &TTestSheepMob::ClassInfo(), 1},
                  {spBeef, &TTestBeefMob::ClassInfo(), 10},
                  {spDeer, &TTestDeerMob::ClassInfo(), 3},
                  {spDairy, &TTestDairyMob::ClassInfo(), 1}};
    for (const auto& c : kCases) {
      SCOPED_TRACE(static_cast<int>(c.Species));
      TTestMob& mob = f.AddMob(c.Species);
      EXPECT_EQ(&mob.GetClass(), c.Class);
      EXPECT_EQ(mob.GetSpecies(), c.Species);
      EXPECT_EQ(mob.GetMobSpecies(), c.Species);
      EXPECT_EQ(mob.GetUnitsPerBin(), c.UnitsPerBin);
    }
    // Having a mob class is not enough to have a period class: the dairy mob was made above, yet
    // asking for a dairy period must throw.
    TPeriodList list(nullptr);
    EXPECT_THROW(TMobSpeciesRegistry::NewMobPeriod(spDairy, list), std::logic_error);
  }
  // The guard puts back what was registered before.
  EXPECT_EQ(TMobSpeciesRegistry::Get(spSheep).Mob, before);
  // Registers an empty entry for deer for as long as this object lives. It has to be a named
  // variable, as a temporary would end before the next statement.
  const TScopedMobSpecies none(spDeer, {});
  EXPECT_THROW(TMobSpeciesRegistry::NewMob(spDeer, nullptr), std::logic_error);
}

// The energy model asks the age on a period's first day and on the day after its last, over and over: an age asked
// again, with other dates asked in between and the mob's own age changed meanwhile, answers as asked the first time
// on the mob as it is now (the start age plus the run months to the date's month, plus the month's share gone).
TEST(MobAges, AnAgeAskedAgainFollowsTheDateAndTheMobAsTheyAreNow) {
  // The order of the asks is the point of this test. A date comes back at once, after other dates,
  // and after the start age changed, so an answer remembered for the date alone would fail.
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  mob.SetMixedAge(false);
  const double runStart = D(2020, 7, 1);
  const struct {
    int Year, Month, Day;
    int StartAge;
  } kAsks[] = {{2020, 9, 16, 5}, {2020, 10, 1, 5}, {2020, 9, 16, 5},  {2021, 2, 28, 5},  {2020, 10, 1, 5},
               {2020, 9, 16, 8}, {2020, 9, 16, 8}, {2024, 2, 29, 8},  {2020, 10, 1, 8},  {2024, 2, 29, 3},
               {2020, 7, 1, 3},  {2020, 6, 30, 3}, {2020, 7, 1, 3},   {2021, 6, 30, 12}, {2020, 6, 30, 12}};
  for (const auto& ask : kAsks) {
    SCOPED_TRACE(std::to_string(ask.Year) + "-" + std::to_string(ask.Month) + "-" + std::to_string(ask.Day) +
                 " start age " + std::to_string(ask.StartAge));
    mob.SetStartAge(ask.StartAge);
    // Turns days into whole months by rounding: 1 July to 1 September is 62 days, 62 / 30.4 =
    // 2.04, so 2. June 2020 lies 30 days before the run and gives -1, so ages before the start
    // come out lower than the start age.
    const double months = std::nearbyint((D(ask.Year, ask.Month, 1) - runStart) / 30.4);
    const double want =
        ask.StartAge + months + static_cast<double>(ask.Day - 1) / DaysInMonth(ask.Year, ask.Month);
    // For 16 September with start age 5 this is 5 + 2 + 15/30 = 7.5. The first of a month adds no
    // share. The comparison is exact, so the expected age is worked in double and narrowed once.
    EXPECT_EQ(mob.GetAgeByDate(D(ask.Year, ask.Month, ask.Day)), static_cast<float>(want));
  }
  // The last step asks a date already answered several times; turning mixed age on has to override
  // any age kept for it.
  mob.SetMixedAge(true);
  EXPECT_EQ(mob.GetAgeByDate(D(2020, 9, 16)), 999.0f);
}

TEST(MobAges, AgesCountTheRunMonthsAndClassesFollowTheJulyYear) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  mob.SetMixedAge(false);
  mob.SetStartAge(5);
  EXPECT_EQ(mob.GetAge1(202007), 5);
  // December is five months after July, so 5 + 5.
  EXPECT_EQ(mob.GetAge1(202012), 10);
  EXPECT_EQ(mob.GetAge1(202108), 17);  // after the run: 5 + its 12 months
  EXPECT_FLOAT_EQ(mob.GetAgeByDate(D(2020, 7, 1)), 5);
  EXPECT_NEAR(mob.GetAgeByDate(D(2020, 9, 16)), 7 + 15.0 / 30, 1e-5);
  mob.GetMobClass().GetSex().SetSex(sxEwe);
  const TStockClassList& classes = GetStockClassList();
  // The class steps on with the July year and not with the birthday: in June 2021 the mob is 16
  // months old and still a hogget, and a month later it is a ewe. Asking by month and by date must
  // agree.
  EXPECT_EQ(classes.GetItem(mob.GetStockClass1(202106))->Name(), "Ewe Hogget");
  EXPECT_EQ(classes.GetItem(mob.GetStockClass1(202107))->Name(), "Ewe");
  EXPECT_EQ(classes.GetItem(mob.GetStockClassByDate(D(2021, 6, 15)))->Name(), "Ewe Hogget");
  EXPECT_EQ(classes.GetItem(mob.GetStockClassByDate(D(2021, 7, 15)))->Name(), "Ewe");
  // Born in February 2020, so a ewe lamb before July 2020 and old enough to mate six months after birth.
  EXPECT_EQ(mob.BirthDate(), D(2020, 2, 1));
  EXPECT_EQ(mob.GetEarliestMateDate(), D(2020, 8, 1));
  EXPECT_TRUE(mob.GetCanBeWeaned(D(2020, 7, 20), false));
  EXPECT_TRUE(mob.GetCanBeWeaned(D(2021, 2, 1), false));  // 12 months
  // At 13 months the mob is past weaning, so the limit lies between this date and the month
  // before.
  EXPECT_FALSE(mob.GetCanBeWeaned(D(2021, 3, 1), false));
  EXPECT_FALSE(mob.GetCanBeMated(D(2020, 7, 31)));
  EXPECT_TRUE(mob.GetCanBeMated(D(2020, 8, 1)));
}

TEST(MobAges, BirthNeedsAFemaleOfAgeAndNeverComesToAYoungDairyMob) {
  TMobFixture f;
  TTestMob& cows = f.AddMob(spBeef, "Heifers");
  cows.GetMobClass().GetSex().SetSex(sxHeifer);
  cows.SetMixedAge(false);
  cows.SetStartAge(10);
  const double earliest = cows.GetEarliestMateDate();
  EXPECT_EQ(earliest, D(2020, 9, 1));  // born September 2019, twelve months on
  // Checks both sides of the limit: 281 days after the earliest mating is too soon, and 282 is the
  // first day that allows a birth.
  EXPECT_FALSE(cows.GetCanGiveBirth(earliest + 281));
  EXPECT_TRUE(cows.GetCanGiveBirth(earliest + 282));
  // 400 days is well past the limit, so the sex alone is what refuses here.
  cows.GetMobClass().GetSex().SetSex(sxBull);
  EXPECT_FALSE(cows.GetCanGiveBirth(earliest + 400));

  TTestMob& dairy = f.AddMob(spDairy, "Calves");
  dairy.GetMobClass().GetSex().SetSex(sxDairyHeifer);
  dairy.SetMixedAge(false);
  // At 30 months the animals are far older than the beef heifers above, so lack of age cannot
  // explain the refusal. The days asked are the run's first, its last and one long after it.
  dairy.SetStartAge(30);
  for (const double day : {D(2020, 7, 1), D(2021, 6, 30), D(2030, 1, 1)}) EXPECT_FALSE(dairy.GetCanGiveBirth(day));
  dairy.SetMixedAge(true);
  EXPECT_TRUE(dairy.GetCanGiveBirth(D(2020, 7, 1)));
}

TEST(MobAges, AgeClassLabels) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  const struct {
    int AgeClass;
    const char* Label;
  } kCases[] = {{1, "R1"}, {2, "R2"}, {3, "MA"}, {4, ""}, {-1, ""}};
  // The test mob takes its age class straight from FixedAgeClass, so no ages have to be arranged.
  // Classes outside 1 to 3 give an empty label, not an error.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.AgeClass);
    mob.FixedAgeClass = c.AgeClass;
    EXPECT_EQ(mob.GetAgeClassLabel(202007), c.Label);
  }
}

TEST(MobMatureWeight, DefaultWeightScalesTheClassDefaultToTheMatureWeight) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  mob.GetMobClass().GetSex().SetSex(sxWether);  // a mixed-age wether: the adult class, 55 kg
  const float unadjusted = mob.GetMobClass().MatureWtUnadjusted();
  // Dividing by the class weight makes the mature weight exactly the wanted one, whatever the
  // class weight is: w x 80 / w = 80.
  mob.SetAdjustMatureWt(80 / unadjusted);
  EXPECT_NEAR(mob.GetMatureLwt(), 80, 1e-4);
  EXPECT_NEAR(mob.GetDefaultLwt1(202007), 55, 1e-4);
  mob.SetAdjustMatureWt(40 / unadjusted);
  // The class default of 55 kg belongs to a mature weight of 80 kg, so at 40 kg it becomes 55 x 40
  // / 80 = 27.5.
  EXPECT_NEAR(mob.GetDefaultLwt1(202007), 27.5, 1e-4);
}

TEST(MobMatureWeight, TheFactorIsBoundedByTheFarmsCountryAndRefusedValuesOnlyNotify) {
  TMobFixture f;
  TFarm farm(nullptr);
  // This mob sits directly under its own farm, not the fixture's plan, because the bounds follow
  // the region set on that farm.
  TTestSheepMob mob(&farm);
  // The cases put both ends of the range to the test: 0 to 5 is accepted for the UK, while
  // elsewhere 2 is accepted and 3 is not. The ends themselves belong to the range.
  const struct {
    bool UK;
    float Value;
    bool Stored;
  } kCases[] = {{true, 3, true},    {true, 5, true},     {true, 5.01f, false}, {true, 0, true},
                {false, 3, false},  {false, 2, true},    {false, 0, true},     {true, -0.1f, false},
                {false, -0.1f, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.Value) + (c.UK ? " UK" : ""));
    farm.GetContext().SetRegion(c.UK ? TFarmContext::kRegionUK : 3);
    // Starts each case from 1, a factor allowed in either region, so a refused value is recognised
    // by the factor still being 1.
    mob.SetAdjustMatureWt(1);
    const float before = mob.GetMatureLwt();
    const int changes = mob.Changes;
    mob.SetAdjustMatureWt(c.Value);
    EXPECT_EQ(mob.GetAdjustMatureWt(), c.Stored ? c.Value : 1.0f);
    // The change count must go up for refused values as well, so that a display can go back to the
    // value still held.
    EXPECT_GT(mob.Changes, changes);
    EXPECT_FLOAT_EQ(mob.GetMatureLwt(), c.Stored ? before * c.Value : before);
  }
}

TEST(MobMatureWeight, AClassChangeRecomputesTheWeightAndItsPowers) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  mob.SetAdjustMatureWt(1.5f);
  // These two reads fill the cached weights. Without them the values after the breed change would
  // be worked out for the first time, and a cache left stale would go unnoticed.
  const float first = mob.GetMatureLwt();
  const float first075 = mob.GetMatureLwt075();
  mob.GetMobClass().GetDamBreed().SetBreed(brMerino);
  mob.GetMobClass().GetSireBreed().SetBreed(brMerino);
  const float merino = mob.GetMobClass().MatureWtUnadjusted() * 1.5f;
  // If both breeds happened to weigh the same, the checks below would pass with the old weight as
  // well.
  ASSERT_NE(merino, first);
  EXPECT_FLOAT_EQ(mob.GetMatureLwt(), merino);
  EXPECT_FLOAT_EQ(mob.GetMatureLwt075(), static_cast<float>(std::pow(static_cast<double>(merino), 0.75)));
  EXPECT_NE(mob.GetMatureLwt075(), first075);
  EXPECT_FLOAT_EQ(mob.GetMatureLwt027(), static_cast<float>(std::pow(static_cast<double>(merino), 0.27)));
  EXPECT_FLOAT_EQ(mob.GetMatureLwt073(), static_cast<float>(std::pow(static_cast<double>(merino), 0.73)));
}

TEST(MobTM1, CodesStepOnEachJuneBetweenTheStartMonthAndTheMonthAsked) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  // A code in the middle of a series, so that it can step both ways.
  int32_t code = 0;
  // A code at either end of a series steps to itself, so the search skips such codes. It stops at
  // the first match, with 0 meaning none found yet.
  for (int i = 0; i < TTM1Schema::Count() && code == 0; ++i) {
    const int32_t c = TTM1Schema::CodeByIndex(i);
    if (TTM1Schema::NextCode(c) != c && TTM1Schema::PrevCode(c) != c) code = c;
  }
  ASSERT_NE(code, 0);
  mob.SetTM1Code(202005, code);
  EXPECT_EQ(mob.GetStartTM1Month(), 202005);
  // A June counts when it lies strictly between the start month and the month asked. From May
  // 2020, June 2020 itself gives the same code and July 2020 the next one. Going back, June 2019
  // still gives the same code and May 2019 the previous one.
  const struct {
    int Month;
    int32_t Want;
  } kCases[] = {{202004, code}, {202005, code}, {202006, code}, {202007, TTM1Schema::NextCode(code)},
                {201905, TTM1Schema::PrevCode(code)}, {201906, code}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Month);
    EXPECT_EQ(mob.GetTM1Code(c.Month), c.Want);
  }
  // A start month of 0 is the run's first month, July 2020.
  mob.SetStartTM1Month(0);
  // Counting from July 2020, the first June in between is that of 2021, which July 2021 is the
  // first month to have passed.
  EXPECT_EQ(mob.GetTM1Code(202106), code);
  EXPECT_EQ(mob.GetTM1Code(202107), TTM1Schema::NextCode(code));
}

TEST(MobTM1, CompatibilityScoresTheCodeOfTheMobsSpeciesSexNameAndAge) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  int32_t sheep = 0, beef = 0;
  // Looks for a sheep code that has both an age and a name, as the scores below need something to
  // compare for each; any beef code will do for the mismatch.
  for (int i = 0; i < TTM1Schema::Count(); ++i) {
    const int32_t c = TTM1Schema::CodeByIndex(i);
    if (!sheep && TTM1Schema::Species(c) == spSheep && TTM1Schema::Age(c, 7) < 999 && !TTM1Schema::Name(c).empty())
      sheep = c;
    if (!beef && TTM1Schema::Species(c) == spBeef) beef = c;
  }
  ASSERT_NE(sheep, 0);
  ASSERT_NE(beef, 0);
  mob.SetMixedAge(false);
  // The run starts in July, month 7, so the code's age in that month can serve as the mob's start
  // age without conversion.
  mob.SetStartAge(TTM1Schema::Age(sheep, 7));
  mob.GetMobClass().GetSex().SetSex(TTM1Schema::Sex(sheep));
  mob.GetNames().SetByCode(202007, TTM1Schema::Name(sheep));
  // Without a start code every code of the species is weighed.
  EXPECT_EQ(mob.TM1Compatibility(202007, sheep), 20 + 20 + 20 + 12);
  EXPECT_EQ(mob.TM1Compatibility(202007, beef), 0);
  mob.SetTM1Code(202007, sheep);
  // Being the mob's own code at that month adds 100 to the same parts, 172 in all.
  EXPECT_EQ(mob.TM1Compatibility(202007, sheep), 100 + 20 + 20 + 20 + 12);
  mob.GetNames().SetByCode(202007, "Ewes");
  mob.SetStartAge(TTM1Schema::Age(sheep, 7) + 3);
  // The new name loses its 20 and three months of difference in age take 3 off the 12, leaving 100
  // + 20 + 20 + 9 = 149.
  EXPECT_EQ(mob.TM1Compatibility(202007, sheep), 100 + 20 + 20 + 9);
  EXPECT_EQ(mob.TM1Compatibility(202007, TTM1Schema::NextCode(sheep)), 0);  // not the mob's code there
}

TEST(MobDenominators, TotalIsOneUnknownLettersAndUnitsWithoutListsAreZero) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  const int day1 = static_cast<int>(D(2020, 7, 1)), day2 = static_cast<int>(D(2020, 7, 31));
  EXPECT_EQ(mob.GetDenom('T', day1, day2, -1), 1.0f);
  EXPECT_EQ(mob.GetDenom('X', day1, day2, -1), 0.0f);
  EXPECT_EQ(mob.GetDenom('S', day1, day2, 5), 0.0f);  // the mob is on unit 0 alone
  EXPECT_EQ(mob.GetDenom('A', day1, day2, -1), 0.0f);  // no farm plan to ask
  std::vector<TUnitFacts> facts;
  // For stock, the mob reports one set of facts for unit 0: it is there, and it is nowhere else.
  // For land it answers false, and the facts are then not to be read.
  ASSERT_TRUE(mob.GetUnitFacts(akStock, 0, facts));
  ASSERT_EQ(facts.size(), 1u);
  EXPECT_TRUE(facts[0].Includes);
  EXPECT_TRUE(facts[0].Exclusive);
  EXPECT_FALSE(mob.GetUnitFacts(akLand, 0, facts));
}

TEST(MobChange, AChangeTouchesTheMobsListsAndTheFeedDemandUnlessSuppressed) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  TUnitIntake& intake = f.Plan.Farmlets->GetWholeFarm().GetIntake();
  // Marks the three period lists up to date by hand, without a run. The feed demand has no such
  // setter used here: asking for it is what makes it intact.
  const auto makeIntact = [&] {
    mob.GetMobPeriods().GetAllUnits()->SetIntact(true);
    mob.GetStockPeriods().GetAllUnits()->SetIntact(true);
    mob.GetFinancialPeriods().GetAllUnits()->SetIntact(true);
    intake.GetDemandME();
  };
  makeIntact();
  ASSERT_TRUE(intake.GetDemandIntact());
  // Asking for the events builds their set, so the change below has something to make stale.
  mob.GetEventData()->GetAllUnits().GetAll();
  ASSERT_TRUE(mob.GetEventData()->GetAllUnits().GetIntact());
  // One change of age has to reach the events, all three kinds of period list and the farm's feed
  // demand, since each of them is worked out from the mob.
  mob.SetStartAge(3);
  EXPECT_FALSE(mob.GetEventData()->GetAllUnits().GetIntact());
  EXPECT_FALSE(mob.GetMobPeriods().GetAllUnits()->GetIntact());
  EXPECT_FALSE(mob.GetStockPeriods().GetAllUnits()->GetIntact());
  EXPECT_FALSE(mob.GetFinancialPeriods().GetAllUnits()->GetIntact());
  EXPECT_FALSE(intake.GetDemandIntact());

  makeIntact();
  mob.SetSuppressed(true);
  // While suppressed, a touch stops at the mob. Lifting the suppression does not send the
  // held-back change on afterwards, so a caller has to touch the mob itself if the lists should
  // follow.
  mob.Touch();
  mob.SetSuppressed(false);
  EXPECT_TRUE(mob.GetMobPeriods().GetAllUnits()->GetIntact());
  EXPECT_TRUE(mob.GetStockPeriods().GetAllUnits()->GetIntact());
  EXPECT_TRUE(intake.GetDemandIntact());

  // Leaves the mob periods standing while the lists built on them go stale.
  mob.TouchAllExceptMobPeriods();
  EXPECT_TRUE(mob.GetMobPeriods().GetAllUnits()->GetIntact());
  EXPECT_FALSE(mob.GetStockPeriods().GetAllUnits()->GetIntact());
  EXPECT_FALSE(mob.GetFinancialPeriods().GetAllUnits()->GetIntact());
}

TEST(MobChange, UnstableAndOwnershipRedrawTheIcon) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  // Fetching the bitmap draws the icon and makes the image intact, so a later change can be seen
  // to spoil it.
  mob.GetImage().GetBitmap();
  ASSERT_TRUE(mob.GetImage().GetIntact());
  mob.SetUnstable(true);
  EXPECT_TRUE(mob.GetUnstable());
  EXPECT_FALSE(mob.GetImage().GetIntact());
  EXPECT_FALSE(mob.GetDisplayUnstable());  // no run yet
  // The unstable mark is displayed just while the mob periods are up to date; with a stale list
  // there is no run for it to describe.
  mob.GetMobPeriods().GetAllUnits()->SetIntact(true);
  EXPECT_TRUE(mob.GetDisplayUnstable());
  mob.GetImage().GetBitmap();
  // Setting the value it already has must not cost a redraw.
  mob.SetUnstable(true);
  EXPECT_TRUE(mob.GetImage().GetIntact());
  mob.SetOwnership(osGrazedOn);
  EXPECT_FALSE(mob.GetImage().GetIntact());
  EXPECT_FALSE(mob.GetHasCapitalValue());
  mob.GetImage().GetBitmap();
  mob.RebuildIcons();
  EXPECT_FALSE(mob.GetImage().GetIntact());
  // One draw for each of the three bitmap requests, each made on a stale image. RebuildIcons only
  // marks the image stale and draws nothing by itself.
  EXPECT_EQ(mob.IconDraws, 3);
}

// Ewes age into hoggets, which age into lambs: a chain of three mobs of one list.
class MobAgeing : public ::testing::Test {
protected:
  // Must stay ahead of the three mobs: members are initialised in the order they are declared, and
  // each mob is made by this fixture.
  TMobFixture F;
  TTestMob& A = F.AddMob(spSheep, "A");
  TTestMob& B = F.AddMob(spSheep, "B");
  TTestMob& C = F.AddMob(spSheep, "C");

  // Makes B open from A and C from B. Both the other mob and the open state are needed for a link,
  // and whether it takes effect depends on the farm being long term.
  void Link() {
    B.SetOtherMob(&A);
    B.SetOpenState(osAged);
    C.SetOtherMob(&B);
    C.SetOpenState(osAged);
  }
};

TEST_F(MobAgeing, InALongTermPlanAChangeRunsDownTheChain) {
  F.Farm.LongTerm = true;
  // Set before linking, so the false expected below comes from the link and not from the default.
  B.SetMixedAge(true);
  Link();
  EXPECT_FALSE(B.GetMixedAge());  // an aged mob has an age
  EXPECT_EQ(B.GetOpenState(), osAged);
  EXPECT_EQ(B.Predecessor1(), &A);
  EXPECT_EQ(C.Predecessor2(), &A);
  EXPECT_EQ(A.GetAgesIntoMob(), &B);
  EXPECT_EQ(C.GetAgesIntoMob(), nullptr);
  const int b = B.Changes, c = C.Changes;
  // A alone is touched; the counters of B and C must rise because each mob passes the change to
  // the one that ages from it.
  A.Touch();
  EXPECT_GT(B.Changes, b);
  EXPECT_GT(C.Changes, c);
}

TEST_F(MobAgeing, InAShortTermPlanNoMobAgesFromAnother) {
  B.SetMixedAge(true);
  Link();
  EXPECT_TRUE(B.GetMixedAge());
  EXPECT_EQ(B.GetOpenState(), osNone);
  // The stored state is kept as set, while the state in force reads as none, so the predecessor,
  // the mixed age and the passing on of changes behave as if there were no link.
  EXPECT_EQ(B.GetRawOpenState(), osAged);
  EXPECT_EQ(B.Predecessor1(), nullptr);
  EXPECT_EQ(A.GetAgesIntoMob(), nullptr);
  const int b = B.Changes, c = C.Changes;
  A.Touch();
  EXPECT_EQ(B.Changes, b);
  EXPECT_EQ(C.Changes, c);
}

TEST(MobInitialNumber, OverriddenMatingNumbersInAShortTermPlanAskWhetherToReset) {
  // The prompt is expected in the first three cases, in a short-term plan that is not dropping its
  // first year. The last two queue Cancel on purpose: if the prompt were shown there by mistake,
  // the change would be refused and the case would fail.
  const struct {
    bool LongTerm;
    bool Dropping;
    std::vector<TMateNumAnswer> Answers;
    bool Allowed;
    bool Asked;
    bool Reset;
  } kCases[] = {{false, false, {TMateNumAnswer::Cancel}, false, true, false},
                {false, false, {TMateNumAnswer::Keep}, true, true, false},
                {false, false, {TMateNumAnswer::Reset}, true, true, true},
                {true, false, {TMateNumAnswer::Cancel}, true, false, false},
                {false, true, {TMateNumAnswer::Cancel}, true, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.LongTerm) + std::to_string(c.Dropping) + std::to_string(c.Answers.size()));
    TMobFixture f;
    TFakeMessagePrompt prompt;
    for (const TMateNumAnswer answer : c.Answers) prompt.AnswerMateNumber(answer);
    f.Farm.LongTerm = c.LongTerm;
    TTestMob& mob = f.AddMob();
    TMating* mating = mob.GetMatings()->AddMating();
    ASSERT_NE(mating, nullptr);
    // A number entered by the user is what counts as an override; without one there would be
    // nothing to ask about.
    mating->GetNumbers().GetMate().SetUserCount(150);
    ASSERT_TRUE(mob.GetMatings()->AnyOverrides());
    mob.SetDroppingFirstYear(c.Dropping);
    bool allow = true;
    // The argument comes in as true and goes out false when the user cancels. Both Keep and Reset
    // let the change through, and Reset also clears the overrides.
    mob.InitialNumberChanging(allow);
    EXPECT_EQ(allow, c.Allowed);
    EXPECT_EQ(prompt.DamLabels().size(), c.Asked ? 1u : 0u);
    if (c.Asked) {
      EXPECT_EQ(prompt.DamLabels()[0], "ewe");
    }
    EXPECT_EQ(mob.GetMatings()->AnyOverrides(), !c.Reset);
  }
}

// Before any run a mob's visibility in a display range is judged from its events alone.
TEST(MobVisible, WithoutARunTheEventsDecide) {
  TMobFixture f(202007, 24);
  f.Cal.GetDisplay().SetCount(12);  // the run's first year, starting on the same day
  TTestMob& mob = f.AddMob();
  EXPECT_TRUE(mob.Visible());  // no transactions at all

  auto* later = static_cast<TPurchase*>(mob.GetEvents().AddEvent(&TPurchase::ClassInfo()));
  later->SetEventDate(D(2022, 3, 1));
  later->GetAdult().SetNumber(40);
  // The edits above reach the mob's event sets with this refresh, which is needed after each
  // change of a date here before visibility is asked.
  mob.GetEvents().RefreshSets();
  EXPECT_FALSE(mob.Visible());  // bought only after the display range, and opening empty

  // An opening number is enough to show the mob, even though its one purchase falls after the
  // display range.
  mob.GetEvents().GetInitialEvent().GetAdult().SetNumber(100);
  EXPECT_TRUE(mob.Visible());
  mob.GetEvents().GetInitialEvent().GetAdult().SetNumber(0);

  auto* within = static_cast<TPurchase*>(mob.GetEvents().AddEvent(&TPurchase::ClassInfo()));
  within->SetEventDate(D(2020, 10, 1));
  within->GetAdult().SetNumber(10);
  mob.GetEvents().RefreshSets();
  EXPECT_TRUE(mob.Visible());

  // A display range of the whole run shows every mob; so does one that starts elsewhere.
  within->SetEventDate(D(2022, 4, 1));
  mob.GetEvents().RefreshSets();
  // First shows that the mob is hidden again, both purchases now lying in 2022, so the true
  // answers that follow are due to the display range alone.
  EXPECT_FALSE(mob.Visible());
  f.Cal.GetDisplay().SetStart1Code(202008);
  EXPECT_TRUE(mob.Visible());
  f.Cal.GetDisplay().SetStart1Code(202007);
  f.Cal.GetDisplay().SetCount(24);
  EXPECT_TRUE(mob.Visible());
}

TEST(MobResults, EmptyAndTheFirstAgeAndWeightComeFromTheOpeningAndThePurchases) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  mob.SetMixedAge(false);
  mob.SetStartAge(8);
  EXPECT_TRUE(mob.Empty());
  // With no animals from the opening or a purchase, the first age and weight are 0, even though a
  // start age of 8 is set.
  EXPECT_EQ(mob.GetFirstAge(), 0);
  EXPECT_EQ(mob.GetFirstBodyWt(), 0);
  auto* bought = static_cast<TPurchase*>(mob.GetEvents().AddEvent(&TPurchase::ClassInfo()));
  bought->SetEventDate(D(2020, 9, 1));
  bought->GetAdult().SetNumber(20);
  bought->GetAdult().SetLiveWt(35);
  mob.GetEvents().RefreshSets();
  EXPECT_FALSE(mob.Empty());
  // The opening is still empty, so the purchase supplies both figures: 8 months in July makes 10
  // on 1 September, at the 35 kg paid for.
  EXPECT_FLOAT_EQ(mob.GetFirstAge(), 10);
  EXPECT_FLOAT_EQ(mob.GetFirstBodyWt(), 35);
  TAcquireAge& opening = mob.GetEvents().GetInitialEvent().GetAdult();
  opening.SetNumber(100);
  opening.SetLiveWt(30);
  // Once the opening has animals it comes before the purchase, and the opening weight is 100 head
  // x 30 kg = 3000.
  EXPECT_FLOAT_EQ(mob.GetFirstAge(), 8);
  EXPECT_FLOAT_EQ(mob.GetFirstBodyWt(), 30);
  EXPECT_FLOAT_EQ(mob.WRecOpen(), 3000);
  // The run's first month also sets the opening weight; another month only the purchases on its first day.
  mob.SetTargetLwt3(202009, 38);
  EXPECT_FLOAT_EQ(bought->GetAdult().GetLiveWt(), 38);
  EXPECT_FLOAT_EQ(opening.GetLiveWt(), 30);
  mob.SetTargetLwt3(202007, 32);
  EXPECT_FLOAT_EQ(opening.GetLiveWt(), 32);
}

TEST(MobResults, NamesAndJulyOfTheAge) {
  TMobFixture f;
  TTestMob& mob = f.AddMob(spSheep, "  R1 Ewes 2019 ");
  // The spaces around the name and the year at its end are dropped, while "R1" stays.
  EXPECT_EQ(mob.GetEssentialName(202007), "R1 Ewes");
  mob.GetNames().SetByCode(202007, "Hoggets");
  EXPECT_EQ(mob.SingleName(), "Hogget");
  // A name of a lone "s" is left whole, as taking the plural ending off would leave nothing.
  mob.GetNames().SetByCode(202007, "s");
  EXPECT_EQ(mob.SingleName(), "s");
  mob.SetMixedAge(false);
  mob.SetStartAge(-3);  // born in October 2020
  // October 2020 and April 2021 answer false because no July has passed since the birth. July 2021
  // is the first to count, and it counts within that month itself.
  const struct {
    int Code;
    bool Want;
  } kCases[] = {{202007, true}, {202010, false}, {202104, false}, {202107, true}, {202108, true}, {202112, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Code);
    EXPECT_EQ(mob.GetLivedThroughJuly(c.Code), c.Want);
  }
}

TEST(MobPeriods, TheMobRunOfTheSetFillsTheMobPeriodsOncePerTouch) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  TPeriodList& list = *mob.GetMobPeriods().GetAllUnits();
  list.RunIfNeeded();  // the set's own mob run: the mob's cluster
  EXPECT_TRUE(list.GetIntact());
  EXPECT_GT(list.GetCount(), 0);
  int fills = 0;
  // Replaces the run with a counter that also checks whose list is being filled. It refers to
  // local variables, so no run may follow once the test has ended.
  f.Env.Set().SetOnRunMobs([&](TPeriodList& AList) {
    ++fills;
    EXPECT_EQ(AList.GetParent(), &mob);
  });
  mob.Touch();
  list.RunIfNeeded();
  // The first call leaves the list intact, so the second must not fill it again. Changing the
  // start age makes it stale and brings the count to 2.
  list.RunIfNeeded();
  EXPECT_EQ(fills, 1);
  mob.SetStartAge(4);
  list.RunIfNeeded();
  EXPECT_EQ(fills, 2);
}

// The stock lists of a unit follow the mob's allocation: the all-units list itself for a mob on that unit alone, none
// for a unit it never uses, the unit's own list when it uses others too.
TEST(MobPeriods, StockListsByUnitFollowTheMobsAllocation) {
  TMobFixture f;
  for (int i = 0; i < 6; ++i) f.Plan.Farmlets->GetList().AddItem();
  TTestMob& mob = f.AddMob();
  mob.SetInitialUnit(5);
  TStockPeriodListSet& stock = mob.GetStockPeriods();
  // Compares pointers: a mob that stays on one unit needs no second list, so both calls hand out
  // the same object. Unit -1 asks for all units.
  EXPECT_EQ(stock.GetByUnit(5), stock.GetAllUnits());
  EXPECT_EQ(stock.GetByUnit(4), nullptr);
  EXPECT_EQ(stock.GetByUnit(-1), stock.GetAllUnits());
  EXPECT_EQ(mob.GetUnitOn(D(2020, 12, 1)), 5);

  // Moves the mob to unit 6 from 1 January 2021. After that the all-units list covers more than
  // unit 5, so unit 5 must get a list of its own.
  mob.GetAllocation().GetUnits().SetValueAt(static_cast<int32_t>(D(2021, 1, 1)), 6);
  mob.GetAllocation().GetAll().Touch();
  TStockPeriodList* own = stock.GetByUnit(5);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, stock.GetAllUnits());
  EXPECT_EQ(own->GetUnitIndex(), 5);
  EXPECT_EQ(stock.GetByUnit(4), nullptr);
  EXPECT_EQ(mob.GetUnitOn(D(2021, 2, 1)), 6);

  mob.SetInitialUnit(-3);  // a negative unit reads as the first
  EXPECT_EQ(mob.GetInitialUnit(), 0);
  // Getting the all-units list back means that the mob counts as being on unit 0 alone again, in
  // spite of the move to unit 6 set above.
  EXPECT_EQ(stock.GetByUnit(0), stock.GetAllUnits());
}

TEST(MobTexts, BirthAndWeaningOfTheEarliestMatingAndTheDisplayedShearings) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  EXPECT_EQ(mob.BirthDateAsString(), "");
  EXPECT_EQ(mob.ReproAsString(), "");
  mob.GetMatings()->AddMating();  // the test sheep mating: born 21 September 2021, weaned 20 December
  EXPECT_EQ(mob.BirthDateAsString(), "21 Sep, 20 Dec");
  EXPECT_EQ(mob.ShearingAsString(), "");
  // The two shearings fall in different calendar years but in one display year, so they are listed
  // by date: November before February. The day has two digits, as in "05 Nov".
  for (const double day : {D(2020, 11, 5), D(2021, 2, 20)}) {
    auto* shearing = static_cast<TShear*>(mob.GetEvents().AddEvent(&TShear::ClassInfo()));
    shearing->SetEventDate(day);
  }
  mob.GetEvents().RefreshSets();
  EXPECT_EQ(mob.ShearingAsString(), "05 Nov, 20 Feb");
}

// A transfer of a scenario plan is matched otherwise than one of the farm's plan (its last), and it looks other
// farms up among the open farms.
TEST(MobPlan, OnlyTheFarmsLastPlanIsItsPlanAndTransfersLookUpTheOpenFarms) {
  {
    // An environment made without a set of open farms. The block ends it before the fixture below
    // sets up its own.
    TFarmSetEnv env(false);
    TTestSpecies species;
    TFarm farm(nullptr);
    TTestSheepMob mob(&farm);
    EXPECT_EQ(mob.GetFarmSet(), nullptr);  // no set of open farms
  }
  TMobFixture f;
  TFarm farm(nullptr);
  auto* scenario = static_cast<TPlan*>(farm.GetPlans().AddItem());
  auto* last = static_cast<TPlan*>(farm.GetPlans().AddItem());
  TTestSheepMob early(scenario), late(last);
  // Both plans belong to the same farm and differ just in place: the one added last is the farm's
  // plan, the earlier one a scenario.
  EXPECT_FALSE(early.GetIsFarmPlan());
  EXPECT_TRUE(late.GetIsFarmPlan());
  EXPECT_TRUE(f.AddMob().GetIsFarmPlan());  // outside a farm's plans
  TFarm& hill = f.Env.Set().AddFarm();
  hill.SetName("Hill");
  // The farm of this mob was made without a parent and is not in the set, yet the mob must still
  // find the open farms and look one up by name.
  ASSERT_NE(late.GetFarmSet(), nullptr);
  EXPECT_EQ(late.GetFarmSet()->FindBestMatch("Hill", ""), &hill);
}

// The mob's results over its periods: a run of two years from July 2020 shown for its first year, whose mob run fills
// the all-units periods from a table of stretches (start, days, head at the close and at the opening, start live
// weight kg, gain kg a day).
struct TMobRunStretch {
  int Start;  // day number
  int Days;
  int Number;
  int Initial;
  float LiveWt;
  float Gain;
};

class MobRunResults : public ::testing::Test {
protected:
  // Makes the mob from the fixture, which is why F is declared before Mob. The run is two years
  // and the display one, so tests can place stock inside the run but outside the display.
  MobRunResults() : F(202007, 24), Mob(F.AddMob()) {
    F.Cal.GetDisplay().SetCount(12);
    // Takes the place of the mob run. Each run drops the old periods and builds one for each row
    // of Stretches, whichever mob's list is passed in. The table is read at that moment, so a test
    // edits it first and then calls Run. The sets are refreshed last, when all periods are there.
    F.Env.Set().SetOnRunMobs([this](TPeriodList& AList) {
      auto& list = static_cast<TMobPeriodList&>(AList);
      list.Clear();
      for (const TMobRunStretch& s : Stretches)
        AddTestMobPeriod(list, s.Start, s.Days, s.Number, s.Initial, s.LiveWt, s.Gain, 0);
      list.RefreshSets();
    });
  }
  TMobPeriodList& Periods() { return *Mob.GetMobPeriods().GetAllUnits(); }
  // Refills the periods from the table now.
  void Run() {
    // A list that is still intact would not be refilled, and an edited table would go unseen.
    Periods().Touch();
    Periods().RunIfNeeded();
  }
  // Does not refresh the event sets: a test adds and fills in its events first, then refreshes
  // once.
  TMobEvent& AddEvent(int AType, double ADate) {
    TMobEvent* event = Mob.GetEvents().AddByType(AType);
    event->SetEventDate(ADate);
    return *event;
  }
  // Fills in the model's number and live weight by hand as well as the number sold, because the
  // callback above builds periods and leaves the events alone.
  TSale& AddSale(double ADate, int32_t AAdults, float ALiveWt) {
    auto& sale = static_cast<TSale&>(AddEvent(etSale, ADate));
    sale.GetSell().SetNumber(AAdults);
    sale.GetAdult().SetModelNum(AAdults);
    sale.GetAdult().ModelLiveWt = ALiveWt;
    return sale;
  }

  TMobFixture F;
  TTestMob& Mob;
  // Five head through July; none from 1 to 10 August (five opened it); 12 head gaining to 42 kg, then 10 and 20 head
  // to the end of August; 20 head gaining to 53 kg in September; none in October; 8 head in November; nothing after.
  std::vector<TMobRunStretch> Stretches = {
      {D(2020, 7, 1), 10, 5, 5, 30, 0},   {D(2020, 7, 11), 10, 5, 5, 30, 0},  {D(2020, 7, 21), 11, 5, 5, 30, 0},
      {D(2020, 8, 1), 10, 0, 5, 30, 0},   {D(2020, 8, 11), 10, 12, 0, 40, 0.2f}, {D(2020, 8, 21), 5, 10, 12, 42, 0},
      {D(2020, 8, 26), 6, 20, 10, 50, 0}, {D(2020, 9, 1), 30, 20, 20, 50, 0.1f}, {D(2020, 10, 1), 31, 0, 20, 53, 0},
      {D(2020, 11, 1), 30, 8, 0, 60, 0},
  };
};

TEST_F(MobRunResults, MonthEndsFreshAndEmptyMonthsAndOpeningWeightsReadTheMonthSets) {
  // Sub 0 asks for the whole month and 1 to 3 for its ten-day parts. August closes with 20 head at
  // 50 kg, but its first part has nobody and its second closes with 12 head at 40 + 10 x 0.2 = 42
  // kg. Months without periods, inside the run or before it, give 0.
  const struct {
    int Code, Sub, EndNumber;
    float EndWeight;
  } kEnds[] = {{202008, 0, 20, 50}, {202008, 1, 0, 0}, {202008, 2, 12, 42}, {202009, 0, 20, 53},
               {202010, 0, 0, 0},   {202012, 0, 0, 0}, {201912, 0, 0, 0}};
  for (const auto& c : kEnds) {
    SCOPED_TRACE(c.Code * 10 + c.Sub);
    EXPECT_EQ(Mob.GetMonthlyEndNumber(c.Code, c.Sub), c.EndNumber);
    EXPECT_NEAR(Mob.GetMonthlyEndWeight(c.Code, c.Sub), c.EndWeight, 1e-4);
  }
  const struct {
    int Code;
    bool Fresh, Zero;
    float StartLwt;
  } kMonths[] = {
      {202007, true, false, 0},    // the display's first month; the run's first has no opening weight
      {202008, false, true, 30},   // stocked in July; nobody from 1 to 10 August
      {202009, false, false, 50},  // the close of August
      {202010, false, true, 53},
      {202011, true, false, 0},    // stocked again after an empty October, which closed with nobody
      {202012, false, false, 60},  // no periods: none of them is empty
  };
  for (const auto& c : kMonths) {
    SCOPED_TRACE(c.Code);
    EXPECT_EQ(Mob.GetFreshStock(c.Code), c.Fresh);
    // One empty period is enough: August counts as having zero stock because of its first ten
    // days, although it closes with 20 head.
    EXPECT_EQ(Mob.GetZeroStock(c.Code), c.Zero);
    EXPECT_NEAR(Mob.GetStartLwt1(c.Code), c.StartLwt, 1e-4);
  }
  // At the display's first month the month before does not count.
  F.Cal.GetDisplay().SetStart1Code(202008);
  EXPECT_TRUE(Mob.GetFreshStock(202008));
}

TEST_F(MobRunResults, TheEventsAskThePeriodOfADayItsWeightsAndTheRunsEndWeights) {
  EXPECT_EQ(Mob.GetPeriodCount(), 10);
  // Periods are numbered from 0 in table order, so 15 August falls in the fifth row, which starts
  // on the 11th. A day that no period covers gives -1.
  EXPECT_EQ(Mob.GetPeriodIndexOn(D(2020, 8, 15)), 4);
  EXPECT_EQ(Mob.GetPeriodIndexOn(D(2021, 2, 1)), -1);
  const TMobPeriodWeights weights = Mob.GetPeriodWeights(4);
  EXPECT_TRUE(weights.Any);
  // The mean lies halfway through the gain: the period goes from 40 to 42 kg. The period before it
  // holds no animals, so it has no weights to give.
  EXPECT_NEAR(weights.MeanLiveWt, 41, 1e-4);
  EXPECT_FALSE(Mob.GetPeriodWeights(3).Any);

  TMobPeriodState state;
  // 22 August lies in the row that opens with 12 head and closes with 10. The state reports both
  // numbers and the weight at the start, not at the day asked.
  ASSERT_TRUE(Mob.GetMobPeriodOn(D(2020, 8, 22), state));
  EXPECT_EQ(state.Number, 10);
  EXPECT_EQ(state.InitialNumber, 12);
  EXPECT_FLOAT_EQ(state.StartLiveWt, 42);
  EXPECT_FALSE(Mob.GetMobPeriodOn(D(2021, 2, 1), state));

  float weight = -1;
  ASSERT_TRUE(Mob.GetRunBodyWt(false, weight));
  EXPECT_FLOAT_EQ(weight, 30);
  EXPECT_FALSE(Mob.GetRunBodyWt(true, weight));  // nothing in the run's last month
  // Adds stock in June 2022, the run's last month. The end weight includes the gain: 70 + 30 x 0.5
  // = 85.
  Stretches.push_back({D(2022, 6, 1), 30, 4, 4, 70, 0.5f});
  Run();
  ASSERT_TRUE(Mob.GetRunBodyWt(true, weight));
  EXPECT_FLOAT_EQ(weight, 85);
}

// The intake's demand of a ten-day part is the head-day mean of its periods' total ME.
TEST_F(MobRunResults, TheIntakesDemandIsTheHeadDayMeanOfThePart) {
  TMobPeriodList& list = Periods();
  const double first = list.GetPeriod(5)->GetDailyMEPerHead(efTotal, ppMean, false);
  const double second = list.GetPeriod(6)->GetDailyMEPerHead(efTotal, ppMean, false);
  // With nearly equal demands a plain average would pass as well, so the two periods have to
  // differ clearly.
  ASSERT_GT(std::fabs(first - second), 1);
  // The third part of August holds two periods: 5 days with 10 head make 50 head-days, and 6 days
  // with 20 head make 120. The second period therefore weighs more than twice as much as the
  // first.
  EXPECT_NEAR(Mob.GetDailyMEPerHead(202008, 3), (first * 10 * 5 + second * 20 * 6) / (10 * 5 + 20 * 6), 1e-3);
  EXPECT_EQ(Mob.GetDailyMEPerHead(202008, 1), 0);  // nobody there
  EXPECT_EQ(Mob.GetDailyMEPerHead(202101, 2), 0);  // no periods
}

TEST_F(MobRunResults, AnyCountsStockOpeningsAndDisposalsAndTheFinalYearsReadWholeMonths) {
  EXPECT_TRUE(Mob.Any());
  EXPECT_TRUE(Mob.AnyDisplay());
  // The final year is July 2021 to June 2022, for which the table has no rows; the stock of the
  // first year shows up in the year before it.
  EXPECT_FALSE(Mob.AnyInFinalYear());
  EXPECT_TRUE(Mob.AnyInPrevFinalYear());
  EXPECT_FALSE(Mob.CanBeDeleted());

  // Stock only in the second year; then only an opening number there.
  Stretches = {{D(2021, 8, 1), 31, 6, 6, 40, 0}};
  Run();
  EXPECT_TRUE(Mob.Any());
  EXPECT_FALSE(Mob.AnyDisplay());
  EXPECT_TRUE(Mob.AnyInFinalYear());
  EXPECT_FALSE(Mob.AnyInPrevFinalYear());
  // The animals are there at the opening and gone at the close. Any still counts them, but the
  // final-year question looks at what is held and answers false.
  Stretches = {{D(2021, 8, 1), 31, 0, 6, 40, 0}};
  Run();
  EXPECT_TRUE(Mob.Any());
  EXPECT_FALSE(Mob.AnyInFinalYear());

  Stretches.clear();
  Run();
  EXPECT_FALSE(Mob.Any());
  EXPECT_TRUE(Mob.CanBeDeleted());
  // Offspring transferred out in the second year: something to show, but not in the display.
  auto& out = static_cast<TTransferOut&>(AddEvent(etTransferOut, D(2021, 9, 1)));
  // With no periods left, these three offspring are the one thing that keeps the mob from being
  // deleted. Marking the transfer null takes that hold away again.
  out.GetOffspring().SetModelNum(3);
  Mob.GetEvents().RefreshSets();
  EXPECT_TRUE(Mob.Any());
  EXPECT_FALSE(Mob.AnyDisplay());
  EXPECT_FALSE(Mob.CanBeDeleted());
  out.SetIsNull(true);
  Mob.GetEvents().RefreshSets();
  EXPECT_TRUE(Mob.CanBeDeleted());
  // A transfer in holds the mob even without animals, unless it is null.
  auto& in = AddEvent(etTransferIn, D(2020, 9, 1));
  Mob.GetEvents().RefreshSets();
  EXPECT_FALSE(Mob.Any());
  EXPECT_FALSE(Mob.CanBeDeleted());
  in.SetIsNull(true);
  Mob.GetEvents().RefreshSets();
  EXPECT_TRUE(Mob.CanBeDeleted());
}

TEST_F(MobRunResults, ConceptusAndLactationNeedAFemaleMobPregnantOrLactatingInTheDisplay) {
  Mob.GetMobClass().GetSex().SetSex(sxEwe);
  TMating& mating = *Mob.GetMatings()->AddMating();
  mating.SetMateDate(D(2020, 4, 16));  // pregnant into September, lactating through the spring
  // Pins down what the mating date must give. If the lengths of pregnancy or lactation changed,
  // these lines would fail first and show that the dates below no longer suit the test.
  ASSERT_TRUE(mating.GetIsPregnant(D(2020, 7, 15)));
  ASSERT_FALSE(mating.GetIsPregnant(D(2020, 11, 15)));
  ASSERT_TRUE(mating.GetIsLactating(D(2020, 10, 15)));
  ASSERT_FALSE(mating.GetIsLactating(D(2020, 7, 15)));
  EXPECT_TRUE(Mob.HasConceptus());
  EXPECT_TRUE(Mob.HasLactation());

  // Only the display's first period lactating does not count; nor does a pregnancy outside the display.
  ASSERT_FALSE(mating.GetIsLactating(D(2021, 2, 14)));
  // From October on the display holds a lactating first period and a February period that is
  // neither pregnant nor lactating. The pregnancy lies before the display, so both answers are
  // false.
  Stretches = {{D(2020, 10, 11), 10, 5, 5, 30, 0}, {D(2021, 2, 1), 28, 5, 5, 30, 0}};
  F.Cal.GetDisplay().SetStart1Code(202010);
  Run();
  EXPECT_FALSE(Mob.HasLactation());
  EXPECT_FALSE(Mob.HasConceptus());
  F.Cal.GetDisplay().SetStart1Code(202007);
  // Now the pregnant July period comes first and the lactating October one second. The pregnancy
  // counts although it is in the first period, while the lactation counts because it is in a later
  // one.
  Stretches = {{D(2020, 7, 11), 10, 5, 5, 30, 0}, {D(2020, 10, 11), 10, 5, 5, 30, 0}};
  Run();
  EXPECT_TRUE(Mob.HasConceptus());
  EXPECT_TRUE(Mob.HasLactation());
  // The mating is still there and the periods are unchanged, so the false answers come from the
  // sex alone.
  Mob.GetMobClass().GetSex().SetSex(sxWether);
  EXPECT_FALSE(Mob.HasConceptus());
  EXPECT_FALSE(Mob.HasLactation());
}

TEST_F(MobRunResults, TheWeightReconciliationBalancesOpeningCloseDeathsAndTransactions) {
  TAcquireAge& opening = Mob.GetEvents().GetInitialEvent().GetAdult();
  opening.SetNumber(5);
  opening.SetLiveWt(30);
  auto& bought = static_cast<TPurchase&>(AddEvent(etPurchase, D(2020, 8, 11)));
  bought.GetAdult().SetNumber(12);
  bought.GetAdult().SetLiveWt(40);
  AddSale(D(2020, 8, 1), 3, 45);
  auto& died = static_cast<TDeath&>(AddEvent(etDeath, D(2020, 9, 10)));
  died.GetSell().SetNumber(2);
  // Counted by mistake, this sale would add 560 kg. The check of the display total, 3 x 45 = 135,
  // rules that out before the balance is worked.
  AddSale(D(2021, 9, 1), 8, 70);  // after the display
  Mob.GetEvents().RefreshSets();
  ASSERT_FLOAT_EQ(Mob.GetEvents().GetDisplay().SaleLwtTotal(), 135);

  EXPECT_FLOAT_EQ(Mob.WRecOpen(), 150);
  EXPECT_FLOAT_EQ(Mob.WRecClose(), 8 * 60);  // November's close
  // The two dead are weighed at the month's opening 50 kg, not at the nearly 51 kg reached by 10
  // September.
  EXPECT_FLOAT_EQ(Mob.WRecDie(), 2 * 50);    // at September's opening weight
  // What left or remains, less what was there or came in: sales 135, close 480 and deaths 100,
  // minus the opening 150 and the purchase of 12 x 40 = 480. The animals themselves put on the
  // remaining 85 kg.
  EXPECT_FLOAT_EQ(Mob.WRecChange(), 135 + 480 + 100 - 150 - 480);
}

// After a run a mob is shown when it holds animals in the display range, or has transactions there.
TEST_F(MobRunResults, VisibilityAfterARunFollowsTheStockedPeriods) {
  // Stock that lies wholly after the display hides a mob, unless an event in the display brings it
  // back. A mob that holds no animals at all stays visible, so it can still be found, and an
  // opening number alone counts as holding some.
  const struct {
    const char* Name;
    std::vector<TMobRunStretch> Stretches;
    bool DisplayDeath;
    bool Want;
  } kCases[] = {
      {"never holds animals", {}, false, true},
      {"stocked in the display", {{D(2020, 8, 1), 31, 6, 6, 40, 0}}, false, true},
      {"opening there with animals", {{D(2020, 8, 1), 31, 0, 6, 40, 0}}, false, true},
      {"stocked only after the display", {{D(2021, 8, 1), 31, 6, 6, 40, 0}}, false, false},
      {"... with a death in the display", {{D(2021, 8, 1), 31, 6, 6, 40, 0}}, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Stretches = c.Stretches;
    // Clears the events of the case before, so that a death added for one case cannot show the mob
    // in another.
    Mob.GetEvents().GetAll().DeleteAll();
    if (c.DisplayDeath) AddEvent(etDeath, D(2020, 9, 10));
    Mob.GetEvents().RefreshSets();
    Run();
    // Visibility is judged from the periods once they are up to date and from the events
    // otherwise, so a stale list here would test the wrong rule.
    ASSERT_TRUE(Periods().GetIntact());
    EXPECT_EQ(Mob.Visible(), c.Want);
  }
}

// A plan that answers the animal-health cost per head a year: 365 at July 2020, 730 at any other month code; it
// records the stock classes asked.
class TMobHealthPlan : public TFakePlanQuery, public TMobPlanCostQuery {
public:
  using TFakePlanQuery::TFakePlanQuery;
  float GetAnimalHealthCost(int AStockClass, int ACode) const override {
    Classes.push_back(AStockClass);
    return ACode == 202007 ? 365 : 730;
  }
  // Mutable because the cost query is const and still has to note what it was asked.
  mutable std::vector<int> Classes;
};

TEST_F(MobRunResults, AnimalHealthCostsEachDisplayPeriodByHeadDaysOfTheAverageYear) {
  // Declared before the mob that has it as parent, so the mob is destroyed first.
  TMobHealthPlan plan(&F.Farm);
  auto mob = std::make_unique<TTestMob>(&plan, spSheep);
  mob->GetMobClass().GetSex().SetSex(sxEwe);
  // The run callback fills whichever list it is given, so this table serves the new mob too. Its
  // last row lies after the display and must add nothing.
  Stretches = {{D(2020, 7, 1), 31, 10, 10, 40, 0}, {D(2020, 8, 1), 10, 20, 10, 40, 0}, {D(2021, 8, 1), 31, 9, 9, 40, 0}};
  // A 365-day display year: July at 365 a year is one a head-day, the rest two.
  EXPECT_NEAR(mob->AnimalHealthCost(), 10 * 31 + 2 * 20 * 10, 1e-3);
  // Two display periods, two questions. This has to be checked before the cost is asked again
  // below, as the plan goes on adding to its record.
  ASSERT_EQ(plan.Classes.size(), 2u);
  EXPECT_EQ(plan.Classes[0], mob->GetStockClassByDate(D(2020, 7, 1)));
  EXPECT_NEAR(mob->GetExpenses(), mob->AnimalHealthCost(), 1e-3);  // nothing bought
  mob->SetExcludeHealth(true);
  EXPECT_EQ(mob->AnimalHealthCost(), 0);
  // The fixture's own mob has periods from the same table, but its plan does not answer the cost
  // query, so the result is 0 and not an error.
  EXPECT_EQ(Mob.AnimalHealthCost(), 0);  // a plan that prices no health
}

}  // namespace
