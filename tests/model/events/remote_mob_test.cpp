/*
 * Follows a remote mob, a link made of farm, enterprise, mob and event parts, from its display
 * name through resolving to a status and a sale status. Setting a name fills the parts, handlers
 * or set targets supply the objects, and the status tells how far the link could be resolved.
 * Changing a part drops the targets beneath it, and SanityCheck drops targets that do not belong
 * to the open farms.
 */
#include "model/events/remote_mob.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/events/acquire_age.h"
#include "model/events/purchase.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/farm_settings.h"
#include "support/event_fixture.h"
#include "support/farm_set_env.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

// The name reads as [farm] enterprise: mob, with the first two optional. The first colon ends the
// enterprise, so A: B: C gives enterprise A and mob B: C. Off-Farm is the text of an empty link
// and fills no part.
TEST(RemoteMobTest, DisplayNameParsesAndComposes) {
  const struct {
    const char* name;
    const char* farm;
    const char* enterprise;
    const char* mob;
    const char* back;
  } kCases[] = {
      {"[Hill Farm] Sheep: Ewes 2", "Hill Farm", "Sheep", "Ewes 2", "[Hill Farm] Sheep: Ewes 2"},
      {"Sheep: Ewes", "", "Sheep", "Ewes", "Sheep: Ewes"},
      {"Ewes", "", "", "Ewes", "Ewes"},
      {"A: B: C", "", "A", "B: C", "A: B: C"},
      {"Off-Farm", "", "", "", "Off-Farm"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TRemoteMob r(nullptr);
    r.SetName(c.name);
    EXPECT_EQ(r.GetFarm().GetName(), c.farm);
    EXPECT_EQ(r.GetEnterprise().GetName(), c.enterprise);
    EXPECT_EQ(r.GetMobPart().GetName(), c.mob);
    EXPECT_EQ(r.GetName(), c.back);
  }
  TRemoteMob empty(nullptr);
  EXPECT_TRUE(empty.GetOffFarm());
  EXPECT_EQ(empty.GetStatus(), rsOffFarm);
  TMemoryStream s;
  empty.WriteStream(s);
  EXPECT_EQ(s.AsString(), std::string("\x08\0\0\0Off-Farm", 12));
}

TEST(RemoteMobTest, SameNameKeepsTargetsAndResetsCascade) {
  TRemoteMob r(nullptr);
  r.SetName("[F] E: M");
  TUndoObject farm(nullptr), enterprise(nullptr), mob(nullptr), event(nullptr);
  r.GetFarm().SetTarget(&farm);
  r.GetEnterprise().SetTarget(&enterprise);
  r.GetMobPart().SetTarget(&mob);
  r.GetEvent().SetTarget(&event);
  // Setting an equal name is not a change, so the cached targets stay; a new enterprise name then
  // clears enterprise, mob and event but leaves the farm above.
  r.SetName("[F] E: M");
  EXPECT_EQ(r.GetMobPart().GetCachedTarget(), &mob);
  r.GetEnterprise().SetName("E2");
  EXPECT_EQ(r.GetFarm().GetCachedTarget(), &farm);
  EXPECT_EQ(r.GetEnterprise().GetCachedTarget(), nullptr);
  EXPECT_EQ(r.GetMobPart().GetCachedTarget(), nullptr);
  EXPECT_EQ(r.GetEvent().GetCachedTarget(), nullptr);
}

TEST(RemoteMobTest, LegacyFormKeepsTheLowByteOfEachCharacter) {
  TRemoteMob r(nullptr);
  r.SetName("M\xE2\x82\xAC\xC3\xA9");  // the euro sign (U+20AC) and e acute (U+00E9)
  TMemoryStream s;
  r.WriteStream(s);
  // Each character shrinks to one byte, U+20AC to AC and U+00E9 to E9, so the euro sign is lost
  // while the accent survives.
  EXPECT_EQ(s.AsString(), std::string("\x03\0\0\0M\xAC\xE9", 7));
  s.SetPosition(0);
  TRemoteMob back(nullptr);
  back.ReadStream(s);
  EXPECT_EQ(back.GetName(), "M\xC2\xAC\xC3\xA9");  // the euro sign comes back as the not sign
  // Form 0 goes through the single-byte text; the other forms keep the name whole.
  for (const auto& seed : kFormSeeds) {
    TRemoteMob copy(nullptr);
    CopyThroughForm(r, copy, seed.FForm);
    EXPECT_EQ(copy.GetName(), seed.FForm == 0 ? "M\xC2\xAC\xC3\xA9" : "M\xE2\x82\xAC\xC3\xA9");
  }
  // The length claims 9 bytes where 3 follow, which must throw rather than return a short name.
  TMemoryStream tooLong(std::string("\x09\0\0\0abc", 7));
  EXPECT_THROW(back.ReadStream(tooLong), TReadError);
}

TEST(RemoteMobTest, StatusTextsAndSaleStatus) {
  TEventFixture f;
  // The mob sits in unit 1 from 1 September and in unit 0 before, so moving the counterpart's date
  // from 20 August to 20 September turns the same pair into a sale between units.
  f.Mob->Units = {{EncodeDate(2023, 9, 1), 1}};
  TFakeEventMob other(&f.Farm);
  auto* counterpart = static_cast<TPurchase*>(other.Events().AddEvent(&TPurchase::ClassInfo()));
  counterpart->SetEventDate(EncodeDate(2023, 8, 20));
  TRemoteMob r(&f.Events());
  ASSERT_EQ(r.GetParentMob(), f.Mob.get());
  r.SetPrefix("Source");
  r.SetName("Hoggets");
  TUndoObject found(nullptr);
  r.GetFarm().SetOnGetTarget([&](TResolveObject*, TUndoObject*& ATarget) { ATarget = &f.Farm; });
  r.GetEnterprise().SetOnGetTarget([&](TResolveObject*, TUndoObject*& ATarget) { ATarget = &found; });
  r.GetMobPart().SetOnGetTarget([&](TResolveObject*, TUndoObject*& ATarget) { ATarget = &other; });
  EXPECT_EQ(r.GetStatus(), rsNoEvent);
  EXPECT_EQ(r.GetStatusAsString(), "Source Event not found");
  EXPECT_EQ(r.GetSaleStatus(), rssNone);
  r.GetEvent().SetOnGetTarget([&](TResolveObject*, TUndoObject*& ATarget) { ATarget = counterpart; });
  // The event was already looked up without a result, so Touch makes the link try again with the
  // new handler.
  r.Touch();
  EXPECT_EQ(r.GetStatus(), rsFound);
  EXPECT_EQ(r.GetStatusAsString(), "");
  EXPECT_EQ(r.GetSaleStatus(), rssNone);  // both in unit 0 on 20 August
  counterpart->SetEventDate(EncodeDate(2023, 9, 20));
  EXPECT_EQ(r.GetSaleStatus(), rssInternal);
  EXPECT_TRUE(r.GetValued());
  // Grazed-on stock on either side of the link rules a sale out; the last lines of the test check
  // the near side.
  other.Ownership = osGrazedOn;
  EXPECT_EQ(r.GetSaleStatus(), rssNone);
  other.Ownership = osNormal;
  r.SetName("Sheep: Hoggets");
  EXPECT_EQ(r.GetSaleStatus(), rssInternal);

  TRemoteMob away(&f.Events());
  away.SetName("[Elsewhere] Beef: Steers");
  away.GetFarm().SetOnGetTarget([](TResolveObject*, TUndoObject*& ATarget) { ATarget = nullptr; });
  EXPECT_EQ(away.GetStatus(), rsNoFarm);
  EXPECT_EQ(away.GetStatusAsString(), "Farm not loaded");
  EXPECT_EQ(away.GetSaleStatus(), rssExternal);
  f.Mob->Ownership = osGrazedOn;
  EXPECT_EQ(away.GetSaleStatus(), rssNone);
}

TEST(RemoteMobTest, InactiveFarmAndSanityCheck) {
  TFarmSetEnv env;
  TFarm& open = env.Set().AddFarm();
  open.SetName("Open");
  TRemoteMob r(&open);
  r.SetPrefix("Target");
  r.SetName("[Hill] Sheep: Ewes");
  TFarm closed(nullptr);
  // This farm is not in the open set, so the check drops it and the enterprise beneath it.
  r.GetFarm().SetTarget(&closed);
  r.GetEnterprise().SetTarget(&open);
  r.SanityCheck();
  EXPECT_FALSE(r.GetFarm().GetResolved());
  EXPECT_EQ(r.GetEnterprise().GetCachedTarget(), nullptr);

  // An enterprise of the farm's plan that does not hold the mob.
  auto& enterprise = *static_cast<TEnterprise*>(open.GetPlan()->GetEnterprises().AddItem());
  TUndoObject gone(nullptr);
  r.GetFarm().SetTarget(&open);
  r.GetEnterprise().SetTarget(&enterprise);
  r.GetMobPart().SetTarget(&gone);
  r.GetEvent().SetTarget(&gone);
  // Farm and enterprise still belong together and stay; the mob is not in that enterprise, so it
  // goes and takes the event with it.
  r.SanityCheck();
  EXPECT_EQ(r.GetFarm().GetCachedTarget(), &open);
  EXPECT_EQ(r.GetEnterprise().GetCachedTarget(), &enterprise);
  EXPECT_FALSE(r.GetMobPart().GetResolved());
  EXPECT_FALSE(r.GetEvent().GetResolved());

  TFarm& copy = env.Set().AddFarm();
  copy.SetName("Open");
  TRemoteMob inactive(&copy);
  inactive.SetPrefix("Target");
  inactive.SetName("[Hill] Sheep: Ewes");
  // Stock grazed on the farm is not valued, even on a farm whose stored switch says so (the switch reads off).
  copy.GetSettings().SetGrazeOnValue(true);
  TFakeEventMob grazed(&copy);
  grazed.Ownership = osGrazedOn;
  TRemoteMob onFarm(&grazed.Events());
  onFarm.SetName("[Elsewhere] Beef: Steers");
  EXPECT_EQ(onFarm.GetSaleStatus(), rssNone);
  grazed.Ownership = osNormal;
  EXPECT_EQ(onFarm.GetSaleStatus(), rssExternal);
  // The inactive status depends on the parent farm being inactive, so that is settled first.
  ASSERT_FALSE(copy.GetActive());
  EXPECT_EQ(inactive.GetStatus(), rsInactive);
  EXPECT_EQ(inactive.GetStatusAsString(), "Not resolved (inactive)");
}
