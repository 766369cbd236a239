#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

class TFarmlet;
class TPlan;

// What the management unit properties page shows and writes, apart from its fields.
namespace unit_properties {

// The unit's areas in hectares: the plan's pastoral, forestry and undeveloped land (Total) and its pastoral land
// (Farm) for the unit, and from the display period of the plan's land periods of the unit the pastoral land less
// cash crops (Effective) and less all crops (Grazing), none below 0; both 0 where the plan has no land periods for
// the unit.
struct TUnitAreas {
  float Total = 0;
  float Farm = 0;
  float Effective = 0;
  float Grazing = 0;
};
TUnitAreas ReadUnitAreas(TPlan& APlan, int AUnit);

// A typed name with a lower-case first letter a to z made upper case.
std::string CapitaliseName(const std::string& AText);
// The name field's validation: a text other than the unit's name and not empty becomes its name, first letter
// capitalised. Whether it wrote.
bool ApplyName(TFarmlet& AUnit, const std::string& AText);

// The colour panel's text: none for the whole-farm unit or a locked page, "$" and the colour as 8 hexadecimal digits
// with the "Diagnostic Reports" feature on, else the invitation to click.
std::string ColourPanelText(const TFarmlet& AUnit, bool ALocked, bool ADgnReports);
constexpr const char* kClickToEdit = "Click here to edit colour...";

}  // namespace unit_properties
