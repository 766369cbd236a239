// The plan's whole model on the demo farm grown to B copies of its blocks and E copies of its enterprises with their
// mobs (tests/support/scaled_farm.h), read from its farm file as the console reads it. A full run fills what the
// console's cover table and column dumps read: the whole farm's model periods (which run the stock, land and block
// models), the averaged model, the land and money periods and each pastoral block's own model periods. The load is
// outside the timing. Counters: blocks and mobs, the time per block and mob (constant when the run grows linearly),
// the heap the filled farm holds after the run and the process's peak resident size so far. (1, 1) is the demo farm;
// (30, 30) has 90 blocks and 330 mobs, (100, 100) 300 blocks and 1 100 mobs. Targets: the demo at most 15 ms, (30, 30)
// at most 450 ms and 250 MB, the time per block and mob at (100, 100) at most 1.2 times that at (30, 30), and the
// re-run of (30, 30) after an edit at most 150 ms.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace fs = std::filesystem;

namespace {

// The scaled farm's file, written once per benchmark.
struct TScaledFarmFile {
  TScaledFarmFile(TFarmSetEnv& AEnv, int ABlocks, int AEnterprises)
      : Name((fs::temp_directory_path() / ("tovrel_model_bench_" + std::to_string(::getpid()) + "_" +
                                           std::to_string(ABlocks) + "_" + std::to_string(AEnterprises) + ".tvx"))
                 .string()) {
    TFarm& farm = AEnv.Set().AddFarm();
    BuildScaledFarm(farm, ABlocks, AEnterprises);
    farm.SaveToZipFile2(Name);
    AEnv.Set().CloseCurrent();
  }
  ~TScaledFarmFile() { fs::remove(Name); }
  std::string Name;
};

TFarm& LoadFarm(TFarmSetEnv& AEnv, const std::string& AFile) {
  TFarm& farm = AEnv.Set().AddFarm();
  farm.LoadFromFile(AFile);
  farm.SetReadOnly(true);
  return farm;
}

// The full run of the whole farm, in the order the column dump reads the lists: the model periods (which run the
// stock, the land and the block and whole-farm pasture models), the land and the money.
void RunModel(TPlan& APlan) {
  TModelPeriodList& model = *APlan.GetModelPeriods()->GetAllUnits();
  model.ForceRun(false);
  model.UpdatePastureQuality(APlan.GetStockPeriods()->GetAllUnits());
  APlan.GetLandPeriods()->GetAllUnits()->ForceRun(false);
  APlan.GetFinancialPeriods()->GetAllUnits()->ForceRun(false);
}

// What a dump of each block reads besides: the block's own model periods of both kinds.
void RunBlockModels(TPlan& APlan) {
  TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    TPastoralBlock& block = *blocks.GetBlock(b);
    block.GetModelPeriods2().ForceRun(false);
    block.GetModelPeriods().ForceRun(false);
    block.GetModelPeriods().UpdatePastureQuality(&block.GetStockPeriods());
  }
}

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The plan's mobs, counted as the farm holds them (the demo's enterprises hold eleven between them).
int MobCount(TPlan& APlan) {
  int mobs = 0;
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) mobs += enterprises.GetEnterprise(e)->GetMobs().GetCount();
  return mobs;
}

