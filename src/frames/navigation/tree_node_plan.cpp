/*
 * Flattens the open farms into one vector of tree nodes, in which a parent stands before its
 * children and is named by its index. BuildTreeNodePlan adds the root and the farms; TPlanBuilder
 * descends from each farm through its farmlets, if shown, to blocks, enterprises and mobs. A unit
 * of -1 stands for the whole farm, 0 and up for one farmlet, and it is handed down to filter what
 * appears. Building also writes to the model: it resets and recounts how often enterprises and
 * mobs are shown.
 */
#include "frames/navigation/tree_node_plan.h"

#include "common/persist/undo_boolean.h"
#include "model/core/allocation.h"
#include "model/core/allocation_cache.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/livestock_group.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/land/block.h"
#include "model/land/block_display_list.h"
#include "model/land/block_group.h"
#include "model/land/blocks.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

namespace {

int EnterpriseImage(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep: return kTreeImageSheep;
    case spDeer: return kTreeImageDeer;
    default: return kTreeImageCattle;  // beef and dairy
  }
}

// Appends to the caller's vector, which must outlive the builder. Nodes are passed around as
// indexes because a later Add may reallocate the vector and invalidate references.
class TPlanBuilder {
public:
  explicit TPlanBuilder(std::vector<TTreeNode>& ANodes) : FNodes(ANodes) {}

  int Add(TTreeNodeKind AKind, TStoreObject* AData, int AUnit, std::string ACaption, int AImage, int AParent) {
    TTreeNode& node = FNodes.emplace_back();
    node.Kind = AKind;
    node.Data = AData;
    node.Unit = AUnit;
    node.Caption = std::move(ACaption);
    node.Image = AImage;
    node.Parent = AParent;
    return static_cast<int>(FNodes.size()) - 1;
  }
  // Only ever sets the flag, so several calls for one node combine as "or" and a later false does
  // not collapse it.
  void Expand(int ANode, bool AExpand) {
    if (AExpand) FNodes[static_cast<size_t>(ANode)].Expanded = true;
  }

  void Farm(TFarm& AFarm, int AParent, bool AFarmsOnly);

private:
  void Pass(TPlan& APlan, int AUnit, int AParent, bool AGroupBlocks, bool AGroupSpecies);
  void Blocks(TPlan& APlan, int AUnit, int AParent, bool AGrouped);
  void Enterprises(TPlan& APlan, int AUnit, int AParent, bool AGrouped);
  void Enterprise(TEnterprise& AEnt, int AUnit, int AParent);

  std::vector<TTreeNode>& FNodes;
};

void TPlanBuilder::Farm(TFarm& AFarm, int AParent, bool AFarmsOnly) {
  TPlan& plan = *AFarm.GetPlan();
  const bool groupBlocks = AFarm.GetShowBlockGroups();
  const bool groupSpecies = AFarm.GetShowSpecies();
  // Enterprise adds to these counts, so they start from a cleared state; without this they would
  // grow with each rebuild of the tree.
  AFarm.ClearTreeViewCounts();
  const int farmNode = Add(TTreeNodeKind::nkFarm, &AFarm, -1, AFarm.GetNamePlusScenario(), -1, AParent);
  if (!AFarmsOnly) {
    TFarmletData& farmlets = plan.GetFarmlets();
    if (AFarm.GetShowFarmlets()) {
      for (int u = 0; u < farmlets.Count(); ++u) {
        TFarmlet& farmlet = *farmlets.GetUnit(u);
        // Each farmlet node carries the same plan as its data; the unit is what tells them apart.
        // Grouping follows the farmlet's own flags here, the farm's flags in the branch below.
        const int node = Add(TTreeNodeKind::nkFarmlet, &plan, u, farmlet.GetCaption(), -1, farmNode);
        Pass(plan, u, node, farmlet.GetShowBlockGroups()->GetValue(), farmlet.GetShowSpecies()->GetValue());
      }
    } else {
      Pass(plan, -1, farmNode, groupBlocks, groupSpecies);
    }
  }
  Expand(farmNode, AFarm.GetExpanded());
}

void TPlanBuilder::Pass(TPlan& APlan, int AUnit, int AParent, bool AGroupBlocks, bool AGroupSpecies) {
  Blocks(APlan, AUnit, AParent, AGroupBlocks);
  Enterprises(APlan, AUnit, AParent, AGroupSpecies);
  // Called with unit -1 as well, where AParent is the farm node; that node is then expanded if
  // either this flag or the farm's own is set.
  Expand(AParent, APlan.GetFarmlets().GetUnit(AUnit)->GetExpanded());
}

