#pragma once

#include <string>

// One number per pasture pool: green leaf, dead material and stem (a mass, a percentage, an energy density or an
// energy), with the arithmetic the pasture model needs between such triples. Note the argument order of SetPools:
// green, stem, dead.
class TPools {
public:
  float GetGreen() const { return FGreen; }
  void SetGreen(float AValue) { FGreen = AValue; }
  float GetDead() const { return FDead; }
  void SetDead(float AValue) { FDead = AValue; }
  float GetStem() const { return FStem; }
  void SetStem(float AValue) { FStem = AValue; }

  float GetTotal() const;  // green + stem + dead
  // Scales the pools to the new total, keeping their proportions; when the total is not above 0.000001, green takes
  // the whole value and the others 0.
  void SetTotal(float AValue);
  float GetNonStem() const;  // green + dead
  // Each pool × 100 / total; 0 when the total is not positive.
  float GetPctGreen() const;
  float GetPctDead() const;
  float GetPctStem() const;

  void SetPools(float AGreen, float AStem, float ADead);
  void Clear();
  void FixNegatives();
  void ScaleBy(float AFactor);
  void AssignPools(const TPools& APools);
  void AssignProduct(const TPools& A, const TPools& B);
  void MultiplyPools(const TPools& APools);
  // Divides each pool by the matching pool of APools where that is positive; the others stay.
  void DividePools(const TPools& APools);
  // Subtracts pool by pool, clamps at 0, then rescales to keep the difference of the totals.
  void SubtractPools(const TPools& APools);
  // These pools are values per unit of mass; the mean weighted by AMass's pools (0 without mass).
  float WeightedAverage(const TPools& AMass) const;

  // Shows the pools with ADecimals decimals through the message prompt (a diagnostic aid).
  void Debug(int ADecimals) const;
  // The text Debug shows: " Green ", green, " Stem ", stem, " Dead  ", dead.
  std::string DebugText(int ADecimals) const;

private:
  float FGreen = 0;
  float FDead = 0;
  float FStem = 0;
};
