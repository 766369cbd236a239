#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "common/day_number.h"
#include "fake_land_event_block.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/land/block_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pasture_type_list.h"
#include "model/land/utilisation.h"
#include "model/land/utilisation_list.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"

// The thresholds of the pastoral block's legacy reader (and of the crop and legacy paddock records it holds), the
// program's version last: what the pastoral_block fuzz target and its seeds pick from.
inline constexpr uint16_t PastoralBlockVersions[] = {5139, 5140, 5141, 5149, 5150, 5200, 5201, 5209, 5210, 6111,
                                                     6112, 6124, 6125, 6135, 6136, 6203, 6204, 6302, 6303, 6305,
                                                     6306, 6335, 6336, 6361, 6362, 6370, 6371, 6407, 6408, 8002};

// A plan whose results the test fills by hand: its stock periods of one unit (StockUnit; none for another), its
// all-units land and model periods, a multi-block run that calls OnRun and counts itself, and its farm area. Every list starts
// empty and intact, so reading one never refills it.
class TFakeResultsPlan : public TFakeNitrogenPlan {
  UNDO_CLASS(TFakeResultsPlan, TFakeNitrogenPlan)
public:
  explicit TFakeResultsPlan(TUndoObject* AParent) : TFakeNitrogenPlan(AParent) {
    for (TPeriodList* list : {static_cast<TPeriodList*>(&Stock), static_cast<TPeriodList*>(&Land),
                              static_cast<TPeriodList*>(&Model)})
      list->SetIntact(true);
  }

  TStockPeriodList* GetPlanStockPeriods(int AUnit) override { return AUnit == StockUnit ? &Stock : nullptr; }
  TLandPeriodList* GetPlanLandPeriods() override { return &Land; }
  TModelPeriodList* GetPlanModelPeriods() override { return &Model; }
  // The plan's areas: "A" and "F" FarmArea, "T" 1, else 0.
  float GetDenom(char ACode, int /*ADate1*/, int /*ADate2*/, int /*AUnit*/) override {
    return ACode == 'T' ? 1 : ACode == 'A' || ACode == 'F' ? FarmArea : 0;
  }
  void RunMultiBlockModel() override {
    ++Runs;
    if (OnRun) OnRun();
  }

  TStockPeriodList Stock{this};
  TLandPeriodList Land{this};
  TModelPeriodList Model{this};
  float FarmArea = 100;  // ha
  int StockUnit = 0;
  int Runs = 0;
  std::function<void()> OnRun;
};

// Pastoral blocks in a list of a TFakeResultsPlan of a real farm (for its pasture types and utilisations) whose run
// is January to December 2024. The farm holds the three default pasture types and the utilisations "Flat" and
// "100%", in that order, unless a test empties them before adding blocks.
class TPastoralBlockScene {
public:
  TPastoralBlockScene() {
    TCalendar& cal = FFarm.GetCalendar();
    cal.GetRun().SetStart1Code(202401);
    cal.GetRun().SetCount(12);
    cal.GetDisplay().SetStart1Code(202401);
    cal.GetDisplay().SetCount(12);
    FFarm.GetPastureTypes().Clear();
    FFarm.GetPastureTypes().LoadDefaults();
    FFarm.GetUtilisations().Clear();
    for (const char* name : {"Flat", "100%"})
      static_cast<TStoreObject*>(FFarm.GetUtilisations().AddItem())->SetName(name);
  }

  static int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

  TPastoralBlock& Add(float AArea, int AUnit = 0) {
    auto& block = static_cast<TPastoralBlock&>(*FBlocks.AddItem());
    block.SetArea(AArea);
    block.SetInitialUnit(AUnit);
    return block;
  }

  TFarm FFarm{nullptr};
  TFakeResultsPlan FPlan{&FFarm};
  TBlockList FBlocks{&FPlan, &TPastoralBlock::ClassInfo()};
};
