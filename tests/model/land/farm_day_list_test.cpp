#include "model/land/farm_day_list.h"

#include <functional>

#include <gtest/gtest.h>

#include "support/growth_plan.h"
#include "model/core/farm_context.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log.h"
#include "model/land/farm_day.h"
#include "model/land/growth_multiplier.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "support/fake_pasture_type_use_query.h"
#include "support/period_builder.h"

namespace {

// A day list under the plan of a farm whose run is 2025 (not a leap year) unless said otherwise.
class FarmDayListTest : public ::testing::Test {
protected:
  explicit FarmDayListTest(int ARunStart = 202501, int AMonths = 12) : FScene(ARunStart, AMonths) {}

  // Days from AFirst to ALast as a run would leave them: the cover rising by 10 a day from 1500 on AFirst.
  void Grow(int AFirst, int ALast) {
    for (int date = AFirst; date <= ALast; ++date) {
      TFarmDay& day = *FDays.GetByDate(date);
      day.SetNetGrowth2(10);
      day.SetCoverPost2(static_cast<float>(1500 + 10 * (date - AFirst + 1)));
      day.SetQualityPre(11);
      day.SetQualityPost(11);
    }
  }

  TGrowthScene FScene;
  TFarmDayList FDays{&FScene.FPlan};
};

class FarmDayListLeapTest : public FarmDayListTest {
protected:
  FarmDayListLeapTest() : FarmDayListTest(202401, 24) {}
};

}  // namespace

TEST_F(FarmDayListTest, GetByDateAppendsUpToTheDateWithinTheRunOnly) {
  EXPECT_EQ(FDays.GetPlan(), &FScene.FPlan);
  EXPECT_EQ(FDays.GetByDate(D(2024, 12, 31)), nullptr);
  EXPECT_EQ(FDays.GetByDate(D(2026, 1, 1)), nullptr);
  EXPECT_EQ(FDays.Count(), 0);

  TFarmDay* tenth = FDays.GetByDate(D(2025, 1, 10));
  ASSERT_NE(tenth, nullptr);
  EXPECT_EQ(FDays.Count(), 10);
  EXPECT_EQ(tenth, &FDays.GetDay(9));
  EXPECT_EQ(tenth->GetDate(), D(2025, 1, 10));
  EXPECT_EQ(FDays.Last(), tenth);
  EXPECT_EQ(FDays.GetByDate(D(2025, 1, 3)), &FDays.GetDay(2));
  EXPECT_EQ(FDays.Count(), 10);
  ASSERT_NE(FDays.GetByDate(D(2025, 12, 31)), nullptr);
  EXPECT_EQ(FDays.Count(), 365);

  FDays.Clear();
  EXPECT_EQ(FDays.Count(), 0);
  EXPECT_EQ(FDays.Last(), nullptr);
}

TEST_F(FarmDayListTest, NewRecordTakesTheFarmsFlagsAndStartsAllGreen) {
  FScene.FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  TFarmDay& day = FDays.Add();
  EXPECT_TRUE(day.GetUK());
  EXPECT_EQ(day.GetGreenPct(), 1);
  EXPECT_EQ(day.GetCoverPre1(), 0);
  EXPECT_FALSE(day.GetHasUserDecay());
  // Negative rates follow the pasture types' no-loss switch.
  EXPECT_EQ(day.GetAllowNegPGR(), FScene.FFarm.GetPastureTypes().GetNoLoss());
  // A blank day's multiplier uses a green mass equal to its cover.
  day.SetCoverPre1(1500);
  day.SetDate(D(2025, 4, 10));
  EXPECT_FLOAT_EQ(day.GetGrowthMult(), GrowthMultiplier(1500, 1500, day.GetDayNumber(), true));
}

