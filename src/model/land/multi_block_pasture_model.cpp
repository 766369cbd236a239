#include "model/land/multi_block_pasture_model.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/persist/derived_writes.h"
#include "common/persist/suppressed_notices.h"
#include "common/month_code.h"
#include "common/period_pos.h"
#include "model/core/allocation.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/cover_point_p.h"
#include "model/land/decay_list.h"
#include "model/land/farm_day_list.h"
#include "model/land/model_inputs.h"
#include "model/land/model_iterations.h"
#include "model/land/model_period_results.h"
#include "model/land/model_state.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_run_guard.h"
#include "model/land/pasture_step.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/area_data.h"
#include "model/periods/feed_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/period_sets.h"
#include "model/periods/pasture_data.h"
#include "model/periods/time_keeper.h"

// One block's part of a pass: its state, its step configured for a block, and where it stands in the month part.
struct TMultiBlockPastureModel::TBlockRun {
  TPastoralBlock* Block;
  TModelState* State;
  std::unique_ptr<TPastureStep> Step;
  TModelPeriodSet* Set = nullptr;  // the block's periods of the current month part
  float SetGrazeArea = 0;          // their mean graze area (only the inputs, made before the pass, write it)
  TModelPeriod* Period = nullptr;  // the current period
  bool Grazed = false;             // the current period has graze area
  int Unit = 0;                    // the block's management unit in the current month part
};

namespace {

// Takes the blocks' model period fill handlers away for the run (the model fills their lists itself, and reading one
// must not start another run) and puts them back however the run ends.
class TBlockHandlersAside {
public:
  explicit TBlockHandlersAside(const std::vector<TPastoralBlock*>& ABlocks) : FBlocks(ABlocks) {
    for (TPastoralBlock* block : FBlocks) block->PreModel();
  }
  ~TBlockHandlersAside() {
    for (TPastoralBlock* block : FBlocks) block->PostModel();
  }
  TBlockHandlersAside(const TBlockHandlersAside&) = delete;
  TBlockHandlersAside& operator=(const TBlockHandlersAside&) = delete;

private:
  const std::vector<TPastoralBlock*>& FBlocks;
};

TModelPeriodSet* BlockMonthPart(TPastoralBlock& ABlock, int ACode, int ASubCode) {
  return static_cast<TModelPeriodSet*>(ABlock.GetModelPeriods().GetMonthsByCode().GetOffset(ACode, ASubCode, false));
}

float BlockPastureAreaOn(TPastoralBlock& ABlock, int ADate) {
  TLandPeriodList* land = ABlock.GetLandPeriods().GetAllUnits();
  const auto* period = land ? static_cast<const TLandPeriod*>(land->TPeriodList::GetByDate(ADate)) : nullptr;
  return period ? period->GetData().GetArea().GetPasture() : 0.0f;
}

// Equal areas, NaN equal to NaN.
[[maybe_unused]] bool SameArea(float A, float B) { return A == B || (std::isnan(A) && std::isnan(B)); }

bool FarmResidualOn() {
  TTovrelPersist* persist = FindPersist();
  return persist && persist->GetAsBool("FarmResidual");
}

}  // namespace

TMultiBlockPastureModel::TMultiBlockPastureModel(TUndoObject* AParent) : TFarmObject(AParent) {}

TMultiBlockPastureModel::~TMultiBlockPastureModel() = default;

TPlan* TMultiBlockPastureModel::Plan() const { return TPlan::GetOwnerPlan(this); }

float TMultiBlockPastureModel::GetDenom(char ACode, int ADate1, int ADate2, int AUnit) {
  TPlan* plan = Plan();
  return plan ? plan->GetDenom(ACode, ADate1, ADate2, AUnit) : TFarmObject::GetDenom(ACode, ADate1, ADate2, AUnit);
}

std::vector<TPastoralBlock*> TMultiBlockPastureModel::Blocks() const {
  std::vector<TPastoralBlock*> result;
  if (TPlan* plan = Plan()) {
    const TPastoralBlockList& list = plan->GetPastoralBlocks();
    for (int i = 0; i < list.GetCount(); ++i) result.push_back(list.GetBlock(i));
  }
  return result;
}

