/*
 * Runs small mobs through a plan and checks what a run leaves behind: its periods, the figures
 * written to its events, the daily gain table and the stability flags that tell whether another
 * pass is needed. A test adds a mob with its opening stock, adds events, refreshes the event sets
 * and then runs it. Tests that follow gain corrections over several passes save the gain table
 * before the first pass and restore it before the next. All mobs of one test belong to the same
 * plan and report to the same stability object, so the order in which they run can matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/series/daily_single.h"
#include "common/series/monthly_single.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/birth3.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/month_final.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/shear.h"
#include "model/events/unit_move2.h"
#include "model/events/weight.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/hist.h"
#include "model/stock/mob_registry.h"
#include "model/stock/stability.h"
#include "support/fake_event_mob.h"
#include "support/period_builder.h"
#include "support/test_mob.h"

namespace {

// Mobs of a test plan run directly, as the cluster driver runs them: the gain table saved once and restored before
// each pass, the period list marked running around the run.
class MobRun : public ::testing::Test {
protected:
  // The run starts in July 2020, so the usual twelve months end in June 2021.
  explicit MobRun(int AMonths = 12) : F(202007, AMonths) {}

  // Writes the opening stock into the mob's initial event, where the run takes it from. The
  // variation of 0.1 spreads the weights around the mean, which gives the sales by weight lighter
  // and heavier animals to choose between. The mob belongs to the fixture, so calling this in a
  // loop adds further mobs to the same plan.
  TTestMob& AddMob(TSpecies ASpecies = spSheep, int32_t ANumber = 100, float ALiveWt = 40, float AWoolWt = 0) {
    TTestMob& mob = F.AddMob(ASpecies);
    TAcquireAge& adult = mob.GetEvents().GetInitialEvent().GetAdult();
    adult.SetNumber(ANumber);
    adult.SetLiveWt(ALiveWt);
    adult.SetLiveCV(0.1f);
    adult.SetWoolWt(AWoolWt);
    return mob;
  }
  // The cast holds because AddEvent is given the class record of TEvent itself. The date is set
  // after the event has joined the list, so callers refresh the event sets once all their events
  // are filled in.
  template <class TEvent>
  TEvent& Add(TTestMob& AMob, int AYear, int AMonth, int ADay) {
    auto& event = static_cast<TEvent&>(*AMob.GetEvents().AddEvent(&TEvent::ClassInfo()));
    event.SetEventDate(D(AYear, AMonth, ADay));
    return event;
  }
  // Sells a fixed number of head; the rule type decides which animals go, either at random or the
  // heaviest first.
  TSale& Sale(TTestMob& AMob, int AYear, int AMonth, int ADay, TSaleRuleType AType, int32_t ANumber) {
    auto& sale = Add<TSale>(AMob, AYear, AMonth, ADay);
    sale.SetRuleType(AType);
    sale.GetSell().SetVerb(svNumber);
    sale.GetSell().SetNumber(ANumber);
    return sale;
  }
  // Makes one pass. AFirstTime is true for the first pass and false for a repeat that builds on
  // earlier results. The list is marked intact again on both ways out, so a test that expects an
  // exception can still inspect the periods.
  static void Run(TTestMob& AMob, bool AFirstTime = true, bool AConstrain = false) {
    TMobPeriodList& list = *AMob.GetMobPeriods().GetAllUnits();
    list.MarkAsRunning();
    try {
      AMob.RunMob(AFirstTime, AConstrain, true);
    } catch (...) {
      list.MarkAsIntact();
      throw;
    }
    list.MarkAsIntact();
  }
  // First and last day of each period, from the month's first day.
  static std::vector<std::pair<int, int>> Periods(TTestMob& AMob, int AYear, int AMonth) {
    // Day numbers are counted from the first of the month and raised by 1: a period starting on 10
    // July lies 9 days after the first and is reported as 10.
    const int start = D(AYear, AMonth, 1);
    std::vector<std::pair<int, int>> days;
    TMobPeriodList& list = *AMob.GetMobPeriods().GetAllUnits();
    for (int i = 0; i < list.GetCount(); ++i) {
      const TPeriod& period = *list.GetItem(i);
      if (period.GetMonthCode() == AYear * 100 + AMonth)
        days.emplace_back(period.GetStartDateInt() - start + 1, period.GetEndDateInt() - start + 1);
    }
    return days;
  }
  // Throws when no period covers the day, because a function that returns a reference has no null
  // to give back.
  static TMobPeriod& PeriodOn(TTestMob& AMob, int AYear, int AMonth, int ADay) {
    auto* period = AMob.GetMobPeriods().GetAllUnits()->GetByDate(D(AYear, AMonth, ADay));
    if (!period) throw std::logic_error("no period on the day");
    return static_cast<TMobPeriod&>(*period);
  }
  TStability& Stability() { return F.Plan.Stability; }

  TMobFixture F;
  // These three members swap in the test mobs, wool periods and test matings for the length of one
  // test. They are built before the test body runs, so they are in place when AddMob is called,
  // and they are destroyed before F.
  TScopedMobSpecies FSheep{spSheep, {&TTestSheepMob::ClassInfo(), &TWoolMobPeriod::Make, &TTestMating::ClassInfo()}};
  TScopedMobSpecies FBeef{spBeef, {&TTestBeefMob::ClassInfo(), &TWoolMobPeriod::Make, &TTestMating::ClassInfo()}};
  TScopedMobSpecies FDeer{spDeer, {&TTestDeerMob::ClassInfo(), &TWoolMobPeriod::Make, &TTestMating::ClassInfo()}};
};

using TDays = std::vector<std::pair<int, int>>;

class MobRunMonth : public MobRun {
protected:
  MobRunMonth() : MobRun(1) {}
};

TEST_F(MobRunMonth, TenDayPartsCutTheLastDayOfEachPartForItsClosing) {
  TTestMob& mob = AddMob();
  Run(mob);
  // The parts are 1 to 10, 11 to 20 and 21 to 31, and each gives up its last day as a period of
  // its own.
  EXPECT_EQ(Periods(mob, 2020, 7), (TDays{{1, 9}, {10, 10}, {11, 19}, {20, 20}, {21, 30}, {31, 31}}));
}

TEST_F(MobRunMonth, AnEventCutsItsPartAndIsAppliedAtTheStartOfItsDay) {
  TTestMob& mob = AddMob();
  // Two sales on one day are applied in the order they were added: the first meets 100 head and
  // the second the 90 that are left, as the counts before each sale show.
  TSale& first = Sale(mob, 2020, 7, 7, rtRandom, 10);
  TSale& second = Sale(mob, 2020, 7, 7, rtRandom, 20);
  Sale(mob, 2020, 7, 11, rtRandom, 5);  // on the first day of a part: no cut
  TSale& skipped = Sale(mob, 2020, 7, 15, rtRandom, 30);
  // A null event neither cuts a period nor sells anything, so there is no boundary at day 15 and
  // its 30 head stay in the mob.
  skipped.SetIsNull(true);
  mob.GetEvents().RefreshSets();
  Run(mob);
  // The sales on the 7th split 1 to 9 into 1 to 6 and 7 to 9. The sale on the 11th meets a
  // boundary that is already there.
  EXPECT_EQ(Periods(mob, 2020, 7), (TDays{{1, 6}, {7, 9}, {10, 10}, {11, 19}, {20, 20}, {21, 30}, {31, 31}}));
  EXPECT_EQ(PeriodOn(mob, 2020, 7, 1).GetNumber(), 100);
  // The initial number is the count before the day's events and the number is the count after
  // them: 100 - 10 - 20 = 70.
  EXPECT_EQ(PeriodOn(mob, 2020, 7, 7).GetInitialNumber(), 100);
  EXPECT_EQ(PeriodOn(mob, 2020, 7, 7).GetNumber(), 70);
  EXPECT_EQ(first.GetMain().GetHistPre().GetCount(), 100);
  EXPECT_EQ(second.GetMain().GetHistPre().GetCount(), 90);
  EXPECT_EQ(PeriodOn(mob, 2020, 7, 11).GetNumber(), 65);
  EXPECT_EQ(skipped.GetAdult().GetModelNum(), 0);
  EXPECT_EQ(mob.GetFinalNumber(), 65);
}

TEST(MobRunParts, FifteenDayPartsEndOnTheFifteenthAndTheMonthsLastDay) {
  const int start = D(2021, 2, 1);
  // February 2021 has 28 days, so start + 27 is its last day. The final argument chooses parts of
  // fifteen days over parts of ten.
  const auto parts = TMob::SplitMonth(start, start + 27, true);
  ASSERT_EQ(parts.size(), 2u);
  // Before is the day ahead of the part, so a part covers Before + 1 to Last. The first part here
  // runs from the 1st to the 15th, and the second has the 15th as its Before.
  EXPECT_EQ(parts[0].Before, start - 1);
  EXPECT_EQ(parts[0].Last, start + 14);
  EXPECT_EQ(parts[1].Before, start + 14);
  EXPECT_EQ(parts[1].Last, start + 27);
  const auto tens = TMob::SplitMonth(start, start + 27, false);
  ASSERT_EQ(tens.size(), 3u);
  EXPECT_EQ(tens[1].Before, start + 9);
  EXPECT_EQ(tens[2].Last, start + 27);
}

TEST_F(MobRun, AMonthsGainIsHeldBetweenMinusFiveAndTwoAndAHalfOnEveryDay) {
  TTestMob& mob = AddMob(spBeef, 100, 400);
  TDailySingle& bwg = mob.GetBWG();
  // With 0 as the middle argument the gain applies to the whole month, which is why days 1, 15 and
  // 30 are all checked.
  bwg.SetDailyByMonth(202007, 0, 3);
  bwg.SetDailyByMonth(202008, 0, -6);
  bwg.SetDailyByMonth(202009, 0, 1);
  Run(mob);
  const struct {
    int Month;
    float Want;
  } kCases[] = {{7, 2.5f}, {8, -5}, {9, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Month);
    // The limit is written back into the gain table and not just applied to the period: 3 becomes
    // 2.5, -6 becomes -5 and 1 is left alone.
    for (int day : {1, 15, 30}) EXPECT_FLOAT_EQ(bwg.GetValueAt(D(2020, c.Month, day)), c.Want);
    EXPECT_FLOAT_EQ(PeriodOn(mob, 2020, c.Month, 5).GetBodyWtGain(), c.Want);
  }
}

TEST_F(MobRun, AWeighingCorrectsBothGainTablesFromTheAnchorSoTheNextPassMeetsIt) {
  TTestMob& mob = AddMob();
  TWeight& weighing = Add<TWeight>(mob, 2020, 7, 21);
  weighing.SetLiveWeight(43);
  weighing.SetOperative(true);
  mob.GetEvents().RefreshSets();
  // The table has to be saved before the run, since the weighing corrects the saved copy as well
  // as the working one.
  mob.SaveBWGs();
  // Clears the flags first, so an unstable result below can only come from this run.
  Stability().MakeStable();
  Run(mob);
  const float delta = weighing.Delta;
  EXPECT_NEAR(delta, 3, 0.05);
  EXPECT_TRUE(Stability().GetWeights().Unstable());
  // The mob opens at 40 kg on 1 July and is weighed at 43 kg on 21 July, so the miss of about 3 kg
  // is spread over 20 days, or 0.15 kg a day.
  const float perDay = delta / 20;
  EXPECT_NEAR(mob.GetBWG().GetValueAt(D(2020, 7, 10)), perDay, 1e-5);
  // Days after the weighing lie outside the spread and keep their gain.
  EXPECT_EQ(mob.GetBWG().GetValueAt(D(2020, 7, 25)), 0);

  // The next pass starts from the saved table, which holds the correction too.
  mob.RestoreBWGs();
  EXPECT_NEAR(mob.GetBWG().GetValueAt(D(2020, 7, 10)), perDay, 1e-5);
  Stability().MakeStable();
  Run(mob, false);
  // With 0.15 kg a day added, the repeat pass reaches 43 kg on the day, so almost no miss is left
  // and no further pass is asked for.
  EXPECT_NEAR(weighing.Delta, 0, 0.025);
  EXPECT_TRUE(Stability().GetWeights().Stable());
  EXPECT_NEAR(mob.GetBWG().GetValueAt(D(2020, 7, 10)), perDay, 1e-5);
}

// The energy constraint rewrites the gains it limits in the gain table only: the table saved before the first pass
// keeps the gains asked for, so every pass constrains afresh from them and gets the same answer, and a run without the
// constraint follows the gains asked for again.
TEST_F(MobRun, TheEnergyConstraintRewritesTheGainTableButNotTheSavedOne) {
  TTestMob& mob = AddMob();
  // The large gain is placed in August so that July, left at 0, can show that other months are not
  // rewritten.
  mob.GetBWG().SetDailyByMonth(202008, 0, 2);  // far more than a 40 kg sheep can eat for
  mob.SaveBWGs();
  Run(mob, true, true);
  const float constrained = mob.GetBWG().GetValueAt(D(2020, 8, 15));
  EXPECT_LT(constrained, 1);
  EXPECT_FLOAT_EQ(PeriodOn(mob, 2020, 8, 15).GetBodyWtGain(), constrained);
  EXPECT_EQ(mob.GetBWG().GetValueAt(D(2020, 7, 15)), 0) << "a gain the stock can eat for is kept";
  // Kept so that the second constrained pass can be compared with the first, and the unconstrained
  // one with both.
  const float weight = mob.GetFinalLiveWt();

  mob.RestoreBWGs();
  EXPECT_FLOAT_EQ(mob.GetBWG().GetValueAt(D(2020, 8, 15)), 2);
  Run(mob, false, true);
  EXPECT_FLOAT_EQ(mob.GetBWG().GetValueAt(D(2020, 8, 15)), constrained);
  EXPECT_FLOAT_EQ(mob.GetFinalLiveWt(), weight);

  mob.RestoreBWGs();
  Run(mob, false, false);
  EXPECT_FLOAT_EQ(mob.GetBWG().GetValueAt(D(2020, 8, 15)), 2);
  // August now gains the full 2 kg a day instead of less than 1, so the mob must end heavier.
  EXPECT_GT(mob.GetFinalLiveWt(), weight);
}

TEST_F(MobRun, AStalledWeighingCorrectsTheGainsWithoutKeepingTheClusterRunning) {
  TTestMob& mob = AddMob();
  TWeight& weighing = Add<TWeight>(mob, 2020, 7, 21);
  weighing.SetLiveWeight(43);
  weighing.SetOperative(true);
  mob.GetEvents().RefreshSets();
  // The miss of this pass is about 3 kg as well, so it counts as no progress. The correction of
  // about 0.15 kg a day is still made, but the weights are not reported unstable, which would
  // otherwise call for pass after pass.
  weighing.LastDelta = 3;  // the previous pass missed by the same
  Stability().MakeStable();
  Run(mob);
  EXPECT_TRUE(Stability().GetWeights().Stable());
  EXPECT_GT(mob.GetBWG().GetValueAt(D(2020, 7, 10)), 0.1);
}

TEST_F(MobRun, AWeighingOfNoWeightMovesTheAnchorsOnly) {
  TTestMob& mob = AddMob();
  // No live weight is set, so there is no target to miss and the delta stays 0.
  TWeight& none = Add<TWeight>(mob, 2020, 8, 1);
  none.SetOperative(true);
  TWeight& later = Add<TWeight>(mob, 2020, 8, 21);
  later.SetLiveWeight(42);
  later.SetOperative(true);
  mob.GetEvents().RefreshSets();
  Run(mob);
  EXPECT_EQ(none.Delta, 0);
  // The later miss is spread from the first weighing's day, not from the run's start.
  EXPECT_EQ(mob.GetBWG().GetValueAt(D(2020, 7, 20)), 0);
  // The mob still weighs 40 kg and the target is 42 kg, so 2 kg is spread over the 20 days from 1
  // to 21 August.
  EXPECT_NEAR(mob.GetBWG().GetValueAt(D(2020, 8, 10)), 2.0f / 20, 2e-3);
}

TEST_F(MobRun, AWeighingInAMobWithoutAnimalsChangesNothing) {
  // Without head there is no mean weight to compare with the 42 kg asked for, so neither the
  // working table nor the saved one may change.
  TTestMob& mob = AddMob(spSheep, 0);
  TWeight& weighing = Add<TWeight>(mob, 2020, 8, 1);
  weighing.SetLiveWeight(42);
  weighing.SetOperative(true);
  mob.GetEvents().RefreshSets();
  mob.SaveBWGs();
  Run(mob);
  EXPECT_EQ(mob.GetBWG().GetValueAt(D(2020, 7, 20)), 0);
  mob.RestoreBWGs();
  EXPECT_EQ(mob.GetBWG().GetValueAt(D(2020, 7, 20)), 0);
}

TEST_F(MobRun, ADraggedOpeningWeightIsSpreadOnlyBeyondTheSpeciesThreshold) {
  const struct {
    const char* Name;
    TSpecies Species;
    float Miss;
    bool Spread;
  } kCases[] = {{"sheep 0.05 kg", spSheep, 0.05f, false},
                {"sheep 0.2 kg", spSheep, 0.2f, true},
                {"beef 0.5 kg", spBeef, 0.5f, false},
                {"beef 2 kg", spBeef, 2, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TTestMob& mob = AddMob(c.Species, 100, 400);
    // Read back from the event, so that the miss is measured from the opening weight the mob
    // holds.
    const float opening = mob.GetEvents().GetInitialEvent().GetAdult().GetLiveWt();
    mob.SetDrag(202009, opening + c.Miss);
    mob.SaveBWGs();
    Run(mob);
    // The dragged weight applies on 1 September, 62 days after the opening. A beef miss of 2 kg
    // gives about 0.032 kg a day, while 0.5 kg is below the beef threshold and leaves the gain at
    // 0.
    const float perDay = c.Spread ? c.Miss / (D(2020, 9, 1) - D(2020, 7, 1)) : 0;
    EXPECT_NEAR(mob.GetBWG().GetValueAt(D(2020, 8, 1)), perDay, 1e-3);
    mob.RestoreBWGs();
    // The saved table is checked too; if it lacked the correction, the next pass would start from
    // the old gains.
    EXPECT_NEAR(mob.GetBWG().GetValueAt(D(2020, 8, 1)), perDay, 1e-3);
  }
}

TEST_F(MobRun, AWeighingMovesTheDragAnchorToo) {
  TTestMob& mob = AddMob();
  // Has no weight, so it corrects nothing itself and only sets the day from which a later miss is
  // spread.
  TWeight& weighing = Add<TWeight>(mob, 2020, 8, 1);
  weighing.SetOperative(true);
  mob.GetEvents().RefreshSets();
  mob.SetDrag(202009, 40.31f);
  Run(mob);
  EXPECT_EQ(mob.GetBWG().GetValueAt(D(2020, 7, 20)), 0);
  // The miss of 0.31 kg falls on the 31 days of August alone, giving 0.01 kg a day, and July keeps
  // its 0.
  EXPECT_NEAR(mob.GetBWG().GetValueAt(D(2020, 8, 10)), 0.31 / 31, 1e-4);
}

TEST_F(MobRun, RunWhileDraggingLeavesTheListIntactAlsoWhenTheRunThrows) {
  TTestMob& mob = AddMob();
  // Throws when a sale asks for a carcass weight and otherwise behaves as the usual fake, so a run
  // fails only if it has a sale.
  struct TFailingPricing : TFakeEventPricing {
    float GetCarcassWt(TSexType, int, float, float, bool) const override { throw std::runtime_error("no price"); }
  } failing;
  // Called directly and not through Run, because here the mob itself must mark the list as running
  // and then intact. This first call has no sale and completes.
  mob.RunWhileDragging();
  TMobPeriodList& list = *mob.GetMobPeriods().GetAllUnits();
  EXPECT_TRUE(list.GetIntact());
  EXPECT_GT(list.GetCount(), 0);
  Sale(mob, 2020, 9, 1, rtRandom, 10);
  mob.GetEvents().RefreshSets();
  // Set after the first run has finished, so the same mob shows both the normal way out and the
  // exception.
  mob.Pricing = &failing;
  EXPECT_THROW(mob.RunWhileDragging(), std::runtime_error);
  EXPECT_TRUE(list.GetIntact());
  EXPECT_FALSE(list.GetRunning());
}

TEST_F(MobRun, ABirthWithoutAWeightTakesTheSpeciesDefault) {
  const struct {
    TSpecies Species;
    float Want;
  } kCases[] = {{spSheep, 5}, {spBeef, 25}, {spDeer, 10}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.Species));
    TTestMob& mob = AddMob(c.Species, 100, 60);
    // Neither birth weight is set; the run then writes the species default back into the event,
    // where it is read below.
    auto& birth = Add<TBirth3>(mob, 2020, 9, 5);
    birth.SetNumFemale(40);
    birth.SetNumMale(40);
    mob.GetEvents().RefreshSets();
    Run(mob);
    EXPECT_FLOAT_EQ(birth.GetBirthWtFemale(), c.Want);
    EXPECT_FLOAT_EQ(birth.GetBirthWtMale(), c.Want);
    EXPECT_EQ(PeriodOn(mob, 2020, 9, 5).GetOffspringFemale().GetNumber(), 40);
    EXPECT_NEAR(PeriodOn(mob, 2020, 9, 5).GetOffspringFemale().GetStartLwt(), c.Want, c.Want * 0.05);
    // 40 females and 40 males from 100 adults make 80 young per 100, still so at the end of the
    // run as no other event follows.
    EXPECT_NEAR(mob.GetFinalLactPct(), 80, 1e-3);
  }
}

TEST_F(MobRun, AShearingModelsItsFleeceByTypeAndLeavesTheResidual) {
  const struct {
    TShearType Type;
    // Multiplies the modelled fleece only. From 4 kg of wool a split flock models 5.33 kg and a
    // crutching 0.2 kg.
    float Factor;
  } kCases[] = {{stNormal, 1}, {stSplitFlock, 4.0f / 3}, {stCrutch, 0.05f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.Type));
    TTestMob& mob = AddMob(spSheep, 100, 40, 4);
    auto& shear = Add<TShear>(mob, 2020, 9, 15);
    shear.SetShearType(c.Type);
    mob.GetEvents().RefreshSets();
    Run(mob);
    EXPECT_NEAR(shear.InitialFleece, 4, 1e-4);
    EXPECT_EQ(shear.InitialCount, 100);
    EXPECT_NEAR(shear.ModelFleeceWeight, 4 * c.Factor, 1e-4);
    // For every type the sheep are left with the residual fleece, so their live weight drops by 4
    // kg less that residual, whatever the modelled fleece is.
    EXPECT_NEAR(mob.GetFinalWoolWt(), shear.GetResidualFleece(), 1e-4);
    EXPECT_NEAR(mob.GetFinalLiveWt(), 40 - 4 + shear.GetResidualFleece(), 0.05);
  }
}

TEST_F(MobRun, ASheepSaleKeepsTheWoolToLiveWeightRatioAndOtherSpeciesCarryNoWool) {
  TTestMob& sheep = AddMob(spSheep, 100, 40, 4);
  // Taking the heaviest 50 of 100 leaves the lighter half, so the mean ends below 40 kg. Wool
  // starts at 4 kg in 40, and that tenth must hold for both the sold and the kept.
  TSale& sale = Sale(sheep, 2020, 9, 1, rtAboveWt, 50);
  // Given the same 4 kg of wool on purpose: the run has to drop it, as the final and period fleece
  // weights of 0 show.
  TTestMob& beef = AddMob(spBeef, 100, 400, 4);
  Sale(beef, 2020, 9, 1, rtAboveWt, 50);
  sheep.GetEvents().RefreshSets();
  beef.GetEvents().RefreshSets();
  Run(sheep);
  Run(beef);
  EXPECT_EQ(sheep.GetFinalNumber(), 50);
  EXPECT_NEAR(sheep.GetFinalWoolWt() / sheep.GetFinalLiveWt(), 0.1, 1e-4);
  EXPECT_LT(sheep.GetFinalLiveWt(), 40);
  EXPECT_NEAR(sale.GetAdult().WoolWt, sale.GetAdult().ModelLiveWt * 0.1, 1e-3);
  EXPECT_EQ(beef.GetFinalWoolWt(), 0);
  EXPECT_EQ(PeriodOn(beef, 2020, 10, 5).GetStartFleeceWt(), 0);
}

class MobRunLongTerm : public MobRun {
protected:
  // Set in the constructor, before a test adds or runs its mobs.
  MobRunLongTerm() { F.Farm.LongTerm = true; }
};

TEST_F(MobRunLongTerm, AnAgedOpeningTakesTheOtherMobsEndAndReportsTheNumber) {
  TTestMob& lambs = AddMob(spSheep, 100, 30, 2);
  lambs.SetMixedAge(false);
  lambs.SetStartAge(4);
  Sale(lambs, 2020, 10, 1, rtAboveWt, 10);
  lambs.GetEvents().RefreshSets();
  // Opens empty; its number, weight and wool are to come from the end of the lambs' run.
  TTestMob& hoggets = AddMob(spSheep, 0, 0);
  hoggets.SetOtherMob(&lambs);
  hoggets.SetOpenState(osAged);
  // The lambs must run first, because the hoggets open with what the lambs finish with: 100 less
  // the 10 sold.
  Run(lambs);
  Stability().MakeStable();
  Run(hoggets);
  const TPurchase& opening = hoggets.GetEvents().GetInitialEvent();
  EXPECT_EQ(opening.GetAdult().GetNumber(), 90);
  EXPECT_FLOAT_EQ(opening.GetAdult().GetLiveWt(), lambs.GetFinalLiveWt());
  EXPECT_FLOAT_EQ(opening.GetAdult().GetWoolWt(), lambs.GetFinalWoolWt());
  // The lambs start at 4 months and the run lasts twelve, so the mob that continues from them
  // starts at 16.
  EXPECT_EQ(hoggets.GetStartAge(), 16);
  EXPECT_TRUE(Stability().GetAgeing().Unstable());  // it opened with 0
  // The opening is derived from another mob, so it is closed to editing and deleting.
  EXPECT_FALSE(opening.CanEdit);
  EXPECT_FALSE(opening.CanDelete1);
  EXPECT_EQ(hoggets.GetFinalNumber(), 90);
  // The opening already holds the lambs' end from the pass before, so nothing changes and the
  // ageing reads stable.
  Run(hoggets, false);
  EXPECT_TRUE(Stability().GetAgeing().Stable());
  // The mob it ages from compares its end with this mob's opening.
  Run(lambs, false);
  EXPECT_TRUE(Stability().GetAgeing().Stable());
}

TEST_F(MobRunLongTerm, TheNumberChangeHandlerIsBackAfterARunThatThrows) {
  TTestMob& lambs = AddMob(spSheep, 100, 30);
  lambs.SetMixedAge(false);
  Run(lambs);
  // Opening with 0 makes the run replace the opening number with the lambs' 100, and the sale in
  // September then throws part way through.
  TTestMob& hoggets = AddMob(spSheep, 0, 0);
  hoggets.SetOtherMob(&lambs);
  hoggets.SetOpenState(osAged);
  Sale(hoggets, 2020, 9, 1, rtRandom, 10);
  hoggets.GetEvents().RefreshSets();
  struct TFailingPricing : TFakeEventPricing {
    float GetCarcassWt(TSexType, int, float, float, bool) const override { throw std::runtime_error("no price"); }
  } failing;
  hoggets.Pricing = &failing;
  EXPECT_THROW(Run(hoggets), std::runtime_error);
  // Tests only that a handler is set, not which one. If it were lost, later changes to the opening
  // number would go unnoticed.
  EXPECT_TRUE(static_cast<bool>(hoggets.GetEvents().GetInitialEvent().GetOnChangeNumber()));
  EXPECT_GT(hoggets.GetMobPeriods().GetAllUnits()->GetCount(), 0);  // the closing work ran
}

TEST_F(MobRunLongTerm, AMixedAgeMobAdoptsItsFinalReproductionAtTheOpening) {
  TTestMob& ewes = AddMob(spSheep, 100, 60);
  auto& birth = Add<TBirth3>(ewes, 2020, 9, 5);
  birth.SetNumFemale(40);
  birth.SetNumMale(40);
  ewes.GetEvents().RefreshSets();
  Stability().MakeStable();
  Run(ewes);
  EXPECT_NEAR(ewes.GetFinalLactPct(), 80, 1e-3);
  // The mob opened without young and ends with 80 per 100 ewes. Its end feeds its own opening, so
  // the difference calls for another pass.
  EXPECT_TRUE(Stability().GetAgeing().Unstable());
  TAcquireRepro& lact = ewes.GetEvents().GetInitialEvent().GetLact();
  lact.SetMissing(false);
  EXPECT_NEAR(lact.GetPct(), 80, 1e-3);
}

TEST_F(MobRunLongTerm, BalancedFleeceResetsTheOpeningWoolAndMarksTheAgeingUnstable) {
  TTestMob& ewes = AddMob(spSheep, 100, 40, 4);
  Add<TShear>(ewes, 2020, 9, 15);
  ewes.GetEvents().RefreshSets();
  // A precondition: without it the opening wool would not be reset and the checks below would say
  // nothing about balancing.
  ASSERT_TRUE(ewes.NeedsBalancedFleece());
  Stability().MakeStable();
  Run(ewes);
  // The opening live weight of 40 kg is kept and the wool takes the ratio of wool to live weight
  // found at the end of the run.
  const float want = 40 * ewes.GetFinalWoolWt() / ewes.GetFinalLiveWt();
  EXPECT_NEAR(ewes.GetEvents().GetInitialEvent().GetAdult().GetWoolWt(), want, 1e-4);
  EXPECT_TRUE(Stability().GetAgeing().Unstable());
  // Not in a later pass.
  const float opening = ewes.GetEvents().GetInitialEvent().GetAdult().GetWoolWt();
  Run(ewes, false);
  EXPECT_FLOAT_EQ(ewes.GetEvents().GetInitialEvent().GetAdult().GetWoolWt(), opening);
}

TEST_F(MobRun, ASheepMobThroughAYearWithAShearingAndASale) {
  TTestMob& mob = AddMob(spSheep, 100, 40, 3);
  mob.GetBWG().SetDailyByMonth(202007, 0, 0.1f);
  auto& shear = Add<TShear>(mob, 2020, 9, 15);
  TSale& sale = Sale(mob, 2020, 12, 7, rtAboveWt, 20);
  mob.GetEvents().RefreshSets();
  Run(mob);
  // The shearing on the 15th cuts the middle part into 11 to 14 and 15 to 19, and with 30 days in
  // the month the last single day is the 30th.
  EXPECT_EQ(Periods(mob, 2020, 9), (TDays{{1, 9}, {10, 10}, {11, 14}, {15, 19}, {20, 20}, {21, 29}, {30, 30}}));
  EXPECT_EQ(Periods(mob, 2020, 12), (TDays{{1, 6}, {7, 9}, {10, 10}, {11, 19}, {20, 20}, {21, 30}, {31, 31}}));
  EXPECT_EQ(sale.GetAdult().GetModelNum(), 20);
  EXPECT_EQ(mob.GetFinalNumber(), 80);
  EXPECT_EQ(shear.InitialCount, 100);
  // June 2021 is the last month of the run. Its closing event is found by event type, which also
  // makes the cast valid, and must hold the same figures as the mob's end.
  TMonthFinal* closing = nullptr;
  for (TMobEvent* event : mob.GetEvents().GetMonthByCode(202106, 0)->GetEvents())
    if (event->GetEventType() == etMonthFinal) closing = static_cast<TMonthFinal*>(event);
  ASSERT_NE(closing, nullptr);
  EXPECT_EQ(closing->GetAdult().GetNumber(), 80);
  EXPECT_FLOAT_EQ(closing->GetAdult().GetLiveWt(), mob.GetFinalLiveWt());
  EXPECT_FLOAT_EQ(closing->GetAdult().GetWoolWt(), mob.GetFinalWoolWt());

  std::vector<std::pair<double, float>> first;
  TMobPeriodList& list = *mob.GetMobPeriods().GetAllUnits();
  for (int i = 0; i < list.GetCount(); ++i)
    first.emplace_back(list.GetItem(i)->GetStartDate(), static_cast<TMobPeriod*>(list.GetItem(i))->GetStartLiveWt());
  const float finalWt = mob.GetFinalLiveWt();
  // The second run starts again as a first pass. Start dates and weights are compared exactly, so
  // anything carried over from the first run would show.
  Run(mob);
  std::vector<std::pair<double, float>> second;
  for (int i = 0; i < list.GetCount(); ++i)
    second.emplace_back(list.GetItem(i)->GetStartDate(), static_cast<TMobPeriod*>(list.GetItem(i))->GetStartLiveWt());
  EXPECT_EQ(first, second);
  EXPECT_EQ(mob.GetFinalLiveWt(), finalWt);
}

TEST_F(MobRun, TheLegacyGainTableKeepsEveryMonthsMeanGain) {
  TTestMob& mob = AddMob();
  TDailySingle& bwg = mob.GetBWG();
  // July gets different gains in its parts. The legacy table has one figure a month, so only the
  // monthly mean can survive the round trip, not the split.
  bwg.SetDailyByMonth(202007, 1, 0.3f);
  bwg.SetDailyByMonth(202007, 2, 0.1f);
  bwg.SetDailyByMonth(202011, 0, -0.2f);
  bwg.SetDailyByMonth(202102, 3, 0.5f);
  std::vector<float> before;
  for (int code : {202007, 202008, 202011, 202102, 202106}) before.push_back(mob.GetBwg(code, 0));
  mob.BwgToLegacy();
  EXPECT_NEAR(mob.GetLegacyBwg().GetByCode(202007), before[0], 1e-5);
  // Spoils August after the copy was taken, to prove that BwgFromLegacy really rewrites the table:
  // August must return to its earlier mean.
  bwg.SetDailyByMonth(202008, 0, 9);
  mob.BwgFromLegacy();
  std::vector<float> after;
  for (int code : {202007, 202008, 202011, 202102, 202106}) after.push_back(mob.GetBwg(code, 0));
  for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-5) << i;
}

TEST_F(MobRun, TheAllocationFollowsTheUnitMovesInListOrder) {
  // Adds the three units that the indexes 1 to 3 below refer to.
  for (int i = 0; i < 3; ++i) F.Plan.Farmlets->GetList().AddItem();
  TTestMob& mob = AddMob();
  mob.SetInitialUnit(1);
  // Added ahead of the September move although it is dated later, so the unit on 1 October is
  // right only if the moves are followed by date.
  auto& later = Add<TUnitMove2>(mob, 2020, 11, 1);
  later.SetDestIndex(3);
  auto& earlier = Add<TUnitMove2>(mob, 2020, 9, 1);
  earlier.SetDestIndex(2);
  mob.GetEvents().RefreshSets();
  mob.TouchAllocation();
  // These answers come from the refreshed allocation before any run has been made; the run must
  // then place its periods in the same units.
  EXPECT_EQ(mob.GetUnitOn(D(2020, 8, 1)), 1);
  EXPECT_EQ(mob.GetUnitOn(D(2020, 10, 1)), 2);
  EXPECT_EQ(mob.GetUnitOn(D(2020, 12, 1)), 3);
  Run(mob);
  EXPECT_EQ(PeriodOn(mob, 2020, 8, 1).GetUnitIndex(), 1);
  EXPECT_EQ(PeriodOn(mob, 2020, 10, 1).GetUnitIndex(), 2);
  EXPECT_EQ(PeriodOn(mob, 2020, 12, 1).GetUnitIndex(), 3);
  // Each move's source is the unit the mob was in just before it: 1 before September and 2 before
  // November.
  EXPECT_EQ(earlier.SourceIndex, 1);
  EXPECT_EQ(later.SourceIndex, 2);
}

}  // namespace
