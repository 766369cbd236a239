/*
 * Builds the systems menu's entries, the button and title texts and the dialog size from a plan
 * and two selection numbers. The functions keep no state and leave the plan unchanged, so a caller
 * asks again after the plan or the selection has changed.
 */
#include "reports/finance/grossmargin/systems_menu.h"

#include <cmath>

#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/stock/mob_system.h"
#include "model/stock/mob_system_list.h"

namespace {

std::string UnitName(const TPlan& APlan, int ASelUnit) {
  const TFarmlet* unit = APlan.GetFarmlets().GetUnit(ASelUnit);
  return unit ? unit->GetName() : std::string();
}

}  // namespace

std::vector<TSystemsMenuItem> SystemsMenuItems(const TPlan* APlan, int ASelUnit, int ASelSystem) {
  std::vector<TSystemsMenuItem> items;
  if (!APlan) return items;
  items.push_back({TSystemsMenuItem::mkEditSystems, "Edit Systems...", 0, false});
  items.push_back({TSystemsMenuItem::mkSeparator, "-", 0, false});
  const TMobSystemList& systems = APlan->GetMobSystems();
  // Starting at -1 puts the unit entry ahead of the systems and lets k serve both as the tag and
  // as the test against ASelSystem: with 2 systems, k runs -1, 0, 1.
  for (int k = -1; k < systems.GetCount(); ++k) {
    std::string caption = k >= 0 ? systems.GetSystem(k)->GetName() : ASelUnit == -1 ? "Whole Farm"
                                                                                     : UnitName(*APlan, ASelUnit);
    items.push_back({TSystemsMenuItem::mkUnit, std::move(caption), k, k == ASelSystem});
  }
  return items;
}

TSystemsCaption SystemsCaption(const TPlan* APlan, int ASelUnit, int ASelSystem) {
  TSystemsCaption caption{"Systems", APlan ? UnitName(*APlan, ASelUnit) : std::string()};
  if (APlan && ASelSystem >= 0 && ASelSystem < APlan->GetMobSystems().GetCount()) {
    caption.Button = APlan->GetMobSystems().GetSystem(ASelSystem)->GetName();
    caption.UnitName = caption.Button;
  }
  return caption;
}

int SystemsDialogSide(int AScreenText, int ABase) {
  // Size 9 with base 100 gives 112.5, which becomes 112 in the default rounding mode.
  return static_cast<int>(std::nearbyint(static_cast<double>(AScreenText) * ABase / 8.0));
}
