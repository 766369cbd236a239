/*
 * Cuts a list of model periods so that its boundaries line up with given dates, and uses that to
 * pass pasture results on to stock periods. Each stock period is matched to a set of model
 * periods, whose summed feed data then sets the diets' pasture quality, utilisation and deficits.
 * The one matching set is refilled on every call, so its results must be read before the next
 * match.
 */
#include "model/periods/model_period_list.h"

#include "model/periods/period_match.h"
#include "model/periods/stock_period_list.h"

TModelPeriodList::TModelPeriodList(TUndoObject* AParent)
    : TTypedPeriodList(AParent), FTempSet(std::make_unique<TModelPeriodSet>(this)) {}

TModelPeriodList::~TModelPeriodList() = default;

TModelPeriodSet& TModelPeriodList::FindOrCreateToMatch(int AStartDate, int AEndDate, bool AFirstTime) {
  FTempSet->Clear();
  const bool split = MatchPeriods<TModelPeriod>(*this, FLastPeriod, AStartDate, AEndDate, AFirstTime,
                                                [this](TModelPeriod& APeriod) {
                                                  FTempSet->AddPointer(&APeriod);
                                                  FTempSet->UpdateDays();
                                                });
  // Only a split adds a period, so the list's own sets need rebuilding only then.
  if (split) RefreshSets();
  return *FTempSet;
}

void TModelPeriodList::UpdatePastureQuality(TStockPeriodList* AStockPeriods) {
  if (!AStockPeriods) return;
  TStockPeriodSet& all = AStockPeriods->GetAll();
  for (int i = 0; i < all.GetCount(); ++i) {
    TStockPeriod& stock = *all.GetPeriod(i);
    // Only the first stock period restarts the search; later ones go on from FLastPeriod, which
    // relies on the stock periods being in date order.
    TModelPeriodSet& matched = FindOrCreateToMatch(stock.GetStartDateInt(), stock.GetEndDateInt(), i == 0);
    matched.GetData().SetIntact(false);
    const TFeedData& feed = matched.GetData().GetFeed();
    const float quality = feed.GetEatenQuality();
    TStockSubData& onFarm = stock.GetData().GetOnFarm();
    TStockSubData& inclOff = stock.GetData().GetInclOffFarm();
    TDietField* const diets[] = {&onFarm.GetDemandField(), &onFarm.GetDemandInclShed(), &inclOff.GetDemandField(),
                                 &inclOff.GetDemandInclShed()};
    for (TDietField* diet : diets) {
      // A quality of 0 leaves the diet's earlier pasture quality in place, while the utilisation
      // is written regardless.
      if (quality > 0) diet->SetPartQual(dpPasture, quality);
      diet->SetPartUtil(dpPasture, 1);
    }
    const float met = feed.GetDemandMet();
    onFarm.GetDemandField().CalculateDeficits(met);
    onFarm.GetDemandInclShed().CalculateDeficits(met);
    // Deficits are worked out on the on-farm diets alone and copied, so both sub-data hold the
    // same deficit part.
    inclOff.GetDemandField().CopyPartFrom(dpDeficit, onFarm.GetDemandField());
    inclOff.GetDemandInclShed().CopyPartFrom(dpDeficit, onFarm.GetDemandInclShed());
  }
  AStockPeriods->RefreshSets();
  AStockPeriods->Restamp();
}
