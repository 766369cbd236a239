/*
 * Exercises edits made to a mob from outside its run: weights typed or dragged, gain tables
 * written anew, plan years moved, dropped or added, and settings adjusted to other changes. The
 * tests build their own fixture, so no state passes between them. The weight tests set an opening
 * stock, apply the edit and then read daily gains, end weights or the opening event back, since a
 * weight edit is stored as a gain or as an opening weight. Several also check what an edit leaves
 * behind, such as change notices, drag state or an unfinished drop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/series/daily_single.h"
#include "common/series/monthly_string.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/sex_object.h"
#include "support/enterprise_plan.h"
#include "support/fake_event_mob.h"
#include "support/period_builder.h"
#include "support/test_mob.h"

namespace {

// A mob of the fixture with ANumber head of ALiveWt kg (CV 0.1) at the opening.
TTestMob& StockedMob(TMobFixture& AFixture, TSpecies ASpecies, int32_t ANumber = 100, float ALiveWt = 40) {
  TTestMob& mob = AFixture.AddMob(ASpecies);
  TAcquireAge& adult = mob.GetEvents().GetInitialEvent().GetAdult();
  adult.SetNumber(ANumber);
  adult.SetLiveWt(ALiveWt);
  adult.SetLiveCV(0.1f);
  return mob;
}

// Reading an end weight first does the run that an earlier change asked for, so a test can also
// call this just to settle the mob.
float EndWeight(TMob& AMob, int ACode) { return AMob.GetMonthlyEndWeight(ACode, 0); }

}  // namespace

TEST(MobEdit, AnEndWeightTypedIntoAGridMovesTheMonthsGain) {
  TMobFixture f;
  TTestMob& mob = StockedMob(f, spSheep);
  mob.SaveBWGs();
  // The mob opens at 40 kg in July and gains nothing until August, so ending August at 43.1 needs
  // 3.1 kg over 31 days, or 0.1 kg a day.
  mob.SetTargetLwt2(202008, 0, 43.1f);
  EXPECT_NEAR(EndWeight(mob, 202008), 43.1, 1e-3);
  EXPECT_NEAR(mob.GetBwg(202008, 0), 3.1 / 31, 1e-4);

  // Already within 10^-4 kg (one display decimal for sheep): nothing changes and no notice goes out.
  const int changes = mob.Changes;
  const float gain = mob.GetBwg(202008, 0);
  mob.SetTargetLwt2(202008, 0, EndWeight(mob, 202008) + 0.00005f);
  EXPECT_EQ(mob.GetBwg(202008, 0), gain);
  EXPECT_EQ(mob.Changes, changes);

  // A negative end weight leaves September's gain at 0 instead of turning into a steep loss.
  mob.SetMonthlyEndWeight(202009, 0, -1);
  EXPECT_EQ(mob.GetBwg(202009, 0), 0);
  // September has 30 days, so 3 kg more at its end is 3 / 30 = 0.1 kg a day.
  mob.SetMonthlyEndWeight(202009, 0, EndWeight(mob, 202009) + 3);
  EXPECT_NEAR(mob.GetBwg(202009, 0), 0.1, 1e-4);
}

TEST(MobEdit, ATargetWeightThatTheRunCannotReachIsTriedThreeTimes) {
  // A mob without animals ends every month at no weight: each pass adds the whole miss again.
  const struct {
    TSpecies species;
    int passes;
  } kCases[] = {{spSheep, 3}, {spBeef, 3}, {spDairy, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.species));
    TMobFixture f;
    // The test dairy class has no periods of its own: it runs with the test periods here.
    std::optional<TScopedMobSpecies> dairy;
    // The optional keeps the dairy classes registered until the end of this case. It has to be
    // filled before the mob is added, and it stays empty for the other species, which need no such
    // override.
    if (c.species == spDairy)
      dairy.emplace(spDairy,
                    TMobSpeciesClasses{&TTestDairyMob::ClassInfo(), &TTestMobPeriod::Make, &TTestMating::ClassInfo()});
    TTestMob& mob = StockedMob(f, c.species, 0);
    const int changes = mob.Changes;
    mob.SetTargetLwt2(202008, 2, 1);
    // The mob stays at 0 kg, so against a target of 1 each pass adds 1 / 10 = 0.1 kg a day: 0.3
    // after the three passes of sheep and beef, 0.1 after the single pass of dairy.
    EXPECT_NEAR(mob.GetBwg(202008, 2), c.passes * 1.0 / 10, 1e-4);
    EXPECT_GT(mob.Changes, changes);
    // A target the month already ends at changes nothing and sends no notice (the run that the last change asked for
    // is done first: its own notices do not count).
    EndWeight(mob, 202008);
    const int settled = mob.Changes;
    const float gain = mob.GetBwg(202008, 2);
    mob.SetTargetLwt2(202008, 2, 0);
    EXPECT_EQ(mob.Changes, settled);
    EXPECT_EQ(mob.GetBwg(202008, 2), gain);
  }
}

TEST(MobEdit, ADraggedWeightAtTheFirstMonthIsTheOpeningWeight) {
  TMobFixture f;
  TTestMob& mob = StockedMob(f, spSheep);
  mob.SaveBWGs();
  // July 2020 is where the run opens, so there is no earlier gain to adjust: the dragged 44 kg
  // goes straight into the initial event and no drag is left pending.
  mob.SetTargetLwt(202007, 44);
  EXPECT_EQ(mob.GetEvents().GetInitialEvent().GetAdult().GetLiveWt(), 44);
  EXPECT_EQ(mob.GetDragCode(), 0);

  // A later month must leave the opening weight at 44, and the drag code and weight have to be
  // back at 0 once the call returns.
  mob.SetTargetLwt(202009, 46);
  EXPECT_EQ(mob.GetDragCode(), 0);
  EXPECT_EQ(mob.GetDragLwt(), 0);
  EXPECT_EQ(mob.GetEvents().GetInitialEvent().GetAdult().GetLiveWt(), 44);

  struct TFailingPricing : TFakeEventPricing {
    float GetCarcassWt(TSexType, int, float, float, bool) const override { throw std::runtime_error("no price"); }
  } failing;
  auto& sale = *static_cast<TSale*>(mob.GetEvents().AddEvent(&TSale::ClassInfo()));
  // The sale lies before the October target, so the run made for the drag has to price it and
  // meets the exception.
  sale.SetEventDate(D(2020, 9, 1));
  sale.GetSell().SetVerb(svNumber);
  sale.GetSell().SetNumber(10);
  mob.GetEvents().RefreshSets();
  mob.Pricing = &failing;
  EXPECT_THROW(mob.SetTargetLwt(202010, 50), std::runtime_error);
  // The drag state must be cleared on the way out of a failed run as well, or the mob would still
  // hold a drag after the call has ended.
  EXPECT_EQ(mob.GetDragCode(), 0);
  EXPECT_EQ(mob.GetDragLwt(), 0);
}

TEST(MobEdit, ANewMobsGainTable) {
  TMobFixture f;
  // The table as InitialiseLwgs writes it, before the establishing run changes it: the set's mob run is held off.
  f.Env.Set().SetOnRunMobs(nullptr);
  TTestMob& dairy = f.AddMob(spDairy);
  // Single-aged at 10 months in July 2020, the mob is 12 months old in September and 13 in
  // October, where the expected gain rises from 0.4 to 0.6.
  dairy.SetMixedAge(false);
  dairy.SetStartAge(10);
  dairy.InitialiseLwgs();
  const struct {
    int code;
    float gain;
  } kDairy[] = {{202007, 0.5f}, {202008, 0.4f}, {202009, 0.4f}, {202010, 0.6f}, {202012, 0.6f}};
  for (const auto& c : kDairy) EXPECT_FLOAT_EQ(dairy.GetBwg(c.code, 0), c.gain) << c.code;

  for (const TSpecies species : {spSheep, spBeef, spDeer}) {
    TTestMob& mob = f.AddMob(species);
    mob.InitialiseLwgs();
    // These species get one flat gain, checked in the first and the last month of the twelve.
    EXPECT_FLOAT_EQ(mob.GetBwg(202007, 0), mob.GetUnitsPerBin()) << static_cast<int>(species);
    EXPECT_FLOAT_EQ(mob.GetBwg(202106, 0), mob.GetUnitsPerBin()) << static_cast<int>(species);
    // InitialiseLwgs must finish what it starts: its flag is off again and the all-units list
    // needs no further run.
    EXPECT_FALSE(mob.GetEstablishingDefaultLwg());
    EXPECT_TRUE(mob.GetMobPeriods().GetAllUnits()->GetIntact());
  }
}

TEST(MobEdit, WrapOpensWithTheEndOfTheRun) {
  TMobFixture f;
  TTestMob& mob = StockedMob(f, spSheep);
  auto& sale = *static_cast<TSale*>(mob.GetEvents().AddEvent(&TSale::ClassInfo()));
  sale.SetEventDate(D(2020, 9, 1));
  sale.GetSell().SetVerb(svNumber);
  sale.GetSell().SetNumber(10);
  mob.GetEvents().RefreshSets();
  // A gain after the sale moves the final weight away from the opening 40 kg; without it the
  // weight check below would hold even if Wrap copied only the number.
  mob.GetBWG().SetDailyByMonth(202010, 0, 0.1f);
  mob.RunWhileDragging();
  // 100 head less the 10 sold. Wrap takes its figures from the finished run, so the test stops
  // here if that run did not make the sale.
  ASSERT_EQ(std::lround(mob.GetFinalNumber()), 90);
  mob.Wrap();
  const TAcquireAge& adult = mob.GetEvents().GetInitialEvent().GetAdult();
  EXPECT_EQ(adult.GetNumber(), 90);
  EXPECT_FLOAT_EQ(adult.GetLiveWt(), mob.GetFinalLiveWt());
  EXPECT_FLOAT_EQ(adult.GetLiveCV(), mob.GetFinalLiveCV());
}

TEST(MobEdit, UnitDeletionMovesTheInitialUnit) {
  TMobFixture f;
  TTestMob& mob = f.AddMob();
  const struct {
    int before, after;
  } kCases[] = {{1, 1}, {2, 0}, {3, 2}, {0, 0}};
  for (const auto& c : kCases) {
    // Set again for each case because the adjustment overwrites it. With unit 2 deleted, a lower
    // unit stays, unit 2 itself falls back to 0 and unit 3 moves down to 2.
    mob.SetInitialUnit(c.before);
    mob.AdjustForUnitDeletion(2);
    EXPECT_EQ(mob.GetInitialUnit(), c.after) << c.before;
  }
}

TEST(MobEdit, PlanYearsMoveAndDrop) {
  TMobFixture f(202007, 24);
  TTestMob& mob = f.AddMob();
  mob.GetBWG().SetDailyByMonth(202008, 0, 0.2f);
  mob.GetBWG().SetDailyByMonth(202108, 0, 0.3f);
  mob.GetNames().SetByCode(202109, "Old ewes");
  mob.SetFixedStartLwt(202008, true);
  mob.SetFixedStartLwt(202108, true);
  // Everything held by month code shifts twelve months, so the 0.2 of August 2020 is found in
  // August 2021, and the opening event moves with it.
  mob.MoveYear(1);
  EXPECT_FLOAT_EQ(mob.GetBwg(202108, 0), 0.2f);
  EXPECT_EQ(mob.GetNames().GetByCode(202209), "Old ewes");
  EXPECT_TRUE(mob.GetFixedStartLwt(202108));
  EXPECT_EQ(mob.GetEvents().GetInitialEvent().GetEventDate(), D(2021, 7, 1));
  // Moving back restores the original codes, on which the drops below rely.
  mob.MoveYear(-1);

  // Marks after June 2021 go, so August 2021 is lost and August 2020 stays.
  mob.DropAfter2(202106);
  EXPECT_FALSE(mob.GetFixedStartLwt(202108));
  EXPECT_TRUE(mob.GetFixedStartLwt(202008));
  // Dropping the first year takes three calls in this order. The flag is up after the first and
  // down again after the last, by when the August 2020 mark is gone.
  mob.DropBefore1(202107);
  EXPECT_TRUE(mob.GetDroppingFirstYear());
  mob.DropBefore2(202107);
  mob.DropBefore3(202107);
  EXPECT_FALSE(mob.GetDroppingFirstYear());
  EXPECT_FALSE(mob.GetFixedStartLwt(202008));
}

TEST(MobEdit, ExtendCopiesTheTemplatesSameMonthsOfItsSecondLastYear) {
  TMobFixture f(202007, 24);
  TTestMob& source = f.AddMob(spSheep, "Ewes");
  source.GetBWG().SetDailyByMonth(202008, 0, 0.25f);
  // This value is in the template's last year and must not be picked up. The 24 months end in June
  // 2022, so the new August 2021 takes its gain from August 2020, 0.25 and not 0.75.
  source.GetBWG().SetDailyByMonth(202108, 0, 0.75f);
  source.GetNames().SetByCode(202010, "Old ewes");
  TTestMob& same = f.AddMob(spSheep, "Ewes");
  TTestMob& other = f.AddMob(spSheep, "Hoggets");
  TTestMob& alone = f.AddMob(spSheep, "Rams");
  // The third mob is left without a template, so its new months keep a gain of 0 and its own name.
  for (TTestMob* mob : {&same, &other}) mob->SetExtendTemplate(&source);

  // The last 12 months are the new ones.
  for (TTestMob* mob : {&same, &other, &alone}) mob->Extend(12);
  for (TTestMob* mob : {&same, &other}) {
    EXPECT_FLOAT_EQ(mob->GetBwg(202108, 0), 0.25f);
    EXPECT_FLOAT_EQ(mob->GetBwg(202008, 0), 0);
  }
  // The name change of October 2020 reappears in October 2021 only for the mob that shares the
  // template's name; the one named differently keeps its own.
  EXPECT_EQ(same.GetNames().GetMostRecent1(202112), "Old ewes");
  EXPECT_EQ(other.GetNames().GetMostRecent1(202112), "Hoggets");
  EXPECT_FLOAT_EQ(alone.GetBwg(202108, 0), 0);
  EXPECT_EQ(alone.GetNames().GetMostRecent1(202112), "Rams");
}

TEST(MobEdit, DisposalsOfTheAdultsOfOldFilesTakeTheReproductiveState) {
  // Two years, so that the lambs of the first year's mating are born and suckled within the run.
  TMobFixture f(202007, 24);
  TTestMob& mob = StockedMob(f, spSheep);
  mob.GetMatings()->AddMating();
  TMatingList& matings = *mob.GetMatings();
  double pregnant = 0, lactating = 0;
  // Finds the first day the mob is pregnant but not lactating and the first day it is lactating.
  // Zero means not found yet, which the two assertions below rule out before the dates are used.
  for (int d = D(2020, 7, 1); d <= D(2022, 6, 30); ++d) {
    if (!pregnant && matings.GetIsPregnant(d) && !matings.GetIsLactating(d)) pregnant = d;
    if (!lactating && matings.GetIsLactating(d)) lactating = d;
  }
  ASSERT_GT(pregnant, 0);
  ASSERT_GT(lactating, 0);
  const struct {
    const char* name;
    double date;
    TSaleVerb verb;
    // Only dpsAdult is converted. A sale by number becomes dpsEmpty on the pregnant day, dpsDry on
    // the lactating day and dpsAll on a day that is neither; the sales of all or by percent become
    // dpsAll whatever the state.
    TSaleSource source, want;
  } kCases[] = {{"pregnant, by number", pregnant, svNumber, dpsAdult, dpsEmpty},
                {"pregnant, all", pregnant, svAll, dpsAdult, dpsAll},
                {"pregnant, by percent", pregnant, svPercent, dpsAdult, dpsAll},
                {"neither", static_cast<double>(D(2020, 7, 2)), svNumber, dpsAdult, dpsAll},
                {"lactating, by number", lactating, svNumber, dpsAdult, dpsDry},
                {"lactating, all", lactating, svAll, dpsAdult, dpsAll},
                {"another source", pregnant, svNumber, dpsPreg, dpsPreg}};
  // Kept in table order, so each result is matched to its case by index, whatever order the event
  // list holds the sales in.
  std::vector<TSale*> sales;
  for (const auto& c : kCases) {
    auto& sale = *static_cast<TSale*>(mob.GetEvents().AddEvent(&TSale::ClassInfo()));
    sale.SetEventDate(c.date);
    sale.GetSell().SetVerb(c.verb);
    sale.GetSell().SetNumber(1);
    sale.SetSource(c.source);
    sales.push_back(&sale);
  }
  mob.GetEvents().RefreshSets();
  mob.ConvertDisposeEvents();
  for (size_t k = 0; k < sales.size(); ++k) EXPECT_EQ(sales[k]->GetSource(), kCases[k].want) << kCases[k].name;
}

TEST(MobEdit, TheExtensionTemplateByEnterpriseNameSexAndAge) {
  // This mob: a ewe of 12 months in enterprise "Flock"; the candidates live in the farm's second plan.
  const struct {
    const char* name;
    bool mixedAge;
    // Enterprise name, then the candidates in order: sex (E ewe, R ram), mixed age, age, name; "-" ends.
    std::vector<std::pair<std::string, std::vector<std::tuple<char, bool, int, std::string>>>> enterprises;
    std::string want;  // name of the chosen mob, "" none
  } kCases[] = {
      {"same-named enterprise first", false,
       {{"Other", {{'E', false, 24, "a"}}}, {"Flock", {{'E', false, 22, "b"}}}}, "b"},
      {"name pass", true, {{"Other", {{'E', false, 30, "a"}, {'E', true, 0, "Ewes"}}}}, "Ewes"},
      {"year pass", false, {{"Other", {{'E', false, 40, "a"}, {'E', false, 24, "b"}, {'E', false, 23, "c"}}}}, "b"},
      {"older pass", false, {{"Other", {{'E', false, 40, "a"}, {'E', false, 30, "b"}, {'E', false, 13, "c"}}}}, "c"},
      {"same age", false, {{"Other", {{'R', false, 12, "a"}, {'E', false, 12, "b"}, {'E', false, 5, "c"}}}}, "b"},
      {"none", false, {{"Other", {{'R', false, 24, "a"}, {'E', false, 5, "b"}}}}, ""}};
  // The ewe is 12 months old, so the year pass wants 24 and takes it over 40 and 23. Failing that,
  // the older pass takes 13 out of 40, 30 and 13, and then an equal age will do. Rams and younger
  // ewes are passed over. An enterprise of the same name wins even with a less exact age, 22
  // against 24.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEnterprisePlan p;
    TEnterprise& flock = p.AddEnterprise(spSheep, "Flock");
    TTestMob& mob = p.AddMob(flock, "Ewes");
    mob.GetMobClass().GetSex().SetSex(sxEwe);
    mob.SetMixedAge(c.mixedAge);
    if (!c.mixedAge) mob.SetStartAge(12);
    TPlan& source = *static_cast<TPlan*>(p.Farm->GetPlans().AddItem());
    for (const auto& [entName, mobs] : c.enterprises) {
      auto& enterprise = *static_cast<TEnterprise*>(source.GetEnterprises().AddItem());
      enterprise.SetSpecies(spSheep);
      enterprise.SetName(entName);
      for (const auto& [sex, mixed, age, name] : mobs) {
        TMob& m = *enterprise.GetMobs().AddSpeciesItem(spSheep);
        // Named from the plan's first month, the month at which the chosen mob's name is read back
        // below.
        m.GetNames().SetByCode(p.FirstCode(), name);
        m.GetMobClass().GetSex().SetSex(sex == 'E' ? sxEwe : sxRam);
        m.SetMixedAge(mixed);
        if (!mixed) m.SetStartAge(age);
      }
    }
    // Cleared first, so that whatever is found afterwards was chosen by SetDefaultExtendMob.
    mob.SetExtendTemplate(nullptr);
    mob.SetDefaultExtendMob(source);
    const TMob* chosen = mob.GetExtendTemplateMob();
    // No template reads as an empty name, which is what the last case wants.
    EXPECT_EQ(chosen ? chosen->GetNames().GetMostRecent1(p.FirstCode()) : "", c.want);
  }
}
