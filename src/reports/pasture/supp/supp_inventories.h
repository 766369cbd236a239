#pragma once

#include <string>
#include <vector>

class TFarmContext;
class TFeed;
class TPlan;
class TSupplement;
class TSupplementList;
class TUndoObject;

// The model side of the supplement inventories tab: which supplements of a plan are listed, which feeds "New
// Supplement" offers, adding one and whether the chosen one may be deleted. The model's objects are kept to the next
// Update.
class TSuppInventories {
public:
  // The plan of a farm (its current plan) or of a plan; its supplements are brought up to date.
  void Update(TUndoObject* ASelection);

  TPlan* Plan() const { return FPlan; }
  TSupplementList* Supps() const;
  // "Supplement Inventory", "Forage & Feed Inventory" in the UK.
  std::string PageName() const;
  // "New Supplement", "New Feed" in the UK.
  std::string NewCaption() const;
  // The feeds, in list order, that are no cash crop and have no supplement with figures in the display range.
  std::vector<TFeed*> NewFeeds() const;
  // The supplements, in list order, with figures in the display range (or marked) or in some mob's diet.
  std::vector<TSupplement*> Listed() const;
  // The feed's supplement, made when missing, marked so that it is listed while still empty.
  TSupplement& Add(TFeed& AFeed) const;
  // Only a supplement that the farm never produces may be deleted.
  static bool CanDelete(TSupplement& ASupp);
  // Deleted through the plan's undoable list.
  void Delete(TSupplement& ASupp) const;

private:
  TPlan* FPlan = nullptr;
  TFarmContext* FContext = nullptr;
};