void TMultiBlockPastureModel::Run() {
  TTimeKeeperTaskGuard task("Run (MultiBlockModel)");
  auto* farm = dynamic_cast<TFarm*>(GetFarm());
  FAllowNegativePGRs = farm && farm->GetPastureTypes().GetNoLoss();
  const std::vector<TPastoralBlock*> blocks = Blocks();
  if (farm && farm->GetSuspended()) {
    for (TPastoralBlock* block : blocks) block->GetModelPeriods().LeaveStale();
    return;
  }
  TPlan* owner = Plan();
  if (!owner) throw std::logic_error("A pasture model runs only for its plan.");
  TPastureRunGuard guard(farm, false);
  TBlockHandlersAside aside(blocks);
  TPlan& plan = *owner;
  plan.GetDecay().Build();
  // A block's starting percent green and dead take its pasture type's on first reading, and storing them is a change
  // of the plan that makes every list stale. Settled here, before any list is filled, they cost no refill; read
  // first in the loop below, each block's would throw away the lists the blocks before it filled.
  for (TPastoralBlock* block : blocks) {
    block->GetInitialPctGreen();
    block->GetInitialPctDead();
  }
  // Every mob period the stock fills below make asks the plan's controlled pasture quality of its month part.
  const TPastoralBlockList::TQualityScope qualities(plan.GetPastoralBlocks());
  // Every stock record they make asks for its unit's land list with its grazed area.
  const TPlan::TLandSourceScope landSources(plan);
  // And its unit's supplement quality and utilisation over its days.
  const TPlan::TUnitSuppScope unitSupps(plan);
  BuildBlockPeriods();
  TPastureTypeReadings readings;
  // The blocks of a unit read the same stock periods.
  TStockDemandReadings stockReadings;
  for (TPastoralBlock* block : blocks) {
    PrepareBlockInputs(*block, readings);
    TStockPeriodList* stock = plan.GetPlanStockPeriods(block->GetInitialUnit());
    FillBlockDemand(*block, stock, stockReadings);
    // With stock periods the demand's fill ends by refreshing the sets.
    if (!stock) block->GetModelPeriods().RefreshSets();
    TModelState& state = block->GetModelState();
    if (GetLongTerm()) state.SetInitCover(3000);
    state.StartFromInitial();
  }

  bool last = !GetLongTerm();
  int count = 0;
  bool done = false;
  while (!done) {
    for (TPastoralBlock* block : blocks) block->GetModelState().SaveIterationStart();
    RunBlockMonths(true);
    // A measurement resets every block at once, so either all blocks have actuals or none has.
    if (!blocks.empty() && blocks.front()->GetModelState().GetAnyActuals()) {
      for (TPastoralBlock* block : blocks) block->GetModelState().RestoreIterationStart();
      RunBlockMonths(false);
    }
    done = last;
    ++count;
    if (plan.GetSustainable1() || count > 10) last = true;
  }
  SetModelIterations(count);

  for (TPastoralBlock* block : blocks) {
    TModelPeriodList& list = block->GetModelPeriods();
    TFarmDayList& days = block->GetModelState().GetDays();
    const TFarmDayList::TRunSpan span = days.GetRunSpan();
    for (int i = 0; i < list.GetCount(); ++i)
      WriteModelPeriodResults(static_cast<TModelPeriod&>(*list.GetItem(i)), days, false, span);
    list.SetIntact(true);
    list.RefreshSets();
  }
}

void TMultiBlockPastureModel::BuildBlockPeriods() {
  const TMonthRange& run = GetCal()->GetRun();
  const int first = run.GetStartDateInt();
  const int last = run.GetEndDateInt();
  for (TPastoralBlock* block : Blocks()) {
    block->GetModelState().GetDays().Clear();
    TModelPeriodList& list = block->GetModelPeriods();
    list.Clear();
    for (int day = first; day <= last; ++day) list.Add().SetStartDate(day);
    list.UpdatePeriodLengths();
    // The inputs and the demand go on to match their periods, which lays no day apart: the sets are built once, when
    // the pass first reads them.
    list.RefreshSetsWhenRead();
  }
}

