#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/persist/json_object.h"
#include "common/persist/owner_lookup.h"
#include "model/periods/allocation_owner.h"
#include "model/periods/period_list.h"

class TUndoObject;

// One period list for the whole farm (the all-units list, UnitIndex −1) and one per unit, made on first request, all
// of one list class and one owner. Every list fills through the set's OnFill (the owner's handler), which reads the
// list's UnitIndex to know what to build. Not copyable: the lists call back into the set.
class TPeriodListSet : public TJSONObject {
public:
  TPeriodListSet(TUndoObject* AParent, TPeriodListClass AClass);
  ~TPeriodListSet() override;
  TPeriodListSet(const TPeriodListSet&) = delete;
  TPeriodListSet& operator=(const TPeriodListSet&) = delete;

  TUndoObject* GetParent() const { return FParent; }
  const TPeriodFillEvent& GetOnFill() const { return FOnFill; }
  void SetOnFill(TPeriodFillEvent AEvent) { FOnFill = std::move(AEvent); }

  TPeriodList* GetAllUnits() const { return FAllUnits.get(); }
  int GetCount() const { return static_cast<int>(FList.size()); }  // unit lists only
  TPeriodList* GetItem(int AIndex) const;  // std::out_of_range outside 0 to Count − 1

  // A negative unit gives the all-units list; otherwise the unit's list, made on first request.
  virtual TPeriodList* GetUnitList(int AUnit);
  virtual void Touch();
  void RefreshSets();
  // RefreshSetsWhenRead of every list.
  void RefreshSetsWhenRead();
  // Frees the all-units list's periods (its Intact flag kept) and every unit list.
  void Clear();
  // Empties every list and marks each stale; the lists remain.
  void CleanUp();

  // The all-units list, written with the same arguments.
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;

protected:
  // The list of unit AUnit by the allocations below the owner: −1 (any negative unit) the all-units list; 1000 and
  // above the unit's own list; 0 to 999 as UnitUseOf decides over the owner's facts of AKind (TAllocationOwner), null
  // for none. An owner that does not answer gets the all-units list.
  TPeriodList* GetByAllocation(TAllocationKind AKind, int AUnit);

private:
  void RelayFill(TPeriodList& AList);

  TPeriodFillEvent FOnFill;
  TPeriodListClass FClass;
  std::vector<std::unique_ptr<TPeriodList>> FList;
  TUndoObject* FParent;
  TOwnerLookup<TAllocationOwner> FAllocationOwner;  // FParent as the owner that answers the units' facts
  std::unique_ptr<TPeriodList> FAllUnits;
};
