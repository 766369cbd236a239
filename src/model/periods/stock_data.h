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
//
// Most records hold stock that is all on the farm, where OnFarm holds exactly InclOffFarm's values: a mob's periods
// are filled alike, and sums of such records are the same sums. A node makes OnFarm a record of its own only when
// the two may differ; until then OnFarm shares InclOffFarm's values, and the node's combinations take the one record
// for both (a run holds tens of thousands of stock periods, and the second record was half of each). A new node
// shares. Either record handed out to write (GetOnFarm, GetInclOffFarm, GetByLocation, and the generic walks:
// GetChild, paths, listings) is its own: OnFarm's record is made first, a copy of InclOffFarm, while they share.
// ReadOnFarm, ReadInclOffFarm and ReadByLocation read without making it; what they hand out stays good until either
// record is next handed out to write. WriteBoth writes the two alike and keeps them shared. The debug build keeps
// OnFarm's own record all the same, applies to it everything the node applies to OnFarm, and checks that it holds
// InclOffFarm's values wherever the shared values stand in for it.
class TStockData : public TDataNode {
public:
  explicit TStockData(TDataNodeParent AParent);
  ~TStockData() override;

  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }
  // The records to read or write, each its own: OnFarm's record is made first while it shares InclOffFarm's values.
  TStockSubData& GetOnFarm() const { return OwnOnFarm(); }
  TStockSubData& GetInclOffFarm() const {
    OwnOnFarm();
    return *FInclOffFarm;
  }
  // The records to read: OnFarm is InclOffFarm's record while it shares its values.
  const TStockSubData& ReadOnFarm() const;
  const TStockSubData& ReadInclOffFarm() const { return *FInclOffFarm; }
  // Whether OnFarm shares InclOffFarm's values (it has no record of its own in the optimised build).
  bool GetOnFarmShared() const { return FOnFarmShared; }
  // Writes InclOffFarm and then OnFarm alike, AWrite(record) for each: OnFarm that shares InclOffFarm's values goes
  // on sharing them. AWrite must read nothing in which the two records differ (their values, or which one it is).
  template <class TWrite>
  void WriteBoth(TWrite&& AWrite) {
    AWrite(*FInclOffFarm);
    // OnFarm's own record, or the debug build's check of the shared one.
    if (FOnFarm) AWrite(*FOnFarm);
  }

  // ilAll InclOffFarm, ilOnFarm OnFarm, to read or write as GetInclOffFarm and GetOnFarm; ilOffFarm raises
  // std::invalid_argument "invalid location GetByLocation".
  TStockSubData& GetByLocation(TIntakeLocation ALocation) const;
  // The same to read, as ReadInclOffFarm and ReadOnFarm.
  const TStockSubData& ReadByLocation(TIntakeLocation ALocation) const;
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
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;
  void SetDays(float ADays) override;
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
  // OnFarm's own record, made (a copy of InclOffFarm) while OnFarm shares.
  TStockSubData& OwnOnFarm() const;
  // Whether OnFarm of this node and of ASource both share their InclOffFarm's values: a combination of the two
  // then combines InclOffFarm alone (and, in the debug build, OnFarm's own records alike).
  bool BothShare(const TStockData& ASource) const { return FOnFarmShared && ASource.FOnFarmShared; }
  // Applies AStep to OnFarm's record where it has one (the debug build's check included) and then to InclOffFarm, in
  // child order.
  template <class TStep>
  void EachRecord(TStep&& AStep);

  TInnerNode<TStockSubData> FInclOffFarm;
  // OnFarm's own record; none while OnFarm shares InclOffFarm's values, but in the debug build, which always holds it.
  mutable std::unique_ptr<TStockSubData> FOnFarm;
  mutable bool FOnFarmShared = true;
  // Set while SetDays passes the days down: OnFarm without a record of its own reads them from here when it is made.
  bool FPassingDays = false;
  bool FIntact = false;
  mutable float FGrazeArea = -1;  // ha; negative until worked out
  mutable float FFarmArea = -1;   // ha
  mutable float FTotalArea = -1;  // ha
  // The parent list, looked up on the first area read: a node's parent and the parent's list never change, and every
  // period's grazed area and every farm and total area read asks it.
  mutable TStockPeriodList* FParentList = nullptr;
  mutable bool FParentListFound = false;
};
