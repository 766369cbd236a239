#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/overseer/overseer_stock_rec_class.h"

// The rows of one species of an Overseer stock reconciliation (owned, in plan order) with the species' birth,
// weaning and replacement figures. Days and months keep to the calendar: a day is limited to its month's length in a
// year that is not a leap year (31 without a month), a month to 0-12 (0 for none).
class TOverseerStockRecSpecies {
public:
  explicit TOverseerStockRecSpecies(int ASpeciesCode) : FSpeciesCode(ASpeciesCode) {}

  int GetSpeciesCode() const { return FSpeciesCode; }  // 0 sheep, 1 beef, 2 deer, 3 dairy
  int Count() const { return static_cast<int>(FClasses.size()); }
  bool Any() const { return !FClasses.empty(); }
  TOverseerStockRecClass& GetClass(int AIndex) const { return *FClasses.at(static_cast<size_t>(AIndex)); }
  TOverseerStockRecClass& AddClass();
  void Clear() { FClasses.clear(); }

  double AvgNumber() const;
  // Over the mixed-age rows only.
  double AvgMANumber() const;

  float BirthPct = 0;
  float ReplacementPct = 0;
  float WeanWt = 0;  // kg

  int GetBirthDay() const { return FBirthDay; }
  void SetBirthDay(int AValue) { FBirthDay = LimitDay(AValue, FBirthMonth); }
  int GetBirthMonth() const { return FBirthMonth; }
  void SetBirthMonth(int AValue);
  int GetWeanDay() const { return FWeanDay; }
  void SetWeanDay(int AValue) { FWeanDay = LimitDay(AValue, FWeanMonth); }
  int GetWeanMonth() const { return FWeanMonth; }
  void SetWeanMonth(int AValue);
  // Short English month names; empty for no month.
  std::string BirthMonthAsString() const;
  std::string WeanMonthAsString() const;

private:
  static int LimitDay(int ADay, int AMonth);

  int FSpeciesCode;
  std::vector<std::unique_ptr<TOverseerStockRecClass>> FClasses;
  int FBirthDay = 0;
  int FBirthMonth = 0;
  int FWeanDay = 0;
  int FWeanMonth = 0;
};
