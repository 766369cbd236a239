#include "model/core/farmlet_list.h"

#include "model/core/farmlet.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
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
  // The unit numbers the plan's pastoral blocks and mobs store (initial units, unit-move destinations) follow the
  // farmlets down; their allocations are rebuilt from them on the next read.
  TPlan* plan = TPlan::GetOwnerPlan(this);
  if (!plan) return;
  const TPastoralBlockList& blocks = plan->GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) blocks.GetBlock(b)->AdjustForUnitDeletion(AIndex);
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
