/*
 * Holds a weight distribution as heights over consecutive bin indices, with a bin width and a
 * carry, a part of a bin added to the mean so that it can be set finely without moving animals
 * between bins. Edits that end in Changed have their empty end bins trimmed; a discrete
 * distribution is also rounded there to whole animals with its mean held, and the change event
 * follows. Means and spreads come from two sums over the bins, the heights and the index times
 * height. Operations that disturb the mean read it first and set it again afterwards. Debug builds
 * compare the shortcuts with the long way, bit for bit.
 */
#include "model/stock/hist.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/stock/lwg_solver.h"
#include "model/stock/num_list.h"
#include "model/stock/weighted_num_list.h"
#include "platform/console/atomic_file_writer.h"

namespace {

// Truncation toward zero of a bin position; positions beyond the index range are a programming error.
int32_t TruncIndex(double AValue) {
  const double t = std::trunc(AValue);
  // Put as a negated range test so that an undefined position is refused too; every comparison
  // with it is false.
  if (!(t >= std::numeric_limits<int32_t>::min() && t <= std::numeric_limits<int32_t>::max()))
    throw std::logic_error("A weight distribution's bin index is out of range.");
  return static_cast<int32_t>(t);
}

// A position truncated toward zero for a query. Beyond every index a distribution can hold it stands just past the
// end, which gives the same counts; an undefined position counts as 0.
int64_t QueryIndex(double AValue) {
  if (std::isnan(AValue)) return 0;
  return static_cast<int64_t>(std::trunc(std::clamp(AValue, -4.0e9, 4.0e9)));
}

// The counting queries multiply a distance within a bin by its height; an infinite position times
// an empty bin would make the whole count undefined.
double ClampPosition(double AValue) { return std::isnan(AValue) ? 0.0 : std::clamp(AValue, -4.0e9, 4.0e9); }

// A query's index may lie beyond 32 bits, where no bin can be, so it is answered before it is
// narrowed.
float HeightAt(const TBinList& ABins, int64_t AIndex) {
  if (AIndex < std::numeric_limits<int32_t>::min() || AIndex > std::numeric_limits<int32_t>::max()) return 0;
  return ABins.GetByIndex(static_cast<int32_t>(AIndex));
}

void TrimEnds(TBinList& ABins) {
  std::vector<TBin>& items = ABins.Items();
  size_t first = 0;
  while (first < items.size() && items[first].FHeight == 0) ++first;
  size_t last = items.size();
  while (last > first && items[last - 1].FHeight == 0) --last;
  // Empty bins between filled ones stay. Heights 0, 0, 5, 0, 3, 0 from index 10 become 5, 0, 3
  // from index 12.
  if (first == 0 && last == items.size()) return;
  const int32_t start = first == last ? 0 : static_cast<int32_t>(ABins.GetStart() + static_cast<int64_t>(first));
  // Trimmed in place: the run keeps its room.
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(last), items.end());
  // The tail is cut before the front, because both positions were counted from the old first bin.
  items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(first));
  ABins.SetRun(start, std::move(items));
}

// The bins of AFrom added to ATo index by index, over both runs.
void AddBins(TBinList& ATo, const TBinList& AFrom, double AFactor) {
  if (!AFrom.Any()) return;
  if (!ATo.Any()) {
    std::vector<TBin> copy = AFrom.Items();
    for (TBin& bin : copy) bin.FHeight = static_cast<float>(bin.FHeight * AFactor);
    ATo.SetRun(AFrom.GetStart(), std::move(copy));
    return;
  }
  const int64_t start = std::min<int64_t>(ATo.GetStart(), AFrom.GetStart());
  const int64_t last = std::max<int64_t>(ATo.GetLast(), AFrom.GetLast());
  // The new run spans both, and a gap between them becomes empty bins: 5 to 7 and 10 to 11 give
  // seven bins from 5, with 8 and 9 empty.
  std::vector<TBin> sum(static_cast<size_t>(last - start + 1));
  const std::vector<TBin>& to = ATo.Items();
  for (size_t k = 0; k < to.size(); ++k) sum[static_cast<size_t>(ATo.GetStart() - start) + k] = to[k];
  const std::vector<TBin>& from = AFrom.Items();
  for (size_t k = 0; k < from.size(); ++k) {
    float& height = sum[static_cast<size_t>(AFrom.GetStart() - start) + k].FHeight;
    height = static_cast<float>(height + from[k].FHeight * AFactor);
  }
  ATo.SetRun(static_cast<int32_t>(start), std::move(sum));
}

}  // namespace

void THist::Notify() const {
  if (FExtra && FExtra->OnChange) FExtra->OnChange();
}

const std::string& THist::GetHeader() const {
  // The getter returns a reference, so the empty answer needs an object that outlives the call.
  static const std::string kNone;
  return FExtra ? FExtra->Header : kNone;
}

const std::string& THist::GetUnits() const {
  static const std::string kNone;
  return FExtra ? FExtra->Units : kNone;
}

const std::function<void()>& THist::GetOnChange() const {
  static const std::function<void()> kNone;
  return FExtra ? FExtra->OnChange : kNone;
}

void THist::SetOnChange(std::function<void()> AValue) {
  if (!FExtra) {
    // Clearing an event that was never set should not create the block only to drop it again.
    if (!AValue) return;
    FExtra = std::make_unique<TExtra>();
  }
  FExtra->OnChange = std::move(AValue);
  DropEmptyExtra();
}

void THist::SetLabels(const std::string& AHeader, const std::string& AUnits) {
  if (!FExtra) {
    if (AHeader.empty() && AUnits.empty()) return;
    FExtra = std::make_unique<TExtra>();
  }
  // Either may be the block's own string: the header goes in through a copy.
  std::string header = AHeader;
  FExtra->Units = AUnits;
  FExtra->Header = std::move(header);
  DropEmptyExtra();
}

void THist::SetKeepSums(bool AValue) {
  if (!FExtra) {
    if (!AValue) return;
    FExtra = std::make_unique<TExtra>();
  }
  FExtra->KeepSums = AValue;
  // Marks any sums held so far as out of date, so the next read takes them from the bins.
  FExtra->SumsWrites = UINT64_MAX;
  DropEmptyExtra();
}

// The block must exist on entry and may be gone on return, so callers do this last.
void THist::DropEmptyExtra() {
  if (FExtra->Header.empty() && FExtra->Units.empty() && !FExtra->OnChange && !FExtra->KeepSums) FExtra.reset();
}

void THist::Changed() {
  // The discrete step does its own trimming and gives its own notice, so nothing more may follow
  // it here.
  if (FDiscrete) {
    DiscreteChangeStep();
    return;
  }
  TrimEnds(FBins);
  Notify();
}

