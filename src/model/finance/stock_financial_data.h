#pragma once

#include <memory>

#include "model/finance/financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/stock_financial_parameter.h"
#include "model/periods/node_block.h"

// The money the stock of a mob, enterprise or species group made and cost in a period or set of periods: 20 stock
// values the owners' fills (and, for the five charged costs, the plan's financial results) write, the dry matter the
// stock ate (kg), and eight values derived from them whenever they are read. Intact: the record of a period set holds
// the current sum of its periods.
//
// Children (28, in this order): CapValStart, CapValEnd, Store, Works, Purchases, GrazingOn, Velvet, Wool,
// InternalSales, InternalPurchases, ModelGrazingOff, ModelHealth, ModelShearing, ModelVelveting, ModelInterest,
// Costs, Revenue, Revenue1, CashRevenue, NetSales, CapValChange, NetInternalSales, Margin, GrazingOff, Health,
// Shearing, Velveting, Interest. Reaching a derived child recomputes it; it holds its value whole in Farmer.
//
// A run makes a record for every stock money period and set, and most are summed and never read whole: the derived
// children are made on the first read of one (all eight together), and the combinations and scalings, which leave
// them as they are, pass over them until then.
class TStockFinancialData : public TFinancialData {
public:
  enum TStockValue {
    svCapValStart, svCapValEnd, svStore, svWorks, svPurchases, svGrazingOn, svVelvet, svWool, svInternalSales,
    svInternalPurchases, svModelGrazingOff, svModelHealth, svModelShearing, svModelVelveting, svModelInterest,
    svGrazingOff, svHealth, svShearing, svVelveting, svInterest, svStockValueCount
  };
  enum TDerivedValue {
    dvCosts, dvRevenue, dvRevenue1, dvCashRevenue, dvNetSales, dvCapValChange, dvNetInternalSales, dvMargin,
    dvDerivedValueCount
  };

  explicit TStockFinancialData(TDataNodeParent AParent);
  ~TStockFinancialData() override;

  TStockFinancialParameter& Get(TStockValue AValue) const { return FValues.Get<TStockFinancialParameter>(AValue); }
  TStockFinancialParameter& GetCapValStart() const { return Get(svCapValStart); }
  TStockFinancialParameter& GetCapValEnd() const { return Get(svCapValEnd); }
  TStockFinancialParameter& GetStore() const { return Get(svStore); }
  TStockFinancialParameter& GetWorks() const { return Get(svWorks); }
  TStockFinancialParameter& GetPurchases() const { return Get(svPurchases); }
  TStockFinancialParameter& GetGrazingOn() const { return Get(svGrazingOn); }
  TStockFinancialParameter& GetVelvet() const { return Get(svVelvet); }
  TStockFinancialParameter& GetWool() const { return Get(svWool); }
  TStockFinancialParameter& GetInternalSales() const { return Get(svInternalSales); }
  TStockFinancialParameter& GetInternalPurchases() const { return Get(svInternalPurchases); }
  TStockFinancialParameter& GetModelGrazingOff() const { return Get(svModelGrazingOff); }
  TStockFinancialParameter& GetModelHealth() const { return Get(svModelHealth); }
  TStockFinancialParameter& GetModelShearing() const { return Get(svModelShearing); }
  TStockFinancialParameter& GetModelVelveting() const { return Get(svModelVelveting); }
  TStockFinancialParameter& GetModelInterest() const { return Get(svModelInterest); }
  TStockFinancialParameter& GetGrazingOff() const { return Get(svGrazingOff); }
  TStockFinancialParameter& GetHealth() const { return Get(svHealth); }
  TStockFinancialParameter& GetShearing() const { return Get(svShearing); }
  TStockFinancialParameter& GetVelveting() const { return Get(svVelveting); }
  TStockFinancialParameter& GetInterest() const { return Get(svInterest); }

  // The derived values, recomputed now: CapValEnd − CapValStart; Store + Works − Purchases; InternalSales −
  // InternalPurchases; the revenues (Revenue1 without internal trade, CashRevenue without it and without the value
  // change); Costs, the five charged costs (not the model's estimates); Margin = Revenue − Costs.
  TFinancialParameter& GetCapValChange() const;
  TFinancialParameter& GetNetSales() const;
  TFinancialParameter& GetNetInternalSales() const;
  TFinancialParameter& GetRevenue() const;
  TFinancialParameter& GetRevenue1() const;
  TFinancialParameter& GetCashRevenue() const;
  TFinancialParameter& GetCosts() const;
  TFinancialParameter& GetMargin() const;

  float GetDMEaten() const { return FDMEaten; }
  void SetDMEaten(float AValue) { FDMEaten = AValue; }
  float GetDM() const override { return FDMEaten; }
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }

  // Dry matter adds and each stock value adds its counterpart (see TStockFinancialParameter); Intact stays.
  void AddFrom(const TStockFinancialData& ASource, bool AAdjacent);
  using TFinancialData::AddFrom;
  // The sum of a period set: the periods follow each other, and the capital values run from the first period's
  // opening value (AIsFirst) to the last one's closing value (AIsLast).
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  // Intact off, no dry matter, every stock value 0; the derived values keep theirs until read.
  void Clear() override;
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

  int GetChildCount() const override { return int{svStockValueCount} + int{dvDerivedValueCount}; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  TFinancialParameter& Derived(TDerivedValue AValue, double ADollars) const;
  // Calls AStep(child) for each stock value and each made derived value, in child order.
  template <class TStep>
  void EachMadeChild(TStep&& AStep) const;

  static constexpr size_t kDerivedBytes = dvDerivedValueCount * TNodeBlock::Room<TFinancialParameter>();
  struct TDerivedNodes {
    explicit TDerivedNodes(TStockFinancialData* AOwner);
    TNodeBlockIn<kDerivedBytes, dvDerivedValueCount> Nodes;  // in TDerivedValue order
  };

  TNodeBlock FValues;  // the stock values in TStockValue order
  mutable std::unique_ptr<TDerivedNodes> FDerived;  // made on the first read of one
  float FDMEaten = 0;  // kg DM
  bool FIntact = false;
};
