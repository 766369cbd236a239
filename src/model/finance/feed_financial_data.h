#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/finance/feed_class_financial_data.h"
#include "model/finance/financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/periods/node_block.h"

// The money side of a plan's feed stocks and crops in a period or set of periods: one node per group of feeds, the
// modelled cost of the nitrogen applied, and figures derived from the four groups CashCrop, FeedCrop, Conservation
// and BoughtFeed. NonCashCrop (every group but cash crops, summed by the fill) takes part in none of the derived
// figures. The node's DM is the dry matter sold.
//
// Children (10, in this order): CashCrop, FeedCrop, Conservation, BoughtFeed, NonCashCrop, CapValChangeAll,
// CostsExclInterest, ModelNitrogenCost, Revenue, CashRevenue. The four derived children are recomputed whenever they
// are reached, by index, by name or through their getter, each in a node of its own holding the value whole in
// Farmer. Intact: the node of a period set holds the current sum of its periods; Clear drops it.
class TFeedFinancialData : public TFinancialData {
public:
  enum TFeedClassNode { fnCashCrop, fnFeedCrop, fnConservation, fnBoughtFeed, fnNonCashCrop, fnFeedClassNodeCount };

  explicit TFeedFinancialData(TDataNodeParent AParent);
  ~TFeedFinancialData() override;

  TFeedClassFinancialData& Get(TFeedClassNode ANode) const { return *FClasses[ANode]; }
  TFeedClassFinancialData& GetCashCrop() const { return Get(fnCashCrop); }
  TFeedClassFinancialData& GetFeedCrop() const { return Get(fnFeedCrop); }
  TFeedClassFinancialData& GetConservation() const { return Get(fnConservation); }
  TFeedClassFinancialData& GetBoughtFeed() const { return Get(fnBoughtFeed); }
  TFeedClassFinancialData& GetNonCashCrop() const { return Get(fnNonCashCrop); }
  TFinancialParameter& GetModelNitrogenCost() const { return *FModelNitrogenCost; }

  // Derived from the four groups, recomputed now: the end value less the start value of all feed; the groups' costs
  // and the nitrogen cost; their incomes and the value change; their incomes alone.
  TFinancialParameter& GetCapValChangeAll() const;
  TFinancialParameter& GetCostsExclInterest() const;
  TFinancialParameter& GetRevenue() const;
  TFinancialParameter& GetCashRevenue() const;
  float GetCapValStartAll() const;
  float GetCapValEndAll() const;
  float GetInterest() const;
  float GetCosts() const;  // CostsExclInterest + Interest
  float GetMargin() const;  // Revenue − Costs
  float GetDMSold() const;  // kg DM
  float GetDM() const override { return GetDMSold(); }
  // Some feed was sold, or some feed changed in value.
  bool AnyActivity() const;

  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }

  // The five groups and the nitrogen cost add their counterparts; the derived figures follow.
  void AddFrom(const TFeedFinancialData& ASource, bool AAdjacent);
  using TFinancialData::AddFrom;
  // The five groups and the nitrogen cost to 0, Intact off.
  void Clear() override;

  int GetChildCount() const override { return 10; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  enum TDerivedValue { dvCapValChangeAll, dvCostsExclInterest, dvRevenue, dvCashRevenue, dvDerivedValueCount };
  TFinancialParameter& Derived(TDerivedValue AValue, double ADollars) const;
  // The sum of one value's dollars over the four groups.
  double SumOfGroups(TFeedClassFinancialData::TFeedValue AValue) const;

  std::array<std::unique_ptr<TFeedClassFinancialData>, fnFeedClassNodeCount> FClasses;
  std::unique_ptr<TFinancialParameter> FModelNitrogenCost;
  // Held in the record: a plan's money results make one per period.
  TNodeBlockIn<dvDerivedValueCount * TNodeBlock::Room<TFinancialParameter>(), dvDerivedValueCount> FDerived;
  bool FIntact = false;
};
