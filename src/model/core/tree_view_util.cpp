/*
 * Finds the widest name and the widest area text among a plan's farmlets or a farmlet's blocks.
 * Either getter starts the same pass when the widths are stale, and that pass fills both, so the
 * other getter then has nothing left to measure. Raise keeps the running maxima, which each list
 * pass first sets to 0.
 */
#include "model/core/tree_view_util.h"

#include <algorithm>

#include "common/persist/store_object.h"
#include "model/core/allocation.h"
#include "model/core/block_query.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan_query.h"
#include "platform/canvas/text_measurer.h"

int TTreeViewUtil::GetMaxNameWidth() {
  if (!FWidthsIntact) Measure();
  return FMaxNameWidth;
}

int TTreeViewUtil::GetMaxAreaWidth() {
  if (!FWidthsIntact) Measure();
  return FMaxAreaWidth;
}

void TTreeViewUtil::Measure() {
  if (!FCanvas) {
    FMaxNameWidth = 0;
    FMaxAreaWidth = 0;
    return;
  }
  switch (FParent ? FParent->GetCode() : '\0') {
    case 'P': MeasureFarmlets(); break;
    case 'U': MeasureBlocks(); break;
    default: break;
  }
}

void TTreeViewUtil::Raise(int ANameWidth, int AAreaWidth) {
  FMaxNameWidth = std::max(FMaxNameWidth, ANameWidth);
  FMaxAreaWidth = std::max(FMaxAreaWidth, AAreaWidth);
}

void TTreeViewUtil::MeasureFarmlets() {
  FMaxNameWidth = 0;
  FMaxAreaWidth = 0;
  if (const auto* plan = dynamic_cast<const TPlanQuery*>(FParent)) {
    const TFarmletData& farmlets = *plan->GetFarmletData();
    for (int i = 0; i < farmlets.Count(); ++i) {
      const int nameWidth = FCanvas->TextWidth(farmlets.GetUnit(i)->GetName());
      Raise(nameWidth, FCanvas->TextWidth(plan->GetFarmletAreaAsString(i)));
    }
  }
  // Set even when the parent turned out not to be a TPlanQuery, so the two zeros then stand until
  // Touch.
  FWidthsIntact = true;
}

void TTreeViewUtil::MeasureBlocks() {
  FMaxNameWidth = 0;
  FMaxAreaWidth = 0;
  const TPlanQuery* plan = TPlanQuery::FindPlan(FParent);
  const auto* farmlet = dynamic_cast<const TFarmlet*>(FParent);
  if (plan && farmlet) {
    const int unit = farmlet->SelfIndex();
    for (int group = 0; group < 3; ++group)
      for (int k = 0; k < plan->GetBlockCount(group); ++k) {
        TBlockQuery& block = plan->GetBlock(group, k);
        // A block counts only if its allocation's display includes this farmlet's own index; the
        // plan's other blocks do not widen the columns.
        if (!block.GetAllocation().GetDisplay().GetIncludes(unit)) continue;
        const int nameWidth = FCanvas->TextWidth(block.GetName());
        Raise(nameWidth, FCanvas->TextWidth(block.GetAreaAsString()));
      }
  }
  FWidthsIntact = true;
}
