#pragma once

#include <string>

class TBlockQuery;
class TFarmletData;
class TUndoObject;

// What the farmlets, the allocations and the tree-view widths ask of the plan they belong to. The plan implements it
// (its farmlets, and the blocks of its three block groups); tests use fakes. The farm core finds it as the nearest
// object on a parent chain that implements it, or is handed it by the allocation's owner.
class TPlanQuery {
public:
  virtual ~TPlanQuery() = default;
  // The plan's farmlets (TPlan.Farmlets); never null.
  virtual TFarmletData* GetFarmletData() const = 0;
  // The area of farmlet AUnit's pastoral blocks as the farm tree shows it (the pastoral list's GetAreaAsString).
  virtual std::string GetFarmletAreaAsString(int AUnit) const = 0;
  // The blocks of group AGroup: 0 pastoral, 1 forestry, 2 undeveloped.
  virtual int GetBlockCount(int AGroup) const = 0;
  virtual TBlockQuery& GetBlock(int AGroup, int AIndex) const = 0;
  // Whether the plan may not be edited (its own flag, or a read-only farm); locked plans draw their blocks silver.
  virtual bool GetLocked() const = 0;

  // The nearest plan on the chain AObject, parent, ... root; nullptr if none. Every class that implements this
  // interface in a tree is a farm object that answers GetPlanQuery with itself, so the walk asks the farm objects on
  // the chain instead of trying a dynamic_cast at every level, which costs far more when it fails.
  static TPlanQuery* FindPlan(const TUndoObject* AObject);
};
