#pragma once

#include <string>
#include <vector>

class TPlan;

// One entry of the gross margin page's systems menu: "Edit Systems...", the separator, or a unit (the whole farm or
// the selected farmlet, tag -1; a mob system, its index). Entries act through their own handlers, not their tags.
struct TSystemsMenuItem {
  enum TKind { mkEditSystems, mkSeparator, mkUnit };
  TKind Kind;
  std::string Caption;
  int Tag;
  bool Checked;
};

// The menu as it pops up: nothing without a plan; else "Edit Systems..." (tag 0), "-", the selected unit ("Whole
// Farm" for ASelUnit -1, else the farmlet's name; tag -1) and each of the plan's mob systems by name (tag its index),
// the one of ASelSystem checked.
std::vector<TSystemsMenuItem> SystemsMenuItems(const TPlan* APlan, int ASelUnit, int ASelSystem);

// The systems button's caption and the title's unit name for a selection: "Systems" and the selected farmlet's name
// (the whole-farm unit's for -1), or the system's name for both while ASelSystem names one of the plan's systems.
struct TSystemsCaption {
  std::string Button;
  std::string UnitName;
};
TSystemsCaption SystemsCaption(const TPlan* APlan, int ASelUnit, int ASelSystem);

// The systems dialog's side in pixels at screen text size AScreenText: ABase (at the normal size 8) scaled, rounded
// to the nearest pixel with halves to the even neighbour.
int SystemsDialogSide(int AScreenText, int ABase);
