#pragma once

#include <string>
#include <string_view>

class TUndoObject;

// What a transfer's references ask of the set of open farms: the farm that best matches a name and scenario, a farm's
// name and scenario, and its plan (the last of its plans). Answered over the open farm list (TOpenFarmList,
// TFarm::GetPlan); tests use a fake.
class TTransferFarmSet {
public:
  virtual ~TTransferFarmSet() = default;

  virtual TUndoObject* FindBestMatch(std::string_view AName, std::string_view AScenario) const = 0;
  virtual std::string GetFarmName(const TUndoObject* AFarm) const = 0;
  virtual std::string GetScenarioName(const TUndoObject* AFarm) const = 0;
  // The farm's plan (an object answering TMobPlanQuery); none when it has none.
  virtual TUndoObject* GetFarmPlan(TUndoObject* AFarm) const = 0;
};