// A run adds a record a day: the flags are read on the first Add after a Clear, so an edit reaches the next run's
// records (every run starts with a Clear), each flag on its own.
TEST_F(FarmDayListTest, NewRecordsTakeTheFlagsReadAfterTheLastClear) {
  TPastureTypeList& types = FScene.FFarm.GetPastureTypes();
  TPastureType& type = *types.GetPastureType(0);
  TFakePastureTypeUseQuery uses;
  uses.InUse.insert(&type);
  types.SetUseQuery(&uses);
  // The farm answers again once the test ends, also after a failed assertion.
  const struct TFarmAnswersAgain {
    TPastureTypeList& Types;
    const TFarm& Farm;
    ~TFarmAnswersAgain() { Types.SetUseQuery(&Farm); }
  } farmAnswersAgain{types, FScene.FFarm};
  type.SetNoLoss(false);
  ASSERT_FALSE(types.GetNoLoss());
  const auto setUK = [this](bool AUK) {
    FScene.FFarm.GetContext().SetRegion(AUK ? TFarmContext::kRegionUK : TFarmContext::kRegionNone);
  };
  const auto setNoLoss = [&type](bool ANoLoss) {
    type.SetNoLoss(ANoLoss);
    type.SetNoDecay(ANoLoss);
  };
  setUK(false);
  const TFarmDay& first = FDays.Add();
  EXPECT_FALSE(first.GetUK());
  EXPECT_FALSE(first.GetAllowNegPGR());
  const struct {
    const char* Name;
    std::function<void()> Edit;
    bool UK;
    bool AllowNegative;
  } kEdits[] = {
      {"the farm moves to the United Kingdom", [&] { setUK(true); }, true, false},
      {"the pasture types lose nothing", [&] { setNoLoss(true); }, true, true},
      {"the farm moves back", [&] { setUK(false); }, false, true},
      {"the pasture types lose again", [&] { setNoLoss(false); }, false, false},
  };
  bool uk = false, allowNegative = false;
  for (const auto& edit : kEdits) {
    SCOPED_TRACE(edit.Name);
    edit.Edit();
    const TFarmDay& sameRun = FDays.Add();
    EXPECT_EQ(sameRun.GetUK(), uk);
    EXPECT_EQ(sameRun.GetAllowNegPGR(), allowNegative);
    FDays.Clear();
    const TFarmDay& nextRun = FDays.Add();
    EXPECT_EQ(nextRun.GetUK(), edit.UK);
    EXPECT_EQ(nextRun.GetAllowNegPGR(), edit.AllowNegative);
    uk = edit.UK;
    allowNegative = edit.AllowNegative;
  }
}

TEST_F(FarmDayListTest, GetByRangeCountsDaysOutsideTheRunInTheDivisorOnly) {
  EXPECT_EQ(FDays.GetByRange(fdcNetGrowth2, D(2025, 3, 2), D(2025, 3, 1)), 0);
  for (int date = D(2025, 12, 1); date <= D(2025, 12, 31); ++date) FDays.GetByDate(date)->SetNetGrowth2(3);
  // 12 December to 10 January: 20 run days worth 3, 10 days after the run.
  EXPECT_FLOAT_EQ(FDays.GetByRange(fdcNetGrowth2, D(2025, 12, 12), D(2026, 1, 10)), 20 * 3 / 30.0f);
  EXPECT_FLOAT_EQ(FDays.GetByMonth(fdcNetGrowth2, 202512), 3);
  EXPECT_EQ(FDays.GetByMonth(fdcNetGrowth2, 202601), 0);
}

TEST_F(FarmDayListLeapTest, GetBySubMonthCoversItsTenDayPart) {
  // Each day's net growth is its own date, so a mean is the middle of the days covered.
  for (int date = D(2024, 1, 1); date <= D(2025, 12, 31); ++date)
    FDays.GetByDate(date)->SetNetGrowth2(static_cast<float>(date - D(2024, 1, 1)));
  const auto mean = [](int AFirst, int ALast) { return (AFirst + ALast) / 2.0f - D(2024, 1, 1); };
  const struct {
    int code, sub, first, last;
  } kCases[] = {
      {202402, 3, D(2024, 2, 21), D(2024, 2, 29)},   // 9 days
      {202502, 3, D(2025, 2, 21), D(2025, 2, 28)},   // 8
      {202404, 3, D(2024, 4, 21), D(2024, 4, 30)},   // 10
      {202405, 3, D(2024, 5, 21), D(2024, 5, 31)},   // 11
      {202405, 1, D(2024, 5, 1), D(2024, 5, 10)},
      {202405, 2, D(2024, 5, 11), D(2024, 5, 20)},
      {202405, 0, D(2024, 5, 1), D(2024, 5, 31)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code * 10 + c.sub);
    EXPECT_FLOAT_EQ(FDays.GetBySubMonth(fdcNetGrowth2, c.code, c.sub), mean(c.first, c.last));
  }
}

