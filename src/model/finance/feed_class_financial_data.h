#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/finance/financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/periods/node_block.h"

// The money of one group of a plan's feeds (cash crops, feed crops, conserved feed, bought feed, or all but cash
// crops) in a period or set of periods: eight money values the plan's financial fill writes and the dry matter sold
// (kg, not a child). The node's DM is the dry matter sold.
//
// Children (8, in this order): CapValStart, CapValEnd, Cost, Income, Interest, ProdCost1, RegrassingCost, BuyCost.
class TFeedClassFinancialData : public TFinancialData {
public:
  enum TFeedValue {
    fvCapValStart, fvCapValEnd, fvCost, fvIncome, fvInterest, fvProdCost1, fvRegrassingCost, fvBuyCost,
    fvFeedValueCount
  };

  explicit TFeedClassFinancialData(TDataNodeParent AParent);
  ~TFeedClassFinancialData() override;

  TFinancialParameter& Get(TFeedValue AValue) const { return FValues.Get<TFinancialParameter>(AValue); }
  TFinancialParameter& GetCapValStart() const { return Get(fvCapValStart); }
  TFinancialParameter& GetCapValEnd() const { return Get(fvCapValEnd); }
  TFinancialParameter& GetCost() const { return Get(fvCost); }
  TFinancialParameter& GetIncome() const { return Get(fvIncome); }
  TFinancialParameter& GetInterest() const { return Get(fvInterest); }
  TFinancialParameter& GetProdCost1() const { return Get(fvProdCost1); }
  TFinancialParameter& GetRegrassingCost() const { return Get(fvRegrassingCost); }
  TFinancialParameter& GetBuyCost() const { return Get(fvBuyCost); }
  float GetDMSold() const { return FDMSold; }  // kg DM
  void SetDMSold(float AValue) { FDMSold = AValue; }

  // Worked out from the dollars when read: CapValEnd − CapValStart; their mean; Income + CapValChange; Revenue −
  // (Cost + Interest).
  float GetCapValChange() const;
  float GetCapValMean() const;
  float GetRevenue() const;
  float GetMargin() const;
  float GetDM() const override { return FDMSold; }

  // Each value adds its counterpart, and the dry matter sold adds.
  void AddFrom(const TFeedClassFinancialData& ASource, bool AAdjacent);
  using TFinancialData::AddFrom;
  // No dry matter sold, every value 0.
  void Clear() override;

  int GetChildCount() const override { return fvFeedValueCount; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  // The values in TFeedValue order, held in the record: a plan's money results make five per period.
  TNodeBlockIn<fvFeedValueCount * TNodeBlock::Room<TFinancialParameter>(), fvFeedValueCount> FValues;
  float FDMSold = 0;  // kg DM
};