THist::TSums THist::DiscreteChangeStep() {
  TrimEnds(FBins);
  // The step is RoundToWholeAnimals between two means of the bins, taken in as few walks of the bins as give the
  // same sums: one walk sums the bins and finds whether they are whole; the rounding sums the rounded bins as it goes
  // (the empty bins a trim drops add nothing to either sum), and they are summed again only when the total had to be
  // corrected animal by animal.
  std::vector<TBin>& items = FBins.Items();
  const double start = FBins.GetStart();
  TSums sums;
  bool whole = true;
  // The sums run upward from the first bin as in FreshSums; adding in another order could change
  // the last bits and fail the debug check.
  for (size_t k = 0; k < items.size(); ++k) {
    const float height = items[k].FHeight;
    sums.Height += height;
    sums.Moment += (start + static_cast<double>(k)) * height;
    whole = whole && HoldsWholeAnimals(height);
  }
#ifndef NDEBUG
  CheckSums(sums);
#endif
  // Bins that were whole already stay as they were, trimmed, with the same mean.
  if (whole) {
    KeepSums(sums);
    if (!FDontSetMean) {
      // The mean is rounded to single precision and the carry worked out again from it, even
      // though no bin moved, so the carry ends as the full rounding step would leave it.
      const double unrounded = MeanWithoutCarry(sums);
      ShiftMeanFrom(MeanFrom(unrounded), unrounded);
    }
    Notify();
    return sums;
  }
  const double mean = MeanFrom(MeanWithoutCarry(sums));
  const double before = RoundedTotalOf(sums.Height);
  TSums rounded;
  double carried = 0;
  for (size_t k = 0; k < items.size(); ++k) {
    // What rounding adds or drops goes on to the next bin. Heights 1.4, 1.4, 1.4 are taken as 1.4,
    // 1.8 and 1.2 and become 1, 2, 1.
    const double v = items[k].FHeight + carried;
    const auto height = static_cast<float>(RoundHalfEven(v));
    items[k].FHeight = height;
    carried = v - height;
    rounded.Height += height;
    rounded.Moment += (start + static_cast<double>(k)) * height;
  }
  // Passing the remainder along keeps the rounded total within about half an animal of the true
  // one, so only a small difference can be left to correct.
  const double missing = RoundedTotalOf(rounded.Height) - before;
  CorrectWholeAnimals(items, missing);
  // Rounding can empty an end bin, such as one of 0.3, so the ends are trimmed a second time.
  TrimEnds(FBins);
  if (missing != 0) rounded = FreshSums();
#ifndef NDEBUG
  CheckSums(rounded);
#endif
  // Kept only after the last change to the heights, so the sums belong to the bins as they now
  // stand.
  KeepSums(rounded);
  // The random draft switches this off because it sets the mean itself, to the value from before
  // the draft.
  if (!FDontSetMean) ShiftMeanFrom(mean, MeanWithoutCarry(rounded));
  Notify();
  return rounded;
}

#ifndef NDEBUG
void THist::CheckSums(const TSums& ASums) const {
  const TSums fresh = FreshSums();
  if (std::bit_cast<uint64_t>(fresh.Height) != std::bit_cast<uint64_t>(ASums.Height) ||
      std::bit_cast<uint64_t>(fresh.Moment) != std::bit_cast<uint64_t>(ASums.Moment))
    throw std::logic_error("A weight distribution's sums taken on the way differ from its bins'.");
}
#endif

THist::TSums THist::Sums() const {
  // Sums are used again only while the bins' write count equals the one they were stored with.
  if (FExtra && FExtra->KeepSums && FExtra->SumsWrites == FBins.GetWrites()) {
#ifndef NDEBUG
    CheckSums(FExtra->Sums);
#endif
    return FExtra->Sums;
  }
  const TSums sums = FreshSums();
  KeepSums(sums);
  return sums;
}

// The moment is in bin indices, not kg: heights 3 and 1 from index 20 give a height of 4 and a
// moment of 81, a mean index of 20.25.
THist::TSums THist::FreshSums() const {
  TSums sums;
  const std::vector<TBin>& items = FBins.Items();
  for (size_t k = 0; k < items.size(); ++k) {
    sums.Height += items[k].FHeight;
    sums.Moment += (static_cast<double>(FBins.GetStart()) + static_cast<double>(k)) * items[k].FHeight;
  }
  return sums;
}

double THist::MeanWithoutCarry() const { return MeanWithoutCarry(Sums()); }

double THist::MeanWithoutCarry(const TSums& ASums) const {
  if (ASums.Height == 0) return 0;
  // A total below 0 takes index 0 as its mean, and a total of exactly 0 has already returned 0.
  return ((ASums.Height > 0 ? ASums.Moment / ASums.Height : 0.0) + Half()) * FUnitsPerBin;
}

float THist::MeanFrom(double AMeanWithoutCarry) const {
  return static_cast<float>(AMeanWithoutCarry + static_cast<double>(FCarry) * FUnitsPerBin);
}

float THist::GetMean() const { return MeanFrom(MeanWithoutCarry()); }

void THist::ShiftMean(double AValue) { ShiftMeanFrom(AValue, MeanWithoutCarry()); }

// Sets the mean through the carry alone where that is enough and moves the whole run only for
// larger steps. AMeanWithoutCarry must belong to the bins as they stand now, or the new carry is
// wrong.
void THist::ShiftMeanFrom(double AValue, double AMeanWithoutCarry) {
  const float carry = static_cast<float>((AValue - AMeanWithoutCarry) / FUnitsPerBin);
  FCarry = carry;
  // An infinite or undefined carry is stored, but no whole number of bins can be taken from it.
  if (!std::isfinite(carry)) return;
  double shift = 0;
  // Brings the carry back within -1 to 1. A carry of 2.3 moves the bins up 2 and leaves 0.3; -2.3
  // moves them down 2 and leaves -0.3; exactly 1 moves nothing.
  if (carry > 1) shift = std::ceil(static_cast<double>(carry) - 1);
  else if (carry < -1) shift = -std::ceil(-1 - static_cast<double>(carry));
  if (shift == 0) return;
  if (FBins.Any()) {
    // Both ends are tested in double precision before the move, since the sum could overflow a
    // 32-bit index.
    const double start = static_cast<double>(FBins.GetStart()) + shift;
    const double last = static_cast<double>(FBins.GetLast()) + shift;
    if (start < std::numeric_limits<int32_t>::min() || last > std::numeric_limits<int32_t>::max())
      throw std::logic_error("A weight distribution was moved beyond its index range.");
    FBins.Shift(static_cast<int32_t>(shift));
  }
  FCarry = static_cast<float>(carry - shift);
}

void THist::SetMean(float AValue) {
  ShiftMean(AValue);
  Notify();
}

void THist::SetMeanFrom(float AValue, double AMeanWithoutCarry) {
  ShiftMeanFrom(AValue, AMeanWithoutCarry);
  Notify();
}

void THist::SetData(int32_t AIndex, float AHeight) {
  // Writing only a real change keeps a height of 0 outside the run from storing an empty bin. The
  // change step still follows either way.
  if (FBins.GetByIndex(AIndex) != AHeight) FBins.SetByIndex(AIndex, AHeight);
  Changed();
}

void THist::SetBins(int32_t AStart, std::vector<TBin> AHeights) {
  FBins.SetRun(AStart, std::move(AHeights));
  Changed();
}

