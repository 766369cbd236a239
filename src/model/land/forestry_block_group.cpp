/*
 * Sets up the group with its own forestry list, name and block type, and draws its two-tree icon.
 * The constructor installs the list that GetForestryList later casts to without a check.
 */
#include "model/land/forestry_block_group.h"

#include "model/core/plan_query.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_list.h"
#include "platform/canvas/system_colors.h"

TForestryBlockGroup::TForestryBlockGroup(TUndoObject* AParent) : TBlockGroup(AParent) {
  SetList(std::make_unique<TForestryBlockList>(this));
  SetName("Forestry");
  FBlockType = btForestry;
}

TForestryBlockList& TForestryBlockGroup::GetForestryList() const {
  return static_cast<TForestryBlockList&>(GetList());
}

void TForestryBlockGroup::RebuildImage(TTreeImage& AImage) {
  const TPlanQuery* plan = TPlanQuery::FindPlan(GetParent());
  // The two outlines are separate, so each tree needs a seed of its own.
  AImage.SetBitmap(DrawConifers(16, 15,
                                {{{3, 2}, {0, 9}, {2, 9}, {2, 12}, {4, 12}, {4, 9}, {6, 9}},
                                 {{11, 0}, {7, 10}, {10, 10}, {10, 14}, {12, 14}, {12, 10}, {15, 10}}},
                                {{3, 6}, {11, 6}}, plan && plan->GetLocked() ? clSilver : kForestryGreen));
}
