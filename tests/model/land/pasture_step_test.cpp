/*
 * Drives the daily pasture calculation on a single pasture state shared by grazing, growth,
 * senescence and decay. StartPeriod prepares the sums, GrazeDay and GrowDay then change the mass
 * day by day, and PeriodResults turns the sums into the period's figures; RunMonths does all this
 * over the whole list of periods. Some tests call the single steps by hand and others the whole
 * run. A run leaves its end state behind, so the mass has to be set again before the next one.
 * Expected values are worked out per hectare unless a total over area and days is meant.
 */
#include "model/land/pasture_step.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/growth_plan.h"
#include "model/core/farm_context.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log.h"
#include "model/land/decay_list.h"
#include "model/land/farm_day.h"
#include "model/land/farm_day_list.h"
#include "model/land/growth_multiplier.h"
#include "model/land/model_state.h"
#include "model/periods/compound_field.h"
#include "model/periods/cover_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/input_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/pasture_data.h"
#include "model/periods/pasture_gsd.h"
#include "model/periods/simple_field.h"
#include "support/period_builder.h"

namespace {

// One pasture's state and hand-made model periods under a plan whose run is 2025. Periods start with a grazed area
// of 10 ha, all-green targets (nothing senesces) and exemption from losses and decay, so that a day adds exactly its
// growth rate unless a test says otherwise.
class PastureStepTest : public ::testing::Test {
protected:
  // Both end dates belong to the period, so 1 to 10 January makes ten days.
  TModelPeriod& AddPeriod(int AStart, int AEnd, float AGrazeArea = 10) {
    TModelPeriod& period = FPeriods.Add();
    period.SetStartDate(AStart);
    period.SetEndDate(AEnd);
    TModelData& data = period.GetData();
    // Area is stored as a sum over days, so 10 ha for ten days goes in as 100. Passing 0 gives a
    // period without grazing land.
    data.GetFeed().GetGrazeArea().SetAllTotals(AGrazeArea * static_cast<float>(period.GetDays()));
    TInputData& input = data.GetInput();
    for (TPastureGSD* target : {&input.GetStartCtrl(), &input.GetEndCtrl(), &input.GetStartUnCtrl(),
                                &input.GetEndUnCtrl()})
      target->SetGreen(1);
    for (TPastureGSD* quality : {&input.GetQuality()}) {
      quality->SetGreen(11);
      quality->SetDead(8);
      quality->SetStem(9);
    }
    input.SetNoLoss(1);
    input.SetNoDecay(1);
    // The sets are refreshed once the dates and data are in place, so callers get a period that
    // the list already takes into account.
    FPeriods.RefreshSets();
    return period;
  }

  // Only green on offer, ME 10 per kg DM, demand AME (green) per head for one head per hectare.
  static void Graze(TModelPeriod& APeriod, float AME, float AAccessibility) {
    // Accessibility is the share of the mass within a head's reach. It is the same at start and
    // finish, so the day of the period makes no difference: 0.008 of 1000 kg offers 8 kg, or 80
    // MJ.
    TInputData& input = APeriod.GetData().GetInput();
    input.GetDemand().SetGreen(AME);
    input.GetQuality().SetGreen(10);
    input.SetNumber(1);
    TCoverField& access = APeriod.GetData().GetPasture().GetAccessibility();
    access.GetStart().SetTotal(AAccessibility);
    access.GetFinish().SetTotal(AAccessibility);
  }

  // Replaces all three pools, given in the order green, stem, dead, so nothing of an earlier run
  // stays behind.
  void SetGreen(float AGreen) { FState.GetMass().SetPools(AGreen, 0, 0); }

  // The order of these members matters: the periods and the state are built on the scene's plan,
  // and the step on both of them, so each must exist before the next is made.
  TGrowthScene FScene;
  TModelPeriodList FPeriods{&FScene.FPlan};
  TModelState FState{&FScene.FPlan};
  TPastureStep FStep{FState, FPeriods};
};

}  // namespace

