// One drag step of the live-weights page on the demo farm's ewes shown over 24 months: the rubber line rebuilt from
// the mob's periods and drawn (the model run excluded; the target is under 16 ms, one frame at 60 Hz), and, for
// comparison, the whole move step with the mob's model run for the dragged weight.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "reports/stock/frames/frame_live_weights2.h"
#include "reports/stock/frames/frame_live_weights3.h"
#include "reports/stock/report_scene.h"
#include "support/bench_application.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace {

class TLiveWeightsScene {
public:
  TLiveWeightsScene() {
    TFarm& farm = Env.Set().AddFarm();
    BuildDemoFarm(farm);
    farm.GetCalendar().GetDisplay().SetCount(24);
    TEnterprise& romney = *farm.GetPlan()->GetEnterprises().GetEnterprise(0);
    Ewes = romney.GetMobs().GetMob(0);
    Page.SetSelObject(Ewes);
    Page.Refresh();
    // Two renders: the first paint places the plot panel over its cell, the second lays its handles out.
    Page.resize(1200, 800);
    QImage image(1200, 800, QImage::Format_ARGB32);
    for (int i = 0; i < 2; ++i) {
      QPainter painter(&image);
      Page.render(&painter);
    }
  }

  bool Application = (EnsureApplication(), true);  // before the first widget
  TFakeClock Clock{EncodeDate(2025, 9, 1) + 0.5};
  TFarmSetEnv Env;
  TReportScene Scene;
  TMob* Ewes = nullptr;
  TFrameLiveWeights3 Page;
};


void BM_LiveWeightsRubberLine(benchmark::State& AState) {
  TLiveWeightsScene scene;
  TFrameLiveWeights2& part = scene.Page.FrameLiveWeights();
  for (auto _ : AState) part.DrawXORLine();
  AState.counters["handles"] = part.pltLwt->Handles().Count();
}
BENCHMARK(BM_LiveWeightsRubberLine)->Unit(benchmark::kMillisecond);

void BM_LiveWeightsDragStepWithModel(benchmark::State& AState) {
  TLiveWeightsScene scene;
  TFrameLiveWeights2& part = scene.Page.FrameLiveWeights();
  const int code = scene.Ewes->GetCal()->GetDisplay().GetStart1Code() + 2;  // September
  float weight = 58;
  for (auto _ : AState) {
    weight = weight == 58 ? 60 : 58;
    scene.Ewes->SetTargetLwt(code, weight);
    part.DrawXORLine();
  }
}
BENCHMARK(BM_LiveWeightsDragStepWithModel)->Unit(benchmark::kMillisecond);

}  // namespace
