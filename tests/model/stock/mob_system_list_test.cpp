/*
 * Checks how a plan's mob systems get their names, answer which of them hold a mob, let go of mobs
 * that disappear, and come back from storage. A system names its mobs through position records: a
 * record keeps an enterprise index and a mob index, turns them into a mob through the position
 * query above it, and takes them afresh from the mob when it is written. The first tests use a
 * bare list under a fixture plan, the record test brings its own position table, and the round
 * trip writes, clears and rereads a whole plan.
 */
#include "model/stock/mob_system_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/mob_enterprise_query.h"
#include "model/stock/mob_system.h"
#include "model/stock/persist_mob.h"
#include "model/stock/persist_mob_list.h"
#include "support/enterprise_plan.h"
#include "support/test_mob.h"

namespace {

// The enterprise and mob positions of a plan, for the mob systems below it: a table of enterprises, each a list of
// mobs. A plan put under it finds it as the owner query of its systems' references.
class TFakeMobPositions : public TFarmObject, public TMobPositionQuery {
  UNDO_CLASS(TFakeMobPositions, TFarmObject)
public:
  explicit TFakeMobPositions(TUndoObject* AParent = nullptr) : TFarmObject(AParent) {}

  std::vector<std::vector<TMob*>> Enterprises;

  // Both indices are checked before the lookup, so -1 or an index past the end answers null
  // instead of reading outside the table. An empty slot inside the table answers null too.
  TMob* GetMobAt(int AEntIndex, int AMobIndex) const override {
    if (AEntIndex < 0 || AEntIndex >= static_cast<int>(Enterprises.size())) return nullptr;
    const auto& mobs = Enterprises[static_cast<size_t>(AEntIndex)];
    return AMobIndex >= 0 && AMobIndex < static_cast<int>(mobs.size()) ? mobs[static_cast<size_t>(AMobIndex)]
                                                                         : nullptr;
  }
  // Searches by address, enterprise by enterprise, and the first place found wins. The two output
  // indices are left as they were when the mob is not in the table, so a caller must look at the
  // result first.
  bool FindMobPosition(const TMob& AMob, int& AEntIndex, int& AMobIndex) const override {
    for (size_t e = 0; e < Enterprises.size(); ++e)
      for (size_t m = 0; m < Enterprises[e].size(); ++m)
        if (Enterprises[e][m] == &AMob) {
          AEntIndex = static_cast<int>(e);
          AMobIndex = static_cast<int>(m);
          return true;
        }
    return false;
  }
};

// An enterprise for RemoveFor: code "E", its mobs answered from a list.
class TFakeSystemEnterprise : public TFarmObject, public TMobEnterpriseQuery {
  UNDO_CLASS(TFakeSystemEnterprise, TFarmObject)
public:
  explicit TFakeSystemEnterprise(TUndoObject* AParent = nullptr) : TFarmObject(AParent) {}

  // Plain borrowed pointers: nothing here deletes the mobs, which have to live as long as the list
  // is read.
  std::vector<TMob*> Mobs;

