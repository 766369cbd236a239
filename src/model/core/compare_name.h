#pragma once

#include <string>

// The names that label a farm in a comparison of farms: plain texts outside the farm's tree (not undoable, not
// stored), filled by the set of open farms.
class TCompareName {
public:
  const std::string& GetFarmName() const { return FFarmName; }
  void SetFarmName(std::string AValue) { FFarmName = std::move(AValue); }
  const std::string& GetScenarioName() const { return FScenarioName; }
  void SetScenarioName(std::string AValue) { FScenarioName = std::move(AValue); }
  const std::string& GetShortName() const { return FShortName; }
  void SetShortName(std::string AValue) { FShortName = std::move(AValue); }

  // Shortens FarmName by the first " Farming", then the first " Farms", " Farm", " Stations" and " Station", each
  // step on the result of the one before (case-sensitive): "Smith Farms Farm" gives "Smith".
  void StripNames();

private:
  std::string FFarmName;
  std::string FScenarioName;
  std::string FShortName;
};
