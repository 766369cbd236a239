#pragma once

#include <functional>
#include <memory>

#include "common/day_number.h"
#include "common/persist/undo_class.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/land/pasture_model.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"

// A real plan whose results the test fills by hand: its all-units land periods (SumBlockLand adds up its pastoral
// blocks' own), its stock periods (all units, and those of StockUnit), whether it has stock, and its all-units model
// periods, whose fill runs the plan's whole-farm model. OnAsk runs whenever the model asks for the land or stock
// periods (a test raises from it). Denominators: "A", "E", "F" and "G" the pastoral blocks' area, "T" 1, else 0.
class TModelRunPlan : public TPlan {
  UNDO_CLASS(TModelRunPlan, TPlan)
public:
  explicit TModelRunPlan(TUndoObject* AParent) : TPlan(AParent) {
    Land.SetIntact(true);
    Stock.SetIntact(true);
    Model.SetOnFill([this](TPeriodList& AList) { GetModel().Run(AList); });
  }

  TStockPeriodList* GetPlanStockPeriods(int AUnit) override {
    if (OnAsk) OnAsk();
    return AUnit < 0 || AUnit == StockUnit ? &Stock : nullptr;
  }
  TLandPeriodList* GetPlanLandPeriods() override {
    if (OnAsk) OnAsk();
    return &Land;
  }
  TModelPeriodList* GetPlanModelPeriods() override { return &Model; }
  bool GetAnyStock() override { return AnyStock; }
  float GetDenom(char ACode, int /*ADate1*/, int /*ADate2*/, int /*AUnit*/) override {
    if (ACode == 'T') return 1;
    if (ACode != 'A' && ACode != 'F' && ACode != 'G' && ACode != 'E') return 0;
    double area = 0;
    for (int b = 0; b < GetPastoralBlocks().GetCount(); ++b) area += GetPastoralBlocks().GetBlock(b)->GetArea();
    return static_cast<float>(area);
  }

  // The land periods of the pastoral blocks, which share their dates, added up period by period.
  void SumBlockLand() {
    Land.Clear();
    TPastoralBlockList& blocks = GetPastoralBlocks();
    for (int b = 0; b < blocks.GetCount(); ++b) {
      TLandPeriodList& own = *blocks.GetBlock(b)->GetLandPeriods().GetAllUnits();
      for (int i = 0; i < own.Count(); ++i) {
        const TLandPeriod& from = *own.GetPeriod(i);
        if (b == 0) {
          TLandPeriod& period = Land.Add();
          period.SetStartDate(from.GetStartDateInt());
          period.SetEndDate(from.GetEndDateInt());
          period.GetData().CopyFrom(from.GetData());
        } else {
          static_cast<TLandPeriod&>(*Land.GetItem(i)).GetData().AddFrom(from.GetData());
        }
      }
    }
    Land.RefreshSets();
    Land.SetIntact(true);
  }

  TLandPeriodList Land{this};
  TStockPeriodList Stock{this};
  TModelPeriodList Model{this};
  bool AnyStock = false;
  int StockUnit = 0;
  std::function<void()> OnAsk;
};

// A pastoral block of APlan of AArea ha of AType growing AGrowth kg DM/ha/day over the farm's run from AInitialCover
// kg DM/ha (70 % green, 30 % dead, fully controlled), in unit AUnit.
inline TPastoralBlock& AddModelRunBlock(TPlan& APlan, TPastureType& AType, float AArea, float AGrowth,
                                        float AInitialCover, int AUnit) {
  auto& block = static_cast<TPastoralBlock&>(*APlan.GetPastoralBlocks().AddItem());
  const TMonthRange& run = APlan.GetCal()->GetRun();
  block.SetArea(AArea);
  block.SetInitialUnit(AUnit);
  block.SetPastureType(&AType);
  block.GetPGRDaily().SetDailyBetween(run.GetStartDateInt(), run.GetEndDateInt(), AGrowth);
  block.SetInitialCover(AInitialCover);
  block.SetInitialPctGreen(70);
  block.SetInitialPctDead(30);
  block.SetInitialControl(1);
  return block;
}

// The farm's default pasture types, loaded afresh, the first with no-loss and no-decay set (its growth is the growth
// rate as given and senesced mass returns to green); that first type is returned.
inline TPastureType& LoadLosslessTypes(TFarm& AFarm) {
  TPastureTypeList& types = AFarm.GetPastureTypes();
  types.Clear();
  types.LoadDefaults();
  TPastureType& type = *types.GetPastureType(0);
  type.SetNoLoss(true);
  type.SetNoDecay(true);
  return type;
}

// The land of a run on AFarm: a TModelRunPlan whose run starts on 1 January 2023 (a non-leap year) and lasts AMonths,
// and the farm's default pasture types. Blocks are added with a pasture type that has both no-loss and no-decay set,
// so their growth is the growth rate as given and senesced mass returns to green.
class TModelRunLand {
public:
  TModelRunLand(TFarm& AFarm, int AMonths) : FFarm(AFarm) {
    TCalendar& cal = FFarm.GetCalendar();
    for (TMonthRange* range : {&cal.GetRun(), &cal.GetDisplay()}) {
      range->SetStart1Code(202301);
      range->SetCount(AMonths);
    }
    FFarm.GetPastureTypes().Clear();
    FFarm.GetPastureTypes().LoadDefaults();
    auto plan = std::make_unique<TModelRunPlan>(&FFarm.GetPlans());
    FPlan = plan.get();
    FFarm.GetPlans().Add(std::move(plan));
  }

  static int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }
  int RunStart() const { return FFarm.GetCalendar().GetRun().GetStartDateInt(); }
  int RunEnd() const { return FFarm.GetCalendar().GetRun().GetEndDateInt(); }

  // A block of AArea ha growing AGrowth kg DM/ha/day over the run from AInitialCover kg DM/ha (70 % green, 30 % dead,
  // fully controlled) in unit AUnit; the plan's land periods are summed again.
  TPastoralBlock& AddBlock(float AArea, float AGrowth, float AInitialCover, int AUnit = 0) {
    TPastoralBlock& block = AddModelRunBlock(*FPlan, *LosslessType(), AArea, AGrowth, AInitialCover, AUnit);
    FPlan->SumBlockLand();
    return block;
  }

  // The first default pasture type, with no-loss and no-decay set.
  TPastureType* LosslessType() {
    TPastureType* type = FFarm.GetPastureTypes().GetPastureType(0);
    type->SetNoLoss(true);
    type->SetNoDecay(true);
    return type;
  }

  TModelPeriodList& Run() {
    FPlan->Model.ForceRun(true);
    return FPlan->Model;
  }

  TFarm& FFarm;
  TModelRunPlan* FPlan;
};
