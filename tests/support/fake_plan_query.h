#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/core/allocation.h"
#include "model/core/block_query.h"
#include "model/core/farm_object.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan_query.h"
#include "model/stock/run_stability_query.h"
#include "model/stock/stability.h"

// A block for tests: a name, an area text and its own allocation, which a test fills by hand.
class TFakeBlockQuery : public TBlockQuery {
public:
  TFakeBlockQuery(std::string AName, std::string AArea) : Name(std::move(AName)), Area(std::move(AArea)) {}
  std::string GetName() const override { return Name; }
  std::string GetAreaAsString() const override { return Area; }
  TAllocation& GetAllocation() override { return Allocation; }

  std::string Name;
  std::string Area;
  TAllocation Allocation;
};

// A plan for tests (code "P"): it owns a farmlet data (child "Farmlets", one farmlet to start with, as a new plan
// has), block groups filled by the test (0 pastoral, 1 forestry, 2 undeveloped) and answers farmlet area texts from a
// table ("" for a unit not in it); Locked answers the plan's lock. Its Stability is where its mobs' runs report.
class TFakePlanQuery : public TFarmObject, public TPlanQuery, public TRunStabilityQuery {
  UNDO_CLASS(TFakePlanQuery, TFarmObject)
public:
  explicit TFakePlanQuery(TUndoObject* AParent = nullptr)
      : TFarmObject(AParent), Farmlets(std::make_unique<TFarmletData>(this)) {}

  char GetCode() const override { return 'P'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override {
    return AIndex == TFarmObject::GetChildCount() ? Farmlets.get() : TFarmObject::GetChild(AIndex);
  }

  TFarmletData* GetFarmletData() const override { return Farmlets.get(); }
  TPlanQuery* GetPlanQuery() override { return this; }
  std::string GetFarmletAreaAsString(int AUnit) const override {
    const auto it = Areas.find(AUnit);
    return it == Areas.end() ? std::string() : it->second;
  }
  int GetBlockCount(int AGroup) const override { return static_cast<int>(Blocks.at(AGroup).size()); }
  TBlockQuery& GetBlock(int AGroup, int AIndex) const override { return *Blocks.at(AGroup).at(AIndex); }
  bool GetLocked() const override { return Locked; }
  TStability& GetRunStability() override { return Stability; }

  // A block in group AGroup whose allocation uses this plan and ACal.
  TFakeBlockQuery& AddBlock(int AGroup, const std::string& AName, const std::string& AArea, TCalendar* ACal) {
    auto& block = *Blocks.at(AGroup).emplace_back(std::make_unique<TFakeBlockQuery>(AName, AArea));
    block.Allocation.SetPlan(this);
    block.Allocation.SetCal(ACal);
    return block;
  }

  std::unique_ptr<TFarmletData> Farmlets;
  std::array<std::vector<std::unique_ptr<TFakeBlockQuery>>, 3> Blocks;
  std::map<int, std::string> Areas;
  bool Locked = false;
  TStability Stability;
};
