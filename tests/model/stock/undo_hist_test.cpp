/*
 * Checks how a sparse histogram keeps its bins, mean and count, what it refuses, and how it is
 * copied and stored. Bins are pairs of index and amount held in the order they were first set. The
 * mean is the weighted bin position plus a carry, a fraction of a bin, times the bin width.
 * Anything that turns a value into a bin needs a width above zero first, while SetData works
 * without one.
 */
#include "model/stock/undo_hist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/random_generator.h"
#include "model/stock/hist.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

namespace {

using TBins = std::vector<std::pair<int32_t, float>>;

// Lists the bins in stored order without sorting, so the expected lists in the tests also pin the
// order of insertion.
TBins BinsOf(const TUndoHist& AHist) {
  TBins result;
  for (int k = 0; k < AHist.GetItemCount(); ++k)
    result.emplace_back(AHist.GetItem(k).GetIndex(), AHist.GetItem(k).GetAmount());
  return result;
}

}  // namespace

TEST(UndoHist, EmptyHistogramHasNoCountAndNoBins) {
  TUndoHist hist(nullptr);
  hist.SetUnitsPerBin(5);
  EXPECT_EQ(hist.GetCount(), 0);
  EXPECT_EQ(hist.GetMinBin(), 0);
  EXPECT_EQ(hist.GetMaxBin(), 0);
  EXPECT_EQ(hist.GetMean(), 0);
  EXPECT_EQ(hist.GetData(3), 0);
}

// A bin stands for its middle, (10 + 0.5) * 5 = 52.5, or with centring on for index times width,
// 10 * 5 = 50.
TEST(UndoHist, MeanCountsTheCarryAndSettingItMovesWholeBins) {
  TUndoHist hist(nullptr);
  hist.SetUnitsPerBin(5);
  hist.SetData(10, 3);
  EXPECT_FLOAT_EQ(hist.GetMean(), 52.5f);
  hist.SetCenterBin(true);
  EXPECT_FLOAT_EQ(hist.GetMean(), 50);
  hist.SetCenterBin(false);

  // The shift of 12.6 is 2.52 bins: two whole bins move the data from 10 to 12 and 0.52 stays as
  // the carry. Rounding to the nearest bin would give 13 and -0.48 instead.
  hist.SetMean(52.5f + 12.6f);
  EXPECT_EQ(BinsOf(hist), (TBins{{12, 3}}));
  EXPECT_NEAR(hist.GetCarry(), 0.52, 1e-5);
  EXPECT_NEAR(hist.GetMean(), 65.1, 1e-4);

  // The old carry joins the new shift: (40 - 65.1) / 5 + 0.52 = -4.5, cut towards zero to -4 bins,
  // which leaves bin 8 and a carry of -0.5.
  hist.SetMean(40);
  EXPECT_EQ(BinsOf(hist), (TBins{{8, 3}}));
  EXPECT_NEAR(hist.GetCarry(), -0.5, 1e-5);
  EXPECT_NEAR(hist.GetMean(), 40, 1e-4);
}

TEST(UndoHist, SettingABinToZeroRemovesItWhereverItStands) {
  TUndoHist hist(nullptr);
  hist.SetUnitsPerBin(1);
  hist.SetData(4, 1);
  hist.SetData(2, 2);
  hist.SetData(7, 3);
  // Setting a bin again replaces its amount in place: bin 2 keeps its second position and the
  // count becomes 1 + 5 + 3 = 9.
  hist.SetData(2, 5);
  EXPECT_EQ(BinsOf(hist), (TBins{{4, 1}, {2, 5}, {7, 3}}));
  EXPECT_EQ(hist.GetMinBin(), 2);
  EXPECT_EQ(hist.GetMaxBin(), 7);
  EXPECT_FLOAT_EQ(hist.GetCount(), 9);
  hist.SetData(7, 0);
  EXPECT_EQ(BinsOf(hist), (TBins{{4, 1}, {2, 5}}));
  hist.SetData(4, 0);
  EXPECT_EQ(BinsOf(hist), (TBins{{2, 5}}));
  // Zero for a bin that is not there must not create one.
  hist.SetData(9, 0);
  EXPECT_EQ(BinsOf(hist), (TBins{{2, 5}}));
}