void THist::AddData(const std::vector<std::pair<int32_t, float>>& AHeights) {
  // A discrete distribution is rounded to whole animals by every change step, and a height below 0 may empty an end
  // bin that a change step trims: those go one by one.
  const bool stepwise = FDiscrete || std::any_of(AHeights.begin(), AHeights.end(), [](const auto& AHeight) {
                          // The negated test sends an undefined height down the one by one path as
                          // well.
                          return !(AHeight.second >= 0);
                        });
  if (stepwise) {
    for (const auto& [index, height] : AHeights) SetData(index, GetData(index) + height);
    return;
  }
  // With nothing to add there is no change step and no event.
  if (AHeights.empty()) return;
  if (!FBins.Any()) {
    // Into no bins the heights go in a run made once over their indices, each bin summed in the order given; the
    // empty bins at its ends are dropped, as setting the bins one by one never stores them.
    int32_t lo = AHeights.front().first, hi = lo;
    for (const auto& entry : AHeights) {
      lo = std::min(lo, entry.first);
      hi = std::max(hi, entry.first);
    }
    // The width of the run is worked out in 64 bits, since hi - lo can overflow 32. Heights 12 at
    // 23, 4 at 25 and 3 at 23 give three bins: 15, 0 and 4.
    std::vector<TBin> run(static_cast<size_t>(static_cast<int64_t>(hi) - lo + 1));
    for (const auto& [index, height] : AHeights) {
      float& bin = run[static_cast<size_t>(static_cast<int64_t>(index) - lo)].FHeight;
      const float after = bin + height;
      if (bin != after) bin = after;
    }
    size_t first = 0;
    while (first < run.size() && run[first].FHeight == 0) ++first;
    size_t last = run.size();
    while (last > first && run[last - 1].FHeight == 0) --last;
    if (first < last) {
      if (last < run.size()) run.erase(run.begin() + static_cast<std::ptrdiff_t>(last), run.end());
      if (first > 0) run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(first));
      FBins.SetRun(static_cast<int32_t>(lo + static_cast<int64_t>(first)), std::move(run));
    }
    Changed();
    return;
  }
  // Bins already held are raised one at a time, but trimming and the event wait until all the
  // heights are in.
  for (const auto& [index, height] : AHeights) {
    const float before = FBins.GetByIndex(index);
    const float after = before + height;
    if (before != after) FBins.SetByIndex(index, after);
  }
  Changed();
}

void THist::SetCenterBin(bool AValue) {
  if (FCenterBin == AValue) return;
  FCenterBin = AValue;
  Notify();
}

void THist::SetDiscrete(bool AValue) {
  if (FDiscrete == AValue) return;
  FDiscrete = AValue;
  // Switching to discrete rounds the present bins at once; switching back does not restore the old
  // heights.
  Changed();
}

void THist::SetUnitsPerBin(float AValue) {
  // Refuses zero, negative and undefined widths without a word, so the old width stays.
  if (!(AValue > 0) || AValue == FUnitsPerBin) return;
  // Must be read while the old width and carry still hold.
  const float mean = GetMean();
  if (FBins.AnyNonZero()) {
    const std::vector<TBin> old = FBins.Items();
    const int32_t oldStart = FBins.GetStart();
    FBins.Clear();
    FCarry = 0;
    for (size_t k = 0; k < old.size(); ++k) {
      const double index = static_cast<double>(oldStart) + static_cast<double>(k);
      // Each old bin goes whole into the new bin its index position falls in. From width 1 to 2,
      // bins 20 and 21 both land in 10; from 2 to 1, bins 10 and 11 land in 20 and 22 and leave 21
      // empty.
      const int32_t to = TruncIndex(index * FUnitsPerBin / AValue);
      FBins.SetByIndex(to, FBins.GetByIndex(to) + old[k].FHeight);
    }
    TrimEnds(FBins);
  }
  FUnitsPerBin = AValue;
  // Only a distribution with centred bins gets its former mean back; otherwise the mean follows
  // from the new bins.
  if (FCenterBin) ShiftMean(mean);
  Notify();
}

void THist::SetCount(float AValue) {
  FBins.SetTotalHeight(AValue);
  Changed();
}

float THist::GetVariance() const { return VarianceFrom(Sums()); }

float THist::VarianceFrom(const TSums& ASums) const {
  // The count in single precision, as GetCount gives it.
  const double count = static_cast<float>(ASums.Height);
  if (count == 0) return 0;
  // Bin positions less the mean: the carry and the half bin cancel.
  const double d = ASums.Height > 0 ? ASums.Moment / ASums.Height : 0;
  double sum = 0;
  const std::vector<TBin>& items = FBins.Items();
  for (size_t k = 0; k < items.size(); ++k) {
    // With heights 3 and 1 at indices 20 and 21 and a width of 2, the deviations are -0.5 and 1.5,
    // the squares sum to 0.75 + 2.25 and the variance is 3 / 4.
    const double deviation = (static_cast<double>(FBins.GetStart()) + static_cast<double>(k) - d) * FUnitsPerBin;
    sum += items[k].FHeight * deviation * deviation;
  }
  return static_cast<float>(sum / count);
}

float THist::GetStDev() const { return StDevFrom(Sums()); }

float THist::StDevFrom(const TSums& ASums) const {
  const float variance = VarianceFrom(ASums);
  return variance >= 0 ? static_cast<float>(std::sqrt(static_cast<double>(variance))) : 0.0f;
}

float THist::GetCV() const { return GetSummary().CV; }

THist::TSummary THist::GetSummary() const {
  // One reading of the sums serves the count, the mean and the spread, where separate getters
  // would each ask for them.
  const TBinSummary bins = GetBinSummary();
  TSummary summary;
  summary.Count = bins.Count;
  summary.Mean = MeanFrom(bins.MeanWithoutCarry);
  summary.StDev = bins.StDev;
  summary.CV = CVOf(summary.Mean, summary.StDev);
  return summary;
}

THist::TBinSummary THist::GetBinSummary() const {
  const TSums sums = Sums();
  return {static_cast<float>(sums.Height), MeanWithoutCarry(sums), StDevFrom(sums)};
}

float THist::GetMinimum() const {
  const double u = FUnitsPerBin;
  if (FCenterBin) return static_cast<float>((GetMinBin() + static_cast<double>(FCarry) - 0.5) * u);
  double result = (GetMinBin() + static_cast<double>(FCarry)) * u;
  // Truncation toward 0 puts weights between -4 and -3 into bin -3 at width 1, so below 0 the
  // lower edge lies one bin further down.
  if (result < 0) result -= u;
  return static_cast<float>(result);
}

float THist::GetMaximum() const {
  const double u = FUnitsPerBin;
  if (FCenterBin) return static_cast<float>((GetMaxBin() + static_cast<double>(FCarry) + 0.5) * u);
  double result = (GetMaxBin() + static_cast<double>(FCarry)) * u;
  // Above 0 a bin starts at its index, so its upper edge is one width on: bin 25 at width 1 ends
  // at 26.
  if (result > 0) result += u;
  return static_cast<float>(result);
}

void THist::Clear() {
  // Only the bins and the carry go; the width, labels, event and discrete setting stay.
  FCarry = 0;
  FBins.Clear();
  Notify();
}

