/*
 * Checks the statistics and the default display settings of a list of floats, and the percentile
 * means, average and text of its weighted counterpart. Plain lists are built from literals by one
 * helper, weighted ones by adding a value with its weight. Lists that are empty or carry no weight
 * are expected to answer 0, or a dash as text.
 */
#include "model/stock/num_list.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "model/stock/weighted_num_list.h"

namespace {

TNumList ListOf(std::initializer_list<float> AValues) {
  TNumList list;
  for (float v : AValues) list.Add(v);
  return list;
}

}  // namespace

TEST(NumList, DefaultBinSizeAndDecimals) {
  const struct {
    const char* name;
    TNumList list;
    float binSize;
  } kBins[] = {
      {"range 100", ListOf({0, 100}), 10},   {"range 1000", ListOf({5, 1005}), 100}, {"range 40", ListOf({10, 50}), 2},
      {"range 3", ListOf({1, 4}), 0.5f},     {"one value", ListOf({7, 7, 7}), 0.1f},
  };
  for (const auto& c : kBins) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.list.DefaultBinSize(), c.binSize);
  }
  const struct {
    float range;
    int dps;
  } kDps[] = {{5, 1}, {10, 0}, {0.5f, 2}, {0, 1}};
  for (const auto& c : kDps) {
    SCOPED_TRACE(c.range);
    EXPECT_EQ(ListOf({0, c.range}).DefaultDps(), c.dps);
  }
  // The values span 100 as in the first row and give the same bin of 10; the weights 1 and 3 play
  // no part.
  TWeightedNumList weighted;
  weighted.Add(10, 1);
  weighted.Add(110, 3);
  EXPECT_FLOAT_EQ(weighted.DefaultBinSize(), 10);
}

TEST(NumList, Statistics) {
  const TNumList two = ListOf({2, 4});
  // Squared deviations from the mean 3 sum to 2: divided by n that is 1, by n - 1 it is 2.
  EXPECT_FLOAT_EQ(two.Variance(), 1);
  EXPECT_FLOAT_EQ(two.VarianceS(), 2);
  EXPECT_FLOAT_EQ(two.StDev(), 1);
  // With one value n - 1 is 0, and the answer is 0 instead of a division by it.
  EXPECT_EQ(ListOf({3}).VarianceS(), 0);
  const TNumList empty;
  EXPECT_EQ(empty.Mean(), 0);
  EXPECT_EQ(empty.Min(), 0);
  EXPECT_EQ(empty.Max(), 0);
  EXPECT_EQ(empty.Variance(), 0);
  TNumList list = ListOf({5, -1, 3});
  EXPECT_FLOAT_EQ(list.Total(), 7);
  EXPECT_FLOAT_EQ(list.Range(), 6);
  list.Sort();
  EXPECT_EQ(list.GetData(0), -1);
  EXPECT_EQ(list.GetData(2), 5);
  list.SetHeader("Weights");
  TNumList copy = ListOf({1});
  copy.Assign(list);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.GetHeader(), "Weights");
  // The list is both source and target, so the append must take the three items it started with
  // and stop at 6.
  copy.Append(copy);
  EXPECT_EQ(copy.Count(), 6);
}

TEST(WeightedNumList, PercentileMeanMeanAndFormat) {
  TWeightedNumList list;
  EXPECT_EQ(list.Format("0.0", 2.25), "-");
  EXPECT_EQ(list.GetPercentileMean(true, 10), 0);
  // Added in falling order, so that the lowest value at index 0 later proves the sort.
  for (int v = 10; v >= 1; --v) list.Add(static_cast<float>(v), 1);
  const struct {
    bool top;
    float pct, mean;
  } kCases[] = {{true, 10, 9.5f}, {false, 10, 1.5f}, {true, 150, 5.5f}, {true, 0, 0}};
  // Ten equal weights: the top 10 % averages 10 and 9, two values rather than one, and 150 % takes
  // the whole list.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pct);
    EXPECT_FLOAT_EQ(list.GetPercentileMean(c.top, c.pct), c.mean);
  }
  EXPECT_EQ(list.GetItem(0).GetObs(), 1);  // left sorted
  EXPECT_FLOAT_EQ(list.Mean(), 5.5f);
  EXPECT_EQ(list.Format("0.0", 2.25), "2.3");
  TWeightedNumList weightless;
  weightless.Add(3, 0);
  EXPECT_EQ(weightless.Mean(), 0);
}