void SetCounters(benchmark::State& AState, int ABlocks, int AMobs, double AHeld) {
  AState.counters["blocks"] = 3 * ABlocks;
  AState.counters["mobs"] = AMobs;
  AState.counters["per block+mob"] = benchmark::Counter(3 * ABlocks + AMobs,
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
  AState.counters["held MiB"] = AHeld / (1 << 20);
  AState.counters["peak RSS MiB"] = PeakResidentMiB();
}

// Loads the scaled farm of the benchmark's arguments for each iteration and times ATimed on its plan after AUntimed.
template <class TUntimed, class TTimed>
void TimeOnLoadedFarm(benchmark::State& AState, TUntimed AUntimed, TTimed ATimed) {
  const int blocks = static_cast<int>(AState.range(0));
  const int enterprises = static_cast<int>(AState.range(1));
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv env;
  const TScaledFarmFile file(env, blocks, enterprises);
  double held = 0;
  int mobs = 0;
  for (auto _ : AState) {
    AState.PauseTiming();
    TPlan& plan = *LoadFarm(env, file.Name).GetPlan();
    mobs = MobCount(plan);
    AUntimed(plan);
    const size_t before = mallinfo2().uordblks;
    AState.ResumeTiming();
    ATimed(plan);
    AState.PauseTiming();
    held = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    env.Set().CloseCurrent();
    AState.ResumeTiming();
  }
  SetCounters(AState, blocks, mobs, held);
}

void BM_ScaledFarmModelRun(benchmark::State& AState) {
  TimeOnLoadedFarm(AState, [](TPlan&) {}, RunModel);
}

BENCHMARK(BM_ScaledFarmModelRun)
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({30, 1})
    ->Args({1, 30})
    ->Args({10, 10})
    ->Args({30, 30})
    ->Args({100, 100})
    ->Unit(benchmark::kMillisecond);

// Each block's own model periods after the full run.
void BM_ScaledFarmBlockModels(benchmark::State& AState) { TimeOnLoadedFarm(AState, RunModel, RunBlockModels); }

BENCHMARK(BM_ScaledFarmBlockModels)->Args({1, 1})->Args({10, 1})->Args({10, 10})->Unit(benchmark::kMillisecond);

// The farm file read as a farm open for editing, its plan run once: where the edit benchmarks start from.
TPlan& LoadEditableAndRun(TFarmSetEnv& AEnv, const std::string& AName) {
  TFarm& farm = LoadFarm(AEnv, AName);
  farm.SetReadOnly(false);
  TPlan& plan = *farm.GetPlan();
  RunModel(plan);
  return plan;
}

// One mob's opening number changes by AStep head and the plan's model periods are read again: what a user waits for
// after an edit. Kept out of line so that a profiler can collect this call alone.
[[gnu::noinline]] void EditAndRerun(TPlan& APlan, TAcquireAge& AOpening, int AStep) {
  AOpening.SetNumber(AOpening.GetNumber() + AStep);
  APlan.GetModelPeriods()->GetAllUnits()->RunIfNeeded();
}

// After a full run, one mob's opening number changes (one more head, then one less) and the model is read again.
void BM_ScaledFarmModelRerunAfterEdit(benchmark::State& AState) {
  const int blocks = static_cast<int>(AState.range(0));
  const int enterprises = static_cast<int>(AState.range(1));
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv env;
  const TScaledFarmFile file(env, blocks, enterprises);
  TPlan& plan = LoadEditableAndRun(env, file.Name);
  TAcquireAge& opening = plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0)->GetEvents().GetInitialEvent().GetAdult();
  int step = 1;
  for (auto _ : AState) {
    EditAndRerun(plan, opening, step);
    step = -step;
  }
  SetCounters(AState, blocks, MobCount(plan), 0);
}

BENCHMARK(BM_ScaledFarmModelRerunAfterEdit)
    ->Args({1, 1})
    ->Args({10, 10})
    ->Args({30, 30})
    ->Unit(benchmark::kMillisecond);

// One block's area changes by AStep ha and the plan's model periods are read again, with every enterprise's stock
// list, which divides by the plan's areas (what the stock and enterprise pages read after a land edit).
[[gnu::noinline]] void EditBlockAndRerun(TPlan& APlan, TPastoralBlock& ABlock, int AStep) {
  ABlock.SetArea(ABlock.GetArea() + static_cast<float>(AStep));
  APlan.GetModelPeriods()->GetAllUnits()->RunIfNeeded();
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e)
    enterprises.GetEnterprise(e)->GetStockPeriods().GetAllUnits()->RunIfNeeded();
}

// After a full run, the first block's area changes (one hectare more, then one less) and the model and the
// enterprises' stock lists are read again.
void BM_ScaledFarmModelRerunAfterBlockEdit(benchmark::State& AState) {
  const int blocks = static_cast<int>(AState.range(0));
  const int enterprises = static_cast<int>(AState.range(1));
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv env;
  const TScaledFarmFile file(env, blocks, enterprises);
  TPlan& plan = LoadEditableAndRun(env, file.Name);
  TEnterpriseList& list = plan.GetEnterprises();
  for (int e = 0; e < list.GetCount(); ++e) list.GetEnterprise(e)->GetStockPeriods().GetAllUnits()->RunIfNeeded();
  TPastoralBlock& block = *plan.GetPastoralBlocks().GetBlock(0);
  int step = 1;
  for (auto _ : AState) {
    EditBlockAndRerun(plan, block, step);
    step = -step;
  }
  SetCounters(AState, blocks, MobCount(plan), 0);
}

BENCHMARK(BM_ScaledFarmModelRerunAfterBlockEdit)
    ->Args({1, 1})
    ->Args({10, 10})
    ->Args({30, 30})
    ->Unit(benchmark::kMillisecond);

}  // namespace