void THist::Assign(const THist& AHist) {
  if (&AHist == this) return;
  FUnitsPerBin = AHist.FUnitsPerBin;
  // Also done when just this side has a block, so that old labels give way to empty ones. The
  // change event here is kept.
  if (FExtra || AHist.HasLabels()) SetLabels(AHist.GetHeader(), AHist.GetUnits());
  FDiscrete = AHist.FDiscrete;
  FCenterBin = AHist.FCenterBin;
  FBins = AHist.FBins;
  FCarry = AHist.FCarry;
  // The copy goes through a change step of its own, so it may be trimmed, rounded and given a
  // slightly different carry.
  Changed();
}

void THist::CopyAsIs(const THist& AHist) {
  if (&AHist == this) return;
  FUnitsPerBin = AHist.FUnitsPerBin;
  // Without a block of rarely set parts here there is no change event to drop, and a distribution without labels
  // has none to copy.
  if (FExtra) {
    SetOnChange(nullptr);
    SetLabels(AHist.GetHeader(), AHist.GetUnits());
  } else if (AHist.HasLabels()) {
    SetLabels(AHist.GetHeader(), AHist.GetUnits());
  }
  // No change step follows, so heights and carry arrive exactly as they were and no event is
  // raised.
  FDiscrete = AHist.FDiscrete;
  FCenterBin = AHist.FCenterBin;
  FBins = AHist.FBins;
  FCarry = AHist.FCarry;
}

void THist::AssignData(const THist& AHist) {
  if (&AHist != this) FBins = AHist.FBins;
  // The heights are taken over index by index under this distribution's own width; without a carry
  // the mean is that of the bins alone. Given itself, it only loses its carry.
  FCarry = 0;
  Changed();
}

void THist::SetNormal(float AMean, float AStDev, float ANum) {
  FCarry = 0;
  FBins.Clear();
  const double u = FUnitsPerBin;
  const double mean = AMean;
  const double sd = AStDev;
  // The bins cover four standard deviations to each side: mean 20, deviation 2 and width 1 give
  // indices 12 to 28.
  const int32_t lo = TruncIndex((mean - 4 * sd) / u);
  const int32_t hi = TruncIndex((mean + 4 * sd) / u);
  if (lo <= hi) {
    std::vector<TBin> bins(static_cast<size_t>(static_cast<int64_t>(hi) - lo + 1));
    double total = 0;
    for (size_t k = 0; k < bins.size(); ++k) {
      double height = 1;
      // With no spread both ends fall on one index, and that bin takes everything.
      if (sd > 0) {
        const double z = ((static_cast<double>(lo) + static_cast<double>(k) + Half()) * u - mean) / sd;
        height = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
      }
      bins[k].FHeight = static_cast<float>(height);
      total += bins[k].FHeight;
    }
    // When the spread is very narrow beside the bin width, every density can vanish to 0; equal
    // heights then give the scaling something to work on.
    if (ANum > 0 && total == 0)
      for (TBin& bin : bins) bin.FHeight = 1;
    FBins.SetRun(lo, std::move(bins));
  }
  FBins.SetTotalHeight(ANum);
  TrimEnds(FBins);
  // The bins stand only at whole positions and were cut off at the ends, so their own mean is a
  // little off AMean; the carry makes up the difference.
  ShiftMean(AMean);
  Changed();
}

void THist::AddNormal(float AMean, float AStDev, float ANum) {
  THist normal;
  // The width and the placing of bins must match, because Combine adds the two by index.
  normal.FUnitsPerBin = FUnitsPerBin;
  normal.FCenterBin = FCenterBin;
  normal.FDiscrete = FDiscrete;
  normal.SetNormal(AMean, AStDev, ANum);
  Combine(normal);
}

void THist::Combine(const THist& AHist) {
  // Both means and counts are read before any bin changes, which matters most when a distribution
  // is combined with itself.
  const double mean = GetMean();
  const double count = GetCount();
  const double otherMean = AHist.GetMean();
  const double otherCount = AHist.GetCount();
  if (&AHist == this) {
    const TBinList copy = AHist.FBins;
    AddBins(FBins, copy, 1);
  } else {
    AddBins(FBins, AHist.FBins, 1);
  }
  TrimEnds(FBins);
  // Adding by index ignores the other side's carry, so the mean is set from the two: 10 animals at
  // 20 and 30 at 24 give 23.
  if (count + otherCount > 0) ShiftMean((mean * count + otherMean * otherCount) / (count + otherCount));
  Changed();
}

void THist::Subtract(const THist& AHist) {
  if (&AHist == this) {
    const TBinList copy = AHist.FBins;
    AddBins(FBins, copy, -1);
  } else {
    AddBins(FBins, AHist.FBins, -1);
  }
  // No mean is worked out for the difference; the carry stays as it was. Bins where AHist held
  // more end below 0.
  Changed();
}

void THist::Smooth() {
  const float count = GetCount();
  if (FBins.Any()) {
    const auto n = static_cast<int64_t>(FBins.GetCount());
    const int64_t start = static_cast<int64_t>(FBins.GetStart()) - 1;
    if (start < std::numeric_limits<int32_t>::min() || start + n + 1 > std::numeric_limits<int32_t>::max())
      throw std::logic_error("A weight distribution was smoothed beyond its index range.");
    // In place, one bin wider at each end: new bin j (old index j - 1) is the mean of old bins j - 2 to j, so from
    // the top down each new bin is written over an old one that no lower new bin reads.
    std::vector<TBin>& items = FBins.Items();
    items.resize(static_cast<size_t>(n + 2));
    auto at = [&items, n](int64_t k) { return k >= 0 && k < n ? items[static_cast<size_t>(k)].FHeight : 0.0f; };
    for (int64_t j = n + 1; j >= 0; --j) {
      const int64_t k = j - 1;
      // A single bin of 9 becomes 3, 3, 3 over its own index and the two beside it.
      items[static_cast<size_t>(j)].FHeight =
          static_cast<float>((static_cast<double>(at(k - 1)) + at(k) + at(k + 1)) / 3);
    }
    // Widening put a new bin in front, so the run has to start one index lower.
    FBins.Shift(-1);
    TrimEnds(FBins);
  }
  FBins.SetTotalHeight(count);
  Changed();
}

void THist::Trim(float AValue) {
  for (TBin& bin : FBins.Items())
    if (std::fabs(bin.FHeight) <= AValue) bin.FHeight = 0;
  // The threshold empties bins in the middle as well, but only those at the ends are dropped from
  // the run.
  Changed();
}

void THist::Truncate(float ALoWt, float AHiWt) {
  if (FUnitsPerBin == 0) return;
  // The limits are rounded to whole bins; the lower one stays and the upper one goes, so 20 to 25
  // at width 1 keeps bins 20 to 24.
  const int64_t lo = QueryIndex(RoundHalfEven(static_cast<double>(ALoWt) / FUnitsPerBin));
  const int64_t hi = QueryIndex(RoundHalfEven(static_cast<double>(AHiWt) / FUnitsPerBin));
  std::vector<TBin>& items = FBins.Items();
  for (size_t k = 0; k < items.size(); ++k) {
    const int64_t index = static_cast<int64_t>(FBins.GetStart()) + static_cast<int64_t>(k);
    if (index < lo || index >= hi) items[k].FHeight = 0;
  }
  TrimEnds(FBins);
  // Gives notice without a change step, so the heights are not rounded and the carry stands.
  Notify();
}

