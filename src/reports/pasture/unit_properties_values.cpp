/*
 * Reads a management unit's areas and display texts from the model and writes its name back.
 * Nothing is kept between calls, so each result is as current as the model at that moment.
 */
#include "reports/pasture/unit_properties_values.h"

#include <cstdio>

#include "model/core/farmlet.h"
#include "model/core/plan.h"
#include "model/land/blocks.h"
#include "model/periods/area_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"

namespace unit_properties {

TUnitAreas ReadUnitAreas(TPlan& APlan, int AUnit) {
  TUnitAreas areas;
  areas.Total = APlan.GetBlocks().GetAreaTotal(AUnit);
  areas.Farm = APlan.GetBlocks().GetAreaFarm(AUnit);
  TLandPeriodListSet* lists = APlan.GetLandPeriods();
  // Either the set of lists or the unit's own list can be null; Effective and Grazing then keep
  // the 0 of their initialisers.
  if (TLandPeriodList* land = lists ? lists->GetByUnit(AUnit) : nullptr) {
    const TAreaData& area = land->GetDisplay().GetData().GetArea();
    areas.Effective = area.GetEffective();
    areas.Grazing = area.GetPasture();
  }
  return areas;
}

std::string CapitaliseName(const std::string& AText) {
  std::string result = AText;
  // Only a to z is shifted: "north" becomes "North", while a digit or an accented letter stays as
  // typed.
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

bool ApplyName(TFarmlet& AUnit, const std::string& AText) {
  if (AText.empty() || AText == AUnit.GetName()) return false;
  AUnit.SetName(CapitaliseName(AText));
  return true;
}

std::string ColourPanelText(const TFarmlet& AUnit, bool ALocked, bool ADgnReports) {
  if (AUnit.GetIsWholeFarm() || ALocked) return "";
  if (!ADgnReports) return kClickToEdit;
  char hex[16];
  // A colour of 0x80FF gives "$000080FF": nine characters and the terminator, well within the
  // buffer.
  std::snprintf(hex, sizeof hex, "$%08X", static_cast<unsigned>(AUnit.GetColor()));
  return hex;
}

}  // namespace unit_properties
