/*
 * Builds the grid's groups from a plan and presents their rows as one flat list. Load creates the
 * groups with captions, codes and colours but without rows; Reload then has each group fill
 * itself. The flat list holds plain pointers to rows that belong to the groups, so a change to the
 * groups marks it stale through RowsChanged, and the next RowCount or GetRow rebuilds it.
 */
#include "frames/properties/corvith/model/grid_data.h"

#include <stdexcept>

#include "model/core/corvith_info.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_list.h"
#include "platform/canvas/system_colors.h"

// Defaulted here because TCorvithInfo has to be a complete type where its unique_ptr destroys it.
TGridData::~TGridData() = default;

void TGridData::Clear() {
  FGroups.clear();
  RowsChanged();
}

TGridGroup& TGridData::Add() {
  FGroups.push_back(std::make_unique<TGridGroup>(this));
  RowsChanged();
  return *FGroups.back();
}

void TGridData::Load() {
  Clear();
  if (!ThePlan) return;
  TGridGroup& land = Add();
  land.SetCaption("Land");
  land.Code = u'L';
  land.SetColor(RGBColor(192, 220, 192));
  land.SetButtonWidth(60);
  // The colour follows the enterprise's place in the plan's list, enterprises without mobs counted.
  TEnterpriseList& enterprises = ThePlan->GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    TEnterprise* enterprise = enterprises.GetEnterprise(i);
    // Decided here and not in Reload, so an enterprise that gains its first mob later gets its
    // group at the next Load.
    if (enterprise->GetMobs().GetCount() == 0) continue;
    TGridGroup& group = Add();
    group.SetCaption(enterprise->GetName());
    group.Enterprise = enterprise;
    group.Code = u'E';
    group.SetColor(enterprise->GetCorvithColor());
  }
  TGridGroup& supplements = Add();
  const TFarm* farm = ThePlan->GetOwnerFarm();
  supplements.SetCaption(farm ? farm->GetContext().GetLabelSupplement(true) : "Supplements");
  supplements.Code = u'P';
  supplements.SetColor(RGBColor(248, 188, 152));
  supplements.SetButtonWidth(60);
  TGridGroup& summary = Add();
  summary.SetCaption("Summary");
  summary.Code = u'S';
  summary.SetColor(RGBColor(255, 251, 240));
  summary.SetButtonWidth(60);
  UpdateButtonText();
}

void TGridData::Reload() {
  for (const auto& group : FGroups) group->Load();
  RowsChanged();
}

void TGridData::UpdateButtonText() {
  for (const auto& group : FGroups) group->UpdateButtonText();
}

TGridGroup* TGridData::GetGroup(int AIndex) const {
  if (AIndex < 0 || AIndex >= GroupCount()) throw std::out_of_range("The planning grid has no group " + std::to_string(AIndex) + ".");
  return FGroups[static_cast<size_t>(AIndex)].get();
}

int TGridData::RowCount() const {
  IndexRows();
  return static_cast<int>(FRows.size());
}

// An index past either end gives no row, whereas GetGroup throws.
TGridRow* TGridData::GetRow(int AIndex) const {
  IndexRows();
  if (AIndex < 0 || AIndex >= static_cast<int>(FRows.size())) return nullptr;
  return FRows[static_cast<size_t>(AIndex)];
}

const TCorvithInfo& TGridData::Flags() const {
  if (const TFarm* farm = ThePlan ? ThePlan->GetOwnerFarm() : nullptr) return farm->GetGeneral().GetCorvith();
  // Made on first need and kept in the object, since callers receive a reference to it.
  if (!FDefaultFlags) FDefaultFlags = std::make_unique<TCorvithInfo>(nullptr);
  return *FDefaultFlags;
}

void TGridData::IndexRows() const {
  if (FRowsIntact) return;
  FRows.clear();
  for (const auto& group : FGroups) {
    // A hidden group keeps its rows and is merely left out of the list, so showing it again needs
    // no Reload.
    if (!group->Visible() || group->Suppress()) continue;
    const int count = group->RowCount();
    for (int i = 0; i < count; ++i) FRows.push_back(group->GetRow(i));
  }
  FRowsIntact = true;
}
