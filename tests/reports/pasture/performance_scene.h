#pragma once

#include <string>

#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/feed/diet_item.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/mob_intake.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "reports/pasture/cover_scene.h"
#include "support/fake_busy_cursor.h"

// What the performance page's tests share: the cover scene's demo farm (a clock at 15 January 2026, the display
// range July 2025 to June 2026 over a run to June 2027) on a United Kingdom farm, with a busy cursor that counts,
// and its mobs by name.
class TPerformanceScene : public TCoverScene {
public:
  TPerformanceScene() { Farm.GetContext().SetRegion(TFarmContext::kRegionUK); }

  TMob& Mob(const std::string& AName) {
    TEnterpriseList& enterprises = Farm.GetPlan()->GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e)
      for (int m = 0; m < enterprises.GetEnterprise(e)->GetMobs().GetCount(); ++m) {
        TMob* mob = enterprises.GetEnterprise(e)->GetMobs().GetMob(m);
        if (mob->GetName() == AName) return *mob;
      }
    throw std::logic_error("The demo farm has no mob " + AName + ".");
  }
  TMob& Ewes() { return Mob("Ewes"); }
  // The farm's feed of that caption put into the mob's diet, as the model does it (no undo entry).
  TDietItem& Feed(TMob& AMob, const std::string& ACaption) {
    TDietItem& item = AMob.GetIntake().AddDietItem();
    item.SetFeed(Farm.GetFeeds().FindByCaption(ACaption));
    return item;
  }

  TFakeBusyCursor Busy;
};
