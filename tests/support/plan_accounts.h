#pragma once

// An account for stored-form seeds and records: "Account" from July 2023 for 12 months, its Rent typed in at 9100
// and its total area 420 ha.
#include "model/core/plan.h"
#include "model/finance/account.h"
#include "model/finance/account_expenses.h"
#include "model/finance/account_item.h"
#include "model/finance/account_list.h"
#include "model/finance/account_misc.h"

namespace plan_accounts {

inline void Fill(TPlan& APlan) {
  TAccount& account = *APlan.GetAccounts().GetTheAccount();
  account.SetStartMonth(202307);
  account.SetDuration(12);
  account.GetExpenses().GetRent().SetAccountValue(9100);
  account.GetExpenses().GetRent().SetUseParvolin(false);
  account.GetMisc().GetTotalArea().SetAccountValue(420);
}

// Whether the plan holds that account (its name apart, which the legacy form does not keep).
inline bool Holds(const TPlan& APlan) {
  if (APlan.GetAccounts().GetCount() != 1) return false;
  const TAccount& account = *APlan.GetAccounts().GetAccount(0);
  return account.GetStartMonth() == 202307 && account.GetDuration() == 12 &&
         account.GetExpenses().GetRent().GetValue() == 9100 && !account.GetExpenses().GetRent().GetUseParvolin() &&
         account.GetMisc().GetTotalArea().GetAccountValue() == 420;
}

}  // namespace plan_accounts
