/*
 * Makes a scenario out of an open farm in three independent steps: an index for the base, a tidied
 * name, and a full copy appended to the farm list. None of the functions calls another, so index
 * and name pass through the caller. MakeScenario changes the base as well as the copy.
 */
#include "app/shell/new_scenario.h"

#include "model/links/cloud_info.h"
#include "model/periods/data_node.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/general.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan_list.h"

// The separate passes let a later "Base" win over an earlier unnamed farm: {"", "Base"} gives 1,
// {"", "Dry"} gives 0.
int FirstScenarioBase(const std::vector<std::string>& AScenarioNames) {
  for (size_t i = 0; i < AScenarioNames.size(); ++i)
    if (node_text::SameText(AScenarioNames[i], "base")) return static_cast<int>(i);
  for (size_t i = 0; i < AScenarioNames.size(); ++i)
    if (AScenarioNames[i].empty()) return static_cast<int>(i);
  return 0;
}

std::string ScenarioNameAsTyped(std::string AText) {
  if (!AText.empty() && AText[0] >= 'a' && AText[0] <= 'z') AText[0] = static_cast<char>(AText[0] - 'a' + 'A');
  return AText;
}

TFarm& MakeScenario(TFarmData& AFarms, TFarm& ABase, const std::string& AName) {
  TFarm& copy = static_cast<TFarm&>(*AFarms.GetFarms().AddItem());
  // Must precede the setters below, which overwrite what the copy takes from the base.
  copy.Assign(ABase);
  copy.SetScenarioName(AName);
  copy.SetFileName("");
  copy.SetFileNameWithPath("");
  copy.GetGeneral().SetLastUsedFileName("");
  // The copy is no cloud model's farm: saving it stays local, closing it releases no lock of the base's.
  copy.GetCloud().SetIsCloud(false);
  copy.GetCloud().SetModelID(0);
  copy.GetPlans().LockAll(false);
  ABase.GetPlans().LockAll(true);
  if (ABase.GetScenarioName().empty()) ABase.SetScenarioName("Base");
  copy.SetSaved(false);
  AFarms.SetCurrent(&copy);
  return copy;
}
