#pragma once

#include <string>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/local_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/enterprise.h"
#include "support/enterprise_plan.h"
#include "support/undo_last.h"

// The farm of the QA summary tests, run and display January to December 2024: the price set "Base Prices" used by
// every enterprise; an expense plan whose year 2024 holds nitrogen 1.50 $/kg N, regrassing 450 $/ha and interest
// 7.25 %; crossbred adult wool at 4.80 $/kg; blocks "Flats" (40 ha, 5 ha of "Turnips" from March to May) and "Hill"
// (60 ha), both of "Medium Quality" pasture; enterprises "Romney" (mobs "Ewes" and "Hoggets") and "Perendale" ("Ewes").
struct TQAFarm {
  TQAFarm() {
    TFarm& farm = Farm();
    auto& prices = *static_cast<TPrice*>(farm.GetSchedules().AddItem());
    prices.SetName("Base Prices");
    TExpensePlan& expenses = *farm.GetExpensePlans().AddBlankPlan();
    TExpenseYear& year = *expenses.GetYears().GetYear(0);
    year.SetYear(2024);
    year.GetModel().SetNitrogen(1.5f);
    year.GetModel().SetRegrass(450);
    year.GetModel().SetInterestRate(7.25f);
    Plan().SetExpensePlan(&expenses);
    farm.GetPrices().SetWoolPrice(1, 3, 4.8f);
    Turnips = &farm.GetFeeds().AddFeed("Turnips", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 500, 0, 0, 0);
    farm.GetPastureTypes().LoadDefaults();
    Flats = AddBlock("Flats", 40);
    Hill = AddBlock("Hill", 60);
    TCrop& crop = *Flats->GetCrops().AddCrop(Turnips);
    crop.SetDate1(EncodeDate(2024, 3, 1));
    crop.SetDate2(EncodeDate(2024, 5, 31));
    crop.SetArea(5);
    Romney = &F.AddEnterprise(spSheep, "Romney");
    Perendale = &F.AddEnterprise(spSheep, "Perendale");
    F.AddMob(*Romney, "Ewes");
    F.AddMob(*Romney, "Hoggets");
    F.AddMob(*Perendale, "Ewes");
    Romney->SetSchedule(&prices);
    Perendale->SetSchedule(&prices);
  }
  TPastoralBlock* AddBlock(const std::string& AName, float AArea) {
    auto& block = static_cast<TPastoralBlock&>(*Plan().GetPastoralBlocks().AddItem());
    block.SetName(AName);
    block.SetArea(AArea);
    block.SetPastureType(Farm().GetPastureTypes().GetPastureType(1));
    return &block;
  }
  TFarm& Farm() const { return *F.Farm; }
  TPlan& Plan() const { return F.Plan; }
  TExpenseModel& Expenses() const { return Plan().GetExpensePlan()->GetYears().GetYear(0)->GetModel(); }
  // Undoes back to the undo log's last entry.
  void UndoLast() { UndoLastEntry(F.Clock, F.Env); }
  std::string LastEntry() {
    const TUndoLogItem& item = *F.Env.UndoLog().GetItem(F.Env.UndoLog().GetCount() - 1);
    return item.GetAction() + "|" + item.Element() + "|" + item.Operand();
  }

  TEnterprisePlan F{202401, 12, true};
  TFeed* Turnips = nullptr;
  TPastoralBlock* Flats = nullptr;
  TPastoralBlock* Hill = nullptr;
  TEnterprise* Romney = nullptr;
  TEnterprise* Perendale = nullptr;
};
