#pragma once

#include <algorithm>
#include <vector>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "model/core/farm_data.h"
#include "model/events/sale.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/periods/area_data.h"
#include "model/periods/land_data.h"
#include "model/periods/stock_kind_data.h"
#include "support/analysis_farm.h"

// The plan of the physical summary tests, January to March 2024 (91 days), the same every month: one pastoral block of
// 100 ha; land of 100 farm ha with 10 ha of cash crop and 10 of feed crop (effective 90, pasture 80 ha) and an N boost
// of 3 000 kg DM; eaten on the farm with shed feeding, 30 000 kg DM of pasture and 6 000 of supplement, sheep 24 000
// and beef 12 000 kg DM; a margin of $15 000 (revenue 20 000, nitrogen 5 000); 100 ewes sold at 27 kg carcass in
// January, a production of 2 700 kg. ACashCrop moves crop area between cash and feed crops (100: no effective area).
struct TPlanSummFixture {
  explicit TPlanSummFixture(float ACashCrop = 10) : Farm(202401, 3) {
    Farm.AddBlock("Home Block", 100);
    Farm.HandFillLand([=](TLandPeriod& APeriod, int, int) {
      TAreaData& area = APeriod.GetData().GetArea();
      area.SetPastoral(100);
      area.SetCashCrop(ACashCrop);
      area.SetFeedCrop(ACashCrop < 20 ? 20 - ACashCrop : 0);
      APeriod.GetData().GetNGrowth().SetTotal(1000);
    });
    Farm.HandFillPlanStock([](TStockPeriod& APeriod, int, int) {
      TStockSubData& onFarm = APeriod.GetData().GetOnFarm();
      onFarm.GetDemandInclShed().GetPasture().GetEaten().GetDM().SetTotal(10000);
      onFarm.GetDemandInclShed().GetSupplement().GetEaten().GetDM().SetTotal(2000);
      onFarm.GetDMSheep().GetDM().SetTotal(8000);
      onFarm.GetDMBeef().GetDM().SetTotal(4000);
    });
    Farm.HandFillFinancial([](TPlanFinancialPeriod& APeriod, int, int APart) {
      if (APart != 1) return;
      TPlanFinancialData& data = APeriod.GetData();
      data.GetFeed().GetCashCrop().GetIncome().SetDollars(20000);
      data.GetExpenses().GetNitrogen().SetDollars(5000);
    });
    TEnterprise& sheep = Farm.Farm.AddEnterprise(spSheep, "Sheep");
    TTestMob& ewes = Farm.AddMob(sheep, "Ewes");
    analysis_events::AddDisposal<TSale>(ewes, static_cast<int>(EncodeDate(2024, 1, 15)), 100, 50, 27, 0);
  }
  TPlan& Plan() const { return Farm.Farm.Plan; }
  static void SetDiagnostic(bool AOn) { FindFarmData()->GetFeatures().Diagnostic().SetActive(AOn); }

  TAnalysisFarm Farm;
};
