#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/stock/bin_list.h"

class TMemoryStream;
class TNumList;
class TWeightedNumList;

// A distribution of animals over live weight (or carcass weight): a run of equal-width bins, each holding a possibly
// fractional number of animals. Not centred, bin i spans [i * U, (i + 1) * U) and stands at its middle; centred, it
// stands at i * U. The carry shifts the whole distribution by a fraction of a bin (kept between -1 and 1), so that the
// mean can be set exactly while the bins stay on the grid. Weights are kg, U is kg per bin, heights are head.
//
// Every operation that changes the bins ends with the change step unless its comment says otherwise. For a
// discrete distribution that step rounds the bins to whole animals (carrying each rounding error into the next bin),
// corrects the total with random single-animal changes drawn with a fixed seed (the program-wide generator is put
// back afterwards), restores the mean and notifies; otherwise it only notifies (OnChange).
//
// The file form (SaveToFile, ReadFrom) is little-endian: carry (single), centring and discreteness (a byte each),
// two 8-byte zero slots, U (single), the number of bins held (32-bit), then each bin's index (32-bit) and height
// (single) from the first to the last. The header and units are not stored. Reading refuses damaged input with
// TReadError and leaves the distribution cleared.
class THist {
public:
  THist() = default;
  // An empty distribution, discrete or not: SetDiscrete on a new one without the change step, which has no bin to
  // trim or round, no mean to move and no change event to call yet.
  explicit THist(bool ADiscrete) : FDiscrete(ADiscrete) {}
  THist(const THist&) = delete;
  THist& operator=(const THist&) = delete;

  const TBinList& GetBins() const { return FBins; }
  // Bins whose height is not 0.
  int GetBinCount() const { return FBins.GetNonZeroBinCount(); }
  // Last index held - first index held + 1.
  int GetBinRange() const { return FBins.GetCount(); }
  int32_t GetMinBin() const { return FBins.GetStart(); }
  int32_t GetMaxBin() const { return FBins.GetLast(); }
  float GetMaxCount() const { return FBins.GetMaxHeight(); }
  float GetData(int32_t AIndex) const { return FBins.GetByIndex(AIndex); }
  void SetData(int32_t AIndex, float AHeight);
  // Adds each height to the bin of its index in turn, as SetData(index, GetData(index) + height) one by one does; a
  // continuous distribution given heights of animals (none below 0) takes its change step once, at the end.
  void AddData(const std::vector<std::pair<int32_t, float>>& AHeights);
  // Replaces the bins by AHeights, AHeights[k] the bin of index AStart + k, and takes the change step once: for
  // heights not 0 at both ends, what setting each bin in index order with SetData gives.
  void SetBins(int32_t AStart, std::vector<TBin> AHeights);

  float GetCarry() const { return FCarry; }
  // Replaces the carry (bins), moving the distribution by the difference; no change step, no notice.
  void SetCarry(float AValue) { FCarry = AValue; }
  bool GetCenterBin() const { return FCenterBin; }
  void SetCenterBin(bool AValue);
  bool GetDiscrete() const { return FDiscrete; }
  void SetDiscrete(bool AValue);
  const std::string& GetHeader() const;
  void SetHeader(const std::string& AValue) { SetLabels(AValue, GetUnits()); }
  const std::string& GetUnits() const;
  void SetUnits(const std::string& AValue) { SetLabels(GetHeader(), AValue); }
  float GetUnitsPerBin() const { return FUnitsPerBin; }
  // Rebins into bins of AValue kg (each old bin i goes whole into the new bin trunc(i * U / AValue)); the carry
  // becomes 0, and a centred distribution keeps its mean. Nothing when AValue is not above 0 or is U already. No
  // change step.
  void SetUnitsPerBin(float AValue);
  const std::function<void()>& GetOnChange() const;
  void SetOnChange(std::function<void()> AValue);
  // A working distribution, read again and again between its changes (a mob's during its run), keeps the sums of its
  // bins (the count, moment and so the mean before the carry) from one change of the bins to the next, in its block
  // of rarely set parts; copies of it do not.
  void SetKeepSums(bool AValue);

