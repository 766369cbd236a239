/*
 * Works out energy densities from the pools on each call, so they follow any change made to the
 * pools.
 */
#include "model/periods/diet.h"

#include "model/periods/intake_types.h"

namespace {

// 110 MJ in 10 kg gives 11; without dry matter the standard quality replaces the division.
float DietQuality(float AME, float ADM) {
  return ADM > 0 ? static_cast<float>(static_cast<double>(AME) / ADM) : static_cast<float>(kStdQuality);
}

}  // namespace

TDiet::TDiet() = default;

TDiet::~TDiet() = default;

float TDiet::GetQualGreen() const { return DietQuality(FME.GetGreen(), FDM.GetGreen()); }
float TDiet::GetQualStem() const { return DietQuality(FME.GetStem(), FDM.GetStem()); }
float TDiet::GetQualDead() const { return DietQuality(FME.GetDead(), FDM.GetDead()); }
float TDiet::GetQualTotal() const { return DietQuality(FME.GetTotal(), FDM.GetTotal()); }
