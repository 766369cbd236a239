#include "model/stock/mob_hist.h"

#include <bit>
#include <stdexcept>

#include "common/number_format.h"
#include "model/stock/hist.h"

TMobHist::TMobHist(TSpecies ASpecies) : FHist(std::make_unique<THist>()), FSpecies(ASpecies) {
  FHist->SetKeepSums(true);
  FHist->SetDiscrete(true);
  switch (ASpecies) {
    case spSheep:
      FHist->SetUnitsPerBin(1);
      break;
    case spBeef:
      FHist->SetUnitsPerBin(10);
      break;
    case spDeer:
      FHist->SetUnitsPerBin(3);
      break;
    default:
      break;
  }
}

TMobHist::~TMobHist() = default;

const TMobHist::TKeptSummary& TMobHist::RefreshSummary() const {
  const THist& hist = *FHist;
  TKeptSummary& kept = FKept;
  if (!KeptForBins()) {
    const THist::TBinSummary summary = hist.GetBinSummary();
    kept.BinWrites = hist.GetBins().GetWrites();
    kept.UnitsPerBin = hist.GetUnitsPerBin();
    kept.CenterBin = hist.GetCenterBin();
    kept.Count = summary.Count;
    kept.Number = RoundToInt32(summary.Count);
    kept.MeanWithoutCarry = summary.MeanWithoutCarry;
    kept.StDev = summary.StDev;
    kept.Valid = true;
    kept.CarryValid = false;
  }
  if (!kept.CarryValid || std::bit_cast<uint32_t>(kept.Carry) != std::bit_cast<uint32_t>(hist.GetCarry())) {
    kept.Carry = hist.GetCarry();
    kept.Mean = hist.MeanWithCarry(kept.MeanWithoutCarry);
    kept.CV = THist::CVOf(kept.Mean, kept.StDev);
    kept.CarryValid = true;
  }
#ifndef NDEBUG
  // Held answers must be those the distribution gives.
  const THist::TSummary full = hist.GetSummary();
  const auto same = [](float A, float B) { return std::bit_cast<uint32_t>(A) == std::bit_cast<uint32_t>(B); };
  if (!same(full.Count, kept.Count) || RoundToInt32(full.Count) != kept.Number || !same(full.Mean, kept.Mean) ||
      !same(full.StDev, kept.StDev) || !same(full.CV, kept.CV))
    throw std::logic_error("A mob's kept distribution summary differs from the distribution's.");
#endif
  return kept;
}

// The count, mean and spread THist gives one by one are those of its summary: summed alike, bin by bin in order.
int32_t TMobHist::GetNumber() const { return Summary().Number; }
void TMobHist::SetNumber(int32_t AValue) { FHist->SetCount(static_cast<float>(AValue)); }
float TMobHist::GetLiveWt() const { return Summary().Mean; }

void TMobHist::SetLiveWt(float AValue) {
  // No animal weighs 2000 kg, nor can a mean fall as far below nothing: such a weight (from a fleece or conceptus
  // weight far beyond the animal's) would move the distribution past the bins it can hold, and is ignored.
  if (AValue >= 2000 || AValue <= -2000) return;
  // The mean before the carry, which the shift is worked from, is the kept one while the bins are those it came from.
  if (const TKeptSummary* kept = KeptForBins()) {
#ifndef NDEBUG
    const double full = FHist->GetBinSummary().MeanWithoutCarry;
    if (std::bit_cast<uint64_t>(kept->MeanWithoutCarry) != std::bit_cast<uint64_t>(full))
      throw std::logic_error("A mob's kept distribution mean differs from the distribution's.");
#endif
    FHist->SetMeanFrom(AValue, kept->MeanWithoutCarry);
  } else {
    FHist->SetMean(AValue);
  }
}

float TMobHist::GetCV() const { return Summary().CV; }

TMobHist::TSummary TMobHist::GetSummary() const {
  const TKeptSummary& summary = Summary();
  return {summary.Number, summary.Mean, summary.StDev, summary.CV};
}
float TMobHist::GetStDev() const { return Summary().StDev; }

void TMobHist::Clear() {
  FHist->Clear();
  WoolWt = 0;
  PregWt = 0;
}
