/*
 * Tests THist, a weight distribution held as heights in consecutive bins of equal width, and
 * TBinList, which stores such bins. A bin stands for its middle weight in the mean, and the carry,
 * a fraction of a bin, shifts the whole distribution without moving animals between bins. Most
 * tests fill a distribution, change it, then compare the exact bins and the mean or carry.
 * Discrete distributions must stay in whole animals and leave the global random seed alone. The
 * rest cover the file form, labels and change event.
 */
#include "model/stock/hist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/random_generator.h"
#include "model/stock/num_list.h"

namespace {

using TBins = std::vector<std::pair<int, float>>;

// A distribution of U kg bins holding the given bins.
void Fill(THist& AHist, const TBins& ABins, float AUnits = 1, bool ADiscrete = false) {
  // The width is set while the distribution is still empty, because changing it later moves the
  // held animals into new bins and drops the carry.
  AHist.SetUnitsPerBin(AUnits);
  for (const auto& [index, height] : ABins) AHist.SetData(index, height);
  AHist.SetDiscrete(ADiscrete);
}

// Takes in the zero bins between the two ends, so comparing two results also compares the range
// each distribution covers.
TBins Held(const THist& AHist) {
  TBins bins;
  for (int i = AHist.GetMinBin(); i <= AHist.GetMaxBin(); ++i) bins.emplace_back(i, AHist.GetData(i));
  return bins;
}

// Both ends are included: 3 to 6 gives four bins.
TBins OnePerBin(int AFrom, int ATo) {
  TBins bins;
  for (int i = AFrom; i <= ATo; ++i) bins.emplace_back(i, 1.0f);
  return bins;
}

// Only fractions fail here. Zero and negative whole heights pass.
bool Whole(const THist& AHist) {
  for (int i = AHist.GetMinBin(); i <= AHist.GetMaxBin(); ++i)
    if (AHist.GetData(i) != std::trunc(AHist.GetData(i))) return false;
  return true;
}

}  // namespace

TEST(BinList, ZerosAtTheEndsAreDroppedAndZerosOutsideChangeNothing) {
  TBinList bins;
  bins.SetByIndex(10, 4);
  bins.SetByIndex(11, 6);
  bins.SetByIndex(8, 0);
  bins.SetByIndex(20, 0);
  EXPECT_EQ(bins.GetStart(), 10);
  EXPECT_EQ(bins.GetCount(), 2);
  bins.SetByIndex(7, 1);  // zero bins inserted before the first
  EXPECT_EQ(bins.GetStart(), 7);
  // Bins 7 to 11 are now held, with zeros at 8 and 9 to fill the gap.
  EXPECT_EQ(bins.GetCount(), 5);
  EXPECT_EQ(bins.GetByIndex(8), 0);
  bins.SetByIndex(7, 0);  // first held bin dropped, first index up by one
  // Only bin 7 goes. The zeros at 8 and 9 stay, so the first held bin can itself be zero.
  EXPECT_EQ(bins.GetStart(), 8);
  EXPECT_EQ(bins.GetByIndex(100), 0);
  EXPECT_FLOAT_EQ(bins.GetTotalHeight(), 10);
  // Doubling the total from 10 to 20 doubles each height, so bin 11 goes from 6 to 12.
  bins.SetTotalHeight(20);
  EXPECT_FLOAT_EQ(bins.GetByIndex(11), 12);
}

