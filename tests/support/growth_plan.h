#pragma once

#include "model/core/calendar.h"
#include "model/core/farm.h"
#include "model/core/month_range.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/land_period_list.h"
#include "model/periods/model_period_list.h"
#include "model/periods/stock_period_list.h"

// A real plan whose results the test fills by hand: its all-units land, model and stock period lists (the stock list
// answers for every unit) and whether it has stock. Until the plan builds its own results, the pasture models and
// their inputs read these. Every list starts empty and intact, so reading one never refills it; a test can point
// LandList at a block's own land periods (one block in one unit).
class TGrowthTestPlan : public TPlan {
  UNDO_CLASS(TGrowthTestPlan, TPlan)
public:
  explicit TGrowthTestPlan(TUndoObject* AParent) : TPlan(AParent) {
    for (TPeriodList* list : {static_cast<TPeriodList*>(&Stock), static_cast<TPeriodList*>(&Land),
                              static_cast<TPeriodList*>(&Model)})
      list->SetIntact(true);
  }

  TStockPeriodList* GetPlanStockPeriods(int /*AUnit*/) override { return &Stock; }
  TLandPeriodList* GetPlanLandPeriods() override { return LandList ? LandList : &Land; }
  TModelPeriodList* GetPlanModelPeriods() override { return &Model; }
  bool GetAnyStock() override { return AnyStock; }

  TStockPeriodList Stock{this};
  TLandPeriodList Land{this};
  TModelPeriodList Model{this};
  TLandPeriodList* LandList = nullptr;
  bool AnyStock = false;
};

// A farm whose run is the twelve months from ARunStart (a month code) with a TGrowthTestPlan under it and the
// default pasture types.
class TGrowthScene {
public:
  explicit TGrowthScene(int ARunStart = 202501, int AMonths = 12) {
    TCalendar& cal = FFarm.GetCalendar();
    cal.GetRun().SetStart1Code(ARunStart);
    cal.GetRun().SetCount(AMonths);
    cal.GetDisplay().SetStart1Code(ARunStart);
    cal.GetDisplay().SetCount(AMonths);
    FFarm.GetPastureTypes().Clear();
    FFarm.GetPastureTypes().LoadDefaults();
  }

  // A pastoral block of the plan of AArea ha on unit AUnit with the first pasture type (or none).
  TPastoralBlock& AddBlock(float AArea, bool AWithType = true, int AUnit = 0) {
    auto& block = *static_cast<TPastoralBlock*>(FPlan.GetPastoralBlocks().AddItem());
    block.SetArea(AArea);
    block.SetInitialUnit(AUnit);
    block.SetPastureType(AWithType ? FFarm.GetPastureTypes().GetPastureType(0) : nullptr);
    return block;
  }

  TFarm FFarm{nullptr};
  TGrowthTestPlan FPlan{&FFarm};
};