TEST_F(FarmDayListTest, CoverEventSpreadsTheDifferenceFromTheMonthBefore) {
  Grow(D(2025, 1, 1), D(2025, 3, 20));
  const float before = FDays.GetByDate(D(2025, 3, 20))->GetCoverPost2();
  const float jan31 = FDays.GetByDate(D(2025, 1, 31))->GetCoverPost2();
  FDays.ApplyCoverEvent(D(2025, 3, 20), 2000);

  // No earlier measurement: 1 February to 20 March, 48 days.
  const float share = (2000 - before) / 48;
  EXPECT_FLOAT_EQ(FDays.GetByDate(D(2025, 3, 20))->GetCoverPost2(), 2000);
  EXPECT_FLOAT_EQ(FDays.GetByDate(D(2025, 3, 20))->GetFittedCover(), 2000);
  const TFarmDay& feb1 = *FDays.GetByDate(D(2025, 2, 1));
  EXPECT_FLOAT_EQ(feb1.GetNetGrowth2(), 10 + share);
  EXPECT_FLOAT_EQ(feb1.GetCoverPost2(), jan31 + 10 + share);
  EXPECT_FLOAT_EQ(feb1.GetCoverPre2(), jan31);
  EXPECT_EQ(feb1.GetFittedCover(), feb1.GetCoverPost2());
  const TFarmDay& jan = *FDays.GetByDate(D(2025, 1, 31));
  EXPECT_EQ(jan.GetCoverPost2(), jan31);
  EXPECT_EQ(jan.GetFittedCover(), 0);
}

TEST_F(FarmDayListTest, CoverEventStartsAfterThePreviousActiveMeasurement) {
  Grow(D(2025, 1, 1), D(2025, 3, 20));
  TPlan& plan = FScene.FPlan;
  plan.GetCovers().SetMassOn(D(2025, 3, 1), 1800);
  plan.GetCovers().SetMassOn(D(2025, 3, 10), 1900);
  plan.GetCoverEventList().FindOrCreateOn(D(2025, 3, 10))->SetActive(false);
  FDays.ApplyCoverEvent(D(2025, 3, 20), 2000);
  EXPECT_EQ(FDays.GetByDate(D(2025, 3, 1))->GetFittedCover(), 0);
  EXPECT_GT(FDays.GetByDate(D(2025, 3, 2))->GetFittedCover(), 0);
  EXPECT_FLOAT_EQ(FDays.GetByDate(D(2025, 3, 20))->GetCoverPost2(), 2000);
}

TEST_F(FarmDayListTest, CoverEventEqualToTheFitKeepsCoversAndMarksTheFit) {
  Grow(D(2025, 1, 1), D(2025, 3, 20));
  TFarmDay& plain = *FDays.GetByDate(D(2025, 3, 5));
  plain.SetDecay2A(4);
  plain.SetDecay2B(7);
  TFarmDay& user = *FDays.GetByDate(D(2025, 3, 6));
  user.SetDecay2A(4);
  user.SetDecay2B(2);
  user.SetHasUserDecay(true);
  const float userRate = user.GetGrowthRate2();
  const float cover = FDays.GetByDate(D(2025, 3, 20))->GetCoverPost2();

  FDays.ApplyCoverEvent(D(2025, 3, 20), cover);

  for (int date = D(2025, 2, 1); date <= D(2025, 3, 20); ++date) {
    const TFarmDay& day = *FDays.GetByDate(date);
    EXPECT_EQ(day.GetNetGrowth2(), 10);
    EXPECT_EQ(day.GetFittedCover(), day.GetCoverPost2());
  }
  EXPECT_FLOAT_EQ(FDays.GetByDate(D(2025, 3, 20))->GetCoverPost2(), cover);
  EXPECT_EQ(plain.GetDecay2B(), 0);
  // On a user-decay day the decay carries the fit, so the potential rate stays.
  EXPECT_FLOAT_EQ(user.GetDecay2B(), 2);
  EXPECT_FLOAT_EQ(user.GetGrowthRate2(), userRate);
}

TEST_F(FarmDayListTest, CoverEventOnAUserDecayDayHoldsThePotentialRateThroughDecay) {
  const struct {
    const char* name;
    float change;     // of the cover of 20 March
    bool rateHeld;    // else decay stops at none
  } kCases[] = {{"a little higher", 48, true}, {"lower", -480, true}, {"far higher", 1440, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FDays.Clear();
    Grow(D(2025, 1, 1), D(2025, 3, 20));
    TFarmDay& user = *FDays.GetByDate(D(2025, 3, 6));
    user.SetDecay2A(30);
    user.SetHasUserDecay(true);
    const float rate = user.GetGrowthRate2();
    FDays.ApplyCoverEvent(D(2025, 3, 20), FDays.GetByDate(D(2025, 3, 20))->GetCoverPost2() + c.change);
    EXPECT_FLOAT_EQ(user.GetNetGrowth2(), 10 + c.change / 48);
    if (c.rateHeld) {
      EXPECT_NEAR(user.GetGrowthRate2(), rate, 1e-3f);
      EXPECT_GE(user.GetDecay2(), 0);
    } else {
      EXPECT_EQ(user.GetDecay2(), 0);
      EXPECT_GT(user.GetGrowthRate2(), rate);
    }
  }
}
