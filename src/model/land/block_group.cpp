/*
 * Passes calls on a group of blocks to the list it owns, and draws the group's tree icon. The list
 * is null until the derived group calls SetList, so that must come before any call that reaches
 * FList.
 */
#include "model/land/block_group.h"

#include "model/core/plan_query.h"
#include "model/land/block.h"
#include "model/land/block_list.h"
#include "platform/canvas/system_colors.h"

TBlockGroup::TBlockGroup(TUndoObject* AParent) : TFarmObject(AParent) {
  // The lambda calls the virtual RebuildImage, so a derived group's own drawing is used.
  FImage.SetOnRebuild([this](TTreeImage& AImage) { RebuildImage(AImage); });
}

TBlockGroup::~TBlockGroup() = default;

void TBlockGroup::SetList(std::unique_ptr<TBlockList> AList) { FList = std::move(AList); }

void TBlockGroup::RebuildImage(TTreeImage& AImage) {
  const TPlanQuery* plan = TPlanQuery::FindPlan(GetParent());
  // The fill stops at the black lines, so a part they cut off, such as the corner at {13, 2},
  // needs its own seed.
  AImage.SetBitmap(DrawBlockOutline(
      17,
      {{3, 13}, {0, 13}, {0, 11}, {1, 10}, {1, 8},  {3, 6},   {4, 6},   {5, 5},  {5, 0},  {10, 0}, {10, 1},
       {14, 1}, {14, 3}, {16, 3}, {16, 6}, {15, 6}, {15, 16}, {9, 16},  {8, 15}, {2, 15}, {2, 13}, {3, 12},
       {3, 10}, {5, 8},  {6, 8},  {7, 7},  {7, 2},  {12, 2},  {12, 3},  {14, 3}},
      {{5, 7}, {10, 10}, {13, 2}}, plan && plan->GetLocked() ? clSilver : FIconColour));
}

void TBlockGroup::Clear() { FList->Clear(); }

bool TBlockGroup::GetAny() const { return FList->GetAny(); }

int TBlockGroup::GetCount() const { return FList->GetCount(); }

float TBlockGroup::GetArea(int AUnit) const { return FList->GetArea(AUnit); }

TBlock* TBlockGroup::GetBlock(int AIndex) const { return FList->GetBlock(AIndex); }

int TBlockGroup::IndexOf(const TBlock* ABlock) const { return FList->IndexOf(ABlock); }
