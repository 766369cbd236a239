/*
 * Tabulates three exponential growth curves once and reads them by day and species. The largest
 * entries are 143, 184 and 198, so a byte holds each of them.
 */
#include "model/stock/conceptus_wt.h"

#include <cmath>

TConceptusWt::TConceptusWt() {
  for (size_t k = 0; k < FSheep.size(); ++k) FSheep[k] = static_cast<uint8_t>(std::trunc(6 * std::exp(0.0216 * k)));
  for (size_t j = 0; j < FBeef.size(); ++j)
    FBeef[j] = static_cast<uint8_t>(std::trunc((0.06 * std::exp(0.0124 * j) - 0.06) * 100));
  for (size_t i = 0; i < FDeer.size(); ++i)
    FDeer[i] = static_cast<uint8_t>(std::trunc((0.06 * std::exp(0.0154 * i) - 0.06) * 100));
}

const TConceptusWt& TConceptusWt::Instance() {
  static const TConceptusWt instance;
  return instance;
}

float TConceptusWt::ConceptusWt(int32_t ADay, TSpecies ASpecies, float ABirthWt, float APct) const {
  if (ADay < 0) return 0;
  const size_t day = static_cast<size_t>(ADay);
  const double birthWt = ABirthWt;
  // The day tests stop one short of each array's size. For a 5 kg lamb at day 100, FSheep holds
  // 52, so 150 per cent gives (2.6 - 0.06) * 1.5 = 3.81 kg.
  if (ASpecies == spSheep && ADay < 147) return static_cast<float>((birthWt * FSheep[day] / 100 - 0.06) * APct / 100);
  if (ASpecies == spBeef && ADay < 279) return static_cast<float>(birthWt * FBeef[day] / 100);
  if (ASpecies == spDeer && ADay < 229) return static_cast<float>(birthWt * FDeer[day] / 100);
  return 0;
}
