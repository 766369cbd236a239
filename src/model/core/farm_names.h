#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The rules by which a farm names itself, as plain functions of its texts, and its two label tables. TFarm applies
// them to its own name, scenario and version text; they keep no state.

// The farm's name (and " " and the scenario when there is one) fit for a file name: the characters . / \ : * ? " > <
// and | removed, a leading letter and every letter after a blank made a capital (a-z only), then every blank removed.
// "my farm: north" with the scenario "plan.2" gives "MyFarmNorthPlan2".
std::string FarmFileSafeName(std::string_view AName, std::string_view AScenario);

// Older files stored "farm | scenario" as the name. When AName holds " | " after its first character, AName is cut
// before it and, when AScenario is empty, AScenario becomes the text after it (at most 999 characters); the result
// tells whether AName was cut. A name that starts with the separator is left alone.
bool SplitOldScenarioName(std::string& AName, std::string& AScenario);

// The name, then " - " and the scenario when there is one.
std::string NamePlusScenario(std::string_view AName, std::string_view AScenario);

// The version text of the program that saved a farm as a number: up to four parts split at ".", only their digits
// counted (anything after the fourth part ignored), weighed 100000, 10000, 100 and 1: "6.3.71" gives 637100,
// "6.4.5.12" gives 640512, a text without digits 0. Each part and the result stop at 2147483647, so a damaged text
// never overflows and reads as a newer version.
int32_t SavedByToInt(std::string_view ASavedBy);

// The farm classes 0-8: their labels ("Unassigned", "SI Finishing Breeding", ...) and slope classes (0 flat, 1 hill,
// 2 hard hill or high country). Another class has no label (the result is false and ALabel is left as it was) and
// slope 0.
bool FarmClassLabel(int AClass, std::string& ALabel);
int FarmClassSlope(int AClass);

// Price regions: 0 "North Island", 1 "South Island"; another region has no label (false, ALabel left as it was).
bool PriceRegionLabel(int ARegion, std::string& ALabel);
