#pragma once

#include <string>
#include <vector>

class TFarm;
class TFarmData;

// The base farm first offered for a new scenario, by the open farms' scenario names in list order: the first whose
// name is "base" in any mix of capitals, else the first without a scenario name, else the first farm (0; also for
// an empty list).
int FirstScenarioBase(const std::vector<std::string>& AScenarioNames);

// The scenario name as typed, its first character made a capital when it is a letter a-z; nothing is trimmed.
std::string ScenarioNameAsTyped(std::string AText);

// Copies ABase whole into a new farm appended to AFarms (through the stored stream in memory), named AName as its
// scenario. The copy has no file name, file path or last-used file, no cloud link, and counts as unsaved: a save
// never writes over the base's file or cloud model. Its plans are unlocked, the base's all locked, and a base without
// a scenario name becomes "Base". The copy becomes the current farm.
TFarm& MakeScenario(TFarmData& AFarms, TFarm& ABase, const std::string& AName);