float THist::CountAbove(float ACutOff) const {
  if (FUnitsPerBin == 0) return 0;
  const double w = ClampPosition(static_cast<double>(ACutOff) / FUnitsPerBin);
  const int64_t t = QueryIndex(w);
  double sum = 0;
  const std::vector<TBin>& items = FBins.Items();
  for (size_t k = 0; k < items.size(); ++k)
    if (static_cast<int64_t>(FBins.GetStart()) + static_cast<int64_t>(k) > t) sum += items[k].FHeight;
  // The bin holding the cut-off gives the part above it, rounded to whole animals. A cut-off of
  // 22.25 at width 1 with 8 animals in bin 22 adds 0.75 * 8 = 6 to the bins higher up. The carry
  // is not considered.
  return static_cast<float>(sum + RoundHalfEven((static_cast<double>(t) + 1 - w) * HeightAt(FBins, t)));
}

float THist::CountBelow(float ACutOff) const {
  if (FUnitsPerBin == 0) return 0;
  const double w = ClampPosition(static_cast<double>(ACutOff) / FUnitsPerBin);
  const int64_t t = QueryIndex(w);
  double sum = 0;
  const std::vector<TBin>& items = FBins.Items();
  for (size_t k = 0; k < items.size(); ++k)
    if (static_cast<int64_t>(FBins.GetStart()) + static_cast<int64_t>(k) < t) sum += items[k].FHeight;
  // The counterpart of CountAbove: the same cut-off of 22.25 takes 0.25 * 8 = 2 from bin 22.
  return static_cast<float>(sum + RoundHalfEven((w - static_cast<double>(t)) * HeightAt(FBins, t)));
}

float THist::MeanWeightAbove(float ACutOff) const {
  if (FUnitsPerBin == 0) return 0;
  const int64_t t = QueryIndex(static_cast<double>(ACutOff) / FUnitsPerBin);
  double moment = 0;
  double sum = 0;
  const std::vector<TBin>& items = FBins.Items();
  for (size_t k = 0; k < items.size(); ++k) {
    const double index = static_cast<double>(FBins.GetStart()) + static_cast<double>(k);
    // The bin holding the cut-off counts in full, and each bin weighs index times width, without
    // carry or half bin.
    if (index < static_cast<double>(t)) continue;
    moment += index * FUnitsPerBin * items[k].FHeight;
    sum += items[k].FHeight;
  }
  return sum > 0 ? static_cast<float>(moment / sum) : 0.0f;
}

void THist::AnalyseRange(float AWt1, float AWt2, float& ACount, float& AMean) const {
  ACount = 0;
  AMean = 0;
  if (FUnitsPerBin == 0) return;
  const double u = FUnitsPerBin;
  const double carry = FCarry;
  const double wt1 = AWt1;
  // An upper weight of 0 stands for no upper limit; one width past the maximum makes sure the top
  // bin counts in full.
  const double wt2 = AWt2 == 0 ? static_cast<double>(GetMaximum()) + u : AWt2;
  const double centre = FCenterBin ? 0.5 : 0.0;
  // The limits are turned into bin positions by taking off the carry, so that they can be compared
  // with the stored indices.
  const double w1 = wt1 / u - carry + centre;
  const double w2 = wt2 / u - carry + centre;
  const int64_t c = QueryIndex(w1);
  const int64_t e = QueryIndex(w2);
  if (!FBins.Any()) return;
  // Bins outside the held run hold nothing and add nothing.
  const int64_t from = std::max<int64_t>(c, FBins.GetStart());
  const int64_t to = std::min<int64_t>(e, FBins.GetLast());
  double count = 0;
  double moment = 0;
  for (int64_t i = from; i <= to; ++i) {
    const double height = HeightAt(FBins, i);
    double share = height;
    // The end bins count only for the part inside the range. At width 1 with no carry and bins not
    // centred, 20.25 to 22.5 takes 0.75 of bin 20, all of bin 21 and half of bin 22.
    if (i == c && i == e) share = height * (w2 - w1);
    else if (i == c) share = height * (1 - (w1 - static_cast<double>(c)));
    else if (i == e) share = height * (w2 - static_cast<double>(e));
    double lower = (static_cast<double>(i) + carry) * u;
    double upper = (static_cast<double>(i) + 1 + carry) * u;
    if (FCenterBin) {
      lower -= u / 2;
      upper -= u / 2;
    }
    count += share;
    // Each share is weighed at the middle of the part of its bin inside the range, so bin 20 cut
    // at 20.25 counts at 20.625.
    moment += share * (std::max(wt1, lower) + std::min(upper, wt2)) / 2;
  }
  ACount = static_cast<float>(count);
  AMean = static_cast<float>(count > 0 ? moment / count : moment);
}

void THist::AnalyseRangeEx(float AWt1, float AWt2, float& ACount, float& AMean, std::vector<float>& AWeights,
                           std::vector<float>& ACounts) const {
  ACount = 0;
  AMean = 0;
  AWeights.clear();
  ACounts.clear();
  if (FUnitsPerBin == 0) return;
  const double u = FUnitsPerBin;
  const double wt2 = AWt2 == 0 ? static_cast<double>(GetMaximum()) + u : AWt2;
  const double centre = FCenterBin ? 0.5 : 0.0;
  const double w1 = AWt1 / u + centre;
  const double w2 = wt2 / u + centre;
  const int64_t c = QueryIndex(w1);
  const int64_t e = QueryIndex(w2);
  double count = 0;
  double moment = 0;
  // Walks every index of the range, including those outside the run, so both lists get an entry
  // for empty bins too. The carry is left out here, unlike in AnalyseRange.
  for (int64_t i = c; i <= e; ++i) {
    const double height = HeightAt(FBins, i);
    double share = height;
    if (i == c && i == e) share = height * (w2 - w1);
    else if (i == c) share = height * (1 - (w1 - static_cast<double>(c)));
    else if (i == e) share = height * (w2 - static_cast<double>(e));
    const double weight = FCenterBin ? static_cast<double>(i) * u : static_cast<double>(i) * u + 0.5;
    AWeights.push_back(static_cast<float>(weight));
    ACounts.push_back(static_cast<float>(share));
    count += share;
    moment += share * weight;
  }
  ACount = static_cast<float>(count);
  AMean = static_cast<float>(count > 0 ? moment / count : moment);
}

bool THist::StartDraft(float ANum, float AKeep, float& ASold, THist* AHSold) const {
  // ANum includes the animals to keep, so with AKeep as large nothing is sold and the sold
  // distribution is left empty.
  if (AKeep >= ANum) {
    ASold = 0;
    if (AHSold) AHSold->Clear();
    return false;
  }
  if (AHSold) {
    AHSold->Assign(*this);
    // The sold distribution starts as a full copy, and the drafts later subtract what remains. Its
    // event is dropped after the copy, so the subtraction raises none.
    AHSold->SetOnChange(nullptr);
  }
  return true;
}

