#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/core/farm.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/land/target.h"
#include "model/periods/area_data.h"
#include "model/periods/cover_field.h"
#include "model/periods/land_data.h"
#include "model/periods/compound_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/pasture_data.h"
#include "model/periods/transaction_field.h"
#include "reports/summary/modules/report_module.h"
#include "support/analysis_farm.h"

// The farm of the summary tests, January to March 2024 (91 days), the same every month: 100 ha with 10 ha of cash
// crop and 5 of feed crop (effective 90, pasture 85 ha); Adj2 60 000 kg, NBoost 4 000, Net2 48 000 and Pot2 30 kg
// DM per farm hectare a day; covers 2 000 kg DM/ha at each ten-day start and 2 100 at its finish; 300 kg of carcass
// sold and 60 kg of wool shorn; 100 000 kg StdDM eaten; revenue $20 000 and costs $5 000 (a margin of $15 000);
// targets 1 800 in January (a range 200 above) and 2 050 in March. Figures sit in a month's first ten-day part where they do not spread.
struct TSummaryFarm {
  explicit TSummaryFarm(float AFarmArea = 100, float ACashCrop = 10, float AFeedCrop = 5, int ACount = 3)
      : Farm(202401, ACount) {
    Farm.AddBlock("Home Block", AFarmArea);  // the plan's farm area, the denominator per farm hectare
    Farm.HandFillLand([=, this](TLandPeriod& APeriod, int ACode, int APart) {
      TAreaData& area = APeriod.GetData().GetArea();
      area.SetPastoral(AFarmArea);
      area.SetCashCrop(ACashCrop);
      area.SetFeedCrop(AFeedCrop);
      area.GetGrazeAreaField().SetAllTotals(PastureArea(AFarmArea, ACashCrop, AFeedCrop) *
                                            static_cast<float>(APeriod.GetDays()));
      if (const auto target = MaxTargets.find(ACode); target != MaxTargets.end()) {
        const float graze = PastureArea(AFarmArea, ACashCrop, AFeedCrop);
        TLandData& data = APeriod.GetData();
        data.GetTargetCoverMax().SetStartTotal(target->second * graze);
        data.GetTargetCoverMax().SetFinishTotal(target->second * graze);
        data.GetTargetCoverMin().SetStartTotal((target->second - 300) * graze);
        data.GetTargetCoverMin().SetFinishTotal((target->second - 300) * graze);
      }
      if (APart == 1 && NitrogenMonth != 0 && APeriod.GetStartDate() == SubMonthStartDay(NitrogenMonth, 1)) {
        APeriod.GetData().GetNArea().SetTotal(20);
        APeriod.GetData().GetNAmount().SetTotal(1000);
      }
    });
    Farm.HandFillModel([=, this](TModelPeriod& APeriod, int /*ACode*/, int APart) {
      const auto days = static_cast<float>(APeriod.GetDays());
      TModelData& data = APeriod.GetData();
      data.GetFeed().GetGrazeArea().SetAllTotals(PastureArea(AFarmArea, ACashCrop, AFeedCrop) * days);
      TGrowthData& growth = data.GetPasture().GetGrowth();
      growth.SetTotal(pgrPot2, Pot2 * AFarmArea * days);
      growth.SetTotal(pgrAdj2, 20000);
      growth.SetTotal(pgrNet2, 16000);
      growth.SetTotal(pgrNBoost, APart == 1 ? 4000.0f : 0.0f);
      const float graze = PastureArea(AFarmArea, ACashCrop, AFeedCrop);
      data.GetPasture().SetCoverValues(TPastureData::pcGreen, {2050 * graze * days, StartCover * graze, 2100 * graze});
    });
    Farm.HandFillPlanStock([](TStockPeriod& APeriod, int /*ACode*/, int APart) {
      TStockSubData& onFarm = APeriod.GetData().GetOnFarm();
      onFarm.GetDemandInclShed().GetPasture().GetEaten().GetME().SetTotal(360000);  // 100 000 kg StdDM a month
      if (APart != 1) return;
      onFarm.GetSold().SetTotCarcWt(300);
      onFarm.GetWoolShorn().SetTotal(60);
    });
    Farm.HandFillFinancial([](TPlanFinancialPeriod& APeriod, int /*ACode*/, int APart) {
      if (APart != 1) return;
      TPlanFinancialData& data = APeriod.GetData();
      data.GetFeed().GetCashCrop().GetIncome().SetDollars(20000);
      data.GetExpenses().GetNitrogen().SetDollars(5000);
    });
    TTarget& target = Farm.Farm.Farm->GetTarget();
    target.SetTargetCover(202401, 1800);
    target.SetTargetCover(202403, 2050);
    target.SetRangeAbove(202401, 200);  // a target range, so the legend lists the target
  }
  static float PastureArea(float AFarm, float ACash, float AFeed) {
    const float area = AFarm - ACash - AFeed;
    return area > 0 ? area : 0;
  }
  TFarm& GetFarm() const { return *Farm.Farm.Farm; }
  TPlan& GetPlan() const { return Farm.Farm.Plan; }

  int NitrogenMonth = 0;      // the month of 20 ha under 1 000 kg N (its first ten-day part), none when 0; read as the lists fill
  float StartCover = 2000;    // kg DM/ha at each ten-day part's start
  float Pot2 = 30;            // kg DM per farm hectare a day
  std::map<int, float> MaxTargets;  // month code → the maximum (and 300 less the minimum) target, kg DM/ha
  TAnalysisFarm Farm;
};

// The texts of a module's row, from grid column AFrom on, one for every cell (empty ones too).
inline std::vector<std::string> RowTexts(const TReportModule& AModule, int ARow, int AFrom = 0) {
  std::vector<std::string> result;
  for (int c = AFrom; c < AModule.ColCount(); ++c) result.push_back(AModule.GetCol(c).GetCell(ARow).Text);
  return result;
}
