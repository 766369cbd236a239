/*
 * Fills a farm's lists with built-in starting data. Feeds, pasture types, prices and expense plans
 * load their own defaults, while the schedule and the utilisation profiles are built here item by
 * item. Both builders empty their list first, so a second run replaces the items instead of
 * doubling them.
 */
#include "model/core/farm_defaults.h"

#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/feed/feed_list.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/local_prices.h"
#include "model/finance/price_list.h"
#include "model/land/pasture_type_list.h"
#include "model/land/utilisation.h"
#include "model/land/utilisation_list.h"

namespace {

const struct {
  const char* Name;
  float ByMonth[12];  // %, January first
} kDefaultUtilisations[] = {
    {"100%", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {"Dairy Default", {100, 100, 100, 100, 95, 90, 90, 90, 95, 100, 100, 100}},
};

}  // namespace

void FillFarmDefaults(TFarm& AFarm) {
  AFarm.GetFeeds().LoadDefaults();
  AFarm.GetPastureTypes().LoadDefaults();
  AFarm.GetPrices().SetToDefault();
  AddDefaultSchedule(AFarm);
  AddDefaultUtilisations(AFarm);
  AFarm.GetExpensePlans().AddDefaultPlans();
}

void AddDefaultUtilisations(TFarm& AFarm) {
  TUtilisationList& list = AFarm.GetUtilisations();
  list.Clear();
  for (const auto& profile : kDefaultUtilisations) {
    auto* item = static_cast<TUtilisation*>(list.AddItem());
    item->SetName(profile.Name);
    // SetByMonth counts months from 1 and the table from 0, so May (month 5) takes ByMonth[4],
    // which is 95 in the second profile.
    for (int month = 1; month <= 12; ++month) item->SetByMonth(month, profile.ByMonth[month - 1]);
    item->SetSystem(true);
  }
}

void AddDefaultSchedule(TFarm& AFarm) {
  TPriceList& list = AFarm.GetSchedules();
  list.Clear();
  static_cast<TStoreObject*>(list.AddItem())->SetName(AFarm.GetContext().GetLabelSchedule(false) + " 1");
}
