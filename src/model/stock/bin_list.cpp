/*
 * Stores a sparse run of bin heights and rounds such heights to whole animals without losing the
 * total. An index is turned into a position by subtracting FStart, so whatever adds or drops bins
 * at the front must move FStart too. Every method that can write the bins raises FWrites, even
 * when nothing changes in the end. The rounding carries each bin's error forward, then settles any
 * remaining difference with seeded random draws.
 */
#include "model/stock/bin_list.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "common/random_generator.h"

namespace {

// The seed of the discrete rounding's random corrections, so that they repeat on every run.
constexpr uint32_t WholeAnimalSeed = 31101963;

double RoundedTotal(const std::vector<TBin>& AItems) {
  double total = 0;
  for (const TBin& bin : AItems) total += bin.FHeight;
  return RoundedTotalOf(total);
}

// One animal off (or on) a bin chosen at random, each animal equally likely.
void RemoveOrAddOne(std::vector<TBin>& AItems, bool ARemove) {
  const double total = RoundedTotal(AItems);
  // The draw k picks the animal numbered k + 1, counting in bin order. With rounded heights 2, 0,
  // 3, draws 0 and 1 hit the first bin and 2 to 4 the third; the empty bin cannot be hit. The
  // clamp keeps the cast within int32_t.
  const int32_t k = RandomBelow(static_cast<int32_t>(std::clamp(total, 0.0, 2147483647.0)));
  double sum = 0;
  for (TBin& bin : AItems) {
    sum += RoundHalfEven(bin.FHeight);
    if (sum >= static_cast<double>(k) + 1) {
      bin.FHeight += ARemove ? -1.0f : 1.0f;
      return;
    }
  }
}

}  // namespace

double RoundedTotalOf(double AHeightSum) {
  // Summed as the distribution's count is: in single precision.
  return RoundHalfEven(static_cast<float>(AHeightSum));
}

void CorrectWholeAnimals(std::vector<TBin>& AItems, double AMissing) {
  if (AMissing == 0) return;
  const TRandomSeedGuard seed(WholeAnimalSeed);
  // A positive AMissing takes animals off and a negative one adds them. Each step counts the bins
  // again, so a draw sees the changes made by the earlier ones.
  for (double n = AMissing; n > 0; --n) RemoveOrAddOne(AItems, true);
  for (double n = AMissing; n < 0; ++n) RemoveOrAddOne(AItems, false);
}

bool RoundToWholeAnimals(std::vector<TBin>& AItems) {
  // A distribution rounded before (most are: each change step rounds) carries no error and keeps its total.
  if (std::all_of(AItems.begin(), AItems.end(), [](const TBin& ABin) { return HoldsWholeAnimals(ABin.FHeight); }))
    return false;
  // This must be taken before the loop overwrites the heights, as it is the total to return to.
  const double before = RoundedTotal(AItems);
  double carried = 0;
  for (TBin& bin : AItems) {
    const double v = bin.FHeight + carried;
    bin.FHeight = static_cast<float>(RoundHalfEven(v));
    carried = v - bin.FHeight;
  }
  // Heights 0.5, 0.5, 0.5 sum to 1.5, which rounds to 2, but the carry leaves 0, 1, 0. The
  // difference of -1 adds one animal to the only occupied bin, giving 0, 2, 0.
  CorrectWholeAnimals(AItems, RoundedTotal(AItems) - before);
  return true;
}

float TBinList::GetByIndex(int32_t AIndex) const {
  // The subtraction is done in 64 bits so that indices far apart cannot overflow.
  const int64_t k = static_cast<int64_t>(AIndex) - FStart;
  if (k < 0 || k >= static_cast<int64_t>(FList.size())) return 0;
  return FList[static_cast<size_t>(k)].FHeight;
}

void TBinList::SetByIndex(int32_t AIndex, float AHeight) {
  ++FWrites;
  if (FList.empty()) {
    if (AHeight == 0) return;
    FStart = AIndex;
    FList.push_back(TBin{AHeight});
    return;
  }
  const int64_t k = static_cast<int64_t>(AIndex) - FStart;
  const int64_t count = static_cast<int64_t>(FList.size());
  if (k < 0) {
    if (AHeight == 0) return;
    // With a run starting at 5, setting index 3 inserts two bins: index 3 takes the height and
    // index 4 stays 0.
    FList.insert(FList.begin(), static_cast<size_t>(-k), TBin{});
    FStart = AIndex;
    FList.front().FHeight = AHeight;
    return;
  }
  if (k >= count) {
    if (AHeight == 0) return;
    FList.resize(static_cast<size_t>(k + 1));
    FList.back().FHeight = AHeight;
    return;
  }
  // This test comes before the one for the first bin, so a sole bin is dropped here and FStart
  // stays as it was.
  if (AHeight == 0 && k == count - 1) {
    FList.pop_back();
    return;
  }
  if (AHeight == 0 && k == 0) {
    FList.erase(FList.begin());
    // The start moves up by one so that the remaining bins keep their indices.
    ++FStart;
    return;
  }
  FList[static_cast<size_t>(k)].FHeight = AHeight;
}

float TBinList::GetTotalHeight() const {
  double sum = 0;
  for (const TBin& bin : FList) sum += bin.FHeight;
  return static_cast<float>(sum);
}

void TBinList::SetTotalHeight(float AHeight) {
  ++FWrites;
  const float total = GetTotalHeight();
  // Written as a negation so that a NaN total is turned away along with 0 and negative ones.
  if (!(total > 0)) return;
  const double factor = static_cast<double>(AHeight) / total;
  for (TBin& bin : FList) bin.FHeight = static_cast<float>(bin.FHeight * factor);
}

float TBinList::GetMaxHeight() const {
  if (FList.empty()) return 0;
  return std::max_element(FList.begin(), FList.end(), [](const TBin& a, const TBin& b) {
           return a.FHeight < b.FHeight;
         })->FHeight;
}

float TBinList::GetMinHeight() const {
  if (FList.empty()) return 0;
  return std::min_element(FList.begin(), FList.end(), [](const TBin& a, const TBin& b) {
           return a.FHeight < b.FHeight;
         })->FHeight;
}

int TBinList::GetNonZeroBinCount() const {
  // Negative heights are counted here, while AnyNonZero looks only for heights above 0.
  return static_cast<int>(std::count_if(FList.begin(), FList.end(), [](const TBin& b) { return b.FHeight != 0; }));
}

bool TBinList::AnyNonZero() const {
  return std::any_of(FList.begin(), FList.end(), [](const TBin& b) { return b.FHeight > 0; });
}

void TBinList::SetRun(int32_t AStart, std::vector<TBin> AHeights) {
  ++FWrites;
  FStart = AStart;
  FList = std::move(AHeights);
}
