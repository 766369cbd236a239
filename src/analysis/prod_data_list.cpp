/*
 * Holds production trees in order, each made with default switches and filled at once from one mob
 * or one enterprise. A fill from an enterprise or a group clears the list and goes through
 * AddMobs, while a fill from a plan gives each enterprise a tree that covers its mobs together.
 * Trees from an earlier fill are destroyed, so pointers from GetItem do not outlast the next one.
 */
#include "analysis/prod_data_list.h"

#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/ownership.h"

TProdData* TProdDataList::GetItem(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
}

TProdData& TProdDataList::Add() { return *FList.emplace_back(std::make_unique<TProdData>()); }

void TProdDataList::Clear() {
  while (!FList.empty()) FList.pop_back();
}

void TProdDataList::AddMobs(TEnterprise& AEnt, int AUnit, bool AIncludeOffFarm) {
  TMobList& mobs = AEnt.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) {
    TMob& mob = *mobs.GetMob(i);
    // A skipped mob gets no tree at all, so a tree's index can differ from its mob's index.
    if (AIncludeOffFarm || mob.GetOwnership() != osGrazedOff) Add().FillFromMob(mob, AUnit, AIncludeOffFarm);
  }
}

void TProdDataList::FillFromEnterprise(TEnterprise& AEnt, int AUnit, bool AIncludeOffFarm) {
  Clear();
  AddMobs(AEnt, AUnit, AIncludeOffFarm);
}

void TProdDataList::FillFromGroup(TSpeciesGroup& AGroup, int AUnit, bool AIncludeOffFarm) {
  Clear();
  for (int e = 0; e < AGroup.GetCount(); ++e) AddMobs(*AGroup.GetEnterprise(e), AUnit, AIncludeOffFarm);
}

void TProdDataList::FillFromPlan(TPlan& APlan, int AUnit, bool AIncludeOffFarm) {
  Clear();
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e)
    Add().FillFromEnterprise(*enterprises.GetEnterprise(e), AUnit, AIncludeOffFarm);
}

std::string TProdDataList::LongestName() const {
  const TProdData* longest = nullptr;
  for (const auto& data : FList)
    if (!longest || data->Name.size() > longest->Name.size()) longest = data.get();
  return longest ? longest->Name : std::string();
}
