#pragma once

#include <map>
#include <memory>
#include <vector>

#include "model/core/plan_results_query.h"
#include "model/feed/crop_list.h"
#include "model/land/block.h"
#include "model/land/irrigation_list.h"
#include "model/land/land_event_owner_query.h"
#include "model/land/nitrogen_list.h"
#include "model/land/nitrogen_price_query.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "fake_plan_query.h"

// A pastoral block for the land-event lists: it owns a paddock list, a crop list, a nitrogen list and an irrigation
// list (none of them its children) and answers its land periods from a table the test fills and whether it is being
// imported from a flag.
class TFakeLandEventBlock : public TBlock, public TLandEventOwnerQuery {
  UNDO_CLASS(TFakeLandEventBlock, TBlock)
public:
  explicit TFakeLandEventBlock(TUndoObject* AParent)
      : TBlock(AParent),
        Paddocks(std::make_unique<TPaddockList>(this)),
        Crops(std::make_unique<TCropList>(this)),
        Nitrogen(std::make_unique<TNitrogenList>(this)),
        Irrigation(std::make_unique<TIrrigationList>(this)) {}

  TBlockType GetBlockType() const override { return btPastoral; }
  TUndoList* GetPaddockList() const override { return Paddocks.get(); }
  std::vector<TLandPeriodAreas> GetLandPeriodAreas() override { return Periods; }
  bool GetImporting() const override { return Importing; }

  // A paddock of AArea ha.
  TPaddock& AddPaddock(float AArea) {
    TPaddock& paddock = *Paddocks->AddPaddock();
    paddock.SetArea(AArea);
    return paddock;
  }

  std::unique_ptr<TPaddockList> Paddocks;
  std::unique_ptr<TCropList> Crops;
  std::unique_ptr<TNitrogenList> Nitrogen;
  std::unique_ptr<TIrrigationList> Irrigation;
  std::vector<TLandPeriodAreas> Periods;
  bool Importing = false;
};

// A plan that prices nitrogen and regrassing by month code from tables (0 for a month not in them) and counts the
// touches of its supplements.
class TFakeNitrogenPlan : public TFakePlanQuery, public TNitrogenPriceQuery, public TPlanResultsQuery {
  UNDO_CLASS(TFakeNitrogenPlan, TFakePlanQuery)
public:
  explicit TFakeNitrogenPlan(TUndoObject* AParent) : TFakePlanQuery(AParent) {}

  float GetNitrogenPrice(int AMonthCode) const override {
    const auto it = Prices.find(AMonthCode);
    return it == Prices.end() ? 0 : it->second;
  }

  void TouchSupplements() override { ++SupplementTouches; }
  float GetRegrassingCostHa(int AMonthCode) const override {
    const auto it = RegrassingCosts.find(AMonthCode);
    return it == RegrassingCosts.end() ? 0 : it->second;
  }

  std::map<int, float> Prices;  // currency per kg N, by month code
  std::map<int, float> RegrassingCosts;  // currency per ha, by month code
  int SupplementTouches = 0;
};
