#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frames/properties/farm_sheet_values.h"

class TEnterprise;
class TMonthRange;
enum TSpecies : uint8_t;

// What the enterprise's property page shows and does, free of any widget: the category list of each species with
// the mapping between list index and stored category, the category's explanation, the July-June years of the
// exclusion columns and the schedule list.
namespace enterprise_sheet {

// "Category": "<unassigned>" then the species' categories; beef lists "Finishing Bull" (stored 6) fourth. An index or
// category outside the species' list answers -1.
std::vector<std::string> CategoryItems(TSpecies ASpecies);
int CategoryStored(int AIndex, TSpecies ASpecies);
int CategoryIndex(int AStored, TSpecies ASpecies);
// The explanation of a stored category; a sheep enterprise reads "flock" for "herd". Empty for 0 and unknown codes.
std::string CategoryExplanation(int AStored, TSpecies ASpecies);

// The July-June years of the range's months, each once in month order.
std::vector<int> JulJunYears(const TMonthRange& ARange);
// A July-June year's column header: 2020 gives "2019-20".
std::string JulJunYearHeader(int AYear);

// "Schedule": the farm's price sets by name, then the local-copy item; the enterprise's own set is selected.
farm_sheet::TScheduleItems ScheduleItems(const TEnterprise& AEnterprise);
// Item AIndex with text AText chosen: the local-copy item makes a local copy for the enterprise, another item of the
// list gives it that price set.
void ChooseSchedule(TEnterprise& AEnterprise, int AIndex, const std::string& AText);

}  // namespace enterprise_sheet
