/*
 * Checks a selection of farm objects: the typed answers it gives for the selected kind, when it
 * raises its change notice, and when it moves the set's current farm. It also checks a list that
 * keeps one last-view item per code letter. The fixture opens two farms in one set and records the
 * selected object at a notice. One test runs a table of objects through the same selection; the
 * next is a fixed sequence whose notice counts build on each other, so its steps can't be
 * reordered. The last-view test needs no farms.
 */
#include "frames/navigation/selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/navigation/last_view_list.h"
#include "model/calendar/calendar.h"
#include "model/core/farm_context.h"
#include "model/core/livestock_group.h"
#include "model/land/block_group.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"

namespace {

// Two open farms, "Hill Farm" and "Coast Farm", each with the navigator's blocks, enterprises and mobs.
class SelectionTest : public ::testing::Test {
protected:
  SelectionTest() {
    Sel.SetOnChange([this](TSelection& ASender) { Notices.push_back(ASender.GetSelObject()); });
  }
  // Members are initialised in declaration order: Set is read from Env, Hill and Coast are added
  // to Set, and Plan is taken from Hill. Moving one above its source would read an unbound
  // reference.
  TFarmSetEnv Env;
  TFarmData& Set = Env.Set();
  TFarm& Hill = navigator_farm::AddFarm(Set, "Hill Farm");
  TFarm& Coast = navigator_farm::AddFarm(Set, "Coast Farm");
  TPlan& Plan = *Hill.GetPlan();
  TSelection Sel;
  std::vector<TStoreObject*> Notices;
};

TEST_F(SelectionTest, TypedAnswersFollowTheCode) {
  TEnterprise& flock = *Plan.GetEnterprises().GetEnterprise(0);
  TMob& ewes = *flock.GetMobs().GetMob(0);
  TBlockGroup& pastoralGroup = *Plan.GetBlocks().GetByIndex(0);
  TBlock& flats = *pastoralGroup.GetBlock(0);
  TBlock& pines = *Plan.GetBlocks().GetByIndex(1)->GetBlock(0);
  TSpeciesGroup& sheep = *Plan.GetSpeciesGroups().GetGroup(0);
  // The nulls in a row count as much as its pointers: a mob also answers its enterprise, farm and
  // plan, while a farm answers its plan but no enterprise.
  const struct {
    const char* name;
    TStoreObject* object;
    char code;
    std::string objectName;
    TStoreList* list;
    TFarmData* farmData;
    TFarm* farm;
    TPlan* plan;
    TEnterprise* enterprise;
    TMob* mob;
    TBlock* block;
    // Both kinds of block have code 'B', so this flag tells them apart.
    bool pastoral;
    TCalendar* cal;
    TFarmContext* context;
  } kCases[] = {
      {"nothing", nullptr, '?', "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr,
       &Set.GetContext()},
      {"set of open farms", &Set, 'A', Set.GetName(), nullptr, &Set, nullptr, nullptr, nullptr, nullptr, nullptr, false,
       &Set.GetCal(), &Set.GetContext()},
      {"farm", &Hill, 'F', "Hill Farm", nullptr, &Set, &Hill, &Plan, nullptr, nullptr, nullptr, false,
       &Hill.GetCalendar(), &Hill.GetContext()},
      {"plan", &Plan, 'P', Plan.GetName(), nullptr, &Set, &Hill, &Plan, nullptr, nullptr, nullptr, false,
       &Hill.GetCalendar(), &Hill.GetContext()},
      {"enterprise", &flock, 'E', "Flock", dynamic_cast<TStoreList*>(flock.GetParent()), &Set, &Hill, &Plan, &flock,
       nullptr, nullptr, false, &Hill.GetCalendar(), &Hill.GetContext()},
      {"mob", &ewes, 'M', "Ewes", dynamic_cast<TStoreList*>(ewes.GetParent()), &Set, &Hill, &Plan, &flock, &ewes,
       nullptr, false, &Hill.GetCalendar(), &Hill.GetContext()},
      {"pastoral block", &flats, 'B', "Flats", dynamic_cast<TStoreList*>(flats.GetParent()), &Set, &Hill, &Plan,
       nullptr, nullptr, &flats, true, &Hill.GetCalendar(), &Hill.GetContext()},
      {"forestry block", &pines, 'B', "Pines", dynamic_cast<TStoreList*>(pines.GetParent()), &Set, &Hill, &Plan,
       nullptr, nullptr, &pines, false, &Hill.GetCalendar(), &Hill.GetContext()},
      {"block group", &pastoralGroup, 'W', pastoralGroup.GetName(), nullptr, &Set, &Hill, &Plan, nullptr, nullptr,
       nullptr, false, &Hill.GetCalendar(), &Hill.GetContext()},
      {"species group", &sheep, 'G', sheep.GetName(), nullptr, &Set, &Hill, &Plan, nullptr, nullptr, nullptr, false,
       &Hill.GetCalendar(), &Hill.GetContext()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Empties object and unit without a notice, so a row can't pass on what the previous one left.
    Sel.Clear();
    Sel.SetSelObject(c.object);
    EXPECT_EQ(Sel.Code(), c.code);
    EXPECT_EQ(Sel.Exists(), c.object != nullptr);
    EXPECT_EQ(Sel.None(), c.object == nullptr);
    EXPECT_EQ(Sel.Name(), c.objectName);
    // Checks the table itself. Comparing two bools with NE means that exactly one holds, so a
    // parent that failed its dynamic_cast, and left null in an 'E' row, is reported here.
    EXPECT_NE(c.list == nullptr, c.code == 'B' || c.code == 'E' || c.code == 'M');
    EXPECT_EQ(Sel.List(), c.list);
    EXPECT_EQ(Sel.FarmData(), c.farmData);
    EXPECT_EQ(Sel.Farm(), c.farm);
    EXPECT_EQ(Sel.Plan(), c.plan);
    EXPECT_EQ(Sel.Enterprise(), c.enterprise);
    EXPECT_EQ(Sel.Mob(), c.mob);
    EXPECT_EQ(Sel.Block(), c.block);
    EXPECT_EQ(Sel.PastoralBlock() != nullptr, c.pastoral);
    EXPECT_EQ(Sel.Cal(), c.cal);
    EXPECT_EQ(&Sel.Context(), c.context);
  }
}

TEST_F(SelectionTest, NoticesAndTheCurrentFarm) {
  TMob& cows = *Coast.GetPlan()->GetEnterprises().GetEnterprise(1)->GetMobs().GetMob(0);
  Set.SetCurrent(&Hill);
  TFarm* currentAtNotice = nullptr;
  // Replaces the fixture's handler, to sample the current farm at the moment of the notice and not
  // after the setter returns.
  Sel.SetOnChange([&](TSelection& ASender) {
    Notices.push_back(ASender.GetSelObject());
    currentAtNotice = Set.GetCurrent();
  });

  Sel.SetSelObject(&cows);
  EXPECT_EQ(currentAtNotice, &Coast) << "the mob's farm is current before the notice";
  EXPECT_EQ(Notices.size(), 1u);

  // Moves the current farm away without touching the selection, so a repeated selection that still
  // switched farms would show.
  Set.SetCurrent(&Hill);
  Sel.SetSelObject(&cows);
  Sel.SetSelUnit(-1);
  EXPECT_EQ(Notices.size(), 1u) << "the same object and unit again raise nothing";
  EXPECT_EQ(Set.GetCurrent(), &Hill) << "and leave the current farm";

  // Neither the set nor nothing belongs to one farm, so Hill stays current, yet both are changes:
  // 1 + 2 = 3 notices.
  Sel.SetSelObject(&Set);
  EXPECT_EQ(Set.GetCurrent(), &Hill);
  Sel.SetSelObject(nullptr);
  EXPECT_EQ(Set.GetCurrent(), &Hill);
  EXPECT_EQ(Notices.size(), 3u);

  // A new unit alone raises a notice, even with no object selected.
  Sel.SetSelUnit(2);
  EXPECT_EQ(Notices.size(), 4u);
  Sel.SetSelObject(&Hill);
  Sel.Clear();
  EXPECT_EQ(Notices.size(), 5u) << "Clear is silent";
  EXPECT_EQ(Sel.GetSelObject(), nullptr);
  EXPECT_EQ(Sel.GetSelUnit(), -1);
  Sel.Change();
  EXPECT_EQ(Notices.size(), 6u);
}

TEST(LastViewList, OneItemPerCode) {
  TLastViewList list;
  // Asking for a missing code adds its item. The reference is used again after 'M' is added, so
  // growing the list must not move existing items.
  TLastView& farm = list.GetByCode('F');
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(farm.GetCode(), 'F');
  EXPECT_EQ(farm.GetValue(), "");
  EXPECT_EQ(&list.GetByCode('F'), &farm);
  EXPECT_EQ(list.Count(), 1);
  farm.ToProperties();
  EXPECT_EQ(list.GetByCode('F').V(), "Properties");
  list.GetByCode('M').SetValue("Sales");
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetItem(1).GetValue(), "Sales");
  farm.Clear();
  EXPECT_EQ(farm.GetValue(), "");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // Asks the list again, since the earlier reference belongs to an item that was cleared away.
  EXPECT_EQ(list.GetByCode('F').GetValue(), "");
}

}  // namespace