void THist::DraftAbove(float ANum, float AKeep, float& ASold, THist* AHSold) {
  if (!StartDraft(ANum, AKeep, ASold, AHSold)) return;
  const float count = GetCount();
  std::vector<TBin>& items = FBins.Items();
  std::vector<float> held(items.size(), 0.0f);
  // The first AKeep animals from the top are passed over and the next s are sold: 15 with 5 to
  // keep sells 10.
  float s = ANum - AKeep;
  float k = AKeep;
  for (size_t j = items.size(); j-- > 0 && (s != 0 || k != 0);) {
    float& height = items[j].FHeight;
    if (k > 0) {
      held[j] = height;
      k -= height;
      height = 0;
      // The bin held more than was still to be kept. With 8 in the bin and k at 5, k becomes -3,
      // so 5 are held back and 3 stay open to sale.
      if (k < 0) {
        height = -k;
        held[j] -= height;
        k = 0;
      }
    }
    if (k == 0 && height != 0 && s > 0) {
      s -= height;
      height = 0;
      // Selling overshot, so the surplus goes back: s of 7 against a bin of 10 leaves 3 in it.
      if (s < 0) {
        height = -s;
        s = 0;
      }
    }
  }
  for (size_t j = 0; j < items.size(); ++j) items[j].FHeight += held[j];
  TrimEnds(FBins);
  // Counted from what actually left, so it falls short of ANum - AKeep when the bins run out.
  ASold = count - GetCount();
  if (AHSold) AHSold->Subtract(*this);
  Notify();
}

void THist::DraftBelow(float ANum, float AKeep, float& ASold, THist* AHSold) {
  if (!StartDraft(ANum, AKeep, ASold, AHSold)) return;
  const float count = GetCount();
  THist hold;
  hold.FUnitsPerBin = FUnitsPerBin;
  hold.FDiscrete = FDiscrete;
  hold.FCenterBin = FCenterBin;
  // Taking over the carry places the animals held back at the same weights as in this
  // distribution, which Combine needs for the joint mean.
  hold.FCarry = FCarry;
  std::vector<TBin>& items = FBins.Items();
  std::vector<TBin> held(items.size());
  float s = ANum - AKeep;
  float k = AKeep;
  // Works as DraftAbove does, but from the lightest bin up.
  for (size_t j = 0; j < items.size() && (s != 0 || k != 0); ++j) {
    float& height = items[j].FHeight;
    if (k > 0) {
      held[j].FHeight = height;
      k -= height;
      height = 0;
      if (k < 0) {
        height = -k;
        held[j].FHeight -= height;
        k = 0;
      }
    }
    if (k == 0 && height != 0 && s > 0) {
      s -= height;
      height = 0;
      if (s < 0) {
        height = -s;
        s = 0;
      }
    }
  }
  hold.FBins.SetRun(FBins.GetStart(), std::move(held));
  TrimEnds(hold.FBins);
  TrimEnds(FBins);
  // Puts the held animals back, sets the mean from both parts and runs a change step, so the count
  // below must be read after it.
  Combine(hold);
  ASold = count - GetCount();
  if (AHSold) AHSold->Subtract(*this);
}

void THist::DraftRandom(float ANum, float& ASold, THist* AHSold) {
  // The short way needs a separate target without a change event, because the stepwise way would
  // raise that event while copying, before dropping it.
  if (AHSold && AHSold != this && FDiscrete && !AHSold->FDontSetMean && !AHSold->GetOnChange()) {
#ifndef NDEBUG
    // The draft as the steps below take it, on copies, to compare with.
    THist wantRest;
    // Copied before either distribution is touched, so the comparison starts from the same state.
    wantRest.CopyAsIs(*this);
    THist wantSold;
    wantSold.CopyAsIs(*AHSold);
    float wantNum = 0;
    wantRest.DraftRandomStepwise(ANum, wantNum, &wantSold);
#endif
    if (DraftRandomFromWhole(ANum, ASold, *AHSold)) {
#ifndef NDEBUG
      if (std::bit_cast<uint32_t>(wantNum) != std::bit_cast<uint32_t>(ASold) || !wantRest.SameAs(*this) ||
          !wantSold.SameAs(*AHSold))
        throw std::logic_error("A random draft from whole bins differs from the draft step by step.");
#endif
      return;
    }
  }
  DraftRandomStepwise(ANum, ASold, AHSold);
}

bool THist::DraftRandomFromWhole(float ANum, float& ASold, THist& ASoldHist) {
  // The bins must be whole animals and trimmed, as the change step leaves them, for the copy's change step to leave
  // them as they are.
  const std::vector<TBin>& items = std::as_const(FBins).Items();
  // Refused before anything is written, like the tests below, so the stepwise draft can still
  // start from unchanged bins.
  if (items.empty() || items.front().FHeight == 0 || items.back().FHeight == 0) return false;
  const double start = FBins.GetStart();
  TSums sums;
  for (size_t k = 0; k < items.size(); ++k) {
    const float height = items[k].FHeight;
    if (!HoldsWholeAnimals(height)) return false;
    sums.Height += height;
    sums.Moment += (start + static_cast<double>(k)) * height;
  }
  const double unrounded = MeanWithoutCarry(sums);
  const float mean = MeanFrom(unrounded);
  // The carry the copy's change step gives the sold animals' distribution; one that moves whole bins goes step by
  // step.
  const auto soldCarry = static_cast<float>((static_cast<double>(mean) - unrounded) / FUnitsPerBin);
  if (!(soldCarry >= -1 && soldCarry <= 1)) return false;

  // The sold animals start as the bins before, as the copy holds them.
  std::vector<TBin> sold = items;
  int64_t soldStart = static_cast<int64_t>(start);

  const auto count = static_cast<float>(sums.Height);
  const float num = std::min(ANum, count);
  // No random number is drawn: the total is lowered to what stays, the bins are rounded, and the
  // sold animals are the bin by bin difference.
  FBins.SetTotalHeight(count - num);
  // Besides leaving the mean for later, this keeps the returned sums valid: setting the mean could
  // move the bins by whole indices after they were summed.
  FDontSetMean = true;
  TSums rest;
  try {
    rest = DiscreteChangeStep();
  } catch (...) {
    // Left set, it would stop every later change step from holding the mean.
    FDontSetMean = false;
    throw;
  }
  FDontSetMean = false;
  ASold = num;

  // Less the bins left, over both runs, each bin taken as the copy's subtraction takes it.
  const std::vector<TBin>& left = std::as_const(FBins).Items();
  if (!left.empty()) {
    const int64_t leftStart = FBins.GetStart();
    const int64_t leftLast = FBins.GetLast();
    if (leftStart < soldStart) {
      // Empty bins go in front so that both runs line up by index before the subtraction.
      sold.insert(sold.begin(), static_cast<size_t>(soldStart - leftStart), TBin{});
      soldStart = leftStart;
    }
    if (leftLast > soldStart + static_cast<int64_t>(sold.size()) - 1)
      sold.resize(static_cast<size_t>(leftLast - soldStart + 1));
    const auto at = static_cast<size_t>(leftStart - soldStart);
    for (size_t k = 0; k < left.size(); ++k) {
      float& height = sold[at + k].FHeight;
      height = static_cast<float>(height + left[k].FHeight * -1.0);
    }
  }
  ASoldHist.FUnitsPerBin = FUnitsPerBin;
  if (ASoldHist.FExtra || HasLabels()) ASoldHist.SetLabels(GetHeader(), GetUnits());
  ASoldHist.FDiscrete = true;
  ASoldHist.FCenterBin = FCenterBin;
  // Must be in place before the change step, which holds whatever mean the bins and the carry give
  // at its start.
  ASoldHist.FCarry = soldCarry;
  ASoldHist.FBins.SetRun(static_cast<int32_t>(soldStart), std::move(sold));
  ASoldHist.DiscreteChangeStep();

  ShiftMeanFrom(mean, MeanWithoutCarry(rest));
  // The second notice of the draft, as in the stepwise way, where SetCount gives one and SetMean
  // another.
  Notify();
  return true;
}

