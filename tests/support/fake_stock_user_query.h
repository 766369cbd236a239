#pragma once

#include <map>
#include <set>

#include "model/finance/stock_user_query.h"

// A stock-user query answering from sets the test fills: the price sets some enterprise uses, and for each contract
// how many mobs are grazed under it; detaching a contract sets its count to 0 and counts the detachments.
class TFakeStockUserQuery : public TStockUserQuery {
public:
  bool GetScheduleInUse(const TPrice& APrice) const override { return Schedules.contains(&APrice); }
  bool GetContractInUse(const TContract& AContract) const override {
    const auto found = Mobs.find(&AContract);
    return found != Mobs.end() && found->second > 0;
  }
  void DetachContract(const TContract& AContract) override {
    Detached += Mobs[&AContract];
    Mobs[&AContract] = 0;
  }

  std::set<const TPrice*> Schedules;
  std::map<const TContract*, int> Mobs;
  int Detached = 0;
};
