#pragma once

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"
#include "support/model_run_plan.h"

// A farm whose run is the twelve months from ARunStart (a month code) with a hand-filled plan under it and the
// default pasture types. The plan's model periods are filled by the test too: they start intact and never refill.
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
    FPlan.Model.SetOnFill(nullptr);
    FPlan.Model.SetIntact(true);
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
  TModelRunPlan FPlan{&FFarm};
};
