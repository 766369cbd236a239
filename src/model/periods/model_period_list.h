#pragma once

#include <memory>

#include "model/periods/model_period.h"
#include "model/periods/model_period_set.h"
#include "model/periods/typed_period_list.h"

class TStockPeriodList;
class TUndoObject;

// A list of model periods of one owner and unit.
class TModelPeriodList : public TTypedPeriodList<TModelPeriod, TModelPeriodSet> {
public:
  explicit TModelPeriodList(TUndoObject* AParent);
  ~TModelPeriodList() override;

  // Makes the period boundaries fall on AStartDate and AEndDate + 1 (splitting periods, results shared by days) and
  // returns the periods wholly within the range as one set reused by every call. The search goes on after the
  // previous call unless AFirstTime.
  TModelPeriodSet& FindOrCreateToMatch(int AStartDate, int AEndDate, bool AFirstTime);

  // Splits this list at the boundaries of every period of AStockPeriods and writes into each stock period's four
  // diets the quality of the pasture eaten (when above 0) and a pasture utilisation of 1, and into its deficits the
  // share of the demand on pasture not met; then rebuilds AStockPeriods' sets. Both lists must be filled first.
  // Nothing for a null list.
  void UpdatePastureQuality(TStockPeriodList* AStockPeriods);

private:
  std::unique_ptr<TModelPeriodSet> FTempSet;
};