#ifndef NDEBUG
bool THist::SameAs(const THist& AHist) const {
  const auto same = [](float A, float B) { return std::bit_cast<uint32_t>(A) == std::bit_cast<uint32_t>(B); };
  const std::vector<TBin>& a = FBins.Items();
  const std::vector<TBin>& b = AHist.FBins.Items();
  // Two empty distributions match whatever start index they hold. The event and the kept sums are
  // not compared.
  if (a.size() != b.size() || (!a.empty() && FBins.GetStart() != AHist.FBins.GetStart())) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (!same(a[k].FHeight, b[k].FHeight)) return false;
  return same(FCarry, AHist.FCarry) && same(FUnitsPerBin, AHist.FUnitsPerBin) && FCenterBin == AHist.FCenterBin &&
         FDiscrete == AHist.FDiscrete && GetHeader() == AHist.GetHeader() && GetUnits() == AHist.GetUnits();
}
#endif

void THist::DraftRandomStepwise(float ANum, float& ASold, THist* AHSold) {
  if (AHSold) {
    AHSold->Assign(*this);
    AHSold->SetOnChange(nullptr);
  }
  const float count = GetCount();
  const float num = std::min(ANum, count);
  // Read before the total drops, because rounding the remaining animals may move the mean; it is
  // put back at the end.
  const float mean = GetMean();
  FDontSetMean = true;
  try {
    SetCount(count - num);
  } catch (...) {
    FDontSetMean = false;
    throw;
  }
  FDontSetMean = false;
  ASold = num;
  if (AHSold) AHSold->Subtract(*this);
  SetMean(mean);
}

void THist::BuildFromValues(const std::vector<std::pair<float, float>>& AValues, float ADefaultBinSize,
                            float AMinBinSize, float AMaxBinSize, bool ACenterBin) {
  float width = ADefaultBinSize;
  if (width < AMinBinSize) width = AMinBinSize;
  // Applied after the lower limit, so the upper one wins if they conflict; 0 or less means no
  // upper limit.
  if (AMaxBinSize > 0 && AMaxBinSize < width) width = AMaxBinSize;
  if (!(width > 0) || !std::isfinite(width))
    throw std::logic_error("A weight distribution needs a positive bin width.");
  FCarry = 0;
  FBins.Clear();
  for (const auto& [value, weight] : AValues) {
    const double v = value;
    // For a value of 5 at width 2, plain bins give index 2, from 4 to 6, and centred ones give 3,
    // from 5 to 7.
    const int32_t index = TruncIndex(ACenterBin ? (v + width / 2.0) / width : v / width);
    FBins.SetByIndex(index, FBins.GetByIndex(index) + weight);
  }
  // Assigned directly, because the bins were already made for this width and the setter would move
  // them. The callers run the change step.
  FUnitsPerBin = width;
  FCenterBin = ACenterBin;
}

void THist::BuildFromNumList(const TNumList& AList, const TNumList* ADy, float AMinBinSize, float AMaxBinSize,
                             bool ACenterBin) {
  std::vector<std::pair<float, float>> values;
  // Without ADy each value counts as one animal; with it, the height comes from the same position
  // in that list.
  for (int i = 0; i < AList.Count(); ++i) values.emplace_back(AList.GetData(i), ADy ? ADy->GetData(i) : 1.0f);
  BuildFromValues(values, AList.DefaultBinSize(), AMinBinSize, AMaxBinSize, ACenterBin);
  SetLabels(AList.GetHeader(), AList.GetUnits());
  Changed();
}

void THist::BuildFromWeightedNumList(const TWeightedNumList& AList, float AMinBinSize, float AMaxBinSize,
                                     bool ACenterBin) {
  std::vector<std::pair<float, float>> values;
  for (int i = 0; i < AList.Count(); ++i) values.emplace_back(AList.GetItem(i).GetObs(), AList.GetItem(i).GetWeight());
  BuildFromValues(values, AList.DefaultBinSize(), AMinBinSize, AMaxBinSize, ACenterBin);
  // The labels stay as they were, unlike when building from a plain number list.
  Changed();
}

void THist::Grow(float ADays, float ALwg, float ACv, bool AQuick) {
  if (ALwg == 0 || FUnitsPerBin == 0) return;
  // The kernel is built in kg, so that the mean rises by the gain whatever the bin width.
  const float gain = static_cast<float>(static_cast<double>(ALwg) * ADays);
  THist kernel;
  kernel.FUnitsPerBin = FUnitsPerBin;
  kernel.FCenterBin = FCenterBin;
  // The kernel's heights total 1, so spreading the animals with it keeps their count. A gain of
  // 0.2 a day over 10 days is 2 kg, and a variation of 0.25 spreads it by 0.5 kg.
  kernel.SetNormal(gain, static_cast<float>(static_cast<double>(gain) * ACv), 1);
  // A kernel without bins, which a negative gain can give, would wipe out the distribution in the
  // convolution, so only the mean is moved.
  if (kernel.GetCount() == 0) {
    SetMean(static_cast<float>(static_cast<double>(GetMean()) + gain));
    return;
  }
  Convolute(kernel, AQuick);
}

void THist::Convolute(const THist& AHist, bool AQuick) {
  const double mean = static_cast<double>(GetMean()) + AHist.GetMean();
  if (FBins.Any() && AHist.FBins.Any()) {
    const std::vector<TBin> a = FBins.Items();
    const std::vector<TBin>& b = AHist.FBins.Items();
    // Indices add up when bins are multiplied. Heights 1, 1 from 20 with 0.5, 0.5 from 2 give 0.5,
    // 1, 0.5 from 22.
    const int64_t start = static_cast<int64_t>(FBins.GetStart()) + AHist.FBins.GetStart();
    const int64_t last = start + static_cast<int64_t>(a.size() + b.size()) - 2;
    if (start < std::numeric_limits<int32_t>::min() || last > std::numeric_limits<int32_t>::max())
      throw std::logic_error("A weight distribution's convolution lies beyond its index range.");
    std::vector<double> sums(a.size() + b.size() - 1, 0.0);
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i].FHeight == 0) continue;
      for (size_t j = 0; j < b.size(); ++j) sums[i + j] += static_cast<double>(a[i].FHeight) * b[j].FHeight;
    }
    // Not quick, the result keeps the bins from 0 up, as a transform over the indices from 0 always did.
    size_t first = 0;
    // Bins below index 0 are left out, and if all lie there the result is empty.
    if (!AQuick && start < 0) first = static_cast<size_t>(std::min<int64_t>(-start, static_cast<int64_t>(sums.size())));
    std::vector<TBin> bins(sums.size() - first);
    for (size_t k = 0; k < bins.size(); ++k) bins[k].FHeight = static_cast<float>(sums[first + k]);
    FBins.SetRun(static_cast<int32_t>(start + static_cast<int64_t>(first)), std::move(bins));
  } else {
    FBins.Clear();
  }
  TrimEnds(FBins);
  // Adding indices leaves out both carries, so the sum of the two means is set again here.
  ShiftMean(mean);
  Changed();
}