// Without land nothing can be eaten. No demand therefore counts as fully met, while a demand of 14
// is met by 0 and becomes the deficit in full. The state is cleared too: the mass goes from 1500
// to 0, control from 0.4 back to 1, and no farm day is recorded.
TEST_F(PastureStepTest, PeriodWithoutGrazeAreaSettlesDemandAndClearsThePasture) {
  const struct {
    const char* name;
    float demand;
    float demandMet, deficit;
  } kCases[] = {{"no demand", 0, 1, 0}, {"demand", 14, 0, 14}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FPeriods.Clear();
    TModelPeriod& period = AddPeriod(D(2025, 1, 1), D(2025, 1, 10), 0);
    period.GetData().GetInput().GetDemand().SetGreen(c.demand);
    SetGreen(1500);
    FState.SetControlled(0.4f);
    FStep.RunMonths(true);
    EXPECT_EQ(period.GetDemandMet(), c.demandMet);
    EXPECT_EQ(period.GetData().GetFeed().GetDeficit().GetTotal(), c.deficit);
    EXPECT_EQ(FState.GetMass().GetTotal(), 0);
    EXPECT_EQ(FState.GetControlled(), 1);
    EXPECT_EQ(period.GetControlled(), 1);
    EXPECT_EQ(period.GetData().GetPasture().GetFinalCover(), 0);
    EXPECT_EQ(FState.GetDays().Count(), 0);
  }
}

// Stock make up for a shortfall as soon as there is enough to eat. The first day offers 80 MJ
// against 100, so 20 is carried over and 8 kg leaves the pasture. On the second day 120 MJ is
// eaten, which is 12 kg, and 1875 falls to 1863.
TEST_F(PastureStepTest, DeficitCarriesToTheNextDayAndRestartsEachMonth) {
  TModelPeriod& period = AddPeriod(D(2025, 1, 1), D(2025, 1, 10));
  Graze(period, 100, 0.008f);
  FStep.StartPeriod(period);
  SetGreen(1000);  // offers 0.008 × 1000 kg DM × 10 MJ = 80 MJ
  FStep.GrazeDay(period, 0, true, false);
  EXPECT_FLOAT_EQ(FState.GetDeficit(), 20);
  EXPECT_FLOAT_EQ(FState.GetMEIntakeSum(), 80);
  EXPECT_FLOAT_EQ(FState.GetMass().GetTotal(), 992);

  SetGreen(1875);  // offers 150 MJ: the stock eat the day's 100 and the 20 carried
  FStep.GrazeDay(period, 1, false, false);
  EXPECT_FLOAT_EQ(FState.GetDeficit(), 0);
  EXPECT_FLOAT_EQ(FState.GetMEIntakeSum(), 200);
  // Stays at two days of 100 MJ: the carried 20 was already counted on the day it arose and must
  // not be added twice.
  EXPECT_FLOAT_EQ(FState.GetMEDemandSum(), 200);
  EXPECT_FLOAT_EQ(FState.GetEaten(), 8 + 12);
  // Standard dry matter restates the energy eaten at 10.8 MJ per kg, whatever the quality of the
  // pasture, so it differs from the 20 kg removed.
  EXPECT_FLOAT_EQ(FState.GetEatenStdDM(), 200 / 10.8f);
  EXPECT_FLOAT_EQ(FState.GetMass().GetTotal(), 1863);

  SetGreen(1000);
  FStep.GrazeDay(period, 2, false, false);
  ASSERT_FLOAT_EQ(FState.GetDeficit(), 20);
  // A new month drops what is owed, so a shortfall late in January adds nothing to February's
  // demand.
  FStep.StartMonth(202502);
  EXPECT_EQ(FState.GetDeficit(), 0);
}

