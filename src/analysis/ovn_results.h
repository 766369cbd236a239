#pragma once

#include <string>

#include "analysis/ovn_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"

// What the steps of the Oresvane fill share in reading results and writing hints.
namespace ovn {

constexpr double kMEPerStockUnit = 5940;  // MJ ME one stock unit eats in a year
// Enterprise categories.
constexpr int kBreedingCategory = 1;  // "Breeding"
constexpr int kGrazersCategory = 4;   // "Grazers/Contract"

// Sums are single precision: each addition is formed in double and stored back, as the indicators were always added.
inline void Add(float& ASum, double AValue) { ASum = static_cast<float>(ASum + AValue); }

inline std::string N(double AValue) { return FormatHintNumber(AValue); }

// A hint joined from its pieces by appending: a literal put in front of a temporary text makes GCC 12 warn falsely in
// optimised builds (-Wrestrict, GCC bug 105329).
template <class... TPieces>
std::string Hint(const TPieces&... APieces) {
  std::string text;
  ((text += APieces), ...);
  return text;
}

// The stock results of a plan, enterprise or mob over the display range.
inline const TStockData& DisplayStock(const TStockPeriodListSet& ASet) {
  return ASet.GetAllUnits()->GetDisplay().GetData();
}

// What the stock ate on the farm, shed feeding included: MJ ME and kg DM.
inline float MEEaten(const TStockData& AData) {
  return AData.GetOnFarm().GetDemandInclShed().GetTotal().GetEaten().GetME().GetTotal();
}
inline float DMEaten(const TStockData& AData) {
  return AData.GetOnFarm().GetDemandInclShed().GetTotal().GetEaten().GetDM().GetTotal();
}

}  // namespace ovn
