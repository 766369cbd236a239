#include "app/shell/object_menu.h"

#include <string_view>

TMenuStates ObjectMenuStates(const TObjectMenuInput& AInput) {
  TMenuStates states;
  TCommandState& newObject = states["itmNewObject"];
  newObject.Enabled = AInput.AnyFarm && AInput.Code != '?' && !AInput.CurrentReadOnly;
  if (!AInput.AnyFarm) return states;
  if (newObject.Enabled) {
    // A paddock (K) takes new blocks and enterprises too, though no view of the frame controller names it.
    const bool place = std::string_view("BEFKMP").find(AInput.Code) != std::string_view::npos;
    states["itmNewBlock"].Enabled = place;
    states["itmNewEnterprise"].Enabled = place;
    states["itmNewMob"].Enabled = AInput.Code == 'E' || AInput.Code == 'M';
  }
  states["itmNewDeer"].Visible = AInput.IncludeDeer;
  return states;
}
