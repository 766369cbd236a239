#include "analysis/modify/modify_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace modify_search_test {

using namespace modify_search;

// An oracle plan of one value with its own undo history: a moment is the number of changes made so far, and an undo
// back to a moment puts back the value it had then.
struct TOraclePlan {
  explicit TOraclePlan(double AValue) : Value(AValue) {}

  double Value;
  std::vector<double> History;  // the value before each change
  int Moments = 0;
  int Undos = 0;

  void Set(double AValue) {
    History.push_back(Value);
    Value = AValue;
  }
  double Moment() {
    ++Moments;
    return static_cast<double>(History.size());
  }
  void UndoTo(double AMoment) {
    ++Undos;
    while (History.size() > static_cast<size_t>(AMoment)) {
      Value = History.back();
      History.pop_back();
    }
  }
};

TEST(ModifySearch, LiveWeightLadderEndsOnTheFirstFeasibleUnit) {
  // A 50 kg mob: one unit is 0.005 kg/head/day. The month is feasible at a gain of 0.063 or less.
  TOraclePlan plan{0.100};
  const double unit = 50 * kGainUnit;
  std::vector<double> tried;
  const TTrialSteps steps{[&] { return plan.Moment(); }, [&](double AMoment) { plan.UndoTo(AMoment); },
                          [] { return false; }, [] {}};
  const TOutcome outcome = ReduceMonthGain(
      [&] { return plan.Value <= 0.063 + 1e-12; },
      [&](int AFactor) {
        const double old = plan.Value;
        plan.Set(old - unit * AFactor);
        tried.push_back(plan.Value);
        return GainUnchanged(static_cast<float>(old), static_cast<float>(plan.Value));
      },
      steps);
  const std::vector<double> want{0.080, 0.060, 0.070, 0.060, 0.065, 0.060};
  ASSERT_EQ(tried.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(tried[i], want[i], 1e-12) << i;
  EXPECT_NEAR(plan.Value, 0.060, 1e-12);
  EXPECT_EQ(outcome.Passes, 6);
  EXPECT_FALSE(outcome.Stopped);
}

TEST(ModifySearch, LiveWeightLadderLeavesAMonthWhoseGainsDoNotChange) {
  TOraclePlan plan{0.5};
  int passes = 0;
  const TTrialSteps steps{[&] { return plan.Moment(); }, [&](double AMoment) { plan.UndoTo(AMoment); },
                          [] { return false; }, [] {}};
  // A mob without animals: no step, the gain's hundredths unchanged; one pass per factor, each but the last undone.
  const TOutcome outcome = ReduceMonthGain([] { return false; },
                                           [&](int) {
                                             ++passes;
                                             plan.Set(plan.Value);
                                             return true;
                                           },
                                           steps);
  EXPECT_EQ(outcome.Passes, 3);
  EXPECT_EQ(plan.History.size(), 1u);
  // Hundredths truncated toward zero: -0.019 and -0.011 read alike, 0.019 and 0.021 do not.
  EXPECT_TRUE(GainUnchanged(-0.019f, -0.011f));
  EXPECT_FALSE(GainUnchanged(0.019f, 0.021f));
  EXPECT_FALSE(GainUnchanged(0.08f, 0.07f));  // 0.08f is 0.0799999982: still 8 hundredths
}

TEST(ModifySearch, LiveWeightLadderStopsAtTheEndOfAPass) {
  TOraclePlan plan{0.1};
  int refreshes = 0;
  const TTrialSteps steps{[&] { return plan.Moment(); }, [&](double AMoment) { plan.UndoTo(AMoment); },
                          [&] { return plan.History.size() == 2; }, [&] { ++refreshes; }};
  const TOutcome outcome = ReduceMonthGain([] { return false; },
                                           [&](int) {
                                             plan.Set(plan.Value - 0.01);
                                             return false;
                                           },
                                           steps);
  EXPECT_TRUE(outcome.Stopped);
  EXPECT_EQ(outcome.Passes, 2);
  EXPECT_EQ(refreshes, 1);
  EXPECT_NEAR(plan.Value, 0.08, 1e-12);  // the stopped pass stays
}

TEST(ModifySearch, GrowthRaisesAMonthAndTheTwoBeforeIt) {
  const struct {
    int index;
    bool longTerm;
    std::vector<int> want;
  } kCases[] = {{0, false, {0}}, {0, true, {10, 11, 0}}, {1, false, {0, 1}}, {1, true, {11, 0, 1}}, {5, false, {3, 4, 5}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.index << " " << c.longTerm);
    EXPECT_EQ(GrowthRaiseIndices(c.index, c.longTerm), c.want);
  }
}

TEST(ModifySearch, NitrogenMonthsBeforeTheFirstProblemMonth) {
  // First problem November 2026, display July 2026 to June 2027.
  std::vector<int> shortTerm, longTerm;
  for (const int offset : kNitrogenOffsets) {
    shortTerm.push_back(NitrogenMonth(202611, offset, 202607, false));
    longTerm.push_back(NitrogenMonth(202611, offset, 202607, true));
  }
  EXPECT_EQ(shortTerm, (std::vector<int>{202607, 202608, 202607, 202609, 202607, 202610}));
  EXPECT_EQ(longTerm, (std::vector<int>{202607, 202608, 202706, 202609, 202705, 202610}));
  // Across a new year: February 2027 less four months is October 2026.
  EXPECT_EQ(NitrogenMonth(202702, 3, 202607, false), 202610);
}

TEST(ModifySearch, BisectionsEndAtTheirOracleBounds) {
  std::vector<double> trimTried;
  const TBisection trim = TrimShare(
      [&](double AShare) {
        trimTried.push_back(AShare);
        return 45 * AShare >= 20;
      },
      [] { return false; });
  EXPECT_EQ(trim.Iterations, 8);
  EXPECT_EQ(trim.Best, 0.4453125);
  EXPECT_EQ(45 * trim.Best, 20.0390625);
  EXPECT_EQ(trimTried.front(), 0.5);

  const TBisection scale = BestScale([](double AFactor) { return AFactor <= 0.6; }, [] { return false; });
  EXPECT_EQ(scale.Iterations, 8);
  EXPECT_EQ(scale.Best, 153.0 / 256);

  // Nothing feasible: trimming keeps the whole rate, scaling goes to 0.
  EXPECT_EQ(TrimShare([](double) { return false; }, [] { return false; }).Best, 1);
  EXPECT_EQ(BestScale([](double) { return false; }, [] { return false; }).Best, 0);

  // A stop ends a bisection after the try that saw it.
  const TBisection stopped = BestScale([](double) { return true; }, [] { return true; });
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_EQ(stopped.Iterations, 1);
}

TEST(ModifySearch, IncreaseDoublesThenBisectsTheFirstInfeasibleDoubling) {
  // Feasible up to 3 × the numbers: 2 × is feasible, 4 × is not, and 0.75 of 4 × is 3 ×.
  double numbers = 1;
  const TDoubling doubling = DoubleWhileFeasible(
      [&] {
        numbers *= 2;
        return numbers <= 3;
      },
      [] { return false; });
  EXPECT_EQ(doubling.Doublings, 2);
  EXPECT_TRUE(doubling.NeedsBisection);
  const TBisection scale = BestScale([&](double AFactor) { return numbers * AFactor <= 3; }, [] { return false; });
  EXPECT_EQ(scale.Best, 0.75);
  EXPECT_EQ(numbers * scale.Best, 3);

  // Always feasible: 21 doublings and no bisection.
  const TDoubling always = DoubleWhileFeasible([] { return true; }, [] { return false; });
  EXPECT_EQ(always.Doublings, kMaxDoublings);
  EXPECT_FALSE(always.NeedsBisection);
}

TEST(ModifySearch, SupplementShareBisection) {
  std::vector<float> applied;
  float share = 0;
  const TShareSearch search = SupplementShare(
      100, [&](float APercent) { applied.push_back(APercent), share = APercent / 100; }, [&] { return share >= 0.3f; },
      [] { return false; }, [] { return false; }, [] {}, [](float) {});
  EXPECT_EQ(search.Passes, 15);
  EXPECT_EQ(search.LastPercent, 30.0048828125f);
  EXPECT_EQ(applied.front(), 100);
  EXPECT_EQ(applied.back(), 30.0048828125f);
}

TEST(ModifySearch, SupplementShareWidensTheFedMonthsWhileTheFullShareFails) {
  // Feasible only once three months are fed; each pass while the full share fails widens by a month.
  std::vector<bool> needs{false, false, false, true};
  float percent = 0;
  int fed = 0;
  std::vector<float> progress;
  const TShareSearch search = SupplementShare(
      50,
      [&](float APercent) {
        percent = APercent;
        fed = static_cast<int>(std::count(needs.begin(), needs.end(), true));
      },
      [&] { return fed >= 3 && percent >= 40; }, [&] { return ExtendNeedsFeed(needs, false); }, [] { return false; },
      [] {}, [&](float APosition) { progress.push_back(APosition); });
  EXPECT_EQ(needs, (std::vector<bool>{false, true, true, true}));
  EXPECT_GE(percent, 40);
  EXPECT_LT(percent, 40.01);
  EXPECT_EQ(progress.front(), 1.0f / 15);
  EXPECT_EQ(static_cast<int>(progress.size()), search.Passes);

  // Nothing left to widen: the search ends with the full share in place.
  std::vector<bool> all{true, true};
  const TShareSearch full = SupplementShare(
      80, [&](float APercent) { percent = APercent; }, [] { return false; }, [&] { return ExtendNeedsFeed(all, true); },
      [] { return false; }, [] {}, [](float) {});
  EXPECT_EQ(full.Passes, 1);
  EXPECT_EQ(full.LastPercent, 80);

  // A stop ends the pass that saw it, before its refresh.
  int refreshes = 0;
  const TShareSearch stopped = SupplementShare(
      100, [](float) {}, [] { return true; }, [] { return false; }, [] { return true; }, [&] { ++refreshes; },
      [](float) {});
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_EQ(stopped.Passes, 1);
  EXPECT_EQ(refreshes, 0);
}

TEST(ModifySearch, ExtendNeedsFeedMarksTheMonthBeforeEachFedMonth) {
  const struct {
    std::vector<bool> needs;
    bool longTerm;
    std::vector<bool> want;
    bool marked;
  } kCases[] = {
      {{false, true, false, true}, false, {true, true, true, true}, true},
      {{true, false, false, false}, false, {true, false, false, false}, false},
      // In a long-term plan the first month's month before is the last, and the pass goes on over it: the month
      // marked first is passed over again, so the fed months grow by two at the wrap.
      {{true, false, false, false}, true, {true, false, true, true}, true},
      {{false, false}, true, {false, false}, false},
  };
  for (auto c : kCases) {
    SCOPED_TRACE(testing::Message() << c.longTerm);
    EXPECT_EQ(ExtendNeedsFeed(c.needs, c.longTerm), c.marked);
    EXPECT_EQ(c.needs, c.want);
  }
}

TEST(ModifySearch, SaleTargetTruncatesToWholeHead) {
  const struct {
    int pct;
    int32_t number;
    int32_t want;
  } kCases[] = {{5, 100, 5}, {5, 19, 0}, {15, 20, 3}, {35, 99, 34}, {100, 57, 57}, {55, 100, 55}};
  for (const auto& c : kCases) EXPECT_EQ(SaleTarget(c.pct, c.number), c.want) << c.pct << " " << c.number;
}

}  // namespace modify_search_test
