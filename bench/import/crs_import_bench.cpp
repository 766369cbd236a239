// Step 1 of a Cashmanager RURAL import on the demo farm grown to 10 copies of its blocks and 5 of its enterprises
// (30 mobs), holding 10,000 events of an earlier import: an export of 10,000 transactions (half of them the
// recorded ones, every tenth of those changed, the rest new) is read, its statuses decided against the plan, its mob
// choices built and matched by codes, the plan's other imported events loaded and the records moved. Target: under
// 300 ms. The farm and the file are built outside the timing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/day_number.h"
#include "common/persist/undo_string.h"
#include "import/crs/crs_import.h"
#include "import/crs_event.h"
#include "import/import_event_id.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/sale.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"
#include "support/text_files.h"

namespace fs = std::filesystem;

namespace {

std::string CRSBenchDate(double ADay) {
  int y = 0, m = 0, d = 0;
  DecodeDate(ADay, y, m, d);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
  return text;
}

void BM_CRSImportStep1(benchmark::State& state) {
  TFakeClock clock(EncodeDate(2026, 3, 15) + 0.5);
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  BuildScaledFarm(farm, 10, 5);
  TEnterpriseList& enterprises = farm.GetPlan()->GetEnterprises();
  const int mobs = enterprises.GetMobCount();
  const double start = farm.GetCalendar().GetRun().GetStartDate();
  constexpr int kEvents = 10000;
  std::string csv = "Start,End,UID,Date,Type,Species,Class,Value,Number,Weight,Ent,Code,Name,Note\r\n";
  for (int i = 0; i < kEvents; ++i) {
    TMob& mob = *enterprises.GetMob(i % mobs);
    const std::string id = "R" + std::to_string(i);
    const std::string date = CRSBenchDate(start + (i % 360));
    const std::string line = ",," + id + "," + date + ",SALE,SH,C" + std::to_string(i % mobs) + ",100,1,30,E,W,Party";
    auto& sale = static_cast<TSale&>(*mob.GetEvents().AddByType(etSale));
    sale.SetEventDate(start + (i % 360));
    sale.GetCRS().GetID().SetValue(id);
    sale.GetCRS().SetFieldList("*" + line);
    sale.GetEventSource().SetSource(esCRS);
    if (i % 2 == 0) csv += (i % 20 == 0 ? ",," + id + "," + date + ",SALE,SH,C0,100,2,30,E,W,Party" : line) + "\r\n";
    else csv += ",,N" + std::to_string(i) + "," + date + ",SALE,SH,C" + std::to_string(i % mobs) + ",100,1,30,E,W,X\r\n";
  }
  for (int m = 0; m < mobs; ++m) {
    enterprises.GetMob(m)->GetEvents().RefreshSets();
    enterprises.GetMob(m)->SetCRSEnterprise("E");
    enterprises.GetMob(m)->SetCRSStockClass("C" + std::to_string(m));
  }
  const std::string file =
      (fs::temp_directory_path() / ("tovrel_crs_bench_" + std::to_string(::getpid()) + ".csv")).string();
  WriteText(file, csv);
  for (auto _ : state) {
    TCRSImport import;
    import.Farm = &farm;
    import.Records.LoadFromFile(file);
    import.FillMobs();
    import.Records.FillMobs();
    import.Records.UpdateMobs();
    import.Existing.LoadExistingEvents();
    import.Existing.FillMobs();
    import.ReorganiseEvents();
    benchmark::DoNotOptimize(import.Records.Count());
  }
  state.counters["records"] = kEvents;
  state.counters["mobs"] = mobs;
  fs::remove(file);
}
BENCHMARK(BM_CRSImportStep1)->Unit(benchmark::kMillisecond);

}  // namespace
