#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/finance/financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/periods/node_block.h"

class TExpFinancialData;
class TFeedFinancialData;
class TStockFinancialData;

// A plan's financial results for one unit (or all) in a period or set of periods: the stock results of all its
// enterprises and per species, the feed results, the expenses, and six figures derived from them whenever they are
// read (each in a node of its own holding the value whole in Farmer; reading one never changes another). Its DM is
// the stock's dry matter eaten plus the feed's dry matter sold (kg). Intact: the record of a period set holds the
// current sum of its periods; Clear drops it.
//
// Children (13, in this order): Stock, Sheep, Beef, Deer, Dairy, Feed, Expenses, Revenue, Revenue1, CashRevenue,
// ModelInterest, Costs, Margin.
class TPlanFinancialData : public TFinancialData {
public:
  enum TStockNode { snStock, snSheep, snBeef, snDeer, snDairy, snStockNodeCount };

  explicit TPlanFinancialData(TDataNodeParent AParent);
  ~TPlanFinancialData() override;

  TStockFinancialData& Get(TStockNode ANode) const { return *FStock[ANode]; }
  TStockFinancialData& GetStock() const { return Get(snStock); }
  TStockFinancialData& GetSheep() const { return Get(snSheep); }
  TStockFinancialData& GetBeef() const { return Get(snBeef); }
  TStockFinancialData& GetDeer() const { return Get(snDeer); }
  TStockFinancialData& GetDairy() const { return Get(snDairy); }
  TFeedFinancialData& GetFeed() const { return *FFeed; }
  TExpFinancialData& GetExpenses() const { return *FExpenses; }
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }

  // The derived figures, recomputed now: stock and feed revenue (Revenue1 with the stock's revenue without internal
  // trade); their cash revenues; the stock's model interest and the feed's interest; stock and feed costs; Revenue
  // less the feed, nitrogen and stock expenses and ModelInterest.
  TFinancialParameter& GetRevenue() const;
  TFinancialParameter& GetRevenue1() const;
  TFinancialParameter& GetCashRevenue() const;
  TFinancialParameter& GetModelInterest() const;
  TFinancialParameter& GetCostsX() const;
  TFinancialParameter& GetMargin() const;
  float GetDM() const override;

  // The entered expense over the stock's model cost; 1 when the model cost is exactly 0.
  float GetGrazingCostRatio() const;
  float GetHealthCostRatio() const;
  float GetShearingCostRatio() const;
  float GetVelvetingCostRatio() const;

  // The charged costs of AData from its model costs and these ratios (grazing off, health, shearing, velveting) and
  // its interest from its model interest, each written whole to the farmer.
  void UpdateExpenses(TStockFinancialData& AData) const;

  // Feed, then the five stock nodes, then the expenses add their counterparts; the derived figures follow.
  void AddFrom(const TPlanFinancialData& ASource, bool AAdjacent);
  using TFinancialData::AddFrom;
  // The stock nodes, the feed and the expenses to 0, Intact off.
  void Clear() override;

  int GetChildCount() const override { return 13; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  enum TDerivedValue {
    dvRevenue, dvRevenue1, dvCashRevenue, dvModelInterest, dvCosts, dvMargin, dvDerivedValueCount
  };
  TFinancialParameter& Derived(TDerivedValue AValue, double ADollars) const;

  std::array<std::unique_ptr<TStockFinancialData>, snStockNodeCount> FStock;
  std::unique_ptr<TFeedFinancialData> FFeed;
  std::unique_ptr<TExpFinancialData> FExpenses;
  // Held in the record: a plan's money results make one per period.
  TNodeBlockIn<dvDerivedValueCount * TNodeBlock::Room<TFinancialParameter>(), dvDerivedValueCount> FDerived;
  bool FIntact = false;
};
