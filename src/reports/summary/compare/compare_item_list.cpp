/*
 * Fills the list of compared sources from the open farms or from one plan's farmlets. Both fills
 * clear the list, take the calendar, add an item for each source that qualifies, and attach its
 * period lists through SetPeriods, which also brings the pasture quality up to date. The made-up
 * items are added after the loop, because their presence depends on how many data items it
 * produced.
 */
#include "reports/summary/compare/compare_item_list.h"

#include "common/draw/color_utils.h"
#include "common/text/text_utils.h"
#include "model/core/compare_name.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"

namespace {

// The whole name is kept beside its two halves, as plain labels use the first and table headers
// the others.
void SetNames(TCompareItem& AItem, const std::string& AName) {
  AItem.SetName(AName);
  auto [line1, line2] = SplitInTwoLines(AName);
  AItem.SetName1(std::move(line1));
  AItem.SetName2(std::move(line2));
}

// The lists of one source, the model's pasture quality brought up from the stock: the model list filled first, then
// its pasture's quality and the deficits written into the stock list's diets.
void SetPeriods(TCompareItem& AItem, TStockPeriodList* AStock, TModelPeriodList* AModel) {
  AItem.SetStockPeriods(AStock);
  AItem.SetModelPeriods(AModel);
  // An item with only one of the lists still keeps that one, but no quality update is run for it.
  if (AStock && AModel) {
    AModel->ForceRun(false);
    AModel->UpdatePastureQuality(AStock);
  }
}

}  // namespace

int TCompareItemList::DataCount() const {
  // Counts by kind and not by position, so the result is the same with or without the made-up
  // items.
  int count = 0;
  for (int i = 0; i < Count(); ++i)
    if (GetItem(i).IsData()) ++count;
  return count;
}

// The caller passes the number of data items because Count() may already include a "Total".
void TCompareItemList::AddDifferenceForTwo(int ADataCount) {
  if (ADataCount == 2) Add().SetDifference(true);
}

void TCompareItemList::FillWithFarms(TFarmData& AFarmData) {
  Clear();
  FCal = &AFarmData.GetCal();
  // The names are built for the whole set before the loop reads the short name of each farm.
  AFarmData.BuildCompareNames();
  const TOpenFarmList& farms = AFarmData.GetFarms();
  int colour = 0;
  for (int i = 0; i < farms.GetCount(); ++i) {
    TFarm& farm = *farms.GetFarm(i);
    if (!farm.GetIncludeInReports()) continue;
    TCompareItem& item = Add();
    item.SetSource(&farm);
    SetNames(item, farm.GetCompareName().GetShortName());
    item.SetCal(&farm.GetCalendar());
    item.SetCalDelta(farm.GetCalDelta());
    // FindPlan: a farm without a plan gets an item without lists, not a new empty plan.
    if (TPlan* plan = farm.FindPlan()) {
      TStockPeriodListSet* stock = plan->GetStockPeriods();
      TModelPeriodListSet* model = plan->GetModelPeriods();
      // A plan without one of the sets gives a null list for it, which SetPeriods accepts.
      SetPeriods(item, stock ? stock->GetAllUnits() : nullptr, model ? model->GetAllUnits() : nullptr);
    }
    item.SetLineColor(IndexToColor(colour++));
  }
  AddDifferenceForTwo(Count());
}

void TCompareItemList::FillWithUnits(TPlan& APlan, bool AIncludeTotal) {
  Clear();
  FCal = APlan.GetCal();
  TFarmletData& farmlets = APlan.GetFarmlets();
  TModelPeriodListSet* modelSet = APlan.GetModelPeriods();
  TStockPeriodListSet* stockSet = APlan.GetStockPeriods();
  for (int i = 0; i < farmlets.Count(); ++i) {
    TModelPeriodList* model = modelSet ? modelSet->GetByUnit(i) : nullptr;
    // A farmlet without a model list gets no item at all, unlike a farm without a plan, which
    // keeps an item without lists.
    if (!model) continue;
    TFarmlet& farmlet = *farmlets.GetUnit(i);
    TCompareItem& item = Add();
    item.SetSource(&farmlet);
    SetNames(item, farmlet.GetName());
    item.SetEnabled(farmlet.GetIncludeInReport());
    item.SetCal(APlan.GetCal());
    item.SetCalDelta(0);
    SetPeriods(item, stockSet ? stockSet->GetByUnit(i) : nullptr, model);
    item.SetLineColor(farmlet.LineColor());
    item.SetBackColor(farmlet.TreeColor());
    item.SetIsUnit(true);
  }
  // Taken before "Total" is added. Two farmlets with a total give units = 2, so the list ends as
  // two data items, "Total" and "Difference"; counting afterwards would give 3 and lose the
  // difference.
  const int units = Count();
  if (AIncludeTotal) Add().SetTotal(true);
  AddDifferenceForTwo(units);
}
