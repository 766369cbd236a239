#pragma once

#include <charconv>
#include <ostream>
#include <sstream>
#include <string>

#include "common/month_code.h"
#include "model/core/farmlet_data.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/diet_field.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/simple_field1.h"
#include "model/periods/start_finish_field.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/transaction_field.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

// The stored results of a plan as text that holds every value exactly (a float to 9 significant digits reads back
// to the same bits), so that two runs compare as strings and a difference shows where it lies.
namespace plan_results {

// AValue to 9 significant digits (printf's %.9g) and a space. The dumps hold a few hundred thousand values: through
// the stream's locale-aware formatting they took a tenth of a test.
inline void Put(float AValue, std::ostream& AOut) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text - 1, AValue, std::chars_format::general, 9).ptr;
  AOut.write(text, end - text).put(' ');
}

// Every value of ANode's tree; the maintenance and bought shares of diets only with AShares. The field classes
// below a simple field derive from it, and a transaction, a diet or a money value is neither: a node is cast four
// times at most.
inline void DumpNode(const TDataNode& ANode, bool AShares, std::ostream& AOut) {
  if (const auto* field = dynamic_cast<const TSimpleField*>(&ANode)) {
    if (const auto* field1 = dynamic_cast<const TSimpleField1*>(field)) Put(field1->GetPerGrazeHa1(), AOut);
    Put(field->GetTotal(), AOut);
    Put(field->GetPerGrazeHa(), AOut);
    if (const auto* ends = dynamic_cast<const TStartFinishField*>(field)) {
      Put(ends->GetStartTotal(), AOut);
      Put(ends->GetFinishTotal(), AOut);
    }
  } else if (const auto* trans = dynamic_cast<const TTransactionField*>(&ANode)) {
    for (const float value : {trans->GetCount(), trans->GetTotLiveWt(), trans->GetTotCarcWt(), trans->GetTotWoolWt()})
      Put(value, AOut);
  } else if (const auto* money = dynamic_cast<const TFinancialParameter*>(&ANode)) {
    Put(money->GetFarmer(), AOut);
    Put(money->GetMilker(), AOut);
  } else if (const auto* diet = dynamic_cast<const TDietField*>(&ANode); diet && AShares) {
    Put(diet->GetMainPct(), AOut);
    Put(diet->GetBoughtPct(), AOut);
  }
  for (int i = 0; i < ANode.GetChildCount(); ++i) DumpNode(*ANode.GetChild(i), AShares, AOut);
}

// Every period, the display set and every month set of AList: dates and each value of both records. A set's diet
// shares are left out: clearing a set keeps them, so a set whose records turn empty (a mob grazed off) shows the
// shares of before on the same farm, however its list was filled.
template <class TList>
void DumpList(TList* AList, const TMonthRange& ARun, std::ostream& AOut) {
  if (!AList) return;
  AList->RunIfNeeded();
  const auto& all = AList->GetAll();
  for (int i = 0; i < all.GetCount(); ++i) {
    const auto& period = *all.GetPeriod(i);
    AOut << period.GetStartDateInt() << '-' << period.GetEndDateInt() << ": ";
    DumpNode(period.GetData(), true, AOut);
    AOut << '\n';
  }
  AOut << "display: ";
  DumpNode(AList->GetDisplay().GetData(), false, AOut);
  AOut << '\n';
  for (int m = 0, code = ARun.GetStart1Code(); m < ARun.GetCount(); ++m, code = NextMonthCode(code))
    if (const auto* month = AList->GetMonthByCode(code, 0)) {
      AOut << code << ": ";
      DumpNode(month->GetData(), false, AOut);
      AOut << '\n';
    }
}

