#pragma once

#include <map>
#include <memory>
#include <vector>

#include "model/land/block.h"
#include "model/land/irrigation_list.h"
#include "model/land/land_event_owner_query.h"
#include "model/land/nitrogen_list.h"
#include "model/land/nitrogen_price_query.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "fake_plan_query.h"

// A pastoral block for the land-event lists: it owns a paddock list, a nitrogen list and an irrigation list (none of
// them its children) and answers its land periods from a table the test fills.
class TFakeLandEventBlock : public TBlock, public TLandEventOwnerQuery {
  UNDO_CLASS(TFakeLandEventBlock, TBlock)
public:
  explicit TFakeLandEventBlock(TUndoObject* AParent)
      : TBlock(AParent),
        Paddocks(std::make_unique<TPaddockList>(this)),
        Nitrogen(std::make_unique<TNitrogenList>(this)),
        Irrigation(std::make_unique<TIrrigationList>(this)) {}

  TBlockType GetBlockType() const override { return btPastoral; }
  TUndoList* GetPaddockList() const override { return Paddocks.get(); }
  std::vector<TLandPeriodAreas> GetLandPeriodAreas() override { return Periods; }

  // A paddock of AArea ha.
  TPaddock& AddPaddock(float AArea) {
    TPaddock& paddock = *Paddocks->AddPaddock();
    paddock.SetArea(AArea);
    return paddock;
  }

  std::unique_ptr<TPaddockList> Paddocks;
  std::unique_ptr<TNitrogenList> Nitrogen;
  std::unique_ptr<TIrrigationList> Irrigation;
  std::vector<TLandPeriodAreas> Periods;
};

// A plan that prices nitrogen by month code from a table (0 for a month not in it).
class TFakeNitrogenPlan : public TFakePlanQuery, public TNitrogenPriceQuery {
  UNDO_CLASS(TFakeNitrogenPlan, TFakePlanQuery)
public:
  explicit TFakeNitrogenPlan(TUndoObject* AParent) : TFakePlanQuery(AParent) {}

  float GetNitrogenPrice(int AMonthCode) const override {
    const auto it = Prices.find(AMonthCode);
    return it == Prices.end() ? 0 : it->second;
  }

  std::map<int, float> Prices;  // currency per kg N, by month code
};
