#pragma once

#include <memory>

#include "model/periods/model_period_list.h"
#include "model/periods/period_list_set.h"

class TUndoObject;

// The model period lists of one owner (a plan or a pastoral block): the all-units list, the block-average all-units
// list (AllUnitsAvg, unit index −2, filled through OnFillAvg) and one list per unit. A plan owner answers
// TModelListOwner; units whose land and stock lists are both all-units lists share AllUnitsAvg.
class TModelPeriodListSet : public TPeriodListSet {
public:
  explicit TModelPeriodListSet(TUndoObject* AParent);
  ~TModelPeriodListSet() override;

  const TPeriodFillEvent& GetOnFillAvg() const { return FOnFillAvg; }
  void SetOnFillAvg(TPeriodFillEvent AEvent) { FOnFillAvg = std::move(AEvent); }
  TModelPeriodList* GetAllUnitsAvg() const { return FAllUnitsAvg.get(); }
  // The plain all-units list (unit index −1).
  TModelPeriodList* GetPlainAllUnits() const {
    return static_cast<TModelPeriodList*>(TPeriodListSet::GetAllUnits());
  }
  // AllUnitsAvg when the owner is a plan using block averages, else the plain all-units list.
  TModelPeriodList* GetAllUnits() const;
  // −1: GetAllUnits; 1000 and above: the unit's own list (the owner's handler); for a plan, none when its land set
  // has no list for the unit, AllUnitsAvg when the unit's land and stock lists are all-units lists, else the unit's
  // own list filled through OnFillAvg; any other owner: GetAllUnits.
  TModelPeriodList* GetByUnit(int AUnit);
  // Touches every list, AllUnitsAvg too.
  void Touch() override;

private:
  void FillAvg(TPeriodList& AList);

  TPeriodFillEvent FOnFillAvg;
  std::unique_ptr<TModelPeriodList> FAllUnitsAvg;
};
