// The land and feed step of the Oresvane fill: areas, nitrogen, wool, cropped and conserved area, pasture cover,
// pasture and supplement eaten and the imported supplement.

#include <algorithm>

#include "analysis/ovn_data.h"
#include "analysis/ovn_results.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/shear.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/intake_types.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/exclusions.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

using ovn::Add;
using ovn::N;

namespace {

// The area (ha) of the crops of the pastoral blocks that start in the display range and whose feed is of a class
// AClasses accepts.
template <class TClassTest>
float DisplayCropArea(const TPlan& APlan, const TMonthRange& ADisplay, TClassTest AClasses) {
  // A crop is placed by its start month alone: one that starts before the display range and runs
  // into it adds nothing, while one that starts in the range adds its whole area. Two such crops
  // on one block both count, so the sum may exceed the area of the blocks.
  float area = 0;
  const TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const TCropList& crops = blocks.GetBlock(b)->GetCrops();
    for (int c = 0; c < crops.GetCount(); ++c) {
      const TCrop& crop = *crops.GetCrop(c);
      const TFeed* feed = crop.GetFeed();
      if (feed && AClasses(feed->GetFeedClass()) && ADisplay.GetMonthCodeInRange(crop.GetMonthCode1()))
        Add(area, crop.GetArea());
    }
  }
  return area;
}

}  // namespace

