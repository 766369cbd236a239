// The navigator's cost: a full load of the farm tree over two large farms shown by farmlet, and the view menu's
// rebuild for a farm.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

#include "controls/palette/tovrel_palette.h"
#include "frames/navigation/frame_menu_panel.h"
#include "frames/navigation/frame_tree_view.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/open_farm_list.h"
#include "support/bench_application.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"

namespace {

// Two farms of three farmlets, each with 60 pastoral blocks and 20 enterprises of 50 mobs, spread over the farmlets,
// shown by farmlet with every node expanded.
class TLargeFarms {
public:
  // Sets the global palette first, then fills both farms. Farmlets are added until there are
  // three, before blocks and mobs are assigned to them by index; farm, farmlets and enterprises
  // are expanded so that their children show.
  TLargeFarms() {
    SetGlobalPalette(&FPalette);
    for (const char* name : {"Hill Farm", "Coast Farm"}) {
      TFarm& farm = Env.Set().AddFarm();
      farm.SetName(name);
      // The run and display periods get the same start and the same 12 months.
      for (TMonthRange* range : {&farm.GetCalendar().GetRun(), &farm.GetCalendar().GetDisplay()}) {
        range->SetStart1Code(navigator_farm::kStartCode);
        range->SetCount(12);
      }
      TPlan& plan = *farm.GetPlan();
      while (plan.GetFarmlets().GetList().GetCount() < 3) plan.GetFarmlets().GetList().AddItem();
      for (int u = 0; u < 3; ++u) {
        plan.GetFarmlets().GetUnit(u)->SetName("Unit " + std::to_string(u + 1));
        plan.GetFarmlets().GetUnit(u)->SetExpanded(true);
      }
      // The remainder deals blocks out in turn, 20 to each farmlet.
      for (int b = 0; b < 60; ++b)
        navigator_farm::AddPastoral(plan, "Block " + std::to_string(b + 1), 5.0f + b).SetInitialUnit(b % 3);
      for (int e = 0; e < 20; ++e) {
        // Species rotate over the first three values, so 20 enterprises split 7, 7 and 6.
        TEnterprise& ent = navigator_farm::AddEnterprise(plan, static_cast<TSpecies>(e % 3), "Ent " + std::to_string(e));
        ent.SetExpanded(true);
        // Fifty mobs do not divide evenly: farmlets 0 and 1 get 17 from each enterprise and
        // farmlet 2 gets 16, for 1000 mobs a farm.
        for (int m = 0; m < 50; ++m)
          navigator_farm::AddMob(ent, "Mob " + std::to_string(m + 1)).SetInitialUnit(m % 3);
      }
      farm.SetShowFarmlets(true);
      farm.SetExpanded(true);
    }
  }
  // Clears the global pointer while the palette member still exists.
  ~TLargeFarms() { SetGlobalPalette(nullptr); }
  // A copy's destructor would clear the global palette while the first object was still in use.
  TLargeFarms(const TLargeFarms&) = delete;
  TLargeFarms& operator=(const TLargeFarms&) = delete;

  // Public because the benchmarks reach the farms through its set.
  TFarmSetEnv Env;

private:
  TTovrelPalette FPalette;
};

void BM_TreeLoadTwoLargeFarms(benchmark::State& AState) {
  EnsureApplication();
  TLargeFarms scene;
  TFrameTreeView tree;
  tree.resize(300, 600);
  tree.SetFarms(&scene.Env.Set());
  // One load before the timing, so the loop measures reloading a tree that is already filled
  // rather than the first fill.
  tree.Load();
  for (auto _ : AState) tree.Load();
  AState.counters["nodes"] = 0;
  int nodes = 0;
  // Walks the tree items once after the timing to report how many nodes a load produces.
  for (QTreeWidgetItemIterator it(tree.TreeView1); *it; ++it) ++nodes;
  AState.counters["nodes"] = nodes;
}
BENCHMARK(BM_TreeLoadTwoLargeFarms)->Unit(benchmark::kMillisecond);

void BM_ViewMenuLoadForAFarm(benchmark::State& AState) {
  EnsureApplication();
  TLargeFarms scene;
  TSelection sel;
  // The menu is loaded for the first farm, selected before the menu is given the selection.
  sel.SetSelObject(scene.Env.Set().GetFarms().GetFarm(0));
  TFrameMenuPanel menu;
  menu.SetSel(&sel);
  // As with the tree, the first load stays outside the timing.
  menu.Load();
  for (auto _ : AState) menu.Load();
}
BENCHMARK(BM_ViewMenuLoadForAFarm)->Unit(benchmark::kMillisecond);

}  // namespace
