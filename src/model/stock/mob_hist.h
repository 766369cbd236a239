#pragma once

#include <bit>
#include <cstdint>
#include <memory>

#include "model/stock/hist.h"
#include "model/stock/livestock_species.h"

// The adults of a mob during its run: their live-weight distribution (whole animals, kg) with the wool carried and
// the conceptus weight per head (kg). It owns the distribution.
class TMobHist {
public:
  // Bins of 1 kg for sheep, 10 kg for beef cattle and 3 kg for deer; other species keep the distribution's default.
  explicit TMobHist(TSpecies ASpecies);
  ~TMobHist();
  TMobHist(const TMobHist&) = delete;
  TMobHist& operator=(const TMobHist&) = delete;

  THist& GetHist() const { return *FHist; }
  TSpecies GetSpecies() const { return FSpecies; }
  float WoolWt = 0;  // kg per head
  float PregWt = 0;  // kg per head

  // The distribution's count, rounded halves to even; writing scales the distribution.
  int32_t GetNumber() const;
  void SetNumber(int32_t AValue);
  // The distribution's mean (kg); a value of 2000 or more is not a live weight and is ignored.
  float GetLiveWt() const;
  void SetLiveWt(float AValue);
  float GetBodyWt() const { return GetLiveWt() - WoolWt - PregWt; }
  float GetCV() const;
  float GetStDev() const;
  bool GetAny() const { return GetNumber() > 0; }
  // GetNumber, GetLiveWt, GetStDev and GetCV together, the distribution summed once.
  struct TSummary {
    int32_t Number = 0;
    float LiveWt = 0;
    float StDev = 0;
    float CV = 0;
  };
  TSummary GetSummary() const;

  // An empty distribution, no wool and no conceptus.
  void Clear();

private:
  // The distribution's summary (count, mean, spread) as THist gives it. A run reads the adults' number and weight
  // again and again between changes: the bins' part of the summary is kept with the count of writes of the bins, and
  // the bin width and centring, it was taken from, and given again while the distribution's bins have not been
  // written since and the width and centring are the same; the mean and coefficient of variation are kept besides
  // with the carry they were worked out for, as a new live weight most often moves only the carry.
  struct TKeptSummary {
    uint64_t BinWrites = 0;
    float UnitsPerBin = 0;
    bool CenterBin = false;
    bool Valid = false;
    float Count = 0;
    int32_t Number = 0;  // the count rounded as GetNumber gives it
    double MeanWithoutCarry = 0;
    float StDev = 0;
    bool CarryValid = false;
    float Carry = 0;
    float Mean = 0;
    float CV = 0;
  };
  // The kept summary when it was taken from the bins the distribution holds now (whatever its carry), or nullptr.
  const TKeptSummary* KeptForBins() const {
    const THist& hist = *FHist;
    const TKeptSummary& kept = FKept;
    if (kept.Valid && kept.BinWrites == hist.GetBins().GetWrites() &&
        std::bit_cast<uint32_t>(kept.UnitsPerBin) == std::bit_cast<uint32_t>(hist.GetUnitsPerBin()) &&
        kept.CenterBin == hist.GetCenterBin())
      return &kept;
    return nullptr;
  }
  // The kept summary as it stands is given inline, to the run's many readers; the rest works out what has moved (in
  // the debug build, every read, checked against the distribution's own summary).
  const TKeptSummary& Summary() const {
#ifdef NDEBUG
    if (KeptForBins() && FKept.CarryValid &&
        std::bit_cast<uint32_t>(FKept.Carry) == std::bit_cast<uint32_t>(FHist->GetCarry()))
      return FKept;
#endif
    return RefreshSummary();
  }
  const TKeptSummary& RefreshSummary() const;

  std::unique_ptr<THist> FHist;
  TSpecies FSpecies;
  mutable TKeptSummary FKept;
};
