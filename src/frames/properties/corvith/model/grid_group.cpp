/*
 * Fills one group of the grid with sub-groups taken from the plan and indexes their rows. Load
 * empties the group and picks a loader by Code; each loader sets the button's Down state first,
 * then adds the sub-groups in the order in which their rows appear. RowsChanged marks both the
 * group's index and its parent's as stale, and IndexRows rebuilds the group's own at the next
 * look-up.
 */
#include "frames/properties/corvith/model/grid_group.h"

#include <stdexcept>

#include "common/app/tovrel_persist.h"
#include "frames/properties/corvith/model/grid_data.h"
#include "model/core/corvith_info.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/aux_crop_list.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

TGridGroup::TGridGroup(TGridData* AParent) : FParent(AParent) {
  // Without a store the button keeps its default font size.
  if (TTovrelPersist* store = FindPersist()) FButton.FontSize = store->GetScreenText();
}

TGridGroup::~TGridGroup() = default;

TGridSubGroup& TGridGroup::Add() {
  FSubGroups.push_back(std::make_unique<TGridSubGroup>(this));
  RowsChanged();
  return *FSubGroups.back();
}

void TGridGroup::Clear() {
  FSubGroups.clear();
  RowsChanged();
}

void TGridGroup::Load() {
  // Row pointers obtained from GetRow before this must not be used afterwards.
  Clear();
  switch (Code) {
    case u'E': LoadEnterprise(); break;
    case u'L': LoadLand(); break;
    case u'P': LoadSupplements(); break;
    case u'S': LoadSummary(); break;
    default: break;
  }
}

TGridSubGroup* TGridGroup::GetItem(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("The planning grid group has no sub-group " + std::to_string(AIndex) + ".");
  return FSubGroups[static_cast<size_t>(AIndex)].get();
}

int TGridGroup::RowCount() const {
  IndexRows();
  return static_cast<int>(FRows.size());
}

TGridRow* TGridGroup::GetRow(int AIndex) const {
  IndexRows();
  if (AIndex < 0 || AIndex >= static_cast<int>(FRows.size())) return nullptr;
  return FRows[static_cast<size_t>(AIndex)];
}

void TGridGroup::SetCaption(const std::string& ACaption) {
  FCaption = ACaption;
  FButton.Caption = ACaption;
  FButton.AutoHideCaption = false;
}

void TGridGroup::SetColor(TColour AColor) {
  FColor = AColor;
  FButton.DownColor = AColor;
}

void TGridGroup::SetDown(bool AValue) {
  if (FButton.Down == AValue) return;
  FButton.Down = AValue;
  // The group's own index holds whether it is shown or not, so the parent's list alone goes stale.
  if (FParent) FParent->RowsChanged();
}

void TGridGroup::SetSuppress(bool AValue) {
  if (FSuppress == AValue) return;
  FSuppress = AValue;
  if (FParent) FParent->RowsChanged();
}

void TGridGroup::RowsChanged() {
  FRowsIntact = false;
  if (FParent) FParent->RowsChanged();
}

void TGridGroup::IndexRows() const {
  if (FRowsIntact) return;
  FRows.clear();
  for (const auto& subGroup : FSubGroups) {
    // A sub-group's Suppress drops its rows here; the group's own Suppress is applied by TGridData
    // when it builds its list.
    if (subGroup->Suppress()) continue;
    for (int i = 0; i < subGroup->Count(); ++i) FRows.push_back(subGroup->GetItem(i));
  }
  FRowsIntact = true;
}

void TGridGroup::LoadLand() {
  // Needs a parent with a plan; TGridData::Load checks for the plan before it adds any group.
  SetDown(FParent->Flags().GetShowLand());
  UpdateButtonText();
  const auto add = [this](const std::string& ACaption) -> TGridSubGroup& {
    TGridSubGroup& subGroup = Add();
    subGroup.Caption = ACaption;
    return subGroup;
  };
  add("Area").LoadArea();
  add("Growth Rate").LoadGrowthRate();
  add("Nitrogen").LoadNitrogen();
  TPastoralBlockList& blocks = FParent->ThePlan->GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    // Crops stand between Nitrogen and Cover, block by block, each as a sub-group of its own.
    TAuxCropList& crops = blocks.GetBlock(b)->GetCrops().GetVisible();
    for (int c = 0; c < crops.GetCount(); ++c) {
      TCrop* crop = crops.GetCrop(c);
      TGridSubGroup& subGroup = add(crop->GetName());
      subGroup.Crop = crop;
      subGroup.LoadCrop();
    }
  }
  add("Cover").LoadCover();
}

void TGridGroup::LoadEnterprise() {
  // Without an enterprise the group is hidden and stays empty.
  SetDown(Enterprise && Enterprise->GetCorvithShow());
  UpdateButtonText();
  if (!Enterprise) return;
  TMobList& mobs = Enterprise->GetMobs();
  for (int m = 0; m < mobs.GetCount(); ++m) {
    TMob* mob = mobs.GetMob(m);
    TGridSubGroup& subGroup = Add();
    subGroup.Caption = mob->GetName();
    // The rows find their mob through the sub-group; without it their figures read 0 and their
    // entries are ignored.
    subGroup.Mob = mob;
    subGroup.LoadMob();
  }
}

void TGridGroup::LoadSupplements() {
  TSupplementList& supps = FParent->ThePlan->GetSupps();
  // Refreshed before the list is counted and walked, so that the sub-groups follow its refreshed
  // state.
  supps.Refresh();
  SetDown(FParent->Flags().GetShowFeeds());
  UpdateButtonText();
  for (int s = 0; s < supps.GetCount(); ++s) {
    TSupplement* supp = supps.GetSupp(s);
    TFeed* feed = supp->GetFeed();
    // A cash crop is sold, never fed; an empty supplement shows only while it is marked as new.
    if (!feed || feed->GetFeedClass() == fcCashCrop || supp->GetIsDisplayEmpty()) continue;
    TGridSubGroup& subGroup = Add();
    subGroup.Caption = feed->GetCaption();
    subGroup.Feed = feed;
    // The feed row reads and writes its amounts through Supp; Feed alone would leave it at 0.
    subGroup.Supp = supp;
    subGroup.LoadFeed();
  }
}

void TGridGroup::LoadSummary() {
  SetDown(FParent->Flags().GetShowSummary());
  UpdateButtonText();
  TGridSubGroup& supply = Add();
  supply.Caption = "Supply";
  supply.LoadSupply();
  TGridSubGroup& demand = Add();
  demand.Caption = "Demand";
  demand.LoadDemand();
}
