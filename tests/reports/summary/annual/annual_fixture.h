#pragma once

#include <string>
#include <vector>

#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/annual_financial.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_parameter.h"
#include "model/finance/stock_financial_period.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/area_data.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/land_data.h"
#include "model/periods/model_data.h"
#include "model/periods/pasture_data.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/transaction_field.h"
#include "model/stock/enterprise.h"
#include "reports/summary/annual/annual_cells.h"
#include "support/analysis_farm.h"

// The annual farm: run and display July 2023 to June 2024 (366 days), one pastoral block of 220 ha of which 20 ha
// are cash crop, 15 ha feed crop and 5 ha conservation (pasture 180 ha); Pot2 1 300 000 and Net2 900 000 kg DM;
// cover 1 900 at the start and 2 400 kg DM/ha at the end; 1 500 000 kg StdDM eaten, sheds included, 150 000 of it
// supplement, sheep eating 80 % and beef 20 % of the dry matter; 24 000 kg of carcass and 6 000 of wool shorn (a net
// product of 30 000 kg); 90 000 kg opening live weight in July. Money: sheep revenue 70 000 $ (modelled wool
// 12 000, capital value 400 000 to 420 000), beef 26 000; costs 40 000 and 14 000; a cash crop selling for 6 000 at
// a cost of 4 000. The enterprises "Romney Flock" (sheep: 1 200 000 kg eaten, 18 000 kg carcass, a margin of
// 30 000 $) and "Angus" (beef: 300 000 kg, 6 000 kg, 12 000 $). Every figure sits in the first ten days of July
// except the areas and covers, which hold in every part.
struct TAnnualFarm {
  static constexpr int kStart = 202307;

  explicit TAnnualFarm(int ACount = 12) : Farm(kStart, ACount) {
    Farm.AddBlock("Home Block", 220);
    Farm.HandFillLand([](TLandPeriod& APeriod, int, int) {
      TAreaData& area = APeriod.GetData().GetArea();
      area.SetPastoral(220);
      area.SetCashCrop(20);
      area.SetFeedCrop(15);
      area.SetConservation(5);
      area.GetGrazeAreaField().SetAllTotals(180 * static_cast<float>(APeriod.GetDays()));
    });
    Farm.HandFillModel([this](TModelPeriod& APeriod, int ACode, int APart) {
      const auto days = static_cast<float>(APeriod.GetDays());
      TModelData& data = APeriod.GetData();
      data.GetFeed().GetGrazeArea().SetAllTotals(180 * days);
      data.GetPasture().SetCoverValues(TPastureData::pcGreen, {2100 * 180 * days, 1900 * 180, 2400 * 180});
      if (!First(ACode, APart)) return;
      TGrowthData& growth = data.GetPasture().GetGrowth();
      growth.SetTotal(pgrPot2, Pot2);
      growth.SetTotal(pgrAdj2, 1000000);
      growth.SetTotal(pgrNet2, 900000);
    });
    Farm.HandFillPlanStock([this](TStockPeriod& APeriod, int ACode, int APart) {
      TStockSubData& onFarm = APeriod.GetData().GetOnFarm();
      if (ACode == kStart && APart == 1) onFarm.GetInitial().SetTotLiveWt(90000);
      if (ACode == 202407 && APart == 1) onFarm.GetInitial().SetTotLiveWt(SecondJuly);
      if (!First(ACode, APart)) return;
      onFarm.GetDemandInclShed().GetPasture().GetEaten().GetME().SetTotal(1350000 * 10.8f);
      onFarm.GetDemandInclShed().GetSupplement().GetEaten().GetME().SetTotal(150000 * 10.8f);
      onFarm.GetDemandField().GetPasture().GetEaten().GetME().SetTotal(1350000 * 10.8f);
      onFarm.GetDMSheep().SetTotal(spvDM, 0.8f * DMShare);
      onFarm.GetDMBeef().SetTotal(spvDM, 0.2f * DMShare);
      onFarm.GetSold().SetTotCarcWt(24000);
      onFarm.GetWoolShorn().SetTotal(6000);
    });
    Farm.HandFillFinancial([](TPlanFinancialPeriod& APeriod, int ACode, int APart) {
      TPlanFinancialData& data = APeriod.GetData();
      for (TStockFinancialData* stock : {&data.GetStock(), &data.GetSheep()}) {
        stock->GetCapValStart().SetDollars(400000);
        stock->GetCapValEnd().SetDollars(420000);
      }
      if (!First(ACode, APart)) return;
      data.GetStock().GetStore().SetDollars(64000);
      data.GetStock().GetWool().SetDollars(12000);
      data.GetStock().GetHealth().SetDollars(54000);
      data.GetSheep().GetStore().SetDollars(38000);
      data.GetSheep().GetWool().SetDollars(12000);
      data.GetSheep().GetHealth().SetDollars(40000);
      data.GetBeef().GetStore().SetDollars(26000);
      data.GetBeef().GetHealth().SetDollars(14000);
      data.GetFeed().GetCashCrop().GetIncome().SetDollars(6000);
      data.GetFeed().GetCashCrop().GetCost().SetDollars(4000);
      data.GetExpenses().GetHealth().SetDollars(54000);
      data.GetExpenses().GetCashCrop().SetDollars(4000);
    });
    AddEnterprise(spSheep, "Romney Flock", 1200000, 18000, 30000);
    AddEnterprise(spBeef, "Angus", 300000, 6000, 12000);
  }

