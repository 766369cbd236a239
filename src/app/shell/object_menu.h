#pragma once

#include "app/shell/command_states.h"

// What the Object menu depends on as it opens.
struct TObjectMenuInput {
  bool AnyFarm = false;
  char Code = '?';                  // the selected object's code; '?' for nothing selected
  bool CurrentReadOnly = false;     // the current farm is read-only
  bool IncludeDeer = true;          // the current farm's context includes deer
};

// The Object menu's New entries as the menu opens: "itmNewObject" for a selection while a farm is open and the
// current farm is not read-only; then "itmNewBlock" and "itmNewEnterprise" for a block, enterprise, farm, paddock, mob
// or plan, "itmNewMob" for an enterprise or a mob. "itmNewDeer" is shown only for a farm whose context includes deer.
// With no farm open only New is set.
TMenuStates ObjectMenuStates(const TObjectMenuInput& AInput);
