#pragma once

#include "model/periods/period.h"

class TFeed;
class TPeriodList;
class TSupplement;

// One ten-day part of a supplement's stock account (days 1-10, 11-20 or 21 to the month's end). The supplement's fill
// handler writes the quantities (feed units, single precision) and the two costs (currency); the rest is worked out
// on each read from the owning supplement's feed: prices are the feed's daily cash price of a part (currency per
// unit), standard DM is kg at 10.8 MJ ME per kg. A period of a supplement without a feed reads 0 for every derived
// value.
class TSuppPeriod : public TPeriod {
public:
  explicit TSuppPeriod(TPeriodList* AParent);

  float GetOpen() const { return FOpen; }
  void SetOpen(float AValue) { FOpen = AValue; }
  float GetFedToMobs() const { return FFedToMobs; }
  void SetFedToMobs(float AValue) { FFedToMobs = AValue; }
  float GetFedToUnits() const { return FFedToUnits; }
  void SetFedToUnits(float AValue) { FFedToUnits = AValue; }
  float GetFedToFarm() const { return FFedToFarm; }
  void SetFedToFarm(float AValue) { FFedToFarm = AValue; }
  float GetProduced() const { return FProduced; }
  void SetProduced(float AValue) { FProduced = AValue; }
  float GetProdCost() const { return FProdCost; }
  void SetProdCost(float AValue) { FProdCost = AValue; }
  float GetRegrassingCost() const { return FRegrassingCost; }
  void SetRegrassingCost(float AValue) { FRegrassingCost = AValue; }
  float GetBought() const { return FBought; }
  void SetBought(float AValue) { FBought = AValue; }
  float GetDeficit() const { return FDeficit; }
  void SetDeficit(float AValue) { FDeficit = AValue; }
  float GetSold() const { return FSold; }
  void SetSold(float AValue) { FSold = AValue; }
  float GetClose() const { return FClose; }
  void SetClose(float AValue) { FClose = AValue; }
  float GetNeeded() const { return FNeeded; }
  void SetNeeded(float AValue) { FNeeded = AValue; }

  // Bought, plus the deficit when the feed buys automatically.
  float GetBoughtInclAuto() const;
  float GetBuyCost() const;
  // 0 for a forage feed; else the stock priced at this part (opening) or at the part that follows (closing).
  float GetOpenCapValue() const;
  float GetCloseCapValue() const;
  float GetSellIncome() const;
  float GetTotCost() const;  // BuyCost + ProdCost + RegrassingCost
  float GetDMBoughtInclAuto() const;
  float GetDMFedToMobs() const;
  float GetDMFedToUnits() const;
  float GetDMFedToFarm() const;
  float GetDMSold() const;
  float GetDMClose() const;

  TSupplement* GetSupplement() const;
  TFeed* GetFeed() const;

private:
  // The feed's cash price of month code ACode, part APart; 0 without a feed.
  float PriceOf(int ACode, int APart) const;
  float StdDM(float AUnits) const;

  float FOpen = 0;
  float FFedToMobs = 0;
  float FFedToUnits = 0;
  float FFedToFarm = 0;
  float FProduced = 0;
  float FProdCost = 0;  // currency
  float FRegrassingCost = 0;  // currency
  float FBought = 0;
  float FDeficit = 0;
  float FSold = 0;
  float FClose = 0;
  float FNeeded = 0;
};
