#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/prod_data.h"

class TEnterprise;
class TPlan;
class TSpeciesGroup;

// Production trees, owned, in order: one per mob of an enterprise or species group, or one per enterprise of a plan.
// A fill keeps the switches of no earlier tree: each new tree starts with the defaults.
class TProdDataList {
public:
  TProdDataList() = default;
  TProdDataList(const TProdDataList&) = delete;
  TProdDataList& operator=(const TProdDataList&) = delete;

  int GetCount() const { return static_cast<int>(FList.size()); }
  TProdData* GetItem(int AIndex) const;  // none outside 0 .. Count - 1
  TProdData& Add();
  void Clear();

  // One tree per mob of the enterprise, skipping mobs grazed off the farm unless AIncludeOffFarm.
  void FillFromEnterprise(TEnterprise& AEnt, int AUnit, bool AIncludeOffFarm);
  // The same over every enterprise of the species group.
  void FillFromGroup(TSpeciesGroup& AGroup, int AUnit, bool AIncludeOffFarm);
  // One tree per enterprise of the plan.
  void FillFromPlan(TPlan& APlan, int AUnit, bool AIncludeOffFarm);
  // The longest Name; the earlier of equals; empty for an empty list.
  std::string LongestName() const;

private:
  void AddMobs(TEnterprise& AEnt, int AUnit, bool AIncludeOffFarm);

  std::vector<std::unique_ptr<TProdData>> FList;
};