// What leaves the pasture is the intake of one head times the stock number times the share: 8 kg
// for one head, 16 for two, and 8 again for two at a half share. A product of zero or less skips
// the day altogether, so a negative number cannot add mass.
TEST_F(PastureStepTest, GrazingScalesWithStockNumberAndShareAndSkipsWithoutStock) {
  const struct {
    const char* name;
    float number, share, wantEatenDM;
  } kCases[] = {{"two head", 2, 1, 16}, {"half the unit's stock", 2, 0.5f, 8}, {"no share", 2, 0, 0},
                {"negative number", -1, 1, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FPeriods.Clear();
    TModelPeriod& period = AddPeriod(D(2025, 1, 1), D(2025, 1, 10));
    Graze(period, 100, 0.008f);
    period.GetData().GetInput().SetNumber(c.number);
    FStep.StartPeriod(period);
    // The cases share one state, and a deficit left by the case before would be added to this
    // day's demand.
    FState.SetDeficit(0);
    SetGreen(1000);
    FStep.GrazeDay(period, 0, true, false, c.share);
    EXPECT_FLOAT_EQ(FState.GetEaten(), c.wantEatenDM);
    EXPECT_FLOAT_EQ(FState.GetMass().GetTotal(), 1000 - c.wantEatenDM);
    // A skipped day adds no demand either. This check also depends on StartPeriod having cleared
    // the sum of the previous case.
    EXPECT_EQ(FState.GetMEDemandSum() > 0, c.wantEatenDM > 0);
  }
}

// Accessibility is taken at the middle of the day. In a ten-day period day 0 lies at 0.05 of the
// way, giving 0.0105, and day 9 at 0.95, giving 0.0195. The minimum cover for 50 MJ at 10 MJ per
// kg is then about 476 and 256 kg per hectare, each times 10 ha.
TEST_F(PastureStepTest, AccessibilityMovesFromStartToFinishOverThePeriod) {
  TModelPeriod& period = AddPeriod(D(2025, 1, 1), D(2025, 1, 10));
  Graze(period, 50, 0);
  TCoverField& access = period.GetData().GetPasture().GetAccessibility();
  access.GetStart().SetTotal(0.01f);
  access.GetFinish().SetTotal(0.02f);
  FStep.StartPeriod(period);
  TCoverField& minCover = period.GetData().GetPasture().GetMinCover();
  // Far more than the stock can eat, so supply never limits the day and the figures depend on
  // accessibility alone.
  SetGreen(100000);
  FStep.GrazeDay(period, 0, true, false);
  // Minimum cover: demand ME / (accessibility × quality), over the 10 ha.
  EXPECT_FLOAT_EQ(minCover.GetStart().GetTotal(), 50 / ((0.95f * 0.01f + 0.05f * 0.02f) * 10) * 10);
  SetGreen(100000);
  // The two flags mark the first and the last day of the period; they decide whether the day's
  // minimum cover is stored as the start or the finish.
  FStep.GrazeDay(period, 9, false, true);
  EXPECT_FLOAT_EQ(minCover.GetFinish().GetTotal(), 50 / ((0.05f * 0.01f + 0.95f * 0.02f) * 10) * 10);
  EXPECT_FLOAT_EQ(minCover.GetTotal(), minCover.GetStart().GetTotal() + minCover.GetFinish().GetTotal());
}

// An intake of 99.5 out of 100 is reported as 1 and leaves no deficit, while 98 stays at 0.98 and
// leaves 0.02 × 500 = 10 kg. The deficit is taken from the rounded ratio, so the two figures
// agree.
TEST_F(PastureStepTest, DemandMetNearlyOneIsReportedAsOne) {
  const struct {
    float intake, want;
  } kCases[] = {{99.5f, 1}, {98, 0.98f}, {100, 1}, {0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.intake);
    FPeriods.Clear();
    TModelPeriod& period = AddPeriod(D(2025, 1, 1), D(2025, 1, 10));
    period.GetData().GetFeed().GetDMNet().SetTotal(500);
    FStep.StartPeriod(period);
    // Set after StartPeriod, which clears the sums, and before PeriodResults, which divides intake
    // by demand.
    FState.SetMEIntakeSum(c.intake);
    FState.SetMEDemandSum(100);
    FStep.PeriodResults(period);
    EXPECT_FLOAT_EQ(period.GetDemandMet(), c.want);
    EXPECT_FLOAT_EQ(period.GetData().GetFeed().GetDeficit().GetTotal(), (1 - c.want) * 500);
  }
}

// The limits apply to what is added to the mass: 1200 adds 999, and -20 adds nothing unless
// negative rates are allowed. The farm day still keeps the rate as it was entered.
TEST_F(PastureStepTest, GrowthRateIsCappedAndNegativeRatesNeedPermission) {
  const struct {
    float rate;
    bool allowNegative;
    float want;
  } kCases[] = {{1200, false, 999}, {500, false, 500}, {-20, false, 0}, {-20, true, -20}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.rate);
    FPeriods.Clear();
    TModelPeriod& period = AddPeriod(D(2025, 1, 1), D(2025, 1, 10));
    period.GetData().GetInput().SetPGR(c.rate);
    FStep.SetAllowNegativePGRs(c.allowNegative);
    SetGreen(1500);
    const TFarmDay* day = FStep.GrowDay(period, 0, true);
    ASSERT_NE(day, nullptr);
    EXPECT_FLOAT_EQ(FState.GetMass().GetTotal(), 1500 + c.want);
    EXPECT_FLOAT_EQ(day->GetNetGrowth2(), c.want);
    EXPECT_EQ(day->GetGrowthRate1(), c.rate);
  }
}