TEST(UndoHist, CountScalesEveryBin) {
  TUndoHist hist(nullptr);
  hist.SetUnitsPerBin(1);
  hist.SetData(1, 1);
  hist.SetData(2, 3);
  // The count goes from 4 to 8, so each amount doubles. The empty histogram below has nothing to
  // scale and stays at 0.
  hist.SetCount(8);
  EXPECT_EQ(BinsOf(hist), (TBins{{1, 2}, {2, 6}}));
  TUndoHist empty(nullptr);
  empty.SetUnitsPerBin(1);
  empty.SetCount(8);
  EXPECT_EQ(empty.GetCount(), 0);
}

TEST(UndoHist, DiscreteNormalFillIsWholeRepeatableAndLeavesTheGeneratorAlone) {
  auto fill = [] {
    TUndoHist hist(nullptr);
    hist.SetUnitsPerBin(1);
    hist.SetCenterBin(true);
    hist.SetDiscrete(true);
    hist.SetNormal(60, 9, 100);
    return BinsOf(hist);
  };
  SetRandomSeed(777);
  TUndoHist hist(nullptr);
  hist.SetUnitsPerBin(1);
  hist.SetCenterBin(true);
  hist.SetDiscrete(true);
  hist.SetNormal(60, 9, 100);
  // The fill must leave the global seed as it found it, or filling a histogram would change later
  // random draws elsewhere.
  EXPECT_EQ(GetRandomSeed(), 777u);
  double total = 0;
  for (const auto& [index, amount] : BinsOf(hist)) {
    EXPECT_EQ(amount, std::nearbyint(amount)) << "bin " << index;
    EXPECT_GT(amount, 0) << "bin " << index;
    total += amount;
  }
  EXPECT_EQ(total, 100);
  EXPECT_NEAR(hist.GetMean(), 60, 1e-4);
  // The limits lie 36, four times the 9 passed in, either side of 60.
  EXPECT_GE(hist.GetMinBin(), 24);
  EXPECT_LE(hist.GetMaxBin(), 96);
  EXPECT_EQ(fill(), BinsOf(hist));
  EXPECT_EQ(fill(), fill());
}

TEST(UndoHist, NormalFillWithoutSpreadPutsEveryAnimalInTheBinOfTheMean) {
  TUndoHist hist(nullptr);
  hist.SetUnitsPerBin(5);
  // 62 / 5 = 12.4 falls in bin 12, whose middle is 62.5; the carry has to make up the -0.5 for the
  // mean to read back as 62.
  hist.SetNormal(62, 0, 10);
  EXPECT_EQ(BinsOf(hist), (TBins{{12, 10}}));
  EXPECT_NEAR(hist.GetMean(), 62, 1e-4);
}

TEST(UndoHist, ABinWidthOfZeroIsRefusedBeforeAnythingChanges) {
  TUndoHist hist(nullptr);
  // The width is not set yet, and SetMean and SetNormal must throw before they touch the bins or
  // the carry.
  hist.SetData(3, 2);
  EXPECT_THROW(hist.SetMean(10), std::invalid_argument);
  EXPECT_THROW(hist.SetNormal(10, 1, 5), std::invalid_argument);
  hist.SetUnitsPerBin(-1);
  EXPECT_THROW(hist.SetDiscrete(true), std::invalid_argument);
  EXPECT_FALSE(hist.GetDiscrete());
  EXPECT_EQ(BinsOf(hist), (TBins{{3, 2}}));
  EXPECT_EQ(hist.GetCarry(), 0);
}

