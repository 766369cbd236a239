#pragma once

#include <QImage>
#include <QPainter>

#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "reports/stock/report_scene.h"
#include "support/bench_application.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

// The demo farm or the scaled farm (AScaled) open alone, the model run for unit AUnit (the page's money then reads
// the run's results), and its page TPage of that unit shown once at 1200 x 900. A program has one set of open farms:
// each benchmark makes its scene and frees it before the next.
template <class TPage>
class TFinancePageScene {
public:
  TFinancePageScene(bool AScaled, int AUnit) {
    TFarm& farm = Env.Set().AddFarm();
    if (AScaled)
      BuildScaledFarm(farm, 10, 5);
    else
      BuildDemoFarm(farm);
    farm.GetPlan()->GetFinancialPeriods()->GetByUnit(AUnit)->GetDisplay().GetData();
    Page.SetSelUnit(AUnit);
    Page.SetSelObject(&farm);
    Page.resize(1200, 900);
    QImage image(1200, 900, QImage::Format_ARGB32);
    QPainter painter(&image);
    Page.render(&painter);
  }

  bool Application = (EnsureApplication(), true);  // before the first widget
  TFakeClock Clock{EncodeDate(2025, 9, 1) + 0.5};
  TFarmSetEnv Env;
  TReportScene Scene;
  TPage Page;
};