// The day's growth is the pasture rate plus the nitrogen rate, 30 + 5, less losses. Both
// exemptions are switched off here so that losses, senescence and decay all take part.
TEST_F(PastureStepTest, GrowDayLosesGrowthSenescesAndDecays) {
  TModelPeriod& period = AddPeriod(D(2025, 1, 1), D(2025, 1, 10));
  TInputData& input = period.GetData().GetInput();
  input.SetPGR(30);
  input.SetNGR(5);
  input.SetNoLoss(0);
  input.SetNoDecay(0);
  for (TPastureGSD* target : {&input.GetStartCtrl(), &input.GetEndCtrl()}) {
    target->SetGreen(0.6f);
    target->SetStem(0.2f);
  }
  FState.GetMass().SetPools(1400, 300, 300);
  // Full control makes the day use the controlled targets alone. The uncontrolled ones are still
  // all green from AddPeriod and would otherwise mix in.
  FState.SetControlled(1);
  const TFarmDay& day = *FStep.GrowDay(period, 2, true);
  const float grown = ApplyGrowthLosses(35, 2000, 1400, 3, 1, false, 0);
  const float total = 2000 + grown;
  // Green above its target goes to stem, stem above its target to dead, dead above its target decays away.
  EXPECT_FLOAT_EQ(FState.GetMass().GetGreen(), 0.6f * total);
  EXPECT_FLOAT_EQ(FState.GetMass().GetStem(), 0.2f * total);
  EXPECT_FLOAT_EQ(FState.GetMass().GetDead(), 0.2f * total);
  // The target shares add up to 1, so what green and stem shed just fills the dead pool up to its
  // 0.2, and nothing is left over to decay.
  EXPECT_NEAR(FState.GetDecay(), 0, 1e-3f);
  EXPECT_EQ(day.GetDate(), D(2025, 1, 3));
  EXPECT_EQ(day.GetCoverPre1(), 2000);
  EXPECT_FLOAT_EQ(day.GetGreenPct(), 0.7f);
  EXPECT_EQ(day.GetGrowthRate1(), 30);
  EXPECT_EQ(day.GetNBoost(), 5);
  // The mean is weighted by the pools before growth: (15 400 + 2700 + 2400) / 2000 = 10.25 MJ per
  // kg.
  EXPECT_FLOAT_EQ(day.GetQualityPre(), (1400 * 11 + 300 * 9 + 300 * 8) / 2000.0f);
  EXPECT_NEAR(day.GetNetGrowth1(), grown, 1e-3f);
  EXPECT_FALSE(day.GetHasUserDecay());

  // A heavier pasture: the targets take dead material away.
  FState.GetMass().SetPools(1200, 300, 900);
  const TFarmDay& heavy = *FStep.GrowDay(period, 3, true);
  const float heavyGrown = ApplyGrowthLosses(35, 2400, 1200, 4, 1, false, 0);
  // Decay is measured as the mass missing after the day's growth has been added, independently of
  // the figure the step itself keeps.
  const float decayed = 2400 + heavyGrown - FState.GetMass().GetTotal();
  EXPECT_GT(decayed, 0);
  EXPECT_FLOAT_EQ(FState.GetDecay(), decayed);
  EXPECT_FLOAT_EQ(heavy.GetDecay1(), decayed);
  EXPECT_FLOAT_EQ(heavy.GetDecay2A(), decayed);
  EXPECT_FLOAT_EQ(heavy.GetNetGrowth2(), heavyGrown - decayed);
}

