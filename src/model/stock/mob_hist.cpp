#include "model/stock/mob_hist.h"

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

int32_t TMobHist::GetNumber() const { return RoundToInt32(FHist->GetCount()); }
void TMobHist::SetNumber(int32_t AValue) { FHist->SetCount(static_cast<float>(AValue)); }
float TMobHist::GetLiveWt() const { return FHist->GetMean(); }

void TMobHist::SetLiveWt(float AValue) {
  if (AValue >= 2000) return;
  FHist->SetMean(AValue);
}

float TMobHist::GetCV() const { return FHist->GetCV(); }

TMobHist::TSummary TMobHist::GetSummary() const {
  const THist::TSummary hist = FHist->GetSummary();
  return {RoundToInt32(hist.Count), hist.Mean, hist.StDev, hist.CV};
}
float TMobHist::GetStDev() const { return FHist->GetStDev(); }

void TMobHist::Clear() {
  FHist->Clear();
  WoolWt = 0;
  PregWt = 0;
}
