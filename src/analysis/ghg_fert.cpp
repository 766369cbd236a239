#include "analysis/ghg_fert.h"

// Emission factors of nitrogen, converted to nitrous oxide by 44/28 (its mass over that of its nitrogen).
namespace fert_factors {
constexpr double kUreaDirect = 0.009271428571428571;      // 0.0059 × 44/28
constexpr double kDirect = 0.015714285714285715;          // 0.01 × 44/28
constexpr double kVolatilisation = 0.0015714285714285715;  // 0.001 × 44/28
constexpr double kLeaching = 0.000825;                     // 0.07 × 0.0075 × 44/28
}  // namespace fert_factors

float TGHGFert::GetN2ODirect() const {
  const double factor = IsUrea ? fert_factors::kUreaDirect : fert_factors::kDirect;
  return static_cast<float>(static_cast<double>(FertiliserN) * factor);
}

float TGHGFert::GetN2OVolatilisation() const {
  return static_cast<float>(static_cast<double>(FertiliserN) * fert_factors::kVolatilisation);
}

float TGHGFert::GetN2OLeaching() const {
  return static_cast<float>(static_cast<double>(FertiliserN) * fert_factors::kLeaching);
}

float TGHGFert::GetN2OTotal() const {
  return static_cast<float>(static_cast<double>(GetN2ODirect()) + GetN2OLeaching() + GetN2OVolatilisation());
}

float TGHGFert::GetCO2Hydrolysis() const {
  // N ÷ 0.46 of urea, 0.2 of it carbon, × 44/12 as carbon dioxide.
  if (!IsUrea) return 0;
  return static_cast<float>(static_cast<double>(FertiliserN) * 2.1739130434782608 * 0.7333333333333334);
}
