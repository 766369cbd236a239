#include "model/land/farm_day_list.h"

#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"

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

// Every run clears its list and adds its days again: a record added after a Clear must be the new record a fresh list
// would add, whatever the record that stood in its place held, its day of the year included.
TEST_F(FarmDayListTest, ARecordAddedAfterAClearIsANewRecord) {
  const auto expectSame = [](const TFarmDay& AGot, const TFarmDay& AWant) {
    EXPECT_EQ(AGot.GetDate(), AWant.GetDate());
    const float got[] = {AGot.GetGreenPct(),   AGot.GetNBoost(),      AGot.GetCoverPre1(),  AGot.GetCoverPost2(),
                         AGot.GetGrowthRate1(), AGot.GetNetGrowth2(), AGot.GetQualityPre(), AGot.GetQualityPost(),
                         AGot.GetDecay1(),      AGot.GetDecay2A(),    AGot.GetDecay2B(),    AGot.GetFittedCover(),
                         AGot.GetNoLoss()};
    const float want[] = {AWant.GetGreenPct(),   AWant.GetNBoost(),      AWant.GetCoverPre1(),  AWant.GetCoverPost2(),
                          AWant.GetGrowthRate1(), AWant.GetNetGrowth2(), AWant.GetQualityPre(), AWant.GetQualityPost(),
                          AWant.GetDecay1(),      AWant.GetDecay2A(),    AWant.GetDecay2B(),    AWant.GetFittedCover(),
                          AWant.GetNoLoss()};
    for (size_t i = 0; i < std::size(got); ++i) EXPECT_EQ(got[i], want[i]) << "value " << i;
    EXPECT_EQ(AGot.GetHasUserDecay(), AWant.GetHasUserDecay());
    EXPECT_EQ(AGot.GetUK(), AWant.GetUK());
    EXPECT_EQ(AGot.GetAllowNegPGR(), AWant.GetAllowNegPGR());
    EXPECT_EQ(AGot.GetDayNumber(), AWant.GetDayNumber());
    EXPECT_EQ(AGot.GetMonth(), AWant.GetMonth());
    for (int code = fdcPotGrowth1; code <= fdcLAILoss2; ++code)
      EXPECT_EQ(AGot.GetByCode(static_cast<TFarmDayCode>(code)), AWant.GetByCode(static_cast<TFarmDayCode>(code)))
          << "code " << code;
  };
  const int first = D(2025, 3, 1);
  constexpr int kDays = 20;
  for (int i = 0; i < kDays; ++i) {
    TFarmDay& day = FDays.Add();
    day.SetDate(first + i);
    const float v = static_cast<float>(i + 1);
    day.SetGreenPct(0.5f);
    day.SetNBoost(v);
    day.SetCoverPre1(1500 + v);
    day.SetCoverPost2(1600 + v);
    day.SetGrowthRate1(30 + v);
    day.SetNetGrowth2(20 + v);
    day.SetQualityPre(11);
    day.SetQualityPost(10);
    day.SetDecay1(2 + v);
    day.SetDecay2A(3 + v);
    day.SetDecay2B(4 + v);
    day.SetFittedCover(1700 + v);
    day.SetNoLoss(v);
    day.SetHasUserDecay(true);
    ASSERT_GT(day.GetDayNumber(), 0);  // works out and keeps the day of the year
  }
  const TFarmDay* lastBefore = FDays.Last();
  FDays.Clear();
  EXPECT_EQ(FDays.Count(), 0);
  EXPECT_EQ(FDays.Last(), nullptr);
  EXPECT_THROW(FDays.GetDay(0), std::out_of_range);

  // Fewer days than before, then more: the first ones take the kept places.
  FScene.FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  const bool allowNegative = FScene.FFarm.GetPastureTypes().GetNoLoss();
  for (int i = 0; i < kDays + 5; ++i) {
    SCOPED_TRACE(i);
    TFarmDay& day = FDays.Add();
    EXPECT_EQ(FDays.Count(), i + 1);
    EXPECT_EQ(&FDays.GetDay(i), &day);
    EXPECT_EQ(FDays.Last(), &day);
    expectSame(day, TFarmDay(true, allowNegative));
    // The same date as the record before held, and then another: each answers its own day of the year.
    for (const int date : {first + i, first + 40 + i}) {
      TFarmDay fresh(true, allowNegative);
      fresh.SetDate(date);
      day.SetDate(date);
      expectSame(day, fresh);
    }
    if (i == kDays - 1) {
      EXPECT_EQ(&day, lastBefore);
    }
  }
  EXPECT_THROW(FDays.GetDay(kDays + 5), std::out_of_range);
  EXPECT_THROW(FDays.GetDay(-1), std::out_of_range);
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

// A period's results read the run's range once and ask all their days with it: each answer equals the plain form's,
// which reads the calendar at every call, over ranges inside, across either end of and outside the run. The range is
// not kept: after the calendar's run moves, a new read gives the new range and the answers of the moved run.
TEST_F(FarmDayListTest, DaysAskedWithTheRunRangeReadOnceAnswerAsThePlainForms) {
  for (int date = D(2025, 1, 1); date <= D(2025, 12, 31); ++date) {
    TFarmDay& day = *FDays.GetByDate(date);
    day.SetNetGrowth2(static_cast<float>(date % 17) - 5);
    day.SetCoverPost2(static_cast<float>(1400 + date % 23));
    day.SetQualityPre(10.5f);
    day.SetQualityPost(11);
  }
  const struct {
    const char* Name;
    int First, Last;
  } kRanges[] = {
      {"one day", D(2025, 6, 3), D(2025, 6, 3)},
      {"a month inside", D(2025, 3, 1), D(2025, 3, 31)},
      {"across the start", D(2024, 12, 20), D(2025, 1, 10)},
      {"across the end", D(2025, 12, 25), D(2026, 1, 4)},
      {"before the run", D(2024, 11, 1), D(2024, 11, 30)},
      {"after the run", D(2026, 2, 1), D(2026, 2, 3)},
      {"reversed", D(2025, 5, 2), D(2025, 5, 1)},
  };
  const auto compare = [&](const TFarmDayList::TRunSpan& ASpan) {
    for (const auto& range : kRanges) {
      SCOPED_TRACE(range.Name);
      for (TFarmDayCode code : {fdcNetGrowth2, fdcCoverMean2ME, fdcPotGrowth2, fdcLAILoss2})
        EXPECT_EQ(FDays.GetByRange(code, range.First, range.Last, ASpan),
                  FDays.GetByRange(code, range.First, range.Last));
      // Every code's mean at once, in an order of their own, one of them twice.
      std::vector<TFarmDayCode> codes;
      for (int code = fdcLAILoss2; code >= fdcPotGrowth1; --code) codes.push_back(static_cast<TFarmDayCode>(code));
      codes.push_back(fdcNetGrowth2);
      std::vector<float> means(codes.size(), -1);
      FDays.GetMeansByRange(codes, means, range.First, range.Last, ASpan);
      for (size_t c = 0; c < codes.size(); ++c)
        EXPECT_EQ(means[c], FDays.GetByRange(codes[c], range.First, range.Last)) << "code " << int{codes[c]};
      for (int date : {range.First - 1, range.First, range.Last})
        EXPECT_EQ(FDays.GetByDate(date, ASpan), FDays.GetByDate(date));
    }
  };
  const TFarmDayList::TRunSpan span = FDays.GetRunSpan();
  EXPECT_EQ(span, (TFarmDayList::TRunSpan{true, D(2025, 1, 1), D(2025, 12, 31)}));
  compare(span);

  FScene.FFarm.GetCalendar().GetRun().SetStart1Code(202503);
  FDays.Clear();
  const TFarmDayList::TRunSpan moved = FDays.GetRunSpan();
  EXPECT_EQ(moved, (TFarmDayList::TRunSpan{true, D(2025, 3, 1), D(2026, 2, 28)}));
  EXPECT_EQ(FDays.GetByDate(D(2025, 2, 28), moved), nullptr);
  // The first day of the moved run is made by its read, before the list holds a day 0.
  const TFarmDay* movedFirst = FDays.GetByDate(D(2025, 3, 1), moved);
  EXPECT_EQ(movedFirst, &FDays.GetDay(0));
  compare(moved);
  std::vector<float> tooFew(2);
  EXPECT_THROW(FDays.GetMeansByRange(std::vector<TFarmDayCode>{fdcNBoost, fdcDecay1, fdcDecay2}, tooFew, D(2025, 3, 1),
                                     D(2025, 3, 2), moved),
               std::logic_error);

  // Outside a plan there is no run: no day, and a range adds nothing.
  TFarmDayList alone(nullptr);
  const TFarmDayList::TRunSpan none = alone.GetRunSpan();
  EXPECT_FALSE(none.Known);
  EXPECT_EQ(alone.GetByDate(D(2025, 3, 1), none), nullptr);
  EXPECT_EQ(alone.GetByRange(fdcNetGrowth2, D(2025, 3, 1), D(2025, 3, 9), none), 0);
}

// A record keeps the day of the year and month of its date once worked out; a new date, also on the same record
// and across a leap day or a year's end, gives its own.
TEST_F(FarmDayListLeapTest, ADayAnswersTheDayOfYearAndMonthOfItsCurrentDate) {
  TFarmDay& day = FDays.Add();
  EXPECT_EQ(day.GetDate(), 0);
  EXPECT_EQ(day.GetDayNumber(), DayOfYear(0));
  EXPECT_EQ(day.GetMonth(), 12);
  const struct {
    int Date;
    int DayOfYear;
    int Month;
  } kDates[] = {
      {D(2024, 2, 28), 59, 2},  {D(2024, 2, 29), 60, 2},   {D(2024, 3, 1), 61, 3},   {D(2024, 12, 31), 366, 12},
      {D(2025, 1, 1), 1, 1},    {D(2025, 3, 1), 60, 3},    {D(2025, 12, 31), 365, 12}, {D(2024, 7, 2), 184, 7},
      {D(2024, 7, 2), 184, 7},  {D(1900, 3, 1), 60, 3},    {D(2000, 3, 1), 61, 3},
  };
  for (const auto& c : kDates) {
    SCOPED_TRACE(c.Date);
    day.SetDate(c.Date);
    EXPECT_EQ(day.GetDayNumber(), c.DayOfYear);
    EXPECT_EQ(day.GetDayNumber(), DayOfYear(c.Date));
    EXPECT_EQ(day.GetMonth(), c.Month);
    // The losses of the day's growth take them: the same as from the date itself.
    day.SetCoverPre1(1500);
    day.SetGrowthRate1(40);
    int y = 0, m = 0, d = 0;
    DecodeDate(c.Date, y, m, d);
    EXPECT_EQ(day.GetNetGrowth1(),
              ApplyGrowthLosses(40, 1500, 1500, DayOfYear(c.Date), m, day.GetUK(), day.GetNoLoss()));
  }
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
