#pragma once

#include <cstdint>
#include <optional>

#include "model/stock/breed_type.h"

class TFarm;
class TPlan;

// What every record reader of a Parvolin 4 file shares while the file converts: the farm and plan being filled, the
// file's version word, whether the file models a short term, and the breeds of the enterprise being read (none for a
// code the product's tables do not list). Refers to objects the farm loader owns.
struct TParvolinContext {
  TFarm* FFarm = nullptr;
  TPlan* FPlan = nullptr;
  uint16_t FVersion = 4000;
  bool FShortTerm = false;
  int FStartMonth = 7;  // 1-12, the run's first month
  std::optional<TBreedType> FDamBreed;
  std::optional<TBreedType> FSireBreed;

  // The July-based position (1-12) of the run's first month.
  int StartPosition() const { return FStartMonth + 6 > 12 ? FStartMonth - 6 : FStartMonth + 6; }
};
