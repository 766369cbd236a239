#include "model/stock/mob_hist.h"

#include <bit>
#include <cstring>

#include "common/number_format.h"
#include "model/stock/hist.h"

TMobHist::TMobHist(TSpecies ASpecies) : FHist(std::make_unique<THist>()), FSpecies(ASpecies) {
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

const TMobHist::TKeptSummary& TMobHist::Summary() const {
  const THist& hist = *FHist;
  const TBinList& bins = hist.GetBins();
  const std::vector<TBin>& items = bins.Items();
  const auto same = [](float A, float B) { return std::bit_cast<uint32_t>(A) == std::bit_cast<uint32_t>(B); };
  TKeptSummary& kept = FKept;
  if (kept.Valid && kept.Start == bins.GetStart() && same(kept.Carry, hist.GetCarry()) &&
      same(kept.UnitsPerBin, hist.GetUnitsPerBin()) && kept.CenterBin == hist.GetCenterBin() &&
      kept.Bins.size() == items.size() &&
      (items.empty() || std::memcmp(kept.Bins.data(), items.data(), items.size() * sizeof(TBin)) == 0))
    return kept;
  const THist::TSummary summary = hist.GetSummary();
  kept.Bins.assign(items.begin(), items.end());
  kept.Start = bins.GetStart();
  kept.Carry = hist.GetCarry();
  kept.UnitsPerBin = hist.GetUnitsPerBin();
  kept.CenterBin = hist.GetCenterBin();
  kept.Count = summary.Count;
  kept.Mean = summary.Mean;
  kept.StDev = summary.StDev;
  kept.CV = summary.CV;
  kept.Valid = true;
  return kept;
}

// The count, mean and spread THist gives one by one are those of its summary: summed alike, bin by bin in order.
int32_t TMobHist::GetNumber() const { return RoundToInt32(Summary().Count); }
void TMobHist::SetNumber(int32_t AValue) { FHist->SetCount(static_cast<float>(AValue)); }
float TMobHist::GetLiveWt() const { return Summary().Mean; }

void TMobHist::SetLiveWt(float AValue) {
  if (AValue >= 2000) return;
  FHist->SetMean(AValue);
}

float TMobHist::GetCV() const { return Summary().CV; }

TMobHist::TSummary TMobHist::GetSummary() const {
  const TKeptSummary& summary = Summary();
  return {RoundToInt32(summary.Count), summary.Mean, summary.StDev, summary.CV};
}
float TMobHist::GetStDev() const { return Summary().StDev; }

void TMobHist::Clear() {
  FHist->Clear();
  WoolWt = 0;
  PregWt = 0;
}