void THist::Evolve(float ADays, float ALwg) {
  if (!std::isfinite(ADays) || !std::isfinite(ALwg) || ALwg < 0)
    throw std::logic_error("A weight distribution cannot evolve with a negative or undefined gain.");
  if (GetCount() == 0 || ADays == 0 || ALwg == 0) return;
  if (GetBinRange() > TLwgSolver::GridPoints)
    throw std::logic_error("A weight distribution spans more bins than the evolution grid holds.");
  const bool discrete = FDiscrete;
  // Switched off while the heights are fractions of 1, which rounding to whole animals would
  // destroy, and restored just before the final change step.
  FDiscrete = false;
  TLwgSolver solver(ADays, ALwg, FUnitsPerBin);
  const float count = GetCount();
  const float mean = GetMean();

  FBins.SetTotalHeight(1);
  solver.minbin = GetMinBin();
  const std::vector<TBin>& items = FBins.Items();
  // The first bin goes to grid point 1, which leaves point 0 for the index below it.
  for (size_t k = 0; k < items.size(); ++k) solver.P[static_cast<int>(k) + 1] = items[k].FHeight;
  // Point -1 mirrors point 1 about the grid's edge.
  solver.P[-1] = solver.P[1];
  solver.Normalise();
  for (int k = 0; k <= solver.NumGridPoints; ++k) solver.PON[k] = solver.P[k];
  solver.PON[-1] = solver.P[1];

  solver.Run();

  FCarry = 0;
  std::vector<TBin> bins(static_cast<size_t>(solver.NumGridPoints) + 1);
  // Points at or below 0, or undefined, leave their bin empty, so no negative heights come back.
  for (int k = 0; k <= solver.NumGridPoints; ++k)
    if (solver.P[k] > 0) bins[static_cast<size_t>(k)].FHeight = static_cast<float>(solver.P[k]);
  // Point 0 stands one index below the solver's lowest bin, undoing the offset used when the grid
  // was filled.
  FBins.SetRun(static_cast<int32_t>(static_cast<int64_t>(solver.minbin) - 1), std::move(bins));
  TrimEnds(FBins);
  FBins.SetTotalHeight(count);
  // The mean rises by days times gain exactly as asked, whatever small error the solver leaves.
  ShiftMean(static_cast<double>(mean) + static_cast<double>(ADays) * ALwg);
  FDiscrete = discrete;
  Changed();
}

int THist::XDecimals() const {
  if (!(FUnitsPerBin > 0)) return 0;
  float u = FUnitsPerBin;
  int n = 0;
  // Counts the steps of ten that bring the width to 1 or more: 0.25 needs one and 0.05 two.
  while (u < 1) {
    u *= 10;
    ++n;
  }
  return n;
}

int THist::YDecimals() const {
  const float top = GetMaxCount();
  if (FDiscrete || !(top > 0)) return 0;
  float c = top;
  int n = 0;
  // Aims for two leading digits on the tallest bin: 0.3 becomes 3 and then 30, so two decimals.
  while (c < 10) {
    c *= 10;
    ++n;
  }
  return n;
}

void THist::WriteTo(TMemoryStream& AStream) const {
  AStream.WriteSingle(FCarry);
  AStream.WriteByte(FCenterBin ? 1 : 0);
  AStream.WriteByte(FDiscrete ? 1 : 0);
  // The labels are not saved; these bytes only hold their place, and ReadFrom steps over the same
  // 16.
  const uint8_t slot[16] = {};
  AStream.Write(slot, sizeof slot);
  AStream.WriteSingle(FUnitsPerBin);
  const std::vector<TBin>& items = FBins.Items();
  AStream.WriteInt32(static_cast<int32_t>(items.size()));
  // Each bin takes 8 bytes, its index and its height. The indices follow one another, and ReadFrom
  // insists on that.
  for (size_t k = 0; k < items.size(); ++k) {
    AStream.WriteInt32(static_cast<int32_t>(FBins.GetStart() + static_cast<int64_t>(k)));
    AStream.WriteSingle(items[k].FHeight);
  }
}

void THist::ReadFrom(TMemoryStream& AStream) {
  Clear();
  const float carry = AStream.ReadSingle();
  const bool centre = AStream.ReadByte() != 0;
  const bool discrete = AStream.ReadByte() != 0;
  // The header's and the units' slots carry nothing.
  AStream.Seek(16);
  const float width = AStream.ReadSingle();
  if (!(width > 0) || !std::isfinite(width))
    throw TReadError("The weight distribution's bin width is not a positive number.");
  const int32_t count = AStream.ReadInt32();
  if (count < 0) throw TReadError("The weight distribution holds a negative number of bins.");
  // Tested before the bins are allocated, so a damaged count cannot ask for more memory than the
  // data could fill.
  if (static_cast<uint64_t>(count) > AStream.Remaining() / 8)
    throw TReadError("The weight distribution holds more bins than the data has room for.");
  std::vector<TBin> bins(static_cast<size_t>(count));
  int32_t start = 0;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t index = AStream.ReadInt32();
    if (k == 0) start = index;
    else if (static_cast<int64_t>(index) != static_cast<int64_t>(start) + k)
      throw TReadError("The weight distribution's bins do not follow one another.");
    bins[static_cast<size_t>(k)].FHeight = AStream.ReadSingle();
  }
  // Nothing is taken over until the whole record has been read, so a failure leaves the
  // distribution empty with its earlier width and settings.
  FCarry = carry;
  FCenterBin = centre;
  FDiscrete = discrete;
  FUnitsPerBin = width;
  FBins.SetRun(start, std::move(bins));
  // A notice without a change step: the bins stay as stored, neither trimmed nor rounded.
  Notify();
}

void THist::SaveToFile(const std::string& AFileName) const {
  TMemoryStream stream;
  WriteTo(stream);
  TAtomicFileWriter::Write(AFileName, std::span<const uint8_t>(stream.Bytes()));
}

void THist::LoadFromFile(const std::string& AFileName) {
  // Emptied before the file is opened, so a missing file leaves no old animals behind.
  Clear();
  std::vector<uint8_t> bytes;
  {
    std::FILE* file = std::fopen(AFileName.c_str(), "rb");
    if (!file) throw TReadError(AFileName, "The file could not be opened.");
    uint8_t block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + got);
    // The error state must be read before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw TReadError(AFileName, "The file could not be read.");
  }
  TMemoryStream stream(std::move(bytes));
  try {
    ReadFrom(stream);
  } catch (const TReadError& e) {
    Clear();
    // Thrown on with the file's name, which the stream reader does not know.
    throw e.WithFile(AFileName);
  }
}
