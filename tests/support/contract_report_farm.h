#pragma once

#include <functional>
#include <map>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/persist/undo_object_pointer.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/grazing_age_contract.h"
#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_period.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/periods/transaction_field.h"
#include "model/stock/ownership.h"
#include "support/finance_report_farm.h"

// The financial report fixture with the contract pages' additions, in a set-up of their own so that the other
// financial figures stay as they are: "Hill Farm" without the new farm's contracts but the agewise contract "Grazing
// Contract (by age) 1" (2.00 a head a week, 2.50 for ages 10-12 months), and the mob "Grazers" of "Cattle", grazed on
// the farm for another owner under that contract, 10 months old in July 2023 and 100 head every day of the year,
// whose money holds grazing income of 750 a month (9 000 over the year).
class TContractReportFarm : public TFinanceReportFarm {
public:
  TContractReportFarm() {
    TContractLists& lists = Hill->GetContracts();
    lists.Clear();
    Agewise = static_cast<TGrazingAgeContract*>(lists.GetByAge().AddItem());
    Agewise->SetName("Grazing Contract (by age) 1");
    for (int slot = 0; slot < TAgewiseContract::kFees; ++slot)
      Agewise->SetGrazingFee(slot, slot >= 6 && slot <= 8 ? 2.5f : 2.0f);
    Grazers = &AddMob(*Cattle, "Grazers", {100, 100, 300});
    Grazers->SetMixedAge(false);
    Grazers->SetStartAge(10);
    Grazers->SetOwnership(osGrazedOn);
    Grazers->GetContractPointer().SetObject(Agewise);
    FillMoney(*Grazers, [](TStockFinancialData& AData, int) { AData.GetGrazingOn().SetDollars(750); });
  }

  // Replaces a mob's money fill: one period per run month, its figures from AMonth (month code), for every unit.
  static void FillMoney(TMob& AMob, std::function<void(TStockFinancialData&, int)> AMonth) {
    TMob* mob = &AMob;
    AMob.GetFinancialPeriods().SetOnFill([mob, month = std::move(AMonth)](TPeriodList& AList) {
      auto& list = static_cast<TStockFinancialPeriodList&>(AList);
      list.Clear();
      ForMonths(*mob, [&](int ACode) {
        TStockFinancialPeriod& period = list.Add();
        period.SetStartDate(SubMonthStartDay(ACode, 0));
        period.SetEndDate(SubMonthEndDay(ACode, 0));
        month(period.GetData(), ACode);
      });
      list.RefreshSets();
    });
    AMob.GetFinancialPeriods().Touch();
  }

  // Replaces a mob's stock fill: one period per run month, its stock figures (off the farm included) from AMonth.
  static void FillStock(TMob& AMob, std::function<void(TStockSubData&, int)> AMonth) {
    TMob* mob = &AMob;
    AMob.GetStockPeriods().SetOnFill([mob, month = std::move(AMonth)](TPeriodList& AList) {
      auto& list = static_cast<TStockPeriodList&>(AList);
      list.Clear();
      ForMonths(*mob, [&](int ACode) {
        TStockPeriod& period = list.Add();
        period.SetStartDate(SubMonthStartDay(ACode, 0));
        period.SetEndDate(SubMonthEndDay(ACode, 0));
        month(period.GetData().GetInclOffFarm(), ACode);
      });
      list.RefreshSets();
    });
    AMob.GetStockPeriods().Touch();
  }

  TGrazingAgeContract* Agewise = nullptr;
  TTestMob* Grazers = nullptr;

private:
  static void ForMonths(TMob& AMob, const std::function<void(int)>& AMonth) {
    const TMonthRange& run = AMob.GetCal()->GetRun();
    int code = run.GetStart1Code();
    for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code)) AMonth(code);
  }
};
