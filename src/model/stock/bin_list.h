#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// One bin of a live-weight distribution: the number of animals in it, possibly fractional, possibly negative while a
// distribution is being subtracted.
struct TBin {
  float FHeight = 0;  // head
};

// The bins of a distribution held sparsely by index: one bin for every index from the first held to the last held, in
// index order. Indices may be negative; heights outside the held run read as 0. Setting a height never stores a zero
// at either end of the run: a zero set at an end drops that bin, a zero set outside the run changes nothing.
class TBinList {
public:
  TBinList() = default;
  // A copy holds the heights and first index; it counts its own writes.
  TBinList(const TBinList& AList) : FList(AList.FList), FStart(AList.FStart) {}
  TBinList& operator=(const TBinList& AList) {
    FList = AList.FList;
    FStart = AList.FStart;
    ++FWrites;
    return *this;
  }

  // Counts the calls that may have changed the bins (every call that can write them, the direct access included): a
  // reader that keeps answers worked out from the bins may give them again while the count stays.
  uint64_t GetWrites() const { return FWrites; }

  float GetByIndex(int32_t AIndex) const;
  void SetByIndex(int32_t AIndex, float AHeight);

  // Sum of the heights.
  float GetTotalHeight() const;
  // Scales every bin so that the heights sum to AHeight; nothing when the sum is not above 0.
  void SetTotalHeight(float AHeight);
  float GetMaxHeight() const;
  float GetMinHeight() const;
  int GetNonZeroBinCount() const;
  // Whether a bin is held.
  bool Any() const { return !FList.empty(); }
  // Whether a height above 0 is held.
  bool AnyNonZero() const;
  void Clear() {
    FList.clear();
    ++FWrites;
  }
  // Copies the heights of AList in order; the first index stays as it was.
  void Assign(const TBinList& AList) {
    FList = AList.FList;
    ++FWrites;
  }

  int32_t GetStart() const { return FStart; }
  // Index of the last bin held; GetStart() - 1 when none is held.
  int32_t GetLast() const { return static_cast<int32_t>(FStart + static_cast<int64_t>(FList.size()) - 1); }
  int GetCount() const { return static_cast<int>(FList.size()); }
  // Moves every bin by ADelta indices (heights unchanged).
  void Shift(int32_t ADelta) {
    FStart += ADelta;
    ++FWrites;
  }
  // Direct access to the held run, for operations that rewrite every bin in place.
  std::vector<TBin>& Items() {
    ++FWrites;
    return FList;
  }
  const std::vector<TBin>& Items() const { return FList; }
  // Replaces the held run: AHeights[k] is the bin of index AStart + k (zeros at the ends are kept).
  void SetRun(int32_t AStart, std::vector<TBin> AHeights);

private:
  std::vector<TBin> FList;
  int32_t FStart = 0;
  uint64_t FWrites = 0;
};

// The rounding of a discrete distribution's heights to whole animals, in bin order: each height plus the error carried
// from the bin before is rounded (halves to even) and leaves its own error to the next. The rounded total is then
// brought back to the total before rounding (itself rounded) by taking single animals off, or adding them to, bins
// drawn with the fixed seed 31101963, each animal equally likely, so that the same heights always round alike; the
// program-wide generator is put back afterwards. Bins missing from AItems count as empty: they change nothing. False
// when every height was a whole number already, which the rounding leaves as it is.
bool RoundToWholeAnimals(std::vector<TBin>& AItems);

// The parts of that rounding for a walker of the bins that sums them on its way. A height the rounding leaves bit for
// bit: a finite whole number, not -0 (which the carry of 0 makes +0).
inline bool HoldsWholeAnimals(float AHeight) {
  if (AHeight == 0) return !std::signbit(AHeight);
  // From 2^23 on every single is whole; below, truncation drops any fraction.
  if (!(std::fabs(AHeight) < 8388608.0f)) return std::isfinite(AHeight);
  return static_cast<float>(static_cast<int32_t>(AHeight)) == AHeight;
}
// The total the rounding holds to, from the heights summed in bin order in double precision: that sum in single
// precision, rounded halves to even.
double RoundedTotalOf(double AHeightSum);
// The rounding's last step alone: AMissing animals (negative: animals too many) put back on (taken off) bins drawn
// with the rounding's seed, one at a time, as RoundToWholeAnimals does after rounding each bin.
void CorrectWholeAnimals(std::vector<TBin>& AItems, double AMissing);
