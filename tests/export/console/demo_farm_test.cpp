// The demo farm that ./run.sh shows through the console: data/demo-farm.tvx, made by BuildDemoFarm
// (tests/support/demo_farm.h). Run the disabled test once to write it again (on purpose, when the demo changes):
//   export_tests --gtest_also_run_disabled_tests --gtest_filter='DemoFarm.DISABLED_Write'
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/undo_list.h"
#include "export/console/console_outline.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farm_object.h"
#include "model/core/plan.h"
#include "model/periods/feed_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/simple_field.h"
#include "support/cover_table_lines.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace fs = std::filesystem;

namespace {

fs::path DemoFile() { return fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx"; }

// The farm's tree outline, line by line.
std::vector<std::string> OutlineLines(TFarm& AFarm) {
  TTextOutput output{TOutputTarget("unused.txt")};
  TConsoleOutline(output, AFarm).WriteTree("", AFarm, -1);
  return OutputLines(output);
}

class DemoFarm : public ::testing::Test {
protected:
  TFakeClock FClock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv FEnv;
};

}  // namespace

TEST_F(DemoFarm, DISABLED_Write) {
  TFarm& farm = FEnv.Set().AddFarm();
  BuildDemoFarm(farm);
  farm.SaveToZipFile2(DemoFile().string());
}

TEST_F(DemoFarm, TheBundledFileIsTheDemo) {
  ASSERT_TRUE(fs::exists(DemoFile()));
  EXPECT_LT(fs::file_size(DemoFile()), 256u * 1024);
  TFarm& bundled = FEnv.Set().AddFarm();
  bundled.LoadFromFile(DemoFile().string());
  EXPECT_EQ(bundled.GetName(), "Kowhai Downs");
  EXPECT_EQ(bundled.GetCalendar().GetRun().GetCount(), 24);

  // The builder's farm, written and read again, gives the same table.
  const fs::path copy = fs::temp_directory_path() / ("tovrel_demo_" + std::to_string(::getpid()) + ".tvx");
  {
    TFarm& built = FEnv.Set().AddFarm();
    BuildDemoFarm(built);
    built.SaveToZipFile2(copy.string());
  }
  TFarm& again = FEnv.Set().AddFarm();
  again.LoadFromFile(copy.string());
  fs::remove(copy);
  const std::vector<std::string> lines = CoverTableLines(bundled);
  EXPECT_EQ(lines, CoverTableLines(again));

  // The same outline but for the farm's label, its place among the open farms.
  const std::vector<std::string> outline = OutlineLines(bundled);
  EXPECT_EQ(outline, (std::vector<std::string>{"", "[F1] Kowhai Downs", "  [B1] River Flats", "  [B2] Terraces",
                                               "  [B3] Back Hill", "  [E1] Romney", "    [E1M1] Ewes",
                                               "    [E1M2] Hoggets", "    [E1M3] Lambs", "  [E2] Angus",
                                               "    [E2M1] Cows", "    [E2M2] R2 Steers", "    [E2M3] Calves",
                                               "  [U1] Home Block", "  [U2] Runoff"}));
  std::vector<std::string> againOutline = OutlineLines(again);
  ASSERT_EQ(againOutline.size(), outline.size());
  againOutline[1] = outline[1];
  EXPECT_EQ(againOutline, outline);

  // Twelve months, stock demand in every month, every target filled, the whole pastoral area grazed, and pasture the
  // stock live on: an average cover of 1400 to 3000 kg DM/ha in every month, no feed deficit.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[2].substr(0, 8), "\"Jul 25\"");
  EXPECT_EQ(lines[13].substr(0, 8), "\"Jun 26\"");
  TModelPeriodList& model = *bundled.GetPlan()->GetModelPeriods()->GetAllUnits();
  for (int i = 2, code = 202507; i < 14; ++i, code = code % 100 == 12 ? code + 89 : code + 1) {
    SCOPED_TRACE(lines[i]);
    const std::vector<std::string> items = CoverTableItems(lines[i]);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_GT(std::stoi(items[1]), 0);
    EXPECT_FALSE(items[2].empty());
    EXPECT_GE(std::stoi(items[5]), 1400);
    EXPECT_LE(std::stoi(items[5]), 3000);
    EXPECT_EQ(items[6], "300.0");
    const TModelPeriodSet* month = model.GetMonthByCode(code, 0);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->GetData().GetFeed().GetDeficit().GetTotal(), 0);
  }
  // Spring growth: November opens above August.
  EXPECT_GT(std::stoi(CoverTableItems(lines[6])[3]), std::stoi(CoverTableItems(lines[3])[3]));
}

namespace {

// The children an object answers for; none for a series, which reads and writes its items itself as a list does.
std::vector<const TUndoObject*> ChildrenOf(const TUndoObject& AObject) {
  std::vector<const TUndoObject*> children;
  if (const auto* list = dynamic_cast<const TUndoList*>(&AObject)) {
    for (int i = 0; i < list->GetCount(); ++i)
      if (list->GetItem(i)) children.push_back(list->GetItem(i));
    return children;
  }
  int count = 0;
  try {
    count = AObject.GetChildCount();
  } catch (const std::logic_error&) {
    return children;
  }
  for (int i = 0; i < count; ++i)
    if (const TUndoObject* child = AObject.GetChild(i)) children.push_back(child);
  return children;
}

// Every object of the tree, ARoot first.
std::vector<const TUndoObject*> AllObjects(const TUndoObject& ARoot) {
  std::vector<const TUndoObject*> objects;
  std::vector<const TUndoObject*> pending{&ARoot};
  while (!pending.empty()) {
    const TUndoObject* object = pending.back();
    pending.pop_back();
    objects.push_back(object);
    for (const TUndoObject* child : ChildrenOf(*object)) pending.push_back(child);
  }
  return objects;
}

}  // namespace

// The tagged reader looks for each stored child after the one read before it: that finds the child a search of them
// all would only while no two children of an object share an id.
TEST_F(DemoFarm, NoTwoChildrenOfAnObjectShareATaggedID) {
  TFarm& farm = FEnv.Set().AddFarm();
  farm.LoadFromFile(DemoFile().string());
  const std::vector<const TUndoObject*> objects = AllObjects(farm);
  for (const TUndoObject* object : objects) {
    if (dynamic_cast<const TUndoList*>(object)) continue;
    int count = 0;
    try {
      count = object->GetChildCount();
    } catch (const std::logic_error&) {
      continue;
    }
    std::set<int> ids;
    for (int i = 0; i < count; ++i)
      EXPECT_TRUE(ids.insert(object->GetChildID(i)).second)
          << object->GetClass().Name << " child " << i << " id " << object->GetChildID(i);
  }
  EXPECT_GT(objects.size(), 10000u);
}

// An object finds its farm through the class references of its owners: each class's reference must name the farm
// object's among its ancestors exactly when the class derives from it.
TEST_F(DemoFarm, EveryObjectsClassReferenceTellsWhetherItIsAFarmObject) {
  TFarm& farm = FEnv.Set().AddFarm();
  farm.LoadFromFile(DemoFile().string());
  int farmObjects = 0;
  for (const TUndoObject* object : AllObjects(farm)) {
    const auto* farmObject = dynamic_cast<const TFarmObject*>(object);
    EXPECT_EQ(object->InheritsFrom(TFarmObject::ClassInfo()), farmObject != nullptr) << object->GetClass().Name;
    if (!farmObject) continue;
    ++farmObjects;
    EXPECT_EQ(TFarmObject::FindFarm(object), &farm) << object->GetClass().Name;
  }
  EXPECT_GT(farmObjects, 100);
}