void TMultiBlockPastureModel::RunBlockMonths(bool AUseInputs) {
  TPlan& plan = *Plan();
  TFarm* farm = dynamic_cast<TFarm*>(GetFarm());
  const bool uk = farm && farm->GetContext().GetUK();
  FRuns.clear();
  for (TPastoralBlock* block : Blocks()) {
    TModelState& state = block->GetModelState();
    auto step = std::make_unique<TPastureStep>(state, block->GetModelPeriods());
    step->SetUK(uk);
    step->SetAllowNegativePGRs(FAllowNegativePGRs);
    step->SetDecay(&block->GetDecay());
    step->SetMarkUserDecay(false);
    step->SetOnControlPct([block](const TModelPeriod& /*APeriod*/, float ACover, float AControlled) {
      return block->GetControlPct(ACover, AControlled);
    });
    state.SetDeficit(0);
    state.SetAnyActuals(false);
    block->SetTempMass(0);
    FRuns.push_back({block, &state, std::move(step)});
  }
  if (FRuns.empty()) return;
  std::vector<TBlockRun>& runs = FRuns;
  // The steps point into the blocks: they live for the pass only, however it ends.
  struct TPassEnd {
    std::vector<TBlockRun>& Runs;
    ~TPassEnd() { Runs.clear(); }
  } passEnd{FRuns};

  const TMonthRange& range = GetCal()->GetRun();
  int code = range.GetStart1Code();
  for (int month = 0; month < range.GetCount(); ++month, code = NextMonthCode(code)) {
    for (TBlockRun& run : runs) run.Step->StartMonth(code);
    for (int sub = 1; sub <= 3; ++sub) {
      for (TBlockRun& run : runs) {
        run.Step->StartMonthPart(code, sub);
        run.Set = BlockMonthPart(*run.Block, code, sub);
        run.SetGrazeArea = run.Set ? run.Set->AvgGrazeAreaX() : 0.0f;
        run.Unit = run.Block->GetAllocation().GetByMonth1(code, sub);
      }
      const TModelPeriodSet* lead = runs.front().Set;
      const int periods = lead ? lead->GetCount() : 0;
      // Each unit's pasture mass of the day, in the order the blocks first name the units: one list for the whole
      // month part (a unit has few blocks, and a map made every day was a large part of the day's cost).
      std::vector<std::pair<int, double>> unitMass;
      unitMass.reserve(runs.size());
      const auto massOf = [&unitMass](int AUnit) -> double& {
        for (auto& [unit, mass] : unitMass)
          if (unit == AUnit) return mass;
        return unitMass.emplace_back(AUnit, 0.0).second;
      };
      for (int q = 0; q < periods; ++q) {
        for (TBlockRun& run : runs) {
          run.Period = run.Set && q < run.Set->GetCount() ? static_cast<TModelPeriod*>(run.Set->GetItem(q)) : nullptr;
          run.Grazed = run.Period && run.Step->StartPeriod(*run.Period);
        }
        const TModelPeriod& leadPeriod = *runs.front().Period;
        const int days = leadPeriod.GetDays();
        for (int l = 0; l < days; ++l) {
          // Each block takes the share of its unit's stock that its pasture mass makes of the unit's.
          plan.GetFarmlets().ResetTempMass();
          unitMass.clear();
          for (TBlockRun& run : runs) {
            assert(SameArea(run.SetGrazeArea, run.Set ? run.Set->AvgGrazeAreaX() : 0.0f));
            const double area = run.SetGrazeArea;
            run.Block->SetTempMass(static_cast<float>(run.State->GetMass().GetTotal() * area));
            massOf(run.Unit) += run.Block->GetTempMass();
          }
          for (const auto& [unit, mass] : unitMass)
            if (TFarmlet* farmlet = unit < plan.GetFarmlets().Count() ? plan.GetFarmlets().GetUnit(unit) : nullptr)
              farmlet->SetTempMass(static_cast<float>(mass));
          for (TBlockRun& run : runs) {
            if (!run.Period) continue;
            const double unit = massOf(run.Unit);
            const float share = unit > 0 ? static_cast<float>(run.Block->GetTempMass() / unit) : 1.0f;
            run.Period->SetProp(share);
            if (run.Grazed) run.Step->GrazeDay(*run.Period, l, l == 0, l == days - 1, share);
          }
          for (TBlockRun& run : runs)
            if (run.Grazed) {
              run.Step->UpdateControl(*run.Period);
              run.Step->GrowDay(*run.Period, l, AUseInputs);
            }
          for (TBlockRun& run : runs)
            if (run.State->GetMass().GetTotal() < 0) run.State->GetMass().Clear();
          ApplyCoverMeasurements(leadPeriod.GetStartDateInt() + l);
        }
        for (TBlockRun& run : runs) {
          if (!run.Period) continue;
          if (run.Grazed) run.Step->PeriodResults(*run.Period);
          run.Step->CropResidual(*run.Period, false);
          ApplyFarmResidual(run, q);
          run.Period->GetData().GetPasture().SetFinalCover(run.State->GetMass().GetTotal());
        }
      }
    }
  }
}

TPastureStep& TMultiBlockPastureModel::StepOf(const TPastoralBlock& ABlock) const {
  for (const TBlockRun& run : FRuns)
    if (run.Block == &ABlock) return *run.Step;
  throw std::logic_error("A block's daily step was asked for outside its pass.");
}

void TMultiBlockPastureModel::GrazeBlockDay(TPastoralBlock& ABlock, TModelPeriod& APeriod, int ADay, bool AFirst,
                                            bool ALast, float AShare) {
  StepOf(ABlock).GrazeDay(APeriod, ADay, AFirst, ALast, AShare);
}

void TMultiBlockPastureModel::UpdateBlockControl(TPastoralBlock& ABlock, TModelPeriod& APeriod) {
  StepOf(ABlock).UpdateControl(APeriod);
}

