#pragma once

class TContract;
class TPrice;

// What a farm's price sets and contracts ask of the stock of its plans: whether some enterprise of some plan prices
// its stock with this price set (its own set, or the first of the farm's list when it has none), whether some mob of
// some plan is grazed under this contract, and to detach a contract from every mob. The enterprises and mob lists
// implement it; the farm's price list and contract lists hold the query they are given and, while they have none,
// find nothing in use.
class TStockUserQuery {
public:
  virtual ~TStockUserQuery() = default;
  virtual bool GetScheduleInUse(const TPrice& APrice) const = 0;
  virtual bool GetContractInUse(const TContract& AContract) const = 0;
  // Every mob grazed under AContract is left without a contract.
  virtual void DetachContract(const TContract& AContract) = 0;
};