TEST(UndoHist, CopiesToAndFromTheWorkingDistribution) {
  THist source;
  source.SetUnitsPerBin(2);
  source.SetHeader("Live weight");
  source.SetUnits("kg");
  source.SetNormal(40, 4, 30);
  TUndoHist hist(nullptr);
  hist.CopyFromHist(source);
  EXPECT_EQ(hist.GetUnitsPerBin(), 2);
  EXPECT_EQ(hist.GetHeader(), "Live weight");
  EXPECT_EQ(hist.GetUnits(), "kg");
  EXPECT_NEAR(hist.GetCount(), 30, 1e-4);
  EXPECT_NEAR(hist.GetMean(), 40, 1e-4);
  for (int32_t b = source.GetMinBin(); b <= source.GetMaxBin(); ++b) EXPECT_EQ(hist.GetData(b), source.GetData(b));

  THist back;
  hist.SetCenterBin(true);
  // Centring can shift the mean, so the copy is compared with the current mean of hist and not
  // with 40.
  hist.CopyIntoHist(back);
  EXPECT_TRUE(back.GetCenterBin());
  EXPECT_EQ(back.GetUnitsPerBin(), 2);
  EXPECT_EQ(back.GetHeader(), "Live weight");
  EXPECT_NEAR(back.GetCount(), 30, 1e-4);
  EXPECT_NEAR(back.GetMean(), hist.GetMean(), 1e-4);
  for (int32_t b = source.GetMinBin(); b <= source.GetMaxBin(); ++b) EXPECT_EQ(back.GetData(b), hist.GetData(b));
}

TEST(UndoHist, EveryStoredFormReadsBack) {
  TUndoHist hist(nullptr);
  hist.SetUnitsPerBin(2.5f);
  hist.SetCenterBin(true);
  hist.SetHeader("Head");
  hist.SetUnits("kg");
  hist.SetData(7, 2);
  hist.SetData(5, 1.5f);
  // Leaves a carry that is not zero, about 0.26 of a bin, so that a form that drops it fails
  // below.
  hist.SetMean(16);
  for (uint8_t form = 0; form < 3; ++form) {
    SCOPED_TRACE(static_cast<int>(form));
    TUndoHist copy(nullptr);
    // Reading must replace what the target held: this bin may not survive.
    copy.SetData(1, 9);
    CopyThroughForm(hist, copy, form);
    EXPECT_EQ(BinsOf(copy), BinsOf(hist));
    EXPECT_EQ(copy.GetUnitsPerBin(), 2.5f);
    EXPECT_TRUE(copy.GetCenterBin());
    EXPECT_FALSE(copy.GetDiscrete());
    EXPECT_EQ(copy.GetHeader(), "Head");
    EXPECT_EQ(copy.GetUnits(), "kg");
    EXPECT_FLOAT_EQ(copy.GetCarry(), hist.GetCarry());
  }
  TMemoryStream s;
  hist.WriteStream(s);
  // Each text takes a 4-byte length and its characters, 8 for "Head" and 4 + 2 for "kg"; each bin
  // takes 8 bytes. The total is 44.
  EXPECT_EQ(s.Size(), 4u + 1 + 1 + 8 + 4 + 2 + 4 + 4 + 2 * 8);
}

TEST(UndoHist, AStoredBinCountBeyondTheDataIsRefusedBeforeAnyBinIsMade) {
  for (const int32_t count : {-1, 2, 1000000}) {
    SCOPED_TRACE(count);
    TLegacyBytes bytes;
    // The data holds one bin of 8 bytes after the count, so a count of 2 already asks for more
    // than is left. A negative count is refused the same way.
    bytes.Single(0).Bool(false).Bool(false).Text("").Text("").Single(5).Int(count).Int(3).Single(2);
    TMemoryStream s = bytes.Stream();
    TUndoHist hist(nullptr);
    try {
      hist.ReadStream(s);
      FAIL() << "read";
    } catch (const TReadError& e) {
      EXPECT_STREQ(e.what(), "A stored histogram holds more bins than the data that holds it.");
    }
    EXPECT_EQ(hist.GetItemCount(), 0);
  }
}
