#pragma once

class TCalendar;
class TModelPeriodList;
class TPastoralBlock;
class TPlan;
class TUndoObject;

// The pasture-model periods a growth page reads for its selection: the farm set ("A", its combined plan, with the
// set's range warning and year alignment), a pastoral block ("B"), a farm ("F", its current plan for all units) or a
// plan ("P", for the unit AUnit, all units when negative). Any other selection gives no list and no calendar, so that
// nothing of an earlier selection, whose farm may have been closed since, is kept. Everything is borrowed.
struct TModelScope {
  char Code = '?';
  TModelPeriodList* ModelPeriods = nullptr;
  TPlan* Plan = nullptr;            // null for the farm set
  TPastoralBlock* Block = nullptr;  // the selected block ("B")
  TCalendar* Cal = nullptr;
  bool RangeWarning = false;
  bool IsOffset = false;
};

TModelScope ModelScopeOf(TUndoObject* ASelection, int AUnit);
