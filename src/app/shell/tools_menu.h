#pragma once

#include <string>

#include "app/shell/command_states.h"

// What the Tools menu depends on as it opens: the current farm, the selection and the switches.
struct TToolsMenuInput {
  bool AnyFarm = false;
  int CurrentPlans = 0;          // the current farm's plans
  int RunMonths = 0;             // the current farm's run range
  bool LongTerm = false;         // the current farm is long-term
  bool ReadOnly = false;         // the current farm is read-only
  bool Monitoring = false;       // the current farm's cloud link is a monitoring one
  bool HidePlan = false;         // the setting "HidePlan"
  bool Diagnostic = false;
  bool ObjectShown = false;      // the selection has held an object since the window was made
  bool Science = false;
  char Code = '?';               // the selected object's code; '?' for nothing selected
  std::string SelName;           // the selected object's name
  bool SelMixedAge = false;      // the selected mob is mixed-age
  bool SelFarmLongTerm = false;  // the selected object's farm is long-term
};

// The Tools menu's entries as it opens, by the twelve rules in their order: each entry a rule names starts from its
// state in ARefreshed (the window's command states), so the year operations keep the enabling the selection gave
// them unless a later rule takes it; the last rule disables the converting, year and import entries with no farm or a
// read-only current farm, whatever came before.
TMenuStates ToolsMenuStates(const TToolsMenuInput& AInput, const TCommandStates& ARefreshed);
