#pragma once

#include <memory>
#include <string>

#include "model/periods/data_node.h"
#include "model/periods/filter_types.h"
#include "model/periods/stock_sub_data.h"

class TStockPeriodList;

// The stock results of a stock period or set: OnFarm (stock on the farm, without mobs whose ownership is grazed off)
// and InclOffFarm (all stock), its children in that order. Areas come from the list's area source: the grazed area is
// worked out once per node and kept until Clear or ForgetAreas; farm and total area follow the source on every read.
// A node without days has areas of 0.
class TStockData : public TDataNode {
public:
  explicit TStockData(TDataNodeParent AParent);
  ~TStockData() override;

  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }
  TStockSubData& GetOnFarm() const { return *FOnFarm; }
  TStockSubData& GetInclOffFarm() const { return *FInclOffFarm; }

  // ilAll InclOffFarm, ilOnFarm OnFarm; ilOffFarm raises std::invalid_argument "invalid location GetByLocation".
  TStockSubData& GetByLocation(TIntakeLocation ALocation) const;
  // AddFrom of InclOffFarm and then, when AWithOnFarm, of OnFarm, in one pass whose grazed areas are this node's.
  void AddRecordsFrom(const TStockData& ASource, bool AWithOnFarm);
  // The list of the period, or of the set, this node belongs to; null for another parent.
  TStockPeriodList* GetParentList() const;

  // Clears both records, forgets the areas and marks the node not intact.
  void Clear() override;
  // Forgets the areas worked out so far, keeping the records: the next read asks the list's area source again.
  void ForgetAreas();

  // The nodes below take their grazed areas from here.
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  float GetGrazeArea(TPeriodPos APos) const override;
  float GetFarmArea(TPeriodPos APos) const override;
  float GetTotalArea(TPeriodPos APos) const override;
  // InclOffFarm's head count.
  float GetHeadCount(TPeriodPos APos) const override;

  int GetChildCount() const override { return 2; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  bool DayRange(int& AFirst, int& ALast) const;
  TStockPeriodList* FindParentList() const;

  TInnerNode<TStockSubData> FOnFarm;
  TInnerNode<TStockSubData> FInclOffFarm;
  bool FIntact = false;
  mutable float FGrazeArea = -1;  // ha; negative until worked out
  mutable float FFarmArea = -1;   // ha
  mutable float FTotalArea = -1;  // ha
  // The parent list, looked up on the first area read: a node's parent and the parent's list never change, and every
  // period's grazed area and every farm and total area read asks it.
  mutable TStockPeriodList* FParentList = nullptr;
  mutable bool FParentListFound = false;
};
