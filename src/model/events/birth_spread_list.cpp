/*
 * Gives typed access to the farm's spreads and fills an empty list when a default is asked for.
 */
#include "model/events/birth_spread_list.h"

#include "common/persist/undo_single_list.h"
#include "model/events/birth_spread.h"

TBirthSpreadList::TBirthSpreadList(TUndoObject* AParent) : TFarmList(AParent, &TBirthSpread::ClassInfo()) {}

TBirthSpread* TBirthSpreadList::GetBirthSpread(int AIndex) const { return static_cast<TBirthSpread*>(GetItem(AIndex)); }

TBirthSpread* TBirthSpreadList::DefaultSpread() {
  if (GetCount() == 0) AddDefaultSpread();
  // Item 0 serves as the default whatever its name.
  return GetBirthSpread(0);
}

TBirthSpread* TBirthSpreadList::AddDefaultSpread() {
  static const float kWeeks[] = {7, 15, 19, 17, 12, 10, 8, 6, 4, 2};
  auto* spread = static_cast<TBirthSpread*>(AddItem());
  spread->SetName("Default");
  // Drops the week of 100 a new spread starts with; the ten weeks already sum to 100.
  spread->GetPctByWeekList().Clear();
  for (const float pct : kWeeks) spread->GetPctByWeekList().Add(pct);
  return spread;
}

TUndoObject* TBirthSpreadList::AddItem() { return AddNamedItem("Calving Spread"); }
