#include <benchmark/benchmark.h>

#include <string>

#include "common/persist/undo_dictionary.h"
#include "import/covers/cdax_record_list.h"
#include "import/covers/cdax_summary.h"
#include "import/covers/cover_cdax_import.h"
#include "import/covers/cover_csv_import.h"
#include "import/covers/cover_import_start.h"
#include "import/covers/csv_importer.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "support/cover_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace {

// The cover farm grown to 200 paddocks: "Paddock 7" to "Paddock 200" added to its blocks in turn.
class TCoverBenchFarm {
public:
  TCoverBenchFarm() {
    cover_farm::Build(Farm);
    TPastoralBlockList& blocks = Farm.GetPlan()->GetPastoralBlocks();
    for (int n = 7; n <= 200; ++n) {
      TPaddock& paddock = *blocks.GetBlock(n % 2)->GetPaddocks().AddPaddock();
      paddock.SetName("Paddock " + std::to_string(n));
      paddock.SetArea(static_cast<float>(3 + n % 9));
      paddock.SetWalkOrder(n);
    }
  }
  TFakeClock Clock{cover_farm::Day(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFarm& Farm = Env.Set().AddFarm();
};

// A CSV file of 10 000 lines over the 200 paddocks (every name 50 times, by name and, for a tenth, by "Pdk n"),
// loaded, matched and applied to the farm occasion, then undone. Target: under 200 ms in the optimised build.
void BM_CoverCSVLoadMatchApply(benchmark::State& state) {
  TCoverBenchFarm scene;
  std::string text = "Paddock,Cover\r\n";
  for (int i = 0; i < 10000; ++i) {
    const int n = 7 + i % 194;
    text += (i % 10 ? "Paddock " : "Pdk_") + std::to_string(n) + ",\"" + std::to_string(1500 + i % 900) + "\"\r\n";
  }
  TCoverPoint& occasion = cover_farm::FarmOccasion(scene.Farm);
  for (auto _ : state) {
    scene.Clock.AdvanceSeconds(1);
    const double began = BeginCoverImport(occasion, "Add", "Cover CSV Import");
    TCSVImporter importer;
    importer.LoadText(text);
    importer.LoadFields();
    importer.GetFields().GetField(0).SetTovrelField(ffPaddock);
    importer.GetFields().GetField(1).SetTovrelField(ffCover);
    importer.LoadRecords();
    MatchPaddocks(importer.GetRecords(), scene.Farm.GetPlan()->GetPastoralBlocks());
    benchmark::DoNotOptimize(ApplyCovers(importer.GetRecords(), occasion));
    state.PauseTiming();
    scene.Farm.GetPlan()->Undo(began);
    state.ResumeTiming();
  }
  state.counters["lines"] = 10001;
}
BENCHMARK(BM_CoverCSVLoadMatchApply)->Unit(benchmark::kMillisecond);

// A meter summary of 10 000 rows over 200 meter paddocks, read, filtered, sorted and matched (by apparent number,
// and for every tenth paddock by its stored identifier). Target: under 100 ms in the optimised build.
void BM_CDaxSummaryReadMatch(benchmark::State& state) {
  TCoverBenchFarm scene;
  TPastoralBlockList& blocks = scene.Farm.GetPlan()->GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b)
    for (int p = 0; p < blocks.GetBlock(b)->GetPaddocks().GetCount(); p += 10)
      blocks.GetBlock(b)->GetPaddocks().GetPaddock(p)->GetIDs().SetValueFor(kCDaxIDKey, std::to_string(3000 + p));
  std::string text = "SESSION,FARM,PADDOCK,COUNT,HEIGHT,INTERCEPT,SLOPE,DOWNLOADS";
  for (int i = 0; i < 10000; ++i) {
    text += '|';
    text += std::to_string(i / 50);
    text += ",3,";
    text += std::to_string(1 + i % 200);
    text += ",12,";
    text += std::to_string(40 + i % 80);
    text += ",600,186,";
    text += std::to_string(i % 3);
  }
  for (auto _ : state) {
    TCDAXRecordList records;
    ReadCDaxSummary(text, records);
    records.RemoveEmptyRecords();
    records.RemoveOldRecords();
    records.Sort();
    MatchPaddocks(records, blocks);
    benchmark::DoNotOptimize(records.AnyPaddocks());
  }
  state.counters["rows"] = 10000;
}
BENCHMARK(BM_CDaxSummaryReadMatch)->Unit(benchmark::kMillisecond);

}  // namespace
