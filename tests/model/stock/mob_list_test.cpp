/*
 * Drives a mob list through a small plan: adding mobs by species, deleting them, finding them by
 * name, class or farm, and keeping the list of visible mobs. Deleting reaches beyond the list,
 * since land constraints hold mob indexes and other mobs hold transfers and ageing links to the
 * one that goes. Events added by hand reach the event sets through RefreshSets, so the tests call
 * it before they count events or rely on them. The visible mobs are cached, and a mob's Touch has
 * them rebuilt.
 */
#include "model/stock/mob_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/constraint.h"
#include "model/stock/constraint_list.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/sex_object.h"
#include "model/stock/tm1_schema.h"
#include "support/enterprise_plan.h"

namespace {

// Counts from the set of all events, which is as fresh as the last RefreshSets; events marked null
// are passed over.
int CountEvents(const TMob& AMob, TMobEventType AType) {
  const TEventSet& all = AMob.GetEvents().GetAll();
  int count = 0;
  for (int i = 0; i < all.GetCount(); ++i)
    if (all.GetEvent(i)->GetEventType() == AType && !all.GetEvent(i)->GetIsNull()) ++count;
  return count;
}

}  // namespace

TEST(MobListTest, AddsMobsOfTheThreeSpeciesOnly) {
  TEnterprisePlan S;
  TMobList& mobs = S.AddEnterprise().GetMobs();
  ASSERT_NE(mobs.AddSpeciesItem(spBeef), nullptr);
  EXPECT_EQ(mobs.GetMob(0)->GetSpecies(), spBeef);
  try {
    mobs.AddSpeciesItem(spDairy);
    FAIL() << "a dairy mob was added";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "This Version of Tovrel does not support Dairy mobs.");
  }
  // An unknown species gives null where dairy throws, and neither adds a mob: the count stays at
  // the one beef mob.
  EXPECT_EQ(mobs.AddSpeciesItem(static_cast<TSpecies>(7)), nullptr);
  EXPECT_EQ(mobs.GetCount(), 1);
}

TEST(MobListTest, DeletingAMobRenumbersTheBlocksConstraints) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) S.AddMob(ent, name);
  auto& block = static_cast<TPastoralBlock&>(*S.Plan.GetPastoralBlocks().AddItem());
  TConstraintList& constraints = block.GetConstraints();
  // The two constraints on mob 2 sit side by side, so removing one must not step over the other.
  // The one on mob 5 moves down to 4, the new index of F.
  for (const int mob : {2, 2, 5}) constraints.AddConstraint(mob, 1, ctNone);
  ent.GetMobs().DeleteItem(2);
  ASSERT_EQ(constraints.GetCount(), 1);
  EXPECT_EQ(constraints.GetConstraint(0)->GetMob(), 4);
  EXPECT_EQ(ent.GetMobs().GetCount(), 5);
}

TEST(MobListTest, DeletingAMobLetsGoOfItsTransfersAndOfTheMobsAgedFromIt) {
  TEnterprisePlan S(202007, 12, true);
  S.SetLongTerm(true);
  TEnterprise& ent = S.AddEnterprise();
  TMob& ewes = S.AddMob(ent, "Ewes");
  TMob& hoggets = S.AddMob(ent, "Hoggets");
  TMob& old = S.AddMob(ent, "Old");
  old.SetOtherMob(&ewes);
  old.SetOpenState(osAged);
  TTransferOut& transfer = AddTestTransfer(ewes, "Hoggets", EncodeDate(2020, 9, 1));
  ASSERT_NE(transfer.FindOrCreateDestEvent(), nullptr);
  hoggets.GetEvents().RefreshSets();
  ASSERT_EQ(CountEvents(hoggets, etTransferIn), 1);
  ent.GetMobs().DeleteItem(0);
  hoggets.GetEvents().RefreshSets();
  EXPECT_EQ(CountEvents(hoggets, etTransferIn), 0);
  // Old was aged from Ewes; with that mob gone both the link and the open state are cleared, so
  // Old is not left pointing at a deleted mob.
  EXPECT_EQ(old.GetOtherMobObject(), nullptr);
  EXPECT_EQ(old.GetOpenState(), osNone);
}

TEST(MobListTest, DeleteEmptyMobsDeletesEveryMobThatCanGo) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  for (const char* name : {"A", "B", "Kept", "D"}) S.AddMob(ent, name);
  TMob& kept = *ent.GetMobs().GetMob(2);
  // A single transfer in is enough to keep a mob. Empty mobs lie on both sides of it, two of them
  // in a row, so deleting must cope with the indexes shifting.
  kept.GetEvents().AddEvent(&TTransferIn::ClassInfo())->SetEventDate(EncodeDate(2020, 9, 1));
  kept.GetEvents().RefreshSets();
  ent.GetMobs().DeleteEmptyMobs();
  ASSERT_EQ(ent.GetMobs().GetCount(), 1);
  EXPECT_EQ(ent.GetMobs().GetMob(0), &kept);
}