// Gathers one total at a time and divides it by the pastoral area, the shorn stock units or
// another total, skipping a quotient whose divisor is not positive. The order matters from
// RefreshSets onwards: the supplements' periods are read after it, and the stock results are
// fetched again after the supplement loop instead of being held across it.
void TOvnData::FillLandAndFeed(const TContext& AContext) {
  TPlan& plan = AContext.Plan;
  const TMonthRange& display = AContext.Display;
  const TExclusions& exclusions = AContext.Farm.GetExclusions();
  // The exclusions are inverted here, so true means the indicators are wanted. Nitrogen, crops and
  // bought or harvested feed depend on supply, feed eaten depends on demand, and 608 needs both
  // because it sets bought feed against the total eaten.
  const bool supply = !exclusions.GetSupplyByYear(AContext.Year);
  const bool demand = !exclusions.GetDemandByYear(AContext.Year);

  // Both areas are the pastoral area.
  Set(301, FArea);
  Set(302, FArea);

  float nitrogen = 0;
  const TPastoralBlockList& blocks = plan.GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const TNitrogenList& applications = blocks.GetBlock(b)->GetNitrogen();
    for (int i = 0; i < applications.GetCount(); ++i) {
      const TNitrogen& application = *applications.GetNitrogen(i);
      if (display.GetMonthCodeInRange(application.GetMonthCode1())) Add(nitrogen, application.GetAmount());
    }
  }
  // 12000 of nitrogen over 150 ha gives 80.
  if (FArea > 0 && supply) Set(310, static_cast<float>(double{nitrogen} / FArea), N(nitrogen) + "/" + N(FArea));

  // The event type is tested before the cast to TShear because a static_cast checks nothing at run
  // time. Events that are struck out add no fleece.
  float wool = 0;
  const TEnterpriseList& enterprises = plan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    const TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m)
      for (TMobEvent* event : mobs.GetMob(m)->GetEvents().GetDisplay().GetEvents())
        if (event->GetEventType() == etShear && !event->GetIsNull())
          Add(wool, static_cast<TShear&>(*event).GetTotalFleece());
  }
  if (FSSU > 0) Set(549, static_cast<float>(double{wool} / FSSU), N(wool) + "/" + N(FSSU));

  // The supplements' display periods are read from here on.
  plan.RefreshSets();

  // Conserved crops are left out here and have an indicator of their own, 611, with the same start
  // month rule.
  const float cropped = DisplayCropArea(plan, display, [](TFeedClass AClass) {
    return AClass == fcCashCrop || AClass == fcFeed || AClass == fcForage;
  });
  if (FArea > 0 && supply) Set(603, static_cast<float>(cropped * 100.0 / FArea), "100 *" + N(cropped) + "/" + N(FArea));

  // Taken as it stands from the display results, with no hint, and held back by neither exclusion.
  Set(604, plan.GetModelPeriods()->GetAllUnits()->GetDisplay().GetData().GetPasture().GetMeanCover());

  // The plan's display stock results, read afresh at each use: reading the supplements may refill the stock lists.
  const auto stock = [&plan]() -> const TStockData& { return ovn::DisplayStock(*plan.GetStockPeriods()); };
  const auto diet = [&stock]() -> const TDietField& { return stock().GetOnFarm().GetDemandInclShed(); };
  const auto pastureEaten = [&diet] {
    return static_cast<float>(diet().GetPasture().GetEaten().GetDM().GetTotal() / 1000.0);  // t DM
  };
  // Already divided by 1000 in the lambda, so 605 comes out in tonnes per hectare: 1410 t over 150
  // ha gives 9.4.
  const float pasture = pastureEaten();
  if (FArea > 0 && demand) Set(605, static_cast<float>(double{pasture} / FArea), N(pasture) + "/" + N(FArea));

  // Imported supplement: bought (automatic purchases too), made, and bought and fed on the farm.
  float boughtDM = 0, boughtUtil = 0, boughtME = 0, harvested = 0, importedDM = 0, importedT = 0;
  TSupplementList& supps = plan.GetSupps();
  for (int s = 0; s < supps.GetCount(); ++s) {
    TSupplement& supp = *supps.GetSupp(s);
    const TFeed* feed = supp.GetFeed();
    if (!feed) continue;
    const TSuppPeriodSet& periods = supp.GetPeriods().GetDisplay();
    const float bought = periods.GetBoughtInclAuto();
    // What is fed may include supplement made on the farm, so it counts as imported only up to the
    // quantity bought. Bought 100 and fed 140 gives 100; bought 100 and fed 60 gives 60.
    const float eaten = std::min(bought, periods.GetFedToFarm());
    // The same bought quantity is summed in three measures, so that 606 and 607 are ratios of
    // totals and a large purchase weighs more than a small one.
    Add(boughtDM, feed->UnitsToMeasure(bought, 0, fmDM));
    Add(boughtUtil, feed->UnitsToMeasure(bought, 0, fmUtilDM));
    Add(boughtME, feed->UnitsToMeasure(bought, 0, fmME));
    Add(harvested, feed->UnitsToMeasure(periods.GetProduced(), 0, fmDM));
    Add(importedDM, feed->UnitsToMeasure(eaten, 0, fmDM));
    Add(importedT, feed->UnitsToMeasure(eaten, 0, fmTDM));
  }
  if (supply) {
    // Stored even when nothing was bought, as 0, whereas 606 and 607 need bought dry matter to
    // divide by.
    Set(601, boughtDM);
    // The factor 1000 turns the harvested sum into tonnes: 450000 over 150 ha gives 3.
    if (FArea > 0)
      Set(602, static_cast<float>(harvested / (double{FArea} * 1000)), N(harvested) + "/ (1000 *" + N(FArea) + ")");
    if (boughtDM > 0) {
      Set(606, static_cast<float>(double{boughtME} / boughtDM), N(boughtME) + "/" + N(boughtDM));
      Set(607, static_cast<float>(double{boughtUtil} / boughtDM * 100),
          "100 * (" + N(boughtUtil) + "/" + N(boughtDM) + ")");
    }
  }

  // Fetched after the supplement loop, and used as the divisor of both 608 and 613 so that the two
  // shares have the same base.
  const float totalDM = ovn::DMEaten(stock());
  if (totalDM > 0 && supply && demand)
    Set(608, static_cast<float>(double{importedDM} / totalDM * 100), "100 * (" + N(importedDM) + "/" + N(totalDM) + ")");
  if (FArea > 0 && demand) {
    // Works on a copy because 610 below needs the imported tonnes without the grazing. With 90 t
    // imported and 1410 t grazed on 150 ha, 609 is 10 and 610 is 0.6.
    float withGrazing = importedT;
    Add(withGrazing, pastureEaten());
    Set(609, static_cast<float>(double{withGrazing} / FArea), N(withGrazing) + "/" + N(FArea));
    Set(610, static_cast<float>(double{importedT} / FArea), N(importedT) + "/" + N(FArea));
  }

  const float conserved = DisplayCropArea(plan, display, [](TFeedClass AClass) { return AClass == fcConserved; });
  if (FArea > 0 && supply)
    Set(611, static_cast<float>(conserved * 100.0 / FArea), "100 *" + N(conserved) + "/" + N(FArea));

  // One reference serves both the energy and the dry matter figure; no supplement is read between
  // here and its last use, so it stays valid.
  const TIntakeSubField& supplement = diet().GetSupplement().GetEaten();
  const float supplementME = supplement.GetME().GetTotal();
  if (FArea > 0 && demand)
    Set(612, static_cast<float>(double{supplementME} / FArea), N(supplementME) + "/" + N(FArea));
  const float supplementDM = supplement.GetDM().GetTotal();
  if (totalDM > 0 && demand)
    Set(613, static_cast<float>(double{supplementDM} / totalDM * 100),
        "100 * (" + N(supplementDM) + "/" + N(totalDM) + ")");
}