// After 40 kg of growth the total is 2040 and the dead target a quarter of it, 510, so 190 of the
// 700 dead lies above it. A user decay of 0 per cent keeps that mass in the pasture by moving it
// back to green, and the total stays at 2040.
TEST_F(PastureStepTest, UserDecayOfNoneReturnsSenescedMassToGreen) {
  TDecayList decay(&FScene.FPlan);
  decay.SetDecayPct(202501, 1, 0);
  FStep.SetDecay(&decay);
  TModelPeriod& period = AddPeriod(D(2025, 1, 1), D(2025, 1, 10));
  TInputData& input = period.GetData().GetInput();
  input.SetPGR(40);
  input.SetNoDecay(0);
  for (TPastureGSD* target : {&input.GetStartCtrl(), &input.GetEndCtrl()}) {
    target->SetGreen(0.5f);
    target->SetStem(0.25f);
  }
  FState.SetControlled(1);
  for (const bool mark : {true, false}) {
    SCOPED_TRACE(mark);
    FStep.SetMarkUserDecay(mark);
    // Entering the month part that the decay list has a value for makes that value apply to the
    // days that follow. The mark decides just whether the farm day reports it; the mass comes out
    // the same either way.
    FStep.StartMonthPart(202501, 1);
    FState.GetMass().SetPools(1000, 300, 700);  // the dead pool lies 190 above its target after growth
    FState.SetDecay(0);
    const TFarmDay& day = *FStep.GrowDay(period, 0, true);
    EXPECT_FLOAT_EQ(FState.GetMass().GetTotal(), 2040);
    EXPECT_EQ(FState.GetDecay(), 0);
    EXPECT_EQ(day.GetDecay1(), 0);
    EXPECT_EQ(day.GetHasUserDecay(), mark);
  }
  // Without user decay the same day loses its senesced dead mass.
  FStep.SetDecay(nullptr);
  FState.GetMass().SetPools(1000, 300, 700);
  FState.SetDecay(0);
  FStep.GrowDay(period, 0, true);
  EXPECT_FLOAT_EQ(FState.GetMass().GetTotal(), 2040 - 190);
  EXPECT_FLOAT_EQ(FState.GetDecay(), 190);
}

// Targets are masses here, not shares. Mass passes from green to stem to dead and then out, and a
// pool sheds what it holds above its target after receiving from the one before. In the second
// case green sheds 200, stem 100 + 200 = 300 and dead 100 + 300 = 400, all under the cap, so the
// targets are reached exactly.
TEST_F(PastureStepTest, SenescenceMovesAtMostAThousandPerStep) {
  FState.GetMass().SetPools(5000, 2500, 1800);
  FState.GetTarget().SetPools(1000, 1000, 500);
  FStep.Senesce();
  EXPECT_EQ(FState.GetMass().GetGreen(), 4000);
  EXPECT_EQ(FState.GetMass().GetStem(), 2500);  // gains 1000 from green, passes 1000 to dead
  EXPECT_EQ(FState.GetMass().GetDead(), 1800);  // gains 1000, 1000 removed
  FState.GetMass().SetPools(1200, 1100, 600);
  FStep.Senesce();
  EXPECT_EQ(FState.GetMass().GetGreen(), 1000);
  EXPECT_EQ(FState.GetMass().GetStem(), 1000);
  EXPECT_EQ(FState.GetMass().GetDead(), 500);
}

