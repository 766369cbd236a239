#pragma once

#include <string>
#include <string_view>

#include "model/events/transfer_farm_set.h"

// The transfers' view of the program's set of open farms (FindFarmData): farms found by name and scenario through
// the open farm list, a farm's plan the last of its plans. Answers nothing while no set exists.
class TOpenFarmTransferSet : public TTransferFarmSet {
public:
  TUndoObject* FindBestMatch(std::string_view AName, std::string_view AScenario) const override;
  std::string GetFarmName(const TUndoObject* AFarm) const override;
  std::string GetScenarioName(const TUndoObject* AFarm) const override;
  TUndoObject* GetFarmPlan(TUndoObject* AFarm) const override;
};