  // Sum of the heights; setting it scales every bin.
  float GetCount() const { return FBins.GetTotalHeight(); }
  void SetCount(float AValue);
  float GetMean() const;
  // Shifts the distribution so that its mean is AValue: whole bins by index, the rest in the carry. Notifies, no
  // change step.
  void SetMean(float AValue);
  // SetMean given GetBinSummary's mean before the carry for the bins as they are.
  void SetMeanFrom(float AValue, double AMeanWithoutCarry);
  float GetVariance() const;
  float GetStDev() const;
  float GetCV() const;
  // GetCount, GetMean, GetStDev and GetCV together, the bins summed once.
  struct TSummary {
    float Count = 0;
    float Mean = 0;
    float StDev = 0;
    float CV = 0;
  };
  TSummary GetSummary() const;
  // The parts of the summary that the carry does not move, from the bins, their width and centring alone: the
  // count, the mean before the carry and the spread. GetSummary is these with MeanWithCarry's mean.
  struct TBinSummary {
    float Count = 0;
    double MeanWithoutCarry = 0;
    float StDev = 0;
  };
  TBinSummary GetBinSummary() const;
  // The mean of the bins as they are, carried by the carry held now, from GetBinSummary's mean before the carry.
  float MeanWithCarry(double AMeanWithoutCarry) const { return MeanFrom(AMeanWithoutCarry); }
  // The coefficient of variation GetSummary gives for a mean and spread.
  static float CVOf(float AMean, float AStDev) {
    return AMean > 0 ? static_cast<float>(static_cast<double>(AStDev) / AMean) : 0.0f;
  }
  float GetMinimum() const;
  float GetMaximum() const;
  // Whether a height above 0 is held.
  bool NotEmpty() const { return FBins.AnyNonZero(); }

  // Carry 0, no bins; notifies, no change step.
  void Clear();
  void Assign(const THist& AHist);
  // A copy of AHist as it stands, carry and labels included, without the change step; no notice, and no change
  // event is kept.
  void CopyAsIs(const THist& AHist);
  void AssignData(const THist& AHist);
  // The change step alone, for a copy CopyAsIs made: CopyAsIs and then this is Assign with no change event.
  void TakeChangeStep() { Changed(); }
  void SetNormal(float AMean, float AStDev, float ANum);
  void AddNormal(float AMean, float AStDev, float ANum);
  // Adds AHist's heights index by index (carries are not aligned) and sets the count-weighted mean of both.
  void Combine(const THist& AHist);
  // Subtracts AHist's heights index by index over its range; heights may become negative.
  void Subtract(const THist& AHist);
  // Each bin becomes the mean of itself and its two neighbours; the count is kept.
  void Smooth();
  // Every bin of absolute height at most AValue becomes 0.
  void Trim(float AValue);
  // Empties the bins below round(ALoWt / U) and from round(AHiWt / U) up. Notifies, no change step.
  void Truncate(float ALoWt, float AHiWt);

  // Animals above (below) ACutOff; the bin holding the cut-off counts by its share, rounded. Both ignore the carry.
  float CountAbove(float ACutOff) const;
  float CountBelow(float ACutOff) const;
  float MeanWeightAbove(float ACutOff) const;
  // The animals between two weights (AWt2 of 0: the maximum + U) and their mean weight.
  void AnalyseRange(float AWt1, float AWt2, float& ACount, float& AMean) const;
  // As AnalyseRange without the carry, with each bin at i * U (centred) or i * U + 0.5; AWeights and ACounts get
  // each counted bin's weight and share.
  void AnalyseRangeEx(float AWt1, float AWt2, float& ACount, float& AMean, std::vector<float>& AWeights,
                      std::vector<float>& ACounts) const;

  // Takes ANum animals from the heavy end, of which AKeep heaviest stay: ASold gets the number taken, AHSold (when
  // given) the animals taken. No change step.
  void DraftAbove(float ANum, float AKeep, float& ASold, THist* AHSold);
  // The same from the light end; the kept animals go back through Combine.
  void DraftBelow(float ANum, float AKeep, float& ASold, THist* AHSold);
  // Takes ANum animals (at most all) evenly from every bin; the mean stays.
  void DraftRandom(float ANum, float& ASold, THist* AHSold);

  // Bins of the list's default width, limited to [AMinBinSize, AMaxBinSize] (no upper limit when that is not above
  // 0); each value adds its weight (ADy's value at the same position, or 1 when ADy is null).
  void BuildFromNumList(const TNumList& AList, const TNumList* ADy, float AMinBinSize, float AMaxBinSize,
                        bool ACenterBin);
  void BuildFromWeightedNumList(const TWeightedNumList& AList, float AMinBinSize, float AMaxBinSize, bool ACenterBin);

  // Spreads and moves the distribution by ADays of gain ALwg kg/day with coefficient of variation ACv: convolution
  // with a normal kernel of mean ALwg * ADays kg.
  void Grow(float ADays, float ALwg, float ACv, bool AQuick);
  // The bin-by-bin convolution with AHist; the mean becomes the sum of both means. Not AQuick, bins below 0 are
  // dropped.
  void Convolute(const THist& AHist, bool AQuick);
  // Moves the distribution forward by ADays of mean gain ALwg kg/day with the drift-diffusion grid solver. Nothing
  // when the count, ADays or ALwg is 0. A negative or non-finite gain, non-finite days, or a distribution spanning
  // more bins than the solver's grid is a programming error (std::logic_error), the distribution unchanged.
  void Evolve(float ADays, float ALwg);

