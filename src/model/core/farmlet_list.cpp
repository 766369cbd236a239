#include "model/core/farmlet_list.h"

#include "model/core/farmlet.h"

TFarmletList::TFarmletList(TUndoObject* AParent) : TFarmList(AParent, &TFarmlet::ClassInfo()) {}

TUndoObject* TFarmletList::AddItem() {
  const TColour color = NextColor();
  auto* farmlet = static_cast<TFarmlet*>(TFarmList::AddItem());
  farmlet->SetName(UniqueName("Farmlet", false));
  farmlet->SetColor(color);
  Change();
  return farmlet;
}

void TFarmletList::DeleteItem(int AIndex) {
  // The unit numbers stored by the plan's blocks and mobs (initial units, move destinations) are renumbered by those
  // classes; their allocations follow on the next read.
  TFarmList::DeleteItem(AIndex);
}

TFarmlet* TFarmletList::GetUnit(int AIndex) const { return static_cast<TFarmlet*>(GetItem(AIndex)); }

TColour TFarmletList::NextColor() const {
  static constexpr TColour kColors[] = {0x0080FF, 0xFFBA75, 0x61D366, 0xFF80FF, 0x7DFFFF, 0x8080FF, 0xC9DA34};
  for (TColour color : kColors) {
    bool used = false;
    for (int i = 0; i < GetCount() && !used; ++i) used = GetUnit(i)->GetColor() == color;
    if (!used) return color;
  }
  return kColors[6];
}
