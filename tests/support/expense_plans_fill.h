#pragma once

// Expense plans for stored-form seeds and records: "Expenses" with one year (2024: fuel per ha, Rates quarterly from
// October, a cheaper nitrogen) and the benchmark plan "Hill" (SystemBL) with one year 2023, every identity fixed so
// that what is written is the same at every writing.
#include <string>

#include "common/persist/undo_date_time.h"
#include "common/persist/undo_guid.h"
#include "model/core/lifetime_id.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"

namespace expense_plans_fill {

inline void FixIdentity(TLifetimeID& AID, int ANumber) {
  AID.GetGUID()->SetAsString("00000000-0000-0000-0000-0000000007" + std::to_string(10 + ANumber));
  AID.GetCreatedOn()->SetValue(45000.5);
}

inline void Fill(TExpensePlanList& APlans) {
  TExpensePlan& expenses = *APlans.AddBlankPlan();
  TExpenseYear& year = *expenses.GetYears().GetYear(0);
  year.SetYear(2024);
  year.GetField(ecFuel).SetPerHa(21.5f);
  year.GetField(ecRates).GetTiming().SetFrom(10);
  year.GetModel().SetNitrogen(1.8f);
  auto& hill = *static_cast<TExpensePlan*>(APlans.AddItem());
  hill.SetName("Hill");
  hill.SetSystemBL(true);
  hill.GetYears().FindOrCreateByYear(2023)->GetField(ecWages).SetPerSU(5);
  FixIdentity(expenses.GetLifetimeID(), 1);
  FixIdentity(year.GetLifetimeID(), 2);
  FixIdentity(hill.GetLifetimeID(), 3);
  FixIdentity(hill.GetYears().GetYear(0)->GetLifetimeID(), 4);
}

}  // namespace expense_plans_fill
