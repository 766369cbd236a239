#pragma once

#include <array>
#include <cstdint>
#include <string>

// One row of an Overseer stock reconciliation: one mob, classed by its Overseer stock class and breed (indexes from
// 0; the file holds index + 1), its head count in each calendar month and a few weights (kg) and its age (months).
class TOverseerStockRecClass {
public:
  int32_t Breed = 0;
  int32_t StockClass = 0;
  float MatureWt = 0;
  float LwtStart = 0;
  float LwtEnd = 0;
  float CarcassWt = 0;
  float StartAge = 0;
  std::string MobName;
  bool MixedAge = false;
  bool Weaned = false;

  // By calendar month 1-12; any other month reads 0 and is not stored.
  int32_t GetNumber(int AMonth) const;
  void SetNumber(int AMonth, int32_t ACount);
  // The twelve numbers / 12.
  double AvgNumber() const;

private:
  std::array<int32_t, 12> FNumbers{};
};
