/*
 * Derives totals and percentages from three stored parts, adding in double and rounding to float
 * once at the end.
 */
#include "model/periods/pasture_gsd.h"

float TPastureGSD::GetTotal() const {
  return static_cast<float>(static_cast<double>(FGreen) + FStem + FDead);
}

float TPastureGSD::GetNonStem() const { return static_cast<float>(static_cast<double>(FGreen) + FDead); }

// Parts of 1200, 300 and 500 total 2000, so 1200 gives 60; a total of 0 or below gives 0.
float TPastureGSD::Pct(float APart) const {
  const double total = static_cast<double>(FGreen) + FStem + FDead;
  return total > 0 ? static_cast<float>(APart * 100.0 / total) : 0.0f;
}

float TPastureGSD::GetPctGreen() const { return Pct(FGreen); }
float TPastureGSD::GetPctDead() const { return Pct(FDead); }
float TPastureGSD::GetPctStem() const { return Pct(FStem); }

void TPastureGSD::Clear() {
  FDead = 0;
  FGreen = 0;
  FStem = 0;
}

void TPastureGSD::CopyFrom(const TPastureGSD& ASource) {
  FDead = ASource.FDead;
  FGreen = ASource.FGreen;
  FStem = ASource.FStem;
}
