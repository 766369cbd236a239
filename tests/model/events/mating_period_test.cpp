/*
 * Checks how matings are gathered into one period for each month of the run, by the date they are
 * weaned, and the results worked out over those periods. The fixture gives the group a callback
 * that lists the farm's mobs. The group fills its lists from it and keeps them until Touch is
 * called, so a test that adds a mating after reading a list has to touch the group to see it. The
 * full, hogget and adult lists draw on the same mobs, and a list's set adds up its months.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/day_number.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_period_group.h"
#include "support/mating_fixture.h"

using mating_report::TMatingPeriod;
using mating_report::TMatingPeriodGroup;
using mating_report::TMatingPeriodList;
using mating_report::TMatingPeriodSet;

namespace {

// The mating period group of a mating fixture's farm, filled from the fixture's mobs in list order.
struct TMatingPeriodFixture {
  // The default run is the twelve months from July 2020 to June 2021, and the dates in the tests
  // are chosen around it.
  explicit TMatingPeriodFixture(bool AExcludeRepro = false, int AStartCode = 202007, int ACount = 12)
      : f(AStartCode, ACount), group(&f.Farm) {
    // The callback reads the mob list when it is called, so mobs added after construction are
    // found as long as the lists haven't been filled. It captures this, so the fixture must stay
    // where it was built.
    group.SetMobs(
        [this] {
          std::vector<TMobOwnerQuery*> mobs;
          // The cast is unchecked: every mob in the fixture's list has to be a TFakeEventMob.
          for (int i = 0; i < f.Mobs->GetCount(); ++i) mobs.push_back(static_cast<TFakeEventMob*>(f.Mobs->GetItem(i)));
          return mobs;
        },
        AExcludeRepro);
  }

  // The group isn't told of the new mating. If its lists are already filled, Touch has to follow.
  TMating* AddMatingOn(TFakeEventMob& AMob, double AMateDate) {
    TMating* mating = AMob.Matings().AddMating();
    mating->SetMateDate(AMateDate);
    return mating;
  }

  // The matings of every period of a list, in period order.
  static std::vector<TMating*> PeriodMatings(TMatingPeriodList& AList) {
    std::vector<TMating*> matings;
    for (int i = 0; i < AList.Count(); ++i)
      for (int k = 0; k < AList.GetPeriod(i)->MatingCount(); ++k) matings.push_back(AList.GetPeriod(i)->GetMating(k));
    return matings;
  }

  // Must stay ahead of the group, which is given the farm's address: members are built in this
  // order and destroyed in reverse, so the farm is there for the group's whole life.
  TMatingFixture f;
  TMatingPeriodGroup group;
};

}  // namespace

TEST(MatingPeriods, OnePeriodPerRunMonthHoldingTheMatingsWeanedInIt) {
  TMatingPeriodFixture x;
  TMating* march = x.AddMatingOn(*x.f.Mob, EncodeDate(2020, 7, 20));  // weaned in March 2021
  x.AddMatingOn(*x.f.Mob, EncodeDate(2021, 4, 16));  // weaned after the run
  TMatingPeriodList& all = x.group.GetAll();
  const TMonthList& months = x.f.Cal.GetRun().GetMonths();
  ASSERT_EQ(all.Count(), 12);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(all.GetPeriod(i)->GetStartDate(), months.GetMonth(i)->GetStartDate());
    EXPECT_EQ(all.GetPeriod(i)->GetEndDate(), months.GetMonth(i)->GetEndDate());
  }
  EXPECT_EQ(TMatingPeriodFixture::PeriodMatings(all), std::vector<TMating*>{march});
  ASSERT_NE(all.GetByCode(202103), nullptr);
  EXPECT_EQ(all.GetByCode(202103)->MatingCount(), 1);
  // The run ends with June 2021, so July has no period and the lookup gives null.
  EXPECT_EQ(all.GetByCode(202107), nullptr);
  // Mobs are counted, not matings: the one mob here has two.
  EXPECT_EQ(all.MobCount(), 1);

  // A mating left seen from another year is read from its own.
  march->YearsBack = 1;
  EXPECT_EQ(all.GetByCode(202103)->GetMating(0)->GetMateDate(), EncodeDate(2020, 7, 20));

  // Filled once until touched.
  x.AddMatingOn(*x.f.Mob, EncodeDate(2020, 7, 25));
  EXPECT_EQ(TMatingPeriodFixture::PeriodMatings(all).size(), 1u);
  x.group.Touch();
  EXPECT_EQ(TMatingPeriodFixture::PeriodMatings(all).size(), 2u);
}

TEST(MatingPeriods, ExcludeReproRuleAndHoggetAdultSplit) {
  for (const bool rule : {false, true}) {
    SCOPED_TRACE(rule);
    TMatingPeriodFixture x(rule);
    x.f.Mob->StartAge = 0;  // mated at 0.6 years: a hogget mating
    TMating* hogget = x.AddMatingOn(*x.f.Mob, EncodeDate(2020, 7, 20));
    TFakeEventMob* excluded = x.f.AddMob("Trial ewes");
    excluded->ExcludeRepro = true;
    TMating* trial = x.AddMatingOn(*excluded, EncodeDate(2020, 7, 22));
    TFakeEventMob* ewes = x.f.AddMob("Two-tooths");
    TMating* adult = x.AddMatingOn(*ewes, EncodeDate(2020, 7, 21));

    // Within a month the matings follow the order of the mobs, not of the dates: the trial mating
    // of 22 July comes before the adult one of 21 July because its mob was added first.
    const std::vector<TMating*> all = TMatingPeriodFixture::PeriodMatings(x.group.GetAll());
    // With the rule off, a mob's own ExcludeRepro flag has no effect and its mating is listed like
    // the rest.
    EXPECT_EQ(all, rule ? std::vector<TMating*>({hogget, adult}) : std::vector<TMating*>({hogget, trial, adult}));
    EXPECT_EQ(TMatingPeriodFixture::PeriodMatings(x.group.GetHogget()), std::vector<TMating*>{hogget});
    EXPECT_EQ(TMatingPeriodFixture::PeriodMatings(x.group.GetAdult()),
              rule ? std::vector<TMating*>({adult}) : std::vector<TMating*>({trial, adult}));
    // The excluded mob stays among the list's mobs.
    ASSERT_EQ(x.group.GetAll().MobCount(), 3);
    EXPECT_EQ(x.group.GetAll().GetMob(1), excluded);
  }
}

TEST(MatingPeriods, SetResultsAndTheirZeroCases) {
  TMatingPeriodFixture x;
  TMating* a = x.AddMatingOn(*x.f.Mob, EncodeDate(2020, 7, 20));
  TMating* b = x.AddMatingOn(*x.f.Mob, EncodeDate(2020, 7, 22));

  // Nothing mated yet: every percentage, index and loss is 0, not a division by 0.
  TMatingPeriodSet& all = x.group.GetAll().GetAll();
  EXPECT_EQ(all.MateNum(), 0);
  EXPECT_FALSE(all.Any());
  for (const float value : {all.PregPct(), all.ScanningIndex(), all.Survival(), all.LossesPregToTail(),
                            all.LossesPregToWean(), all.LossesTailToWean(), all.DamEfficiency(),
                            all.EweEfficiency(), all.MateWt()})
    EXPECT_EQ(value, 0);
  // Without births there is no mean date, and the texts are empty instead of showing day 0 as a
  // date.
  EXPECT_EQ(all.BirthDate(), 0);
  EXPECT_EQ(all.BirthDateAsString(), "");
  EXPECT_EQ(all.BirthDateYearAsString(), "");

  // Mated weights are weighted by the numbers mated, in the period and over the set.
  a->GetNumbers().GetMate().SetMatedCount(100);
  a->GetNumbers().GetMateWt().SetModelWeight(60);
  b->GetNumbers().GetMate().SetMatedCount(300);
  b->GetNumbers().GetMateWt().SetModelWeight(50);
  x.group.Touch();
  // The set is fetched again after Touch, so that the figures below come from the refilled list.
  TMatingPeriodSet& filled = x.group.GetAll().GetAll();
  EXPECT_EQ(filled.MateNum(), 400);
  EXPECT_TRUE(filled.Any());
  // (100 x 60 + 300 x 50) / 400 = 52.5, where a plain mean of the two weights would give 55.
  EXPECT_FLOAT_EQ(x.group.GetAll().GetByCode(202103)->MateWt(), 52.5f);
  EXPECT_FLOAT_EQ(filled.MateWt(), 52.5f);
  // The number pregnant comes from the model, so the test holds the ratio to the 400 mated and not
  // to a fixed percentage.
  EXPECT_FLOAT_EQ(filled.PregPct(), static_cast<float>(filled.PregNum() * 100) / 400);
  EXPECT_FLOAT_EQ(filled.ScanningIndex(), filled.PregPct() / 52.5f);

  // Months without matings have every actual.
  const TMatingPeriod* empty = x.group.GetAll().GetByCode(202007);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->MatingCount(), 0);
  EXPECT_TRUE(empty->HasActualScan());
  EXPECT_TRUE(empty->HasActualTail());
  EXPECT_TRUE(empty->HasActualWean());
  EXPECT_FALSE(x.group.GetAll().GetByCode(202103)->HasActualTail());
  // A tail number entered by the user is enough for HasActualTail. It shows without a Touch, so
  // the answer is worked out from the matings when asked.
  a->GetBirth().SetTailNumUser(80);
  b->GetBirth().SetTailNumUser(240);
  EXPECT_TRUE(x.group.GetAll().GetByCode(202103)->HasActualTail());
  EXPECT_FALSE(filled.HasActualWean());
}

TEST(MatingPeriods, MeanBirthDateAcrossTheTurnOfTheYear) {
  TMatingPeriodFixture x(false, 202101, 24);
  x.f.Mob->Species = spBeef;
  // The lactation days spread the weanings over different months of the run: 2 February 2021, 6
  // March 2021 and 27 January 2022.
  const struct {
    double birth;
    int lactDays;
  } kBirths[] = {{EncodeDate(2021, 1, 3), 30}, {EncodeDate(2021, 1, 5), 60}, {EncodeDate(2021, 12, 28), 30}};
  for (const auto& c : kBirths) {
    TMating* m = x.f.Mob->Matings().AddMating();
    m->SetBirthDate(c.birth);
    m->SetLactDays(c.lactDays);
    // Equal numbers tailed, so weighting by number can't shift the mean date.
    m->GetBirth().SetTailNumActual(50);
    // Stops here if a birth date doesn't read back as it was set, since the expected mean rests on
    // it.
    ASSERT_EQ(m->GetBirthDate(), c.birth);
  }
  TMatingPeriodSet& all = x.group.GetAll().GetAll();
  EXPECT_EQ(all.TailNum(), 150);
  // The day within the year is averaged, with 28 December taken as 4 days before 1 January:
  // offsets of 2, 4 and -4 days have a mean of 0.67, which falls on 1 January. Averaging the full
  // dates would land in early May.
  EXPECT_EQ(std::floor(all.BirthDate()), EncodeDate(2021, 1, 1));
  EXPECT_EQ(all.BirthDateAsString(), "01 Jan");
  EXPECT_EQ(all.BirthDateYearAsString(), "01 Jan 21");
  // Each month's own set holds its one birth date.
  TMatingPeriodSet* march = x.group.GetAll().GetMonthByCode(202103, 0);
  ASSERT_NE(march, nullptr);
  EXPECT_EQ(march->BirthDate(), EncodeDate(2021, 1, 5));
}