TEST(Hist, Statistics) {
  THist empty;
  EXPECT_EQ(empty.GetCount(), 0);
  EXPECT_EQ(empty.GetVariance(), 0);
  EXPECT_EQ(empty.GetMean(), 0);
  THist shifted;
  shifted.SetUnitsPerBin(10);
  shifted.SetMean(3);  // an empty distribution's mean is its carry
  // The carry counts in bins, not kg: 3 kg at 10 kg a bin is 0.3.
  EXPECT_FLOAT_EQ(shifted.GetCarry(), 0.3f);
  EXPECT_FLOAT_EQ(shifted.GetMean(), 3);

  THist one;
  Fill(one, {{40, 7}});
  one.SetMean(40.3f);
  // Animals in a single bin have no spread, and the carry must not add any through rounding.
  EXPECT_EQ(one.GetVariance(), 0);

  THist two;
  Fill(two, {{10, 4}, {11, 6}});
  // The middles are 10.5 and 11.5, so the mean is (42 + 69) / 10 = 11.1. The variance is 0.4 * 0.6
  // = 0.24, with nothing added for the width of the bins.
  EXPECT_FLOAT_EQ(two.GetMean(), 11.1f);
  EXPECT_NEAR(two.GetVariance(), 0.24, 1e-6);
  EXPECT_FLOAT_EQ(two.GetMinimum(), 10);
  EXPECT_FLOAT_EQ(two.GetMaximum(), 12);
  float count = 0, mean = 0;
  // The range takes half of each bin: 2 animals centred at 10.75 and 3 at 11.25. That is 5 animals
  // and a mean of 55.25 / 5 = 11.05.
  two.AnalyseRange(10.5f, 11.5f, count, mean);
  EXPECT_FLOAT_EQ(count, 5);
  EXPECT_FLOAT_EQ(mean, 11.05f);
  two.AnalyseRange(0, 0, count, mean);  // 0 for the second weight: up to the maximum and one bin more
  EXPECT_FLOAT_EQ(count, 10);

  THist cut;
  Fill(cut, {{10, 7}, {11, 5}});
  EXPECT_EQ(cut.CountAbove(10.5f), 9);  // 3.5 rounds to 4
  // Both sides round the 3.5 animals of the cut bin up, so above and below add to 13 although only
  // 12 are held.
  EXPECT_EQ(cut.CountBelow(10.5f), 4);
  // This mean uses the lower edges of the bins, 10 and 11, where GetMean uses their middles.
  EXPECT_FLOAT_EQ(cut.MeanWeightAbove(10), (10 * 7 + 11 * 5) / 12.0f);
  // Cut-offs beyond every bin index.
  EXPECT_EQ(cut.CountAbove(1e30f), 0);
  EXPECT_EQ(cut.CountBelow(1e30f), 12);
  EXPECT_EQ(cut.CountAbove(-1e30f), 12);
  EXPECT_EQ(cut.MeanWeightAbove(1e30f), 0);
}

TEST(Hist, Changes) {
  THist h;
  Fill(h, {{10, 5}});
  // The mean was 10.5, so it moves by 2.3: two whole bins, and the other 0.3 becomes the carry.
  h.SetMean(12.8f);
  EXPECT_EQ(Held(h), (TBins{{12, 5}}));
  EXPECT_NEAR(h.GetCarry(), 0.3, 1e-6);
  h.SetMean(-1e6f);  // a large shift moves the bins at once
  EXPECT_FLOAT_EQ(h.GetMean(), -1e6f);

  THist normal;
  // With no deviation all animals go into the bin holding 40.3. Its middle is 40.5, so the carry
  // is -0.2.
  normal.SetNormal(40.3f, 0, 10);
  EXPECT_EQ(Held(normal), (TBins{{40, 10}}));
  EXPECT_NEAR(normal.GetCarry(), -0.2, 1e-6);

  THist rebinned;
  Fill(rebinned, {{10, 4}, {11, 6}});
  rebinned.SetMean(11.4f);
  // Bins 10 and 11 both fall in the new bin 5, from 10 to 12 kg. The carry is dropped, so the mean
  // becomes the middle, 11, and the 11.4 set before is lost.
  rebinned.SetUnitsPerBin(2);
  EXPECT_EQ(Held(rebinned), (TBins{{5, 10}}));
  EXPECT_EQ(rebinned.GetCarry(), 0);
  EXPECT_FLOAT_EQ(rebinned.GetMean(), 11);

  THist a, b;
  Fill(a, {{10, 4}});
  Fill(b, {{20, 6}});
  a.Combine(b);
  EXPECT_FLOAT_EQ(a.GetCount(), 10);
  EXPECT_FLOAT_EQ(a.GetMean(), (10.5f * 4 + 20.5f * 6) / 10);
  const float count = a.GetCount();
  a.Smooth();
  EXPECT_FLOAT_EQ(a.GetCount(), count);
  // Smoothing spreads bin 10 over 9 to 11, so the range grows by one bin at each end.
  EXPECT_EQ(a.GetMinBin(), 9);
  a.Subtract(b);
  // Subtract does not stop at zero: bin 20 held 2 after smoothing and ends at -4.
  EXPECT_FLOAT_EQ(a.GetData(20), 2 - 6);
  // Bin 9 holds 4 / 3, about 1.33, which is under the limit of 1.5 and so becomes 0.
  a.Trim(1.5f);
  EXPECT_EQ(a.GetData(9), 0);

  THist t;
  Fill(t, OnePerBin(1, 10));
  // The upper limit is where the range stops, so the bin from 7 to 8 is dropped and bins 3 to 6
  // remain.
  t.Truncate(3, 7);
  EXPECT_EQ(Held(t), OnePerBin(3, 6));
}

