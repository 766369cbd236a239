/*
 * Builds the rows of one block of the monthly planning grid from the farm's planning flags and the
 * block's model objects. The caller creates a sub-group under a group, sets its crop, feed or mob,
 * and runs the loader that suits the block; the loader appends rows through one shared helper. A
 * row gets only its look and type here, and reads its figures from the plan later. Adding,
 * clearing or suppressing rows notifies the parent group, which can then renew what it derives
 * from them.
 */
#include "frames/properties/corvith/model/grid_sub_group.h"

#include <stdexcept>

#include "frames/properties/corvith/model/grid_data.h"
#include "frames/properties/corvith/model/grid_group.h"
#include "model/core/corvith_info.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/feed.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

// Table order is display order, and the first eight entries must stay the event rows because
// kMobEventRows counts them from the front. Each entry holds a pointer to a flag member, so one
// table serves whichever flags object is passed to it.
const std::array<TMobRowSpec, 13>& MobRowSpecs() {
  static const std::array<TMobRowSpec, 13> kRows = {{
    {&TCorvithInfo::ShowOpen, "Open", rtMobOpen, "head", 0, false},
    {&TCorvithInfo::ShowWeans, "Weaned", rtMobWeans, "head", 0, false},
    {&TCorvithInfo::ShowDeaths, "Died", rtMobDeaths, "head", 0, false},
    {&TCorvithInfo::ShowPurchases, "Bought", rtMobPurchases, "head", 0, false},
    {&TCorvithInfo::ShowSales, "Sold", rtMobSales, "head", 0, false},
    {&TCorvithInfo::ShowTransferIn, "Tfr. In", rtTransferIn, "head", 0, false},
    {&TCorvithInfo::ShowTransferOut, "Tfr. Out", rtTransferOut, "head", 0, false},
    {&TCorvithInfo::ShowLostFound, "Lost/Found", rtLostFound, "head", 0, false},
    {&TCorvithInfo::ShowNum, "Number", rtMobNum, "head", 0, true},
    {&TCorvithInfo::ShowLwt, "Live Wt.(kg)", rtMobLwt, "kg", 0, true},
    {&TCorvithInfo::ShowLwg, "Gain (g/d)", rtMobLwg, "g/d", 0, true},
    {&TCorvithInfo::ShowIntake, "Intk.(kgDM/h/d)", rtMobIntake, "kgDM/h/d", 1, false},
    {&TCorvithInfo::ShowOffspring, "Offspring", rtMobOffspring, "", 0, false},
  }};
  return kRows;
}

TGridSubGroup::TGridSubGroup(TGridGroup* AParent) : FParent(AParent) {}

TGridSubGroup::~TGridSubGroup() = default;

// The new row's index is the count before it is stored, so the first row gets 0. Rows are held by
// pointer, so a returned reference survives later additions and ends with Clear or the sub-group.
TGridRow& TGridSubGroup::Add() {
  FRows.push_back(std::make_unique<TGridRow>(this, Count()));
  if (FParent) FParent->RowsChanged();
  return *FRows.back();
}

void TGridSubGroup::Clear() {
  FRows.clear();
  if (FParent) FParent->RowsChanged();
}

TGridRow* TGridSubGroup::GetItem(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("The planning grid sub-group has no row " + std::to_string(AIndex) + ".");
  return FRows[static_cast<size_t>(AIndex)].get();
}

void TGridSubGroup::SetSuppress(bool AValue) {
  if (FSuppress == AValue) return;
  FSuppress = AValue;
  if (FParent) FParent->RowsChanged();
}

TPlan* TGridSubGroup::Plan() const { return FParent ? FParent->Parent()->ThePlan : nullptr; }

// Unlike Plan(), which answers null without a parent, this needs a parent group, and so does each
// loader that reads a flag.
const TCorvithInfo& TGridSubGroup::Flags() const { return FParent->Parent()->Flags(); }

TGridRow& TGridSubGroup::AddRow(const std::string& ACaption, TRowType AType, const std::string& AUnits, int ADecimals,
                                bool AEditable) {
  TGridRow& row = Add();
  row.Caption = ACaption;
  row.RowType = AType;
  row.Units = AUnits;
  row.Decimals = ADecimals;
  row.Editable = AEditable;
  return row;
}

void TGridSubGroup::LoadArea() {
  if (Flags().ShowArea) AddRow("Area", rtArea, "ha", 0, false);
}

void TGridSubGroup::LoadGrowthRate() {
  if (!Flags().ShowPGR) return;
  AddRow("Potential", rtGrowth, "kgDM/ha", 1, false);
  AddRow("Net", rtNetGrowth, "kgDM/ha", 1, false);
}

void TGridSubGroup::LoadNitrogen() {
  if (!Flags().ShowNitrogen) return;
  AddRow("Area (ha)", rtNArea, "ha", 0, true);
  AddRow("kgN/ha", rtNRate, "kgN/ha", 0, true);
  AddRow("kgDM/kgN", rtNResp, "kgDM/kgN", 0, true);
}

void TGridSubGroup::LoadCrop() {
  if (Flags().ShowCrops && Crop) AddRow(Crop->GetCaption(), rtCrop, "ha", 0, false);
}

void TGridSubGroup::LoadCover() {
  if (!Flags().ShowCover) return;
  AddRow("Target", rtTargetCover, "kgDM/ha", 0, false);
  AddRow("Actual", rtCover, "kgDM/ha", 0, false);
}

void TGridSubGroup::LoadMob() {
  const TCorvithInfo& flags = Flags();
  const bool beef = Mob && Mob->GetSpecies() == spBeef;
  for (const TMobRowSpec& r : MobRowSpecs()) {
    if (!(flags.*r.Flag)) continue;
    TGridRow& row = AddRow(r.Caption, r.Type, r.Units, r.Decimals, r.Editable);
    // Only the gain row goes further: its zeros stay visible, and for beef it changes to kg/d with
    // one decimal. Without a mob it keeps g/d.
    if (r.Type != rtMobLwg) continue;
    row.BlankZero = false;
    if (beef) {
      row.Caption = "Gain (kg/d)";
      row.Units = "kg/d";
      row.Decimals = 1;
    }
  }
}

void TGridSubGroup::LoadFeed() {
  // The unit name serves as both caption and unit; both are empty when no feed is set.
  const std::string unit = Feed ? Feed->GetUnitName() : std::string();
  AddRow(unit, rtFeed, unit, 0, true);
}

void TGridSubGroup::LoadSupply() {
  AddRow("Pasture (net)", rtPastSupply, "kgDM/ha/d", 1, false);
  AddRow("Supp.", rtSuppSupply, "kgDM/ha/d", 1, false);
  AddRow("Total", rtTotSupply, "kgDM/ha/d", 1, false);
}

void TGridSubGroup::LoadDemand() {
  if (TPlan* plan = Plan()) {
    TEnterpriseList& enterprises = plan->GetEnterprises();
    for (int i = 0; i < enterprises.GetCount(); ++i) {
      TEnterprise* enterprise = enterprises.GetEnterprise(i);
      // An enterprise without mobs gets no row: three enterprises, one of them without mobs, give
      // two demand rows and the total. The total is added even when there is no plan.
      if (enterprise->GetMobs().GetCount() == 0) continue;
      AddRow(enterprise->GetName(), rtDemand, "kgDM/ha/d", 1, false).SetEnterprise(enterprise);
    }
  }
  AddRow("Total", rtTotDemand, "kgDM/ha/d", 1, false);
}