void TPlanBuilder::Blocks(TPlan& APlan, int AUnit, int AParent, bool AGrouped) {
  const TBlocks& blocks = APlan.GetBlocks();
  const TBlockDisplayList& display = blocks.GetDisplay();
  // A null group means no filter by group. Blocks keep the order of the display list, and those
  // whose allocation does not include the unit are left out.
  const auto addBlocks = [&](const TBlockGroup* AGroup, int AUnder) {
    for (int i = 0; i < display.GetCount(); ++i) {
      TBlock* block = display.GetBlock(i);
      if (AGroup && block->GetBlocks() != AGroup) continue;
      if (!block->GetAllocation().GetDisplay().GetIncludes(AUnit)) continue;
      Add(TTreeNodeKind::nkBlock, block, AUnit, block->GetName(), -1, AUnder);
    }
  };
  if (!AGrouped) {
    addBlocks(nullptr, AParent);
    return;
  }
  // When groups 1 and 2 both report none, group 0 is the only one that can appear and is captioned
  // "Blocks"; otherwise it shows its own name.
  const bool pastoralOnly = blocks.GetByIndex(1)->GetNone() && blocks.GetByIndex(2)->GetNone();
  for (int g = 0; g < 3; ++g) {
    TBlockGroup* group = blocks.GetByIndex(g);
    if (group->GetNone()) continue;
    const std::string caption = g == 0 && pastoralOnly ? std::string("Blocks") : group->GetName();
    // The group node has unit -1 even under a farmlet, while the blocks below it carry the
    // farmlet's unit.
    const int node = Add(TTreeNodeKind::nkBlockGroup, group, -1, caption, -1, AParent);
    addBlocks(group, node);
  }
}

void TPlanBuilder::Enterprises(TPlan& APlan, int AUnit, int AParent, bool AGrouped) {
  const TEnterpriseList& list = APlan.GetEnterprises();
  if (!AGrouped) {
    for (int i = 0; i < list.GetCount(); ++i)
      if (TEnterprise* ent = list.GetEnterprise(i); ent->GetVisibleForUnit(AUnit)) Enterprise(*ent, AUnit, AParent);
    return;
  }
  const TSpeciesGroupList& groups = APlan.GetSpeciesGroups();
  for (int g = 0; g < groups.GetCount(); ++g) {
    TSpeciesGroup& group = *groups.GetGroup(g);
    if (!group.GetAnyForUnit(AUnit)) continue;
    const int node = Add(TTreeNodeKind::nkSpeciesGroup, &group, AUnit, group.GetName(), -1, AParent);
    // The full list is scanned once for each species group, so enterprises keep their list order
    // within a species.
    for (int i = 0; i < list.GetCount(); ++i) {
      TEnterprise* ent = list.GetEnterprise(i);
      if (ent->GetSpecies() == group.GetSpecies() && ent->GetVisibleForUnit(AUnit)) Enterprise(*ent, AUnit, node);
    }
    Expand(node, group.GetExpanded());
  }
}

void TPlanBuilder::Enterprise(TEnterprise& AEnt, int AUnit, int AParent) {
  const int node = Add(TTreeNodeKind::nkEnterprise, &AEnt, AUnit, AEnt.GetName(), EnterpriseImage(AEnt.GetSpecies()),
                       AParent);
  // In the farmlet view this runs once for each farmlet that shows the enterprise, so one shown
  // under two farmlets ends with a count of 2. Mobs are counted the same way below.
  AEnt.SetTreeViewCount(AEnt.GetTreeViewCount() + 1);
  TAuxMobList& visible = AEnt.GetMobs().GetVisible();
  for (int i = 0; i < visible.GetCount(); ++i) {
    TMob& mob = *visible.GetMob(i);
    if (!mob.GetAllocation().GetDisplay().GetIncludes(AUnit)) continue;
    Add(TTreeNodeKind::nkMob, &mob, AUnit, mob.GetName(), -1, node);
    mob.SetTreeViewCount(mob.GetTreeViewCount() + 1);
  }
  // The test looks at the visible mobs of the enterprise as a whole, not just those added for this
  // unit.
  Expand(node, visible.GetCount() > 0 && AEnt.GetExpanded());
}

}  // namespace

// With no farm open the result is empty. Two farms with AFarmsOnly give node 0 for "All Farms" and
// nodes 1 and 2 with parent 0; a single farm is itself the root, with parent -1.
std::vector<TTreeNode> BuildTreeNodePlan(TFarmData& AFarms, bool AFarmsOnly) {
  std::vector<TTreeNode> nodes;
  const TOpenFarmList& farms = AFarms.GetFarms();
  const int count = farms.GetCount();
  if (count == 0) return nodes;
  TPlanBuilder builder(nodes);
  int parent = -1;
  if (count > 1) parent = builder.Add(TTreeNodeKind::nkAllFarms, &AFarms, -1, "All Farms", kTreeImageAllFarms, -1);
  int lastFarm = -1;
  for (int i = 0; i < count; ++i) {
    // Farm adds its own node first, so the size before the call is that node's index.
    lastFarm = static_cast<int>(nodes.size());
    builder.Farm(*farms.GetFarm(i), parent, AFarmsOnly);
  }
  // A single farm is opened whatever its own flag says; with several, only the root's flag is
  // applied here.
  if (count > 1)
    builder.Expand(parent, AFarms.GetExpanded());
  else
    builder.Expand(lastFarm, true);
  return nodes;
}