void TMultiBlockPastureModel::GrowBlockDay(TPastoralBlock& ABlock, TModelPeriod& APeriod, int ADay, bool AUseInputs) {
  StepOf(ABlock).GrowDay(APeriod, ADay, AUseInputs);
}

void TMultiBlockPastureModel::SenesceBlock(TPastoralBlock& ABlock) { StepOf(ABlock).Senesce(); }

void TMultiBlockPastureModel::ApplyCoverMeasurements(int ADate) {
  TCoverLog& farmLog = Plan()->GetCovers();
  farmLog.UpdateStatus(ADate);
  if (!farmLog.GetStatus().AnyEvents()) return;
  // The covers computed here are the run's own results, kept in the cover logs for the reports and the file: written
  // without an undo record and without a change notice, which would make the plan's lists stale while they run and
  // turn the farm unsaved.
  const TDerivedWrites derived;
  std::vector<std::unique_ptr<TSuppressedNotices>> quiet;
  quiet.push_back(std::make_unique<TSuppressedNotices>(farmLog));
  for (int i = 0; i < Plan()->GetPastoralLogCount(); ++i)
    quiet.push_back(std::make_unique<TSuppressedNotices>(*Plan()->GetPastoralLog(i)));
  farmLog.ClearComputedCovers(ADate);

  double display = 0, area = 0, measured = 0, measuredArea = 0;
  for (TBlockRun& run : FRuns) {
    TCoverPoint& point = *run.Block->GetCovers().FindOrCreateOn(ADate);
    point.SetComputed(run.State->GetMass().GetTotal());
    const double a = BlockPastureAreaOn(*run.Block, ADate);
    display += a * point.GetDisplay();
    area += a;
    if (point.GetMass() > 0) {
      measured += a * point.GetMass();
      measuredArea += a;
    }
  }
  auto& farm = static_cast<TCoverPointP&>(*farmLog.FindOrCreateOn(ADate));
  if (measuredArea <= 0)
    farm.SetBlockAvg(0);
  else if (area > 0)
    farm.SetBlockAvg(static_cast<float>(display / area));
  // A farm measurement: the unmeasured blocks are scaled so that the area-weighted mean of all blocks equals it.
  if (farm.GetMass() > 0 && farm.GetFrom() != cfBlocks && display > measured) {
    const double k = (double{farm.GetMass()} * area - measured) / (display - measured);
    for (TBlockRun& run : FRuns) {
      TCoverPoint& point = *run.Block->GetCovers().GetByDate(ADate);
      if (!(point.GetMass() > 0)) point.SetComputed(static_cast<float>(point.GetComputed() * k));
    }
  }
  for (TBlockRun& run : FRuns) {
    const float cover = run.Block->GetCovers().GetByDate(ADate)->GetDisplay();
    run.State->GetDays().ApplyCoverEvent(ADate, cover);
    run.State->GetMass().SetTotal(cover);
    run.State->SetAnyActuals(true);
  }
}

void TMultiBlockPastureModel::ApplyFarmResidual(TBlockRun& ARun, int APeriodIndex) {
  TModelPeriod& period = *ARun.Period;
  const double returning = period.GetCropResidualDefaultArea();
  if (!(returning > 0) || !FarmResidualOn()) return;
  TModelData& data = period.GetData();
  const double grazeArea = data.GetGrazeArea(ppMean);
  const double before = ARun.State->GetMass().GetTotal();
  // The farm's mean cover as the blocks stand now: those earlier in the order already carry their period's end.
  double mass = 0, area = 0;
  for (const TBlockRun& run : FRuns) {
    const TModelPeriod* q =
        run.Set && APeriodIndex < run.Set->GetCount() ? static_cast<TModelPeriod*>(run.Set->GetItem(APeriodIndex)) : nullptr;
    const double a = q ? q->GetData().GetGrazeArea(ppMean) : 0.0;
    mass += double{run.State->GetMass().GetTotal()} * a;
    area += a;
  }
  if (!(area > 0) || !(grazeArea + returning > 0)) return;
  const double mean = mass / area;
  ARun.State->GetMass().SetTotal(static_cast<float>((before * grazeArea + mean * returning) / (grazeArea + returning)));
  const double added = double{ARun.State->GetMass().GetTotal()} - before;
  TFeedData& feed = data.GetFeed();
  feed.SetLeafTotal(TFeedData::flCropResidualDM,
                    static_cast<float>((feed.GetLeafTotal(TFeedData::flCropResidualDM) + added) * grazeArea));
  feed.SetLeafTotal(TFeedData::flCropResidual1DM,
                    static_cast<float>(feed.GetLeafTotal(TFeedData::flCropResidual1DM) + added));
  feed.SetLeafTotal(TFeedData::flCropResidual1ME,
                    static_cast<float>(double{feed.GetLeafTotal(TFeedData::flCropResidual1DM)} * 10.8));
}
