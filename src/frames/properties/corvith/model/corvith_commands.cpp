/*
 * Lists what can be added to a farm's plan and adds, copies or deletes its crops, mobs and
 * supplements. The functions keep no state and change the model directly. New objects are made by
 * the list that is to hold them, and callers get a borrowed pointer or reference. Where a pointer
 * is returned, null means that nothing was made.
 */
#include "frames/properties/corvith/model/corvith_commands.h"

#include "common/persist/store_list.h"
#include "common/persist/store_object.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/lifetime_id.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/pastoral_block.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/sex_object.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "common/series/monthly_string.h"

namespace corvith {

// Leaves out bought feeds only, so cash crops are offered here though SupplementFeeds drops them.
std::vector<TFeed*> CropFeeds(const TFarm& AFarm) {
  std::vector<TFeed*> feeds;
  const TFeedList& list = AFarm.GetFeeds();
  for (int i = 0; i < list.GetCount(); ++i)
    if (TFeed* feed = list.GetFeed(i); feed && feed->GetFeedClass() != fcBought) feeds.push_back(feed);
  return feeds;
}

// A feed that already has a supplement in the plan is left out, so the choice shrinks as
// supplements are added. Bought feeds are included.
std::vector<TFeed*> SupplementFeeds(const TFarm& AFarm, const TPlan& APlan) {
  std::vector<TFeed*> feeds;
  const TFeedList& list = AFarm.GetFeeds();
  for (int i = 0; i < list.GetCount(); ++i)
    if (TFeed* feed = list.GetFeed(i); feed && feed->GetFeedClass() != fcCashCrop && !APlan.GetSupps().FindByFeed(feed))
      feeds.push_back(feed);
  return feeds;
}

std::vector<const TStockClass*> StockClassesOf(int ASpecies) {
  std::vector<const TStockClass*> classes;
  const TStockClassList& list = GetStockClassList();
  for (int i = 0; i < list.Count(); ++i)
    if (const TStockClass* stockClass = list.GetItem(i); stockClass && stockClass->Species() == ASpecies)
      classes.push_back(stockClass);
  return classes;
}

// The name is the feed's caption made unique among this block's crops, so crops in two blocks may
// share a name.
TCrop* AddCrop(TPastoralBlock& ABlock, TFeed& AFeed) {
  TCropList& crops = ABlock.GetCrops();
  TCrop* crop = crops.AddCrop(&AFeed);
  if (crop) crop->SetName(crops.UniqueName(AFeed.GetCaption(), true));
  return crop;
}

TMob* AddMob(TEnterprise& AEnterprise, const TStockClass& AClass) {
  TMob* mob = AEnterprise.GetMobs().AddSpeciesItem(AEnterprise.GetSpecies());
  if (!mob) return nullptr;
  const TCalendar* cal = mob->GetCal();
  // Without a calendar the name is stored under code 0 and the opening purchase gets no date
  // below.
  const int first = cal ? cal->GetRun().GetStart1Code() : 0;
  mob->GetNames().SetByCode(first, AClass.PluralName());
  // Another mob of the enterprise with the plural name at the run's start: the first free number from 2.
  mob->MakeNameUnique();
  mob->SetStartAge(AClass.DefaultAge());
  // A class that cannot age makes a mob of mixed age.
  mob->SetMixedAge(!AClass.CanAge());
  mob->GetMobClass().GetSex().SetSex(AClass.Sex());
  TPurchase& opening = mob->GetEvents().GetInitialEvent();
  if (cal) opening.SetEventDate(cal->GetRun().GetStartDate());
  // The mob opens with no adults but with the class's default weight already filled in, so a
  // number is all that has to be added.
  opening.GetAdult().SetNumber(0);
  opening.GetAdult().SetLiveWt(static_cast<float>(AClass.DefaultLwt()));
  return mob;
}

// Calling it again for the same feed returns the supplement already there, which is marked as
// well.
TSupplement& AddSupplement(TPlan& APlan, TFeed& AFeed) {
  TSupplement& supplement = APlan.GetSupps().FindOrCreateByFeed(&AFeed);
  supplement.SetMarked(true);
  return supplement;
}

TStoreObject* Duplicate(TStoreObject& AObject) {
  auto* list = dynamic_cast<TStoreList*>(AObject.GetParent());
  if (!list) return nullptr;
  // Only mobs and crops are copied; another kind of object leaves this null and the list
  // unchanged. A mob goes through its species, which the plain AddItem is not given.
  TStoreObject* copy = nullptr;
  if (auto* mob = dynamic_cast<TMob*>(&AObject))
    copy = static_cast<TMobList&>(*list).AddSpeciesItem(mob->GetSpecies());
  else if (dynamic_cast<TCrop*>(&AObject))
    copy = dynamic_cast<TStoreObject*>(list->AddItem());
  if (!copy) return nullptr;
  copy->Assign(AObject);
  // Comes after Assign so that it works on the copy with its contents in place.
  TLifetimeID::InitialiseAll(copy);
  if (auto* mob = dynamic_cast<TMob*>(copy)) {
    // The copy stands alone: it neither ages from the source's mob nor keeps its opening link.
    mob->SetOpenState(osNone);
    mob->SetOtherMob(nullptr);
    mob->MakeNameUnique();
    mob->Touch();
  } else {
    copy->SetName(list->UniqueName(AObject.GetName(), true));
  }
  return copy;
}

// An object whose parent is not a store list is left alone. The owner plan is looked up through
// the object, so that has to happen while it is still in its list.
void Delete(TStoreObject& AObject) {
  auto* list = dynamic_cast<TStoreList*>(AObject.GetParent());
  if (!list) return;
  // The mob systems let go of a mob before it leaves its list, so that nothing points at it.
  if (AObject.GetCode() == 'M')
    if (TPlan* plan = TPlan::GetOwnerPlan(&AObject)) plan->GetMobSystems().RemoveFor(&AObject);
  list->DeleteItem(list->IndexOf(&AObject));
}

// Allows deletion only when the total produced over the supplement's periods is exactly 0. Delete
// does not ask this itself, so the caller must check first.
bool CanDeleteSupplement(TSupplement& ASupplement) { return ASupplement.GetPeriods().GetAll().GetProduced() == 0; }

std::string NameOf(const TStoreObject& AObject) { return AObject.GetName(); }

}  // namespace corvith