  static bool First(int ACode, int APart) { return ACode == kStart && APart == 1; }

  // An enterprise whose own stock and financial lists hold what it ate (kg StdDM), its carcass gain and its margin.
  TEnterprise& AddEnterprise(TSpecies ASpecies, const std::string& AName, float AEaten, float ACarcass, float AMargin) {
    TEnterprise& enterprise = Farm.Farm.AddEnterprise(ASpecies, AName);
    Farm.HandFill<TStockPeriodList, TStockPeriod>(enterprise.GetStockPeriods(),
                                                   [=](TStockPeriod& APeriod, int ACode, int APart) {
      if (!First(ACode, APart)) return;
      TStockSubData& onFarm = APeriod.GetData().GetOnFarm();
      onFarm.GetDemandInclShed().GetPasture().GetEaten().GetME().SetTotal(AEaten * 10.8f);
      onFarm.GetSold().SetTotCarcWt(ACarcass);
    });
    Farm.HandFill<TStockFinancialPeriodList, TStockFinancialPeriod>(
        enterprise.GetFinancialPeriods(), [=](TStockFinancialPeriod& APeriod, int ACode, int APart) {
          if (First(ACode, APart)) APeriod.GetData().GetStore().SetDollars(AMargin);
        });
    return enterprise;
  }

  // The accounts of the farm: wool income 15 000 $, other income 10 000 − 4 000 + 2 000, working expenses 60 000
  // (wages 30 000, fertiliser 20 000, rates 10 000), interest 5 000 and rent 3 000, capital 2 200 000 − 800 000
  // opening and 2 300 000 − 780 000 closing.
  void FillAccounts() {
    TAnnualFinancial& af = GetFarm().GetAnnualFinancial();
    af.GetWool().Income = 15000;
    af.GetOtherIncome().CropSales = 10000;
    af.GetOtherIncome().CropExp = 4000;
    af.GetOtherIncome().Other = 2000;
    TAFExpenditure& e = af.GetExpenditure();
    e.Wages = 30000;
    e.Fertiliser = 20000;
    e.Rates = 10000;
    e.Interest = 5000;
    e.Rent = 3000;
    af.GetCapitalOpen().Land = 2000000;
    af.GetCapitalOpen().Plant = 200000;
    af.GetCapitalOpen().Liabilities = 800000;
    af.GetCapitalClose().Land = 2100000;
    af.GetCapitalClose().Plant = 200000;
    af.GetCapitalClose().Liabilities = 780000;
  }

  TFarm& GetFarm() const { return *Farm.Farm.Farm; }
  TPlan& GetPlan() const { return Farm.Farm.Plan; }
  void SetUK() const { GetFarm().GetContext().SetRegion(TFarmContext::kRegionUK); }

  float Pot2 = 1300000;
  float SecondJuly = 0;      // the opening live weight of a July 2024, when the display reaches it
  float DMShare = 1500000;   // kg DM of the species split 80:20
  TAnalysisFarm Farm;
};

// One cell of a band of a group painted by the rules.
inline void PaintAnnualCell(TReportCell& ACell, TAnnualBand ABand, int AGroup, int ACol, int ARow,
                            const TAnnualSource& ASource) {
  ACell.SetGroup(AGroup);
  ACell.SetCol(ACol);
  ACell.SetRow(ARow);
  AnnualCell(ABand, ACell, ASource);
}
inline std::string AnnualText(TAnnualBand ABand, int AGroup, int ACol, int ARow, const TAnnualSource& ASource) {
  TReportCell cell(nullptr);
  PaintAnnualCell(cell, ABand, AGroup, ACol, ARow, ASource);
  return cell.Text();
}

// The texts of a data row from column AFrom to ATo.
inline std::vector<std::string> AnnualRow(int AGroup, int ARow, int AFrom, int ATo, const TAnnualSource& ASource,
                                          TAnnualBand ABand = abData) {
  std::vector<std::string> texts;
  for (int c = AFrom; c <= ATo; ++c) texts.push_back(AnnualText(ABand, AGroup, c, ARow, ASource));
  return texts;
}
