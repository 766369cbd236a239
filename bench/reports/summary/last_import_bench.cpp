// The last-import review filling in: a refresh of the page (the event lists by mob, the events table and the balance
// check of every mob at the import's date) with the plan's model run before the timing, on the demo farm (target
// under 50 ms) and on the demo grown to 30 blocks and 30 mobs (target under 500 ms). Every mob is linked to a FarmIQ
// group and carries twelve events the last import left, two of each status and two of its own.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "model/links/import_farm_id.h"
#include "common/day_number.h"
#include "common/persist/date_zone.h"
#include "common/persist/undo_date13.h"
#include "model/links/import_event_id.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/frames/frame_last_import.h"
#include "support/bench_application.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace last_import_bench {

constexpr TEventStatus kLastImportStatuses[] = {esNormal, esNew, esUpdated, esSuperseded, esReinstated, esDeleted};

// Argument 0: 0 the demo farm, 1 the grown farm.
void BM_LastImportReview(benchmark::State& AState) {
  bool application = (EnsureApplication(), true);
  benchmark::DoNotOptimize(application);
  TFakeClock clock{EncodeDate(2026, 3, 15) + 9.5 / 24};
  TFarmSetEnv env;
  TReportScene scene;
  TFarm& farm = env.Set().AddFarm();
  if (AState.range(0) != 0)
    BuildScaledFarm(farm, 10, 5);
  else
    BuildScaledFarm(farm, 1, 1);
  TPlan& plan = *farm.GetPlan();
  TEnterpriseList& enterprises = plan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob& mob = *enterprises.GetMob(m);
    TImportMob& group = *mob.GetImportMobs().GetAdult().Add();
    std::string id = "G";  // appended, not "G" + text, which g++ 12 misreads as an overflow
    id += std::to_string(m);
    group.SetGroupID(id);
    group.SetGroupName(mob.GetName());
    group.SetSpecies("Sheep");
    group.SetBalance(100 + m);
    for (int e = 0; e < 12; ++e) {
      TMobEvent& event = *mob.GetEvents().AddByType(etSale);
      event.SetEventDate(EncodeDate(2025, 8 + e % 5, 1 + 2 * e));
      const TEventStatus status = kLastImportStatuses[e % 6];
      if (status != esNormal) event.GetEventSource().SetSource(esFarmIQ);
      event.GetEventSource().SetStatus(status);
    }
    mob.GetEvents().RefreshSets();
  }
  farm.GetImport().SetLastSource(TImportFarmID::kSourceFarmIQ);
  farm.GetImport().GetLastDate().Local().SetValue(clock.Now());
  if (TStockPeriodList* stock = plan.GetStockPeriods()->GetAllUnits()) stock->ForceRun(false);

  TFrameLastImport page;
  page.resize(1200, 800);
  page.SetSelObject(&farm);
  QImage image(1200, 800, QImage::Format_ARGB32);
  {
    QPainter painter(&image);
    page.render(&painter);
  }
  for (auto _ : AState) {
    page.Refresh();
    benchmark::DoNotOptimize(page.GetReview().GetData().RowCount());
  }
  AState.counters["mobs"] = enterprises.GetMobCount();
  AState.counters["rows"] = page.GetReview().GetData().RowCount();
}

BENCHMARK(BM_LastImportReview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace last_import_bench
