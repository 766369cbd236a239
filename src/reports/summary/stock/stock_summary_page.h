#pragma once

#include <vector>

#include "reports/summary/farm/summary_page.h"
#include "reports/summary/stock/farm_sc_list.h"
#include "reports/summary/stock/sbm_block1.h"
#include "reports/summary/stock/stock_summary_rules.h"

// The rules of the stock summary page that need no widget: the data by stock class and by mob of the compared items,
// the table of the chosen item under the two plots, and the choice (SelIndex: a class's index, or 100 + a mob's).
// Refresh rebuilds everything from the model and fills the table from the chosen item once, as nothing between two
// cells changes it. A choice beyond its list shows the first stock class and is kept as it is.
class TStockSummaryPage : public TSummaryPage {
public:
  void Refresh(TStoreObject* ASelObject) override;
  std::vector<const TReportModule*> Modules() const override { return {&FBlock1}; }

  const TFarmSCList& Classes() const { return FSCData; }
  const TFarmSCList& Mobs() const { return FMobData; }
  const TSBMBlock1& Block() const { return FBlock1; }
  std::vector<TStockMenuEntry> Menu() const { return BuildStockMenu(FSCData, FMobData, FSelIndex); }
  // The chosen item; null when there is no stock class and the choice names nothing.
  TFarmSC* SelItem() const { return FSelItem; }

  int FSelIndex = -1;

private:
  TFarmSCList FSCData;
  TFarmSCList FMobData;
  TSBMBlock1 FBlock1;
  TFarmSC* FSelItem = nullptr;
};