  char GetCode() const override { return 'E'; }
  std::string GetEnterpriseName() const override { return GetName(); }
  int GetMobCount() const override { return static_cast<int>(Mobs.size()); }
  // Unlike the position table above, an index out of range throws std::out_of_range here, because
  // of at().
  TMobOwnerQuery* GetMobAt(int AIndex) const override { return Mobs.at(static_cast<size_t>(AIndex)); }
  TMobOwnerQuery* FindMobByName(std::string_view /*AName*/, int /*ACode*/) const override { return nullptr; }
  TMobOwnerQuery* FindMobByExtendedName(std::string_view /*AName*/) const override { return nullptr; }
  std::string UniqueMobName(std::string_view AName) const override { return std::string(AName); }
  TMobOwnerQuery* AddSpeciesMob(const TMobOwnerQuery& /*AMob*/) override { return nullptr; }
};

// Keeps the list's order, so one comparison checks the names and the places together.
std::vector<std::string> SystemNames(const TMobSystemList& AList) {
  std::vector<std::string> names;
  for (int i = 0; i < AList.GetCount(); ++i) names.push_back(AList.GetSystem(i)->GetName());
  return names;
}

TEST(MobSystemList, NewSystemsTakeTheFirstFreeNumberedName) {
  TMobFixture f;
  TMobSystemList list(&f.Plan);
  for (int i = 0; i < 3; ++i) list.AddItem();
  EXPECT_EQ(SystemNames(list), (std::vector<std::string>{"System", "System 2", "System 3"}));
  list.DeleteItem(1);
  list.AddItem();
  // Deleting index 1 freed the name "System 2". The new system takes that lowest free number but
  // is appended at the end, so the names no longer run in number order.
  EXPECT_EQ(SystemNames(list), (std::vector<std::string>{"System", "System 3", "System 2"}));
  EXPECT_EQ(list.GetSystem(0)->GetCode(), 'K');
}

TEST(MobSystemList, UnitsFromAThousandNameTheSystemsThatHoldTheMob) {
  TMobFixture f;
  TTestMob& ewes = f.AddMob();
  TTestMob& lambs = f.AddMob(spSheep, "Lambs");
  TMobSystemList list(&f.Plan);
  static_cast<TMobSystem*>(list.AddItem())->GetMobs().AddMob(&ewes);
  static_cast<TMobSystem*>(list.AddItem())->GetMobs().AddMob(&lambs);
  // Unit 1000 stands for the system at index 0 and 1001 for index 1. With two systems in the list,
  // 1002 points past the end and must answer false, as must 999 and -1 below the range.
  const struct {
    int Unit;
    const TMob* Mob;
    bool Want;
  } kCases[] = {{1000, &ewes, true},  {1000, &lambs, false}, {1001, &lambs, true},
                {999, &ewes, false},  {1002, &ewes, false},  {-1, &ewes, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Unit);
    EXPECT_EQ(list.IncludesMob(c.Unit, c.Mob), c.Want);
  }
}

TEST(MobSystemList, DeletingAMobOrAnEnterpriseTakesItsMobsOutOfEverySystem) {
  TMobFixture f;
  TTestMob& ewes = f.AddMob();
  TTestMob& lambs = f.AddMob(spSheep, "Lambs");
  TTestMob& cows = f.AddMob(spBeef, "Cows");
  TMobSystemList list(&f.Plan);
  for (int i = 0; i < 2; ++i) {
    auto* system = static_cast<TMobSystem*>(list.AddItem());
    system->GetMobs().AddMob(&ewes);
    system->GetMobs().AddMob(&cows);
  }
  // Lambs go into the second system alone, which makes its count 3 against 2 in the first, so the
  // removals below have to cope with systems that hold different mobs.
  static_cast<TMobSystem*>(list.GetItem(1))->GetMobs().AddMob(&lambs);

  list.RemoveFor(&f.Plan);  // neither a mob nor an enterprise
  EXPECT_EQ(list.GetSystem(1)->GetMobs().GetCount(), 3);
  list.RemoveFor(&cows);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(list.GetSystem(i)->GetMobs().IndexOfMob(&cows), -1);

  // An enterprise is removed through the mobs it reports. The cows are gone by now, so taking out
  // ewes and lambs must empty both systems, including the first, which never held the lambs.
  TFakeSystemEnterprise sheep;
  sheep.Mobs = {&ewes, &lambs};
  list.RemoveFor(&sheep);
  EXPECT_EQ(list.GetSystem(0)->GetMobs().GetCount(), 0);
  EXPECT_EQ(list.GetSystem(1)->GetMobs().GetCount(), 0);
}

TEST(PersistMob, ResolvesByPositionAndWritesTheMobsCurrentPositions) {
  TMobFixture f;
  TTestMob& ewes = f.AddMob();
  TTestMob& lambs = f.AddMob(spSheep, "Lambs");
  TFakeMobPositions positions;
  // The empty slot pushes lambs to mob index 1 of enterprise 1. The case {1, 2} is therefore one
  // past the end of that list, and {2, 0} one past the last enterprise.
  positions.Enterprises = {{&ewes}, {nullptr, &lambs}};
  TPersistMobList list(&positions);

  const struct {
    int Ent, Mob;
    const TMob* Want;
  } kCases[] = {{0, 0, &ewes}, {1, 1, &lambs}, {1, 2, nullptr}, {2, 0, nullptr}, {-1, -1, nullptr}, {0, -1, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.Ent) + "," + std::to_string(c.Mob));
    // Each record starts out holding ewes, so a null answer shows that Resolve cleared the earlier
    // mob and did not merely leave the record untouched.
    TPersistMob& record = list.AddMob(&ewes);
    record.SetIndices(c.Ent, c.Mob);
    record.Resolve();
    EXPECT_EQ(record.GetMob(), c.Want);
  }