// The hook lowers control to at most 0.4, so the result tells what happened: 0.4 means the hook
// was used, 0.9 that the old value was kept, and 1 that control was reset for spring. The UK cases
// follow the same pattern half a year apart, with the reset on 1 March instead of 1 September.
TEST_F(PastureStepTest, ControlFollowsTheBlocksInTheControlHalfMonthsAndResetsInSpring) {
  FStep.SetOnControlPct([](const TModelPeriod&, float, float AControlled) { return std::min(AControlled, 0.4f); });
  const struct {
    const char* name;
    bool uk;
    int start;
    float want;
  } kCases[] = {{"1 January", false, D(2025, 1, 1), 0.4f},    {"16 January", false, D(2025, 1, 16), 0.9f},
                {"1 March", false, D(2025, 3, 1), 0.9f},      {"1 September", false, D(2025, 9, 1), 1},
                {"11 September", false, D(2025, 9, 11), 0.4f}, {"December", false, D(2025, 12, 21), 0.4f},
                {"1 March, UK", true, D(2025, 3, 1), 1},      {"11 March, UK", true, D(2025, 3, 11), 0.4f},
                {"1 September, UK", true, D(2025, 9, 1), 0.9f}, {"1 July, UK", true, D(2025, 7, 1), 0.4f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FPeriods.Clear();
    TModelPeriod& period = AddPeriod(c.start, c.start + 9);
    FStep.SetUK(c.uk);
    // Set afresh for each case, since the update changes the shared state.
    FState.SetControlled(0.9f);
    FStep.UpdateControl(period);
    EXPECT_FLOAT_EQ(FState.GetControlled(), c.want);
  }
}

TEST_F(PastureStepTest, RunMonthsResetsToActiveMeasurementsAndSecondPassFollowsTheFit) {
  TPlan& plan = FScene.FPlan;
  // The step keeps pointers to the plan's lists, so measurements added or switched later count
  // from the next run on without another call.
  FStep.SetMeasurements(&plan.GetCovers(), &plan.GetCoverEventList());
  AddPeriod(D(2025, 1, 1), D(2025, 1, 10)).GetData().GetInput().SetPGR(20);
  TModelPeriod& last = AddPeriod(D(2025, 1, 11), D(2025, 1, 20));
  last.GetData().GetInput().SetPGR(20);

  SetGreen(1500);
  FStep.RunMonths(true);
  EXPECT_FALSE(FState.GetAnyActuals());
  // 20 days at 20 kg on top of 1500.
  EXPECT_FLOAT_EQ(last.GetData().GetPasture().GetFinalCover(), 1900);

  // A measured day without a cover event counts as active, as its point reports it, and the pass makes no event.
  plan.GetCovers().SetMassOn(D(2025, 1, 5), 2000);
  ASSERT_EQ(plan.GetCoverEventList().GetByDate(D(2025, 1, 5)), nullptr);
  SetGreen(1500);
  FStep.RunMonths(true);
  EXPECT_TRUE(FState.GetAnyActuals());
  // The measured 2000 stands at the end of the 5th, and the 6th to the 20th add 15 days of growth,
  // which gives 2300.
  EXPECT_FLOAT_EQ(last.GetData().GetPasture().GetFinalCover(), 2000 + 15 * 20);
  EXPECT_EQ(plan.GetCoverEventList().GetByDate(D(2025, 1, 5)), nullptr);

  // A switched-off event still wins.
  plan.GetCoverEventList().FindOrCreateOn(D(2025, 1, 5))->SetActive(false);
  SetGreen(1500);
  FStep.RunMonths(true);
  EXPECT_FALSE(FState.GetAnyActuals());
  EXPECT_FLOAT_EQ(last.GetData().GetPasture().GetFinalCover(), 1900);

  plan.GetCoverEventList().GetByDate(D(2025, 1, 5))->SetActive(true);
  SetGreen(1500);
  FStep.RunMonths(true);
  EXPECT_TRUE(FState.GetAnyActuals());
  EXPECT_FLOAT_EQ(last.GetData().GetPasture().GetFinalCover(), 2000 + 15 * 20);
  // The fit spread the measured 400 over 1 to 5 January: 100 a day.
  EXPECT_FLOAT_EQ(FState.GetDays().GetByDate(D(2025, 1, 3))->GetGrowthRate2(), 100);

  SetGreen(1500);
  // The second pass grows the rates fitted by the pass just before it, so it must come after a
  // first pass over the same measurements. Four days at 100 bring the cover to 1900 before growth
  // on the 5th, and that day's 100 reaches the measured 2000 without a jump.
  FStep.RunMonths(false);
  EXPECT_FLOAT_EQ(FState.GetDays().GetByDate(D(2025, 1, 5))->GetCoverPre1(), 1900);
  EXPECT_FLOAT_EQ(last.GetData().GetPasture().GetFinalCover(), 2000 + 15 * 20);
}

// Each day adds 20 and loses 5 kg, so 1500 becomes 1650 per hectare. Pool covers are totals for
// the 10 ha, 15 000 at the start and 16 500 at the finish, and the period total is their mean
// times ten days, 157 500. The final cover, in contrast, stays per hectare.
TEST_F(PastureStepTest, PeriodResultsAverageThePoolsAndScaleByGrazeArea) {
  TModelPeriod& period = AddPeriod(D(2025, 1, 1), D(2025, 1, 10));
  Graze(period, 50, 0.05f);
  period.GetData().GetInput().SetPGR(20);
  period.GetData().GetFeed().GetDMNet().SetTotal(100);
  SetGreen(1500);
  FStep.RunMonths(true);
  TPastureData& pasture = period.GetData().GetPasture();
  EXPECT_FLOAT_EQ(pasture.GetGreenCover().GetStart().GetTotal(), 15000);
  EXPECT_FLOAT_EQ(pasture.GetGreenCover().GetFinish().GetTotal(), FState.GetMass().GetGreen() * 10);
  EXPECT_FLOAT_EQ(pasture.GetGreenCover().GetTotal(),
                  10 * (15000 + FState.GetMass().GetGreen() * 10) / 2);
  EXPECT_FLOAT_EQ(pasture.GetFinalCover(), FState.GetMass().GetTotal());
  // 50 MJ a day for one head per hectare at 10 MJ/kg DM: 5 kg DM a day, all of it met.
  EXPECT_EQ(period.GetDemandMet(), 1);
  EXPECT_FLOAT_EQ(period.GetEaten(), 5);
  TFeedData& feed = period.GetData().GetFeed();
  // Feed totals run over area and days: 5 kg × 10 ha × 10 days is 500 kg, and at 10 MJ per kg 5000
  // MJ.
  EXPECT_FLOAT_EQ(feed.GetEatenPastureDM().GetTotal(), 5 * 10 * 10);
  EXPECT_FLOAT_EQ(feed.GetEatenPastureME().GetTotal(), 50 * 10 * 10);
  EXPECT_FLOAT_EQ(feed.GetDeficitPastureDM().GetTotal(), 0);
  EXPECT_FLOAT_EQ(FState.GetMass().GetTotal(), 1500 + 10 * (20 - 5));
}

// Whether there is enough is judged for one head, but the mass removed is for all thirty, so the
// cover can fall below zero. It is not cut off at 0: the next growth starts from -200, and 20 kg
// brings it to -180.
TEST_F(PastureStepTest, HeavyStockingCarriesANegativeCoverIntoTheNextDay) {
  TModelPeriod& period = AddPeriod(D(2025, 1, 1), D(2025, 1, 10));
  Graze(period, 100, 0.5f);
  period.GetData().GetInput().SetNumber(30);
  period.GetData().GetInput().SetPGR(20);
  FStep.StartPeriod(period);
  SetGreen(100);  // each head finds the 10 kg DM it needs on offer; thirty of them take 300
  FStep.GrazeDay(period, 0, true, false);
  EXPECT_FLOAT_EQ(FState.GetMass().GetTotal(), -200);
  const TFarmDay& day = *FStep.GrowDay(period, 0, true);
  EXPECT_FLOAT_EQ(day.GetCoverPre1(), -200);
  EXPECT_FLOAT_EQ(FState.GetMass().GetTotal(), -180);
  // A mean weighted by the pools has no meaning without a positive mass, so the day reports 10.8,
  // the energy content also used for standard dry matter.
  EXPECT_FLOAT_EQ(day.GetQualityPre(), 10.8f);
}