TEST(Hist, AddedHeightsGiveWhatAddingThemOneByOneGives) {
  struct TCase {
    const char* Name;
    TBins Heights;
    bool Discrete;
  };
  const TCase cases[] = {
      {"repeated and unordered bins", {{12, 3}, {10, 2}, {12, 4}, {15, 0}, {9, 1}}, false},
      {"fractions", {{20, 0.25f}, {21, 0.5f}, {20, 0.125f}}, false},
      {"zero heights at the ends", {{8, 0}, {10, 2}, {12, 1}, {14, 0}}, false},
      {"indices below 0", {{-3, 1}, {2, 2}, {-1, 0.5f}}, false},
      {"a height below 0 empties an end bin", {{10, 2}, {11, 1}, {11, -1}, {13, 1}}, false},
      {"whole animals", {{30, 1.5f}, {31, 2.5f}, {30, 1}}, true},
      {"nothing", {}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    THist stepwise, added;
    for (THist* h : {&stepwise, &added}) {
      h->SetDiscrete(c.Discrete);
      // Both start from a list that has held a bin and been emptied again, not from an untouched
      // one.
      h->SetData(5, 1);
      h->SetData(5, 0);
    }
    // This is the reference: each height is added to what its bin holds at that moment, so
    // repeated indices add up.
    for (const auto& [index, height] : c.Heights) stepwise.SetData(index, stepwise.GetData(index) + height);
    // AddData should tell of the change once however many heights it adds, and not at all for an
    // empty list. The discrete case and the one with a height below 0 are left out of this check.
    int notices = 0;
    added.SetOnChange([&notices] { ++notices; });
    std::vector<std::pair<int32_t, float>> heights(c.Heights.begin(), c.Heights.end());
    added.AddData(heights);
    EXPECT_EQ(Held(added), Held(stepwise));
    EXPECT_EQ(added.GetMinBin(), stepwise.GetMinBin());
    EXPECT_EQ(added.GetCarry(), stepwise.GetCarry());
    EXPECT_EQ(added.GetMean(), stepwise.GetMean());
    // A continuous distribution of animals is told of the change once.
    if (!c.Discrete && c.Name[0] != 'a') EXPECT_EQ(notices, c.Heights.empty() ? 0 : 1);
  }
}

TEST(Hist, DiscreteChangesAreWholeRepeatableAndLeaveTheGeneratorAlone) {
  SetRandomSeed(5);
  THist first;
  first.SetDiscrete(true);
  first.SetNormal(40, 4, 100);
  EXPECT_EQ(GetRandomSeed(), 5u);
  EXPECT_TRUE(Whole(first));
  EXPECT_FLOAT_EQ(first.GetCount(), 100);
  EXPECT_NEAR(first.GetMean(), 40, 1e-4);

  // A very different seed must give the same bins, so the rounding to whole animals cannot depend
  // on the caller's generator.
  SetRandomSeed(987654321);
  THist second;
  second.SetDiscrete(true);
  second.SetNormal(40, 4, 100);
  EXPECT_EQ(Held(second), Held(first));
  EXPECT_EQ(GetRandomSeed(), 987654321u);

  // A fractional scaling keeps the rounded count.
  second.SetCount(57.4f);
  EXPECT_TRUE(Whole(second));
  // The count asked for, 57.4, is rounded to 57 before the animals are shared out.
  EXPECT_FLOAT_EQ(second.GetCount(), 57);
  EXPECT_NEAR(second.GetMean(), 40, 1e-4);
}

TEST(Hist, DraftAboveAndBelow) {
  const struct {
    const char* name;
    bool above;
    TBins left, sold;
  } kCases[] = {
      {"above", true, [] { TBins b = OnePerBin(1, 10); for (auto p : OnePerBin(18, 20)) b.push_back(p); return b; }(),
       OnePerBin(11, 17)},
      {"below", false, [] { TBins b = OnePerBin(1, 3); for (auto p : OnePerBin(11, 20)) b.push_back(p); return b; }(),
       OnePerBin(4, 10)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    THist h, sold;
    // With one animal in each of bins 1 to 20, the first argument counts from the end and the
    // second is held back out of that count. Drafting above with 10 and 3 takes the top ten, bins
    // 11 to 20, less the heaviest three, so 11 to 17 are sold. Drafting below mirrors this and
    // sells 4 to 10.
    Fill(h, OnePerBin(1, 20));
    float n = 0;
    if (c.above) h.DraftAbove(10, 3, n, &sold);
    else h.DraftBelow(10, 3, n, &sold);
    EXPECT_EQ(n, 7);
    TBins left;
    // The sold animals leave zero bins in the middle, which Held reports and the expected bins do
    // not list.
    for (auto p : Held(h))
      if (p.second != 0) left.push_back(p);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(Held(sold), c.sold);
  }
  THist h, sold;
  Fill(h, OnePerBin(1, 20));
  Fill(sold, {{3, 3}});
  // The number and the sold distribution start with values in them, so the zeros below show that
  // both are overwritten even when nothing is sold: the top five less five held back is none.
  float n = 1;
  h.DraftAbove(5, 5, n, &sold);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(sold.GetCount(), 0);
  EXPECT_EQ(h.GetCount(), 20);
}

TEST(Hist, DraftRandom) {
  THist all, sold;
  Fill(all, OnePerBin(1, 20));
  float n = 0;
  all.DraftRandom(30, n, &sold);
  // Asking for more animals than are held sells all 20, and the number returned is what was really
  // sold.
  EXPECT_EQ(n, 20);
  EXPECT_EQ(all.GetCount(), 0);
  EXPECT_FLOAT_EQ(sold.GetCount(), 20);

  THist discrete, part;
  discrete.SetDiscrete(true);
  discrete.SetNormal(40, 4, 100);
  const float mean = discrete.GetMean();
  discrete.DraftRandom(5, n, &part);
  EXPECT_EQ(n, 5);
  EXPECT_FLOAT_EQ(discrete.GetCount(), 95);
  // A random draft must not shift the mean of those left, even though whole animals leave uneven
  // gaps.
  EXPECT_FLOAT_EQ(discrete.GetMean(), mean);
  EXPECT_FLOAT_EQ(part.GetCount(), 5);
  EXPECT_TRUE(Whole(discrete));
}

TEST(Hist, ARandomDraftOfWholeAnimalsSplitsTheBinsBetweenTheSoldAndTheRest) {
  struct TCase {
    const char* Name;
    TBins Bins;
    float Mean;  // set before the draft; 0 leaves the bins' own
    float Draft;
  };
  const TCase cases[] = {
      {"a few of many", {{38, 5}, {39, 20}, {40, 40}, {41, 25}, {42, 10}}, 40.3f, 7},
      {"a carry near a whole bin", {{38, 5}, {39, 20}, {40, 40}, {41, 25}, {42, 10}}, 41.49f, 13},
      {"bins below 0", {{-4, 3}, {-3, 8}, {-2, 1}}, -2.6f, 4},
      {"one bin", {{25, 9}}, 0, 2},
      {"gaps between the bins", {{10, 4}, {14, 6}, {20, 1}}, 0, 5},
      {"every animal and more", {{30, 2}, {31, 3}}, 0, 9},
      {"none", {{30, 2}, {31, 3}}, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    THist h;
    Fill(h, c.Bins, 1, true);
    // For example, the first two cases start with a mean of 40.65. Setting 41.49 moves it by 0.84,
    // less than a whole bin, so the bins stay and the carry becomes 0.84.
    if (c.Mean != 0) h.SetMean(c.Mean);
    h.SetHeader("Live weight");
    const TBins before = Held(h);
    const float count = h.GetCount();
    const float mean = h.GetMean();
    const float carry = h.GetCarry();
    THist sold;
    // Starts at -1 so that the case which drafts nothing still has to write a 0.
    float n = -1;
    h.DraftRandom(c.Draft, n, &sold);
    EXPECT_EQ(n, std::min(c.Draft, count));
    EXPECT_TRUE(Whole(h));
    EXPECT_TRUE(Whole(sold));
    EXPECT_FLOAT_EQ(h.GetCount(), count - n);
    EXPECT_FLOAT_EQ(sold.GetCount(), n);
    // Every animal is either sold or left, in the bin it was in.
    for (const auto& [index, height] : before) EXPECT_EQ(h.GetData(index) + sold.GetData(index), height) << index;
    // The loop above covers only bins that were held before. This one makes sure no animal turns
    // up in a bin outside them.
    for (const THist* part : {&h, &sold})
      for (const auto& bin : Held(*part))
        if (bin.second != 0)
          EXPECT_TRUE(std::any_of(before.begin(), before.end(),
                                  [&bin](const auto& ABin) { return ABin.first == bin.first; }))
              << bin.first;
    // The animals left keep the mean; the sold ones are the distribution less them, its carry and labels kept.
    if (h.GetCount() > 0) EXPECT_FLOAT_EQ(h.GetMean(), mean);
    EXPECT_TRUE(sold.GetDiscrete());
    EXPECT_EQ(sold.GetHeader(), "Live weight");
    // The sold animals take the carry from before the draft. The carry of those left may change,
    // since it is what holds their mean.
    EXPECT_NEAR(sold.GetCarry(), carry, 1e-5);
    EXPECT_EQ(sold.GetOnChange(), nullptr);
  }
}

TEST(Hist, AWorkingDistributionThatKeepsItsSumsReadsAsOneThatDoesNot) {
  THist other;
  Fill(other, {{41, 3}, {44, 2}}, 1, true);
  struct TStep {
    const char* Name;
    std::function<void(THist&)> Apply;
  };
  // The steps run in this order on the same two distributions, each starting from what the last
  // one left. A change that failed to renew the kept sums would show as a stale summary in its own
  // step.
  const TStep steps[] = {
      {"bins set one by one", [](THist& AHist) { Fill(AHist, {{38, 5}, {39, 20}, {40, 40}, {41, 25}}, 1, true); }},
      {"a mean within the bin", [](THist& AHist) { AHist.SetMean(39.9f); }},
      {"a mean that moves the bins", [](THist& AHist) { AHist.SetMean(43.2f); }},
      {"smoothed", [](THist& AHist) { AHist.Smooth(); }},
      {"a random draft", [](THist& AHist) { float n = 0; THist sold; AHist.DraftRandom(7, n, &sold); }},
      {"a draft from the top", [](THist& AHist) { float n = 0; THist sold; AHist.DraftAbove(5, 1, n, &sold); }},
      {"a count set", [](THist& AHist) { AHist.SetCount(61.6f); }},
      {"another added", [&other](THist& AHist) { AHist.Combine(other); }},
      {"another taken off", [&other](THist& AHist) { AHist.Subtract(other); }},
      {"a bin set", [](THist& AHist) { AHist.SetData(45, 4); }},
      {"a copy of another", [&other](THist& AHist) { AHist.CopyAsIs(other); }},
      {"emptied", [](THist& AHist) { AHist.Clear(); }},
  };
  THist keeping, plain;
  // Only this one keeps its sums; the other works them out from the bins and serves as the
  // reference.
  keeping.SetKeepSums(true);
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    step.Apply(keeping);
    step.Apply(plain);
    EXPECT_EQ(Held(keeping), Held(plain));
    EXPECT_EQ(keeping.GetCarry(), plain.GetCarry());
    // Read twice: the second read takes what the first kept.
    for (int read = 0; read < 2; ++read) {
      const THist::TSummary a = keeping.GetSummary();
      const THist::TSummary b = plain.GetSummary();
      // The comparison is exact, so kept sums must give the same floats as fresh ones, not just
      // close values.
      EXPECT_EQ(a.Count, b.Count);
      EXPECT_EQ(a.Mean, b.Mean);
      EXPECT_EQ(a.StDev, b.StDev);
      EXPECT_EQ(keeping.GetMean(), plain.GetMean());
    }
  }
}

TEST(Hist, SmoothingTakesEachBinAsTheMeanOfItselfAndItsNeighbours) {
  struct TCase {
    const char* Name;
    TBins Bins;
    TBins Smoothed;
  };
  // In the first case bin 12 becomes (6 + 9 + 0) / 3 = 5, and the new bin 13 gets 9 / 3 = 3. The
  // totals stay at 18. The heights are multiples of 3, so the results can be compared exactly.
  const TCase cases[] = {
      {"three bins", {{10, 3}, {11, 6}, {12, 9}}, {{9, 1}, {10, 3}, {11, 6}, {12, 5}, {13, 3}}},
      {"one bin", {{-2, 6}}, {{-3, 2}, {-2, 2}, {-1, 2}}},
      {"a gap", {{0, 3}, {3, 6}}, {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 2}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    THist h;
    Fill(h, c.Bins);
    h.Smooth();
    TBins held = Held(h);
    EXPECT_EQ(held, c.Smoothed);
  }
}

TEST(Hist, FileFormIsExactAndReadsBack) {
  THist h;
  Fill(h, {{3, 2.0f}, {4, 0.5f}});
  TMemoryStream out;
  h.WriteTo(out);
  // The low byte comes first in each value: 22 zero bytes, the width 1 as a single, the number of
  // bins as a 32-bit integer, then an index and a height for each bin. Two bins make 22 + 4 + 4 +
  // 2 * 8 = 46 bytes.
  const std::vector<uint8_t> want = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0x80, 0x3F, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0x40, 4, 0, 0, 0,
                                     0, 0, 0, 0x3F};
  EXPECT_EQ(out.Bytes(), want);

  // The process id in the name keeps test runs at the same time from sharing a file.
  const auto path =
      std::filesystem::temp_directory_path() / ("hist_test_file_form_" + std::to_string(::getpid()) + ".bin");
  h.SaveToFile(path.string());
  THist back;
  // The file form holds no labels, so loading must leave a header that was set before.
  back.SetHeader("kept");
  back.LoadFromFile(path.string());
  std::filesystem::remove(path);
  EXPECT_EQ(Held(back), Held(h));
  EXPECT_EQ(back.GetCarry(), 0);
  EXPECT_EQ(back.GetUnitsPerBin(), 1);
  EXPECT_FALSE(back.GetCenterBin());
  EXPECT_FALSE(back.GetDiscrete());
  EXPECT_EQ(back.GetHeader(), "kept");
  EXPECT_EQ(back.GetUnits(), "");

  THist flags;
  // Covers what the first form does not: indices below 0, a zero bin between held ones, a width
  // with a fraction, both flags on and a carry.
  Fill(flags, {{-2, 3}, {-1, 0}, {0, 1}}, 2.5f, true);
  flags.SetCenterBin(true);
  flags.SetMean(-3);
  TMemoryStream again;
  flags.WriteTo(again);
  again.SetPosition(0);
  THist read;
  read.ReadFrom(again);
  EXPECT_EQ(Held(read), Held(flags));
  EXPECT_EQ(read.GetCarry(), flags.GetCarry());
  EXPECT_TRUE(read.GetCenterBin());
  EXPECT_TRUE(read.GetDiscrete());
  EXPECT_EQ(read.GetUnitsPerBin(), 2.5f);
}

TEST(Hist, DamagedFileFormsAreRefusedAndLeaveTheDistributionCleared) {
  // The count is written as given, apart from the number of indices, so the two can be made to
  // disagree. The carry is always 0.25, which would show up later if a failed read left it in
  // place.
  const auto form = [](float AWidth, int32_t ACount, std::initializer_list<int32_t> AIndices) {
    TMemoryStream s;
    s.WriteSingle(0.25f);
    s.WriteByte(0);
    s.WriteByte(0);
    for (int i = 0; i < 16; ++i) s.WriteByte(0);
    s.WriteSingle(AWidth);
    s.WriteInt32(ACount);
    for (int32_t index : AIndices) {
      s.WriteInt32(index);
      s.WriteSingle(1);
    }
    return s;
  };
  // The wrapping case goes from the largest 32-bit integer to the smallest, which would pass as
  // the next index if adding 1 simply wrapped. The last case has three bytes, too few even for the
  // first value.
  const struct {
    const char* name;
    TMemoryStream bytes;
    const char* message;
  } kCases[] = {
      {"zero width", form(0, 1, {1}), "The weight distribution's bin width is not a positive number."},
      {"negative width", form(-1, 1, {1}), "The weight distribution's bin width is not a positive number."},
      {"NaN width", form(std::nanf(""), 1, {1}), "The weight distribution's bin width is not a positive number."},
      {"infinite width", form(INFINITY, 1, {1}), "The weight distribution's bin width is not a positive number."},
      {"negative count", form(1, -1, {}), "The weight distribution holds a negative number of bins."},
      {"count beyond the bytes", form(1, 2000000000, {1}),
       "The weight distribution holds more bins than the data has room for."},
      {"indices apart", form(1, 2, {1, 3}), "The weight distribution's bins do not follow one another."},
      {"indices wrapping", form(1, 2, {2147483647, -2147483647 - 1}),
       "The weight distribution's bins do not follow one another."},
      {"cut short", TMemoryStream(std::string("\0\0\0", 3)), "The data ends before the end of a stored value."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    THist h;
    Fill(h, {{5, 5}});
    // Gives the distribution bins and a carry of 0.5 beforehand, so the checks after the failed
    // read prove that the old contents are gone too.
    h.SetMean(6);
    TMemoryStream in(c.bytes.Bytes());
    try {
      h.ReadFrom(in);
      // Reached only if the damaged form was read without an exception.
      ADD_FAILURE() << "read";
    } catch (const TReadError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(h.GetBinRange(), 0);
    EXPECT_EQ(h.GetCarry(), 0);
  }
  THist h;
  try {
    h.LoadFromFile("/nonexistent/hist.bin");
    ADD_FAILURE() << "read";
  } catch (const TReadError& e) {
    // For a missing file the error carries the path, so the caller can say which file failed.
    EXPECT_EQ(e.FileName(), "/nonexistent/hist.bin");
  }
}

TEST(Hist, Convolute) {
  // The direct sum and the transform must give the same bins, here 1, 1 with 1, 1 making 1, 2, 1.
  for (bool quick : {true, false}) {
    SCOPED_TRACE(quick ? "quick" : "transform");
    THist h, other;
    Fill(h, {{0, 1}, {1, 1}});
    Fill(other, {{0, 1}, {1, 1}});
    h.Convolute(other, quick);
    EXPECT_EQ(Held(h), (TBins{{0, 1}, {1, 2}, {2, 1}}));
    EXPECT_FLOAT_EQ(h.GetMean(), 2);
    // Each mean is 1, so the result must have 2. The bins alone average 1.5, and the carry of half
    // a bin makes up the rest.
    EXPECT_FLOAT_EQ(h.GetCarry(), 0.5f);
  }
  THist negative, kernel;
  Fill(negative, {{-2, 1}, {1, 1}});
  Fill(kernel, {{0, 1}});
  negative.Convolute(kernel, false);
  // A single bin of height 1 at index 0 would leave the other distribution as it was, except that
  // bins below 0 are not kept.
  EXPECT_EQ(Held(negative), (TBins{{1, 1}}));
}

TEST(Hist, GrowRaisesTheMeanByTheGainWhateverTheBinWidth) {
  for (float units : {1.0f, 10.0f}) {
    SCOPED_TRACE(units);
    THist h;
    h.SetUnitsPerBin(units);
    h.SetNormal(300, 30, 50);
    const float mean = h.GetMean();
    const float count = h.GetCount();
    // Ten days at 0.5 kg add 5 kg: five whole bins at a width of 1, but only half a bin at a width
    // of 10.
    h.Grow(10, 0.5f, 0.1f, true);
    EXPECT_NEAR(h.GetMean(), mean + 5, 1e-3);
    EXPECT_NEAR(h.GetCount(), count, 1e-3);
  }
  THist still;
  Fill(still, {{5, 1}});
  still.Grow(10, 0, 0.1f, true);
  // Without gain the animals are not spread either, so the single bin stays exact.
  EXPECT_EQ(Held(still), (TBins{{5, 1}}));
}

TEST(Hist, Evolve) {
  THist h;
  h.SetDiscrete(true);
  h.SetNormal(40, 3, 100);
  h.Evolve(10, 0.5f);
  EXPECT_FLOAT_EQ(h.GetCount(), 100);
  // The gain is 10 * 0.5 = 5 kg on a mean of 40.
  EXPECT_NEAR(h.GetMean(), 45, 1e-4);
  EXPECT_TRUE(Whole(h));
  // Growing in whole animals must not draw the distribution together: it started with a deviation
  // of about 3.
  EXPECT_GT(h.GetStDev(), 2.5f);

  const struct {
    const char* name;
    float days, lwg;
    bool empty;
  } kUnchanged[] = {{"no days", 0, 0.5f, false}, {"no gain", 10, 0, false}, {"empty", 10, 0.5f, true}};
  for (const auto& c : kUnchanged) {
    SCOPED_TRACE(c.name);
    THist u;
    if (!c.empty) Fill(u, {{10, 4}, {11, 6}});
    const TBins before = Held(u);
    const float mean = u.GetMean();
    u.Evolve(c.days, c.lwg);
    EXPECT_EQ(Held(u), before);
    EXPECT_EQ(u.GetMean(), mean);
  }

  THist wide;
  // Held bins 500 apart are too wide a span for Evolve, which refuses it just as it refuses a
  // negative gain.
  Fill(wide, {{0, 1}, {500, 1}});
  THist negative;
  Fill(negative, {{10, 4}, {11, 6}});
  for (THist* bad : {&wide, &negative}) {
    const TBins before = Held(*bad);
    EXPECT_THROW(bad->Evolve(10, bad == &negative ? -0.5f : 0.5f), std::logic_error);
    // The refusal comes before any change, so the bins are as they were.
    EXPECT_EQ(Held(*bad), before);
  }
}

TEST(Hist, Decimals) {
  THist h;
  h.SetUnitsPerBin(0.1f);
  EXPECT_EQ(h.XDecimals(), 1);
  h.SetUnitsPerBin(0.05f);
  // The decimals are those needed to write the width: 0.05 needs two, and 10 needs none.
  EXPECT_EQ(h.XDecimals(), 2);
  h.SetUnitsPerBin(10);
  EXPECT_EQ(h.XDecimals(), 0);
  THist y;
  Fill(y, {{1, 5}});
  // Low heights get more decimals: one for 5, none for 12 and three for 0.05.
  EXPECT_EQ(y.YDecimals(), 1);
  y.SetData(1, 12);
  EXPECT_EQ(y.YDecimals(), 0);
  y.SetData(1, 0.05f);
  EXPECT_EQ(y.YDecimals(), 3);
  y.SetDiscrete(true);
  // Whole animals need no decimals, even with the low height set just before.
  EXPECT_EQ(y.YDecimals(), 0);
}

TEST(Hist, BuildFromNumList) {
  TNumList list;
  for (int v = 1; v <= 10; ++v) list.Add(static_cast<float>(v));
  list.SetHeader("Weights");
  list.SetUnits("kg");
  THist h;
  h.BuildFromNumList(list, nullptr, 0, 0, false);
  EXPECT_EQ(h.GetUnitsPerBin(), 1);
  // With no second list each value counts as one animal, and value v falls in bin v at a width of
  // 1.
  EXPECT_EQ(Held(h), OnePerBin(1, 10));
  EXPECT_EQ(h.GetHeader(), "Weights");
  EXPECT_EQ(h.GetUnits(), "kg");

  TNumList weights;
  for (int v = 1; v <= 10; ++v) weights.Add(2);
  THist centred;
  centred.BuildFromNumList(list, &weights, 2, 0, true);  // width raised to 2; value v in bin trunc((v + 1) / 2)
  EXPECT_EQ(centred.GetUnitsPerBin(), 2);
  EXPECT_TRUE(centred.GetCenterBin());
  // Values 1 and 2 share bin 1, 3 and 4 share bin 2, and so on. Each value counts 2, so every bin
  // holds 4.
  EXPECT_EQ(Held(centred), (TBins{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
}

TEST(Hist, OnChangeIsCalledAfterChanges) {
  THist h;
  int calls = 0;
  h.SetOnChange([&calls] { ++calls; });
  h.SetNormal(40, 4, 10);
  // Only that the event is called is checked here, not how often, since one change may report more
  // than once.
  EXPECT_GT(calls, 0);
  const int before = calls;
  THist copy;
  float sold = 0;
  h.DraftAbove(3, 0, sold, &copy);
  EXPECT_GT(calls, before);
  // The sold distribution takes over bins and labels but not the event, so changing it later does
  // not call the source's listener.
  EXPECT_FALSE(copy.GetOnChange());
}

// The labels and the change event are kept apart from the bins: setting one part keeps the others, Assign takes the
// labels (set or empty) and keeps the distribution's own change event.
TEST(Hist, LabelsAndTheChangeEventKeepEachOther) {
  THist h;
  int calls = 0;
  h.SetOnChange([&calls] { ++calls; });
  h.SetUnits("kg");
  h.SetHeader("Ewes");
  h.SetUnits("");
  EXPECT_EQ(h.GetHeader(), "Ewes");
  EXPECT_EQ(h.GetUnits(), "");
  h.SetHeader("");
  h.SetUnits("kg");
  EXPECT_EQ(h.GetHeader(), "");
  EXPECT_EQ(h.GetUnits(), "kg");

  THist plain;
  plain.SetNormal(40, 4, 10);
  // Starts the count afresh, so that what follows counts only the calls made by Assign.
  calls = 0;
  h.Assign(plain);
  // Bins and labels are replaced together, yet the event is called just once.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(h.GetUnits(), "");

  THist labelled;
  labelled.SetHeader("Hoggets");
  h.Assign(labelled);
  // The source had no event of its own, and that did not replace the one set here.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(h.GetHeader(), "Hoggets");
  EXPECT_FALSE(labelled.GetOnChange());
  h.SetOnChange(nullptr);
  // With the event removed Clear calls nothing. It empties the bins but leaves the header.
  h.Clear();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(h.GetHeader(), "Hoggets");
}