  // A write refreshes the indices from the mob: -1 for none, and the mob's new place after it moved.
  TPersistMob& moved = list.AddMob(&lambs);
  TPersistMob& none = list.AddMob(nullptr);
  // Gives the record without a mob a valid-looking position, so the -1 expected after the write
  // can only come from the refresh.
  none.SetIndices(0, 0);
  // Moves lambs from (1, 1) to (0, 0) and drops ewes from the table, before the write looks the
  // positions up.
  positions.Enterprises = {{&lambs}};
  TMemoryStream stream;
  list.WriteStream2(stream);
  EXPECT_EQ(moved.GetEntIndex(), 0);
  EXPECT_EQ(moved.GetMobIndex(), 0);
  EXPECT_EQ(none.GetEntIndex(), -1);
  EXPECT_EQ(none.GetMobIndex(), -1);

  // The records found lambs at 1 (resolved) and 6 (added); deleting takes the first.
  EXPECT_EQ(list.IndexOfMob(&lambs), 1);
  list.DeleteMob(&lambs);
  // Six case records and the two added later make eight. Removing the one at index 1 leaves seven
  // and shifts the second lambs record from 6 to 5.
  EXPECT_EQ(list.IndexOfMob(&lambs), 5);
  EXPECT_EQ(list.GetCount(), 7);
  // Deleting a mob that no record names must leave the count alone.
  list.DeleteMob(&f.AddMob(spDeer, "Hinds"));
  EXPECT_EQ(list.GetCount(), 7);
}

// A plan with two systems naming mobs of its enterprises, read back over itself from the tagged stream and from JSON
// (the enterprises are not stored): names, areas and, once resolved, the mobs.
TEST(MobSystemList, PlanRoundTripsRestoreTheSystemsAndTheirMobs) {
  TEnterprisePlan S;
  TMob& ewes = S.AddMob(S.AddEnterprise(spSheep), "Ewes");
  TMob& cows = S.AddMob(S.AddEnterprise(spBeef), "Cows");
  TPlan& plan = S.Plan;
  TMobSystemList& systems = plan.GetMobSystems();
  auto* first = static_cast<TMobSystem*>(systems.AddItem());
  first->SetArea(120);
  first->GetMobs().AddMob(&ewes);
  first->GetMobs().AddMob(&cows);
  auto* second = static_cast<TMobSystem*>(systems.AddItem());
  second->SetName("Finishing");
  second->SetArea(45.5f);
  second->GetMobs().AddMob(&cows);

  // The plan's read makes its mobs anew: the systems name the mobs read at the positions of Ewes and Cows.
  const auto check = [&] {
    const TMobSystemList& copy = plan.GetMobSystems();
    ASSERT_EQ(SystemNames(copy), (std::vector<std::string>{"System", "Finishing"}));
    EXPECT_EQ(copy.GetSystem(0)->GetArea(), 120.0f);
    EXPECT_EQ(copy.GetSystem(1)->GetArea(), 45.5f);
    ASSERT_EQ(plan.GetEnterprises().GetMobCount(), 2);
    TMob* readEwes = plan.GetEnterprises().GetMob(0);
    TMob* readCows = plan.GetEnterprises().GetMob(1);
    EXPECT_EQ(readEwes->GetNames().GetByCode(S.FirstCode()), "Ewes");
    EXPECT_EQ(readCows->GetNames().GetByCode(S.FirstCode()), "Cows");
    ASSERT_EQ(copy.GetSystem(0)->GetMobs().GetCount(), 2);
    EXPECT_EQ(copy.GetSystem(0)->GetMobs().GetMob(0), readEwes);
    EXPECT_EQ(copy.GetSystem(0)->GetMobs().GetMob(1), readCows);
    EXPECT_EQ(copy.GetSystem(1)->GetMobs().GetMob(0), readCows);
    EXPECT_TRUE(copy.IncludesMob(1001, readCows));
  };

  TMemoryStream tagged;
  plan.WriteStream2(tagged);
  // Without clearing first, systems left from before the read could make the check pass. The
  // rewind below is needed because writing left the position at the end of the stream.
  systems.Clear();
  tagged.SetPosition(0);
  plan.ReadStream2(tagged);
  check();

  TMemoryStream json;
  plan.WriteJSON(json, "", "", "", "");
  EXPECT_NE(json.AsString().find("\"mobSystems\""), std::string::npos);
  // Cows belong to the second enterprise, so an index of 1 in the text shows that the write looked
  // up the mobs' positions.
  EXPECT_NE(json.AsString().find("\"entIndex\": 1"), std::string::npos);
  systems.Clear();
  json.SetPosition(0);
  plan.ReadJSON(json);
  check();
}

}  // namespace