TEST(MobListTest, FindersCompareNamesExactly) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  TMob& ewes = S.AddMob(ent, "Ewes");
  // The name changes in January 2021, so 202007 finds the mob as Ewes and 202102 as Old ewes. The
  // extended name joins both, and half of it doesn't match.
  ewes.GetNames().SetByCode(202101, "Old ewes");
  TMobList& mobs = ent.GetMobs();
  EXPECT_EQ(mobs.FindByName("Ewes", 202007), &ewes);
  EXPECT_EQ(mobs.FindByName("ewes", 202007), nullptr);
  EXPECT_EQ(mobs.FindByName("Old ewes", 202102), &ewes);
  EXPECT_EQ(mobs.FindByName("Ewes", 202102), nullptr);
  EXPECT_EQ(mobs.FindByExtendedName("Ewes -> Old ewes"), &ewes);
  EXPECT_EQ(mobs.FindByExtendedName("Ewes"), nullptr);
  EXPECT_EQ(mobs.MobByName("Ewes -> Old ewes"), &ewes);
}

TEST(MobListTest, FindLikeMobsAppendsTheOtherNamedMobsOfALikeClass) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise(spSheep, "Flock");
  TMob& ewes = S.AddMob(ent, "Ewes");
  S.AddMob(ent, "Hoggets");
  TMob& later = S.AddMob(ent, "Later");
  // Later has no name until January 2021, so at 202008 it is left out although its sex matches.
  // Rams fails on sex, and Ewes is the mob being matched.
  later.GetNames().SetByCode(S.FirstCode(), "");
  later.GetNames().SetByCode(202101, "Later");
  TMob& rams = S.AddMob(ent, "Rams");
  rams.GetMobClass().GetSex().SetSex(sxRam);
  ewes.GetMobClass().GetSex().SetSex(sxEwe);
  ent.GetMobs().GetMob(1)->GetMobClass().GetSex().SetSex(sxEwe);
  later.GetMobClass().GetSex().SetSex(sxEwe);
  std::vector<std::string> names{"kept"};
  ent.GetMobs().FindLikeMobs(ewes, names, false, true, 202008, false);
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "Flock: Hoggets"}));
}

TEST(MobListTest, TheVisibleMobsAreRebuiltOnlyAfterAChangeWithoutRunningTheMobs) {
  TEnterprisePlan S(202007, 12, true);
  TEnterprise& ent = S.AddEnterprise();
  TMob& shown = S.AddMob(ent, "Shown");
  TMob& later = S.AddMob(ent, "Later");
  // Bought only in the tenth month, with no opening stock: outside a six-month display range.
  later.GetEvents().AddEvent(&TPurchase::ClassInfo())->SetEventDate(EncodeDate(2021, 4, 1));
  later.GetEvents().RefreshSets();
  EXPECT_EQ(ent.GetMobs().GetVisible().GetCount(), 2);
  S.Farm->GetCalendar().GetDisplay().SetCount(6);
  // Neither the shorter display range nor a refresh of the sets drops the cached list; the count
  // stays at 2 until Touch.
  later.GetEvents().RefreshSets();
  EXPECT_EQ(ent.GetMobs().GetVisible().GetCount(), 2);
  later.Touch();
  TAuxMobList& visible = ent.GetMobs().GetVisible();
  ASSERT_EQ(visible.GetCount(), 1);
  EXPECT_EQ(visible.GetMob(0), &shown);
  // Working out who is visible must not have run the mob's periods.
  EXPECT_FALSE(later.GetMobPeriods().GetAllUnits()->GetIntact());
}

TEST(MobListTest, GrazingMobsAreFoundByFarmAndCodeOrMade) {
  TEnterprisePlan S;
  TMobList& mobs = S.AddEnterprise().GetMobs();
  TMob* twoTooth = mobs.FindOrCreateGrazingMobByFarm("Hill", 202009, 1101, osGrazedOn, false);
  ASSERT_NE(twoTooth, nullptr);
  EXPECT_EQ(twoTooth->GetNames().GetByCode(202007), "2th Ewes from Hill");
  EXPECT_EQ(twoTooth->GetOwnership(), osGrazedOn);
  EXPECT_EQ(twoTooth->GetOtherFarm(), "Hill");
  EXPECT_FALSE(twoTooth->GetMixedAge());
  // The age is taken for month 9 and the run starts in month 7, so the start age is two months
  // less.
  EXPECT_EQ(twoTooth->GetStartAge(), TTM1Schema::Age(1101, 9) - 2);
  EXPECT_EQ(twoTooth->GetMobSex(), TTM1Schema::Sex(1101));
  EXPECT_EQ(mobs.FindOrCreateGrazingMobByFarm("Hill", 202009, 1101, osGrazedOn, false), twoTooth);
  TMob* ewes = mobs.FindOrCreateGrazingMobByFarm("Hill", 202009, 1100, osGrazedOff, true);
  EXPECT_NE(ewes, twoTooth);
  EXPECT_EQ(ewes->GetNames().GetByCode(202007), "MA Ewes at Hill(ext.)");
  EXPECT_TRUE(ewes->GetMixedAge());
  EXPECT_EQ(mobs.GetCount(), 2);
  std::vector<std::string> ageing{"stale"};
  mobs.FindAgeingMobs(ageing);
  // The list is cleared first, unlike that of FindLikeMobs, and the mixed-age mob is left out.
  EXPECT_EQ(ageing, (std::vector<std::string>{"2th Ewes from Hill"}));
}