  // Decimals for showing weights and heights.
  int XDecimals() const;
  int YDecimals() const;

  void WriteTo(TMemoryStream& AStream) const;
  void ReadFrom(TMemoryStream& AStream);
  // Raises TOutputError naming the file; the old file stays whole when writing fails.
  void SaveToFile(const std::string& AFileName) const;
  // Raises TReadError naming the file.
  void LoadFromFile(const std::string& AFileName);

private:
  void Changed();
  // The change step of a discrete distribution, which gives the sums of the bins it leaves.
  struct TSums;
  TSums DiscreteChangeStep();
  void Notify() const;
  // The bin position's offset within the bin: 0.5 when not centred, 0 when centred.
  double Half() const { return FCenterBin ? 0.0 : 0.5; }
  // The heights summed in bin order, and their moment about index 0 (each height times its index): what the mean,
  // the count and the spread are taken from, summed once for all three.
  struct TSums {
    double Height = 0;
    double Moment = 0;
  };
  TSums Sums() const;
#ifndef NDEBUG
  // Sums taken on the way by a change step must be those the bins give now (std::logic_error otherwise).
  void CheckSums(const TSums& ASums) const;
#endif
  double MeanWithoutCarry() const;
  double MeanWithoutCarry(const TSums& ASums) const;
  float VarianceFrom(const TSums& ASums) const;
  float StDevFrom(const TSums& ASums) const;
  // The mean from MeanWithoutCarry's value for the bins as they are.
  float MeanFrom(double AMeanWithoutCarry) const;
  void ShiftMean(double AValue);
  // ShiftMean with MeanWithoutCarry's value for the bins as they are.
  void ShiftMeanFrom(double AValue, double AMeanWithoutCarry);
  // The start both drafts share: false (nothing sold, AHSold cleared) when AKeep covers ANum; otherwise AHSold, if
  // given, starts as a silent copy of this distribution, from which the draft's remainder is later subtracted.
  bool StartDraft(float ANum, float AKeep, float& ASold, THist* AHSold) const;
  // DraftRandom step by step: a silent copy of the distribution, the count set without the change step's mean, the
  // rest subtracted from the copy, the mean set back.
  void DraftRandomStepwise(float ANum, float& ASold, THist* AHSold);
  // The same draft, bit for bit, for a discrete distribution of whole, trimmed bins (the change step's) into a
  // distribution without a change event: the bins summed once and the sold animals' bins made once as the
  // difference. False, with nothing changed, for any other distribution.
  bool DraftRandomFromWhole(float ANum, float& ASold, THist& ASoldHist);
#ifndef NDEBUG
  // The same bins, carry, width, centring, discreteness and labels, bit for bit.
  bool SameAs(const THist& AHist) const;
#endif
  void BuildFromValues(const std::vector<std::pair<float, float>>& AValues, float ADefaultBinSize,
                       float AMinBinSize, float AMaxBinSize, bool ACenterBin);

  // Replaces the header and units; makes the block of rarely set parts only for a label that is not empty.
  void SetLabels(const std::string& AHeader, const std::string& AUnits);
  // Frees the block of rarely set parts when it holds nothing.
  void DropEmptyExtra();

  // The parts few distributions ever set (distributions exist by the hundred thousand in a run), made when the first
  // is set: the labels, the change event and, for a working distribution, its kept sums with the count of writes of
  // the bins they were taken at.
  struct TExtra {
    std::string Header;
    std::string Units;
    std::function<void()> OnChange;
    bool KeepSums = false;
    uint64_t SumsWrites = UINT64_MAX;
    TSums Sums;
  };
  bool HasLabels() const { return FExtra && (!FExtra->Header.empty() || !FExtra->Units.empty()); }
  // The bins summed afresh, and the sums kept for the bins as they are now, when the distribution keeps them.
  TSums FreshSums() const;
  void KeepSums(const TSums& ASums) const {
    if (FExtra && FExtra->KeepSums) {
      FExtra->Sums = ASums;
      FExtra->SumsWrites = FBins.GetWrites();
    }
  }

  TBinList FBins;
  std::unique_ptr<TExtra> FExtra;
  float FCarry = 0;  // bins
  float FUnitsPerBin = 1;  // kg per bin
  bool FCenterBin = false;
  bool FDiscrete = false;
  bool FDontSetMean = false;
};
