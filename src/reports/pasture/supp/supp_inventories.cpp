/*
 * Answers which supplements of the selected plan to list and which feeds can still be added, and
 * passes additions and deletions on to the plan's supplement list. Update resolves the selection
 * to a plan and must come first. The lists are built afresh from the model at each call, so they
 * follow an Add or Delete without another Update.
 */
#include "reports/pasture/supp/supp_inventories.h"

#include "frames/properties/corvith/model/corvith_commands.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "reports/pasture/supp/supp_rows.h"

void TSuppInventories::Update(TUndoObject* ASelection) {
  FPlan = supp_rows::PlanOf(ASelection);
  FContext = FPlan ? FPlan->GetContext() : nullptr;
  if (FPlan) FPlan->GetSupps().Refresh();
}

TSupplementList* TSuppInventories::Supps() const { return FPlan ? &FPlan->GetSupps() : nullptr; }

std::string TSuppInventories::PageName() const {
  return (FContext ? FContext->GetLabelSupplement(false) : std::string("Supplement")) + " Inventory";
}

std::string TSuppInventories::NewCaption() const {
  return FContext && FContext->GetUK() ? "New Feed" : "New Supplement";
}

std::vector<TFeed*> TSuppInventories::NewFeeds() const {
  std::vector<TFeed*> feeds;
  const TFarm* farm = FPlan ? FPlan->GetOwnerFarm() : nullptr;
  if (!farm) return feeds;
  const TFeedList& list = farm->GetFeeds();
  for (int i = 0; i < list.GetCount(); ++i) {
    TFeed* feed = list.GetFeed(i);
    // A cash crop is not offered, nor is a feed already in use in the display range.
    if (feed && feed->GetFeedClass() != fcCashCrop && !FPlan->GetSupps().GetDisplayInUse(feed)) feeds.push_back(feed);
  }
  return feeds;
}

std::vector<TSupplement*> TSuppInventories::Listed() const {
  std::vector<TSupplement*> listed;
  TSupplementList* supps = Supps();
  if (!supps) return listed;
  for (int i = 0; i < supps->GetCount(); ++i) {
    TSupplement* supp = supps->GetSupp(i);
    if (supp && supp->GetFeed() && (!supp->GetIsDisplayEmpty() || supp->GetInUseByMobs())) listed.push_back(supp);
  }
  return listed;
}

// Needs a plan from Update, as FPlan is used untested. An existing supplement of the feed is
// reused and marked too, so a repeated call makes no second one.
TSupplement& TSuppInventories::Add(TFeed& AFeed) const {
  TSupplement& supp = FPlan->GetSupps().FindOrCreateByFeed(&AFeed);
  supp.SetMarked(true);
  return supp;
}

bool TSuppInventories::CanDelete(TSupplement& ASupp) { return corvith::CanDeleteSupplement(ASupp); }

void TSuppInventories::Delete(TSupplement& ASupp) const {
  TSupplementList* supps = Supps();
  // The position is looked up at the moment of deletion; with no plan, or a supplement that the
  // list does not hold, nothing happens.
  const int index = supps ? supps->IndexOf(&ASupp) : -1;
  if (index >= 0) supps->DeleteItem(index);
}
