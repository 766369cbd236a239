#pragma once

#include "model/core/farm_list.h"

class TPrice;
class TStockUserQuery;

// The farm's price sets, its child "Schedules": TPrice items owned by the list. Item 0 may be the automatic set
// "Auto-Prices", which EnsureAutoPriceExists keeps there and UpdateFrom overwrites from the cloud service's prices.
// Every change inside the list marks the financial results of the farm's plans stale (the farm's TouchFinancial).
// The list holds the stock-user query its sets ask whether they are in use (not owned; none by default).
class TPriceList : public TFarmList {
  UNDO_CLASS(TPriceList, TFarmList)
public:
  explicit TPriceList(TUndoObject* AParent);

  // The item at AIndex: std::out_of_range outside the list.
  TPrice* GetPrice(int AIndex) const;
  // The first set with Auto on; nullptr when none.
  TPrice* GetAutoPrices() const;
  const TStockUserQuery* GetStockUserQuery() const { return FStockUserQuery; }
  void SetStockUserQuery(const TStockUserQuery* AQuery) { FStockUserQuery = AQuery; }

  // A new set with the defaults, named by the schedule label ("Schedule", "Beef & Lamb Price" in the United Kingdom)
  // made unique in the list; then a change notice.
  TUndoObject* AddItem() override;
  // Unless item 0 is automatic, inserts "Auto-Prices" there: System on, shown from June 2010 for twelve months, last
  // updated 1 July 2011.
  void EnsureAutoPriceExists();
  // Overwrites the automatic set (made first when missing) with the downloaded list's first ordinary set, or its
  // second on a South Island farm (its first when it has one only), and stamps it with the clock's now; with no
  // ordinary set downloaded only the date changes. The copy is named "Auto-" and the source's name.
  void UpdateFrom(const TPriceList& ASource);
  // The first and second sets with Auto off (the second is the first when there is only one); nullptr when none.
  TPrice* FirstNonAuto() const;
  TPrice* SecondNonAuto() const;
  // Switches Auto off on every set, which renames the automatic ones.
  void RemoveAutoPrices();

  void Change() override;

private:
  // The farm counts as South Island by its region, or, without one, by its farm class.
  bool GetSouthIsland() const;

  const TStockUserQuery* FStockUserQuery = nullptr;
};
