/*
 * Each amount is derived from ME eaten, worked in double and rounded to float: demand 1080 ×
 * proportion 0.5 gives 540 eaten, about 50 kg DM at quality 10.8, about 100 removed at utilisation
 * 0.5.
 */
#include "model/periods/stock_supplement.h"

float TStockSupplement::GetMEEaten() const { return static_cast<float>(static_cast<double>(FMEDemand) * FProportion); }

float TStockSupplement::GetDMEaten() const {
  return static_cast<float>(static_cast<double>(GetMEEaten()) / (FQual == 0 ? kStandardQuality : FQual));
}

float TStockSupplement::GetMERemoved() const {
  return FUtil == 0 ? GetMEEaten() : static_cast<float>(static_cast<double>(GetMEEaten()) / FUtil);
}

float TStockSupplement::GetDMRemoved() const {
  return FUtil == 0 ? GetDMEaten() : static_cast<float>(static_cast<double>(GetDMEaten()) / FUtil);
}
