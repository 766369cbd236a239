#include "model/core/farmlet_list.h"

#include "model/core/farmlet.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/land/block.h"
#include "model/land/block_group.h"
#include "model/land/blocks.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"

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
  TFarmList::DeleteItem(AIndex);
  // The unit numbers the plan's blocks and mobs store (initial units, unit-move destinations) follow the farmlets
  // down; their allocations are rebuilt from them on the next read. Forestry and other blocks follow too, or their
  // area would be counted in another farmlet, or in none.
  TPlan* plan = TPlan::GetOwnerPlan(this);
  if (!plan) return;
  for (int g = 0; g < 3; ++g) {
    const TBlockGroup& group = *plan->GetBlocks().GetByIndex(g);
    for (int b = 0; b < group.GetCount(); ++b) group.GetBlock(b)->AdjustForUnitDeletion(AIndex);
  }
  const TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob& mob = *enterprises.GetMob(m);
    mob.AdjustForUnitDeletion(AIndex);
    mob.GetEvents().AdjustForUnitDeletion(AIndex);
  }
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