// The plan's land and model lists, for all units and for each farmlet, and each pastoral block's land list and model
// lists of both kinds.
inline void DumpLandAndModel(TPlan& APlan, const TMonthRange& ARun, std::ostream& AOut) {
  TModelPeriodListSet& model = *APlan.GetModelPeriods();
  AOut << "plan model\n";
  DumpList(model.GetPlainAllUnits(), ARun, AOut);
  AOut << "plan block average\n";
  DumpList(model.GetAllUnitsAvg(), ARun, AOut);
  for (int u = -1; u < APlan.GetFarmlets().Count(); ++u) {
    AOut << "plan land unit " << u << '\n';
    DumpList(APlan.GetLandPeriods()->GetByUnit(u), ARun, AOut);
  }
  TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    TPastoralBlock& block = *blocks.GetBlock(b);
    AOut << block.GetName() << " land\n";
    DumpList(block.GetLandPeriods().GetAllUnits(), ARun, AOut);
    AOut << block.GetName() << " model\n";
    DumpList(&block.GetModelPeriods(), ARun, AOut);
    AOut << block.GetName() << " model from the plan's\n";
    DumpList(&block.GetModelPeriods2(), ARun, AOut);
  }
}

// The stock lists (with AStock) and the money lists (with AMoney) of the plan, of each enterprise and of each mob,
// for all units and for each farmlet, each owner's money after its stock.
inline void DumpStockAndMoney(TPlan& APlan, const TMonthRange& ARun, bool AStock, bool AMoney, std::ostream& AOut) {
  const int units = APlan.GetFarmlets().Count();
  const auto dump = [&](const std::string& AName, auto& AStockLists, auto& AMoneyLists) {
    for (int u = -1; u < units; ++u) {
      if (AStock) {
        AOut << AName << " unit " << u << '\n';
        DumpList(AStockLists.GetByUnit(u), ARun, AOut);
      }
      if (AMoney) {
        AOut << AName << " money unit " << u << '\n';
        DumpList(AMoneyLists.GetByUnit(u), ARun, AOut);
      }
    }
  };
  dump("plan", *APlan.GetStockPeriods(), *APlan.GetFinancialPeriods());
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise& enterprise = *enterprises.GetEnterprise(e);
    dump(enterprise.GetName(), enterprise.GetStockPeriods(), enterprise.GetFinancialPeriods());
    TMobList& mobs = enterprise.GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m)
      dump(mobs.GetMob(m)->GetName(), mobs.GetMob(m)->GetStockPeriods(), mobs.GetMob(m)->GetFinancialPeriods());
  }
}

// The stock lists of the plan, of each enterprise and of each mob, for all units and for each farmlet; with
// AMoney their money lists after each.
inline void DumpStock(TPlan& APlan, const TMonthRange& ARun, bool AMoney, std::ostream& AOut) {
  DumpStockAndMoney(APlan, ARun, true, AMoney, AOut);
}

// The whole model run as the console's dumps make it: the model periods (which run the stock, the land and the block
// and whole-farm pasture models), the land and the money.
inline void RunAll(TPlan& APlan) {
  TModelPeriodList& model = *APlan.GetModelPeriods()->GetAllUnits();
  model.ForceRun(false);
  model.UpdatePastureQuality(APlan.GetStockPeriods()->GetAllUnits());
  APlan.GetLandPeriods()->GetAllUnits()->ForceRun(false);
  APlan.GetFinancialPeriods()->GetAllUnits()->ForceRun(false);
}

// RunAll, then every stock, money, land and pasture result of the plan.
inline std::string RunAndDumpAll(TPlan& APlan) {
  RunAll(APlan);
  std::ostringstream out;
  const TMonthRange& run = APlan.GetCal()->GetRun();
  DumpStock(APlan, run, true, out);
  DumpLandAndModel(APlan, run, out);
  return out.str();
}

// Where two dumps first differ: the heading of the list (the last line before the difference without a colon) and
// the line, with the number of lines that differ; empty when they are equal.
inline std::string FirstDifference(const std::string& AWant, const std::string& AGot) {
  if (AWant == AGot) return {};
  std::istringstream want(AWant), got(AGot);
  std::string a, b, heading, first;
  int lines = 0;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(want, a));
    const bool moreB = static_cast<bool>(std::getline(got, b));
    if (!moreA && !moreB) break;
    if (a != b) {
      if (lines++ == 0) first = heading + "\n  want: " + a.substr(0, 300) + "\n  got:  " + b.substr(0, 300);
    } else if (a.find(':') == std::string::npos) {
      heading = a;
    }
    if (!moreA) a.clear();
    if (!moreB) b.clear();
  }
  return std::to_string(lines) + " lines differ, first in " + first;
}

}  // namespace plan_results
