#pragma once

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"

// The supplements of a plan for tests and seeds: one of the farm's first feed ("Supp Hay", a conserved feed, is added
// when the farm has none) with stock on hand at both ends, sales of the surplus, fed-to-farm amounts in the run's
// second month (its second part, and the whole of the third month), a purchase in the second month's first part and
// a sale in the fourth month's last part. The stock on hand keeps it from being purged when it is saved.
namespace plan_supplements {

inline void Fill(TPlan& APlan) {
  TFarm* farm = APlan.GetOwnerFarm();
  if (!farm) return;
  TFeedList& feeds = farm->GetFeeds();
  TFeed* feed = feeds.GetCount() > 0
                    ? feeds.GetFeed(0)
                    : &feeds.AddFeed("Supp Hay", fcConserved, "bales", 500, 85, 10, 80, 65, 50, 0, 60, 0, 0, 0, 0);
  TSupplement& supplement = APlan.GetSupps().FindOrCreateByFeed(feed);
  const int start = farm->GetCalendar().GetRun().GetStart1Code();
  const int second = start % 100 == 12 ? start + 89 : start + 1;
  const int third = second % 100 == 12 ? second + 89 : second + 1;
  const int fourth = third % 100 == 12 ? third + 89 : third + 1;
  supplement.SetOpenOnHand(12);
  supplement.SetCloseOnHand(4);
  supplement.SetSellSurplus(true);
  supplement.SetFedToFarm(second, 2, false, 3);
  supplement.SetFedToFarm(third, 0, false, 6.2f);
  supplement.SetBought(second, 1, 5);
  supplement.SetSold(fourth, 3, 1.5f);
}

}  // namespace plan_supplements
