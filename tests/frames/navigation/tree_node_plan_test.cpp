/*
 * Checks how BuildTreeNodePlan flattens a set of farms into a list of nodes, where Parent is the
 * index of another node, or negative for a root. The tests add farms to the fixture's set, turn on
 * display flags for block groups, species or farmlets, and compare the list in order. Lines
 * replaces parent indices with depths so that a whole tree can be compared at once. Many checks
 * address nodes by position, so changing the helper farm's blocks or mobs shifts them.
 */
#include "frames/navigation/tree_node_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/persist/undo_boolean.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/livestock_group.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"

namespace {

// Leaves out Data, Kind and Unit, which the tests check separately. The defaulted comparison
// covers all four fields, so a difference in order, depth, picture or flag fails.
struct TNodeLine {
  int depth;
  std::string caption;
  int image;
  bool expanded;
  bool operator==(const TNodeLine&) const = default;
};

// GoogleTest uses this operator to print a mismatch: an open Cattle node reads "1 Cattle [5] +".
std::ostream& operator<<(std::ostream& AOut, const TNodeLine& ALine) {
  return AOut << ALine.depth << " " << ALine.caption << " [" << ALine.image << "]" << (ALine.expanded ? " +" : "");
}

// The nodes as indented lines: depth, caption, picture, expanded.
std::vector<TNodeLine> Lines(const std::vector<TTreeNode>& ANodes) {
  std::vector<TNodeLine> lines;
  for (const TTreeNode& node : ANodes) {
    int depth = 0;
    // Climbs until a negative index. Ewes goes to Flock, then to Hill Farm, then stops, giving
    // depth 2; a root stays at 0.
    for (int p = node.Parent; p >= 0; p = ANodes[static_cast<size_t>(p)].Parent) ++depth;
    lines.push_back({depth, node.Caption, node.Image, node.Expanded});
  }
  return lines;
}

class TreeNodePlanTest : public ::testing::Test {
protected:
  TFarmSetEnv Env;
  // Refers into Env, so Env must stay declared first: members are initialised in declaration
  // order.
  TFarmData& Set = Env.Set();
};

TEST_F(TreeNodePlanTest, NoFarmGivesNoNodes) { EXPECT_TRUE(BuildTreeNodePlan(Set, false).empty()); }

TEST_F(TreeNodePlanTest, OneFarmWithoutGroups) {
  TFarm& farm = navigator_farm::AddFarm(Set, "Hill Farm");
  TEnterprise& cattle = *farm.GetPlan()->GetEnterprises().GetEnterprise(1);
  cattle.SetExpanded(true);
  const std::vector<TTreeNode> nodes = BuildTreeNodePlan(Set, false);
  const std::vector<TNodeLine> want = {
      {0, "Hill Farm", -1, true}, {1, "Flats", -1, false}, {1, "Hill", -1, false}, {1, "Pines", -1, false},
      {1, "Flock", 4, false},     {2, "Ewes", -1, false},  {2, "Hoggets", -1, false}, {1, "Cattle", 5, true},
      {2, "Cows", -1, false}};
  EXPECT_EQ(Lines(nodes), want);
  EXPECT_EQ(nodes[0].Data, &farm);
  EXPECT_EQ(nodes[0].Kind, TTreeNodeKind::nkFarm);
  EXPECT_EQ(nodes[7].Data, &cattle);
  EXPECT_EQ(nodes[8].Kind, TTreeNodeKind::nkMob);
  for (const TTreeNode& node : nodes) EXPECT_EQ(node.Unit, -1);
  // The counts are read before the next build, so they reflect this one plan, in which each of the
  // two objects has one node.
  EXPECT_EQ(cattle.GetTreeViewCount(), 1);
  EXPECT_EQ(cattle.GetMobs().GetMob(0)->GetTreeViewCount(), 1);
  // A single farm stands alone as the root; the "All Farms" node appears in the next test, with
  // two farms.
  EXPECT_EQ(BuildTreeNodePlan(Set, true).size(), 1u) << "farms only";
}

TEST_F(TreeNodePlanTest, TwoFarmsUnderAllFarms) {
  TFarm& hill = navigator_farm::AddFarm(Set, "Hill Farm");
  TFarm& coast = navigator_farm::AddFarm(Set, "Coast Farm");
  coast.SetScenarioName("Dry");
  hill.SetExpanded(false);
  coast.SetExpanded(false);
  std::vector<TTreeNode> nodes = BuildTreeNodePlan(Set, true);
  EXPECT_EQ(Lines(nodes), (std::vector<TNodeLine>{
                              {0, "All Farms", 0, true}, {1, "Hill Farm", -1, false}, {1, "Coast Farm - Dry", -1, false}}));
  EXPECT_EQ(nodes[0].Data, &Set);
  // The set's own flag drives the root node. The list is built again because nodes holds copies of
  // the flags from the first build.
  Set.SetExpanded(false);
  coast.SetExpanded(true);
  nodes = BuildTreeNodePlan(Set, true);
  EXPECT_FALSE(nodes[0].Expanded);
  EXPECT_TRUE(nodes[2].Expanded);
}

TEST_F(TreeNodePlanTest, GroupedBlocksAndSpecies) {
  TFarm& farm = navigator_farm::AddFarm(Set, "Hill Farm");
  TPlan& plan = *farm.GetPlan();
  farm.SetShowBlockGroups(true);
  farm.SetShowSpecies(true);
  navigator_farm::AddEnterprise(plan, spDeer, "Herd");
  navigator_farm::AddEnterprise(plan, spDairy, "Dairy");
  plan.GetSpeciesGroups().GetGroup(0)->SetExpanded(true);
  std::vector<std::string> captions;
  std::vector<int> images;
  for (const TTreeNode& node : BuildTreeNodePlan(Set, false)) {
    captions.push_back(node.Caption);
    images.push_back(node.Image);
  }
  // Group names are read from the plan, so the test fixes the order and nesting of the groups but
  // not their wording.
  const TBlocks& blocks = plan.GetBlocks();
  const std::string pastoral = blocks.GetByIndex(0)->GetName();
  const std::string forestry = blocks.GetByIndex(1)->GetName();
  const std::string sheep = plan.GetSpeciesGroups().GetGroup(0)->GetName();
  const std::string beef = plan.GetSpeciesGroups().GetGroup(1)->GetName();
  const std::string deer = plan.GetSpeciesGroups().GetGroup(2)->GetName();
  const std::string dairy = plan.GetSpeciesGroups().GetGroup(3)->GetName();
  EXPECT_EQ(captions, (std::vector<std::string>{"Hill Farm", pastoral, "Flats", "Hill", forestry, "Pines", sheep,
                                                "Flock", "Ewes", "Hoggets", beef, "Cattle", "Cows", deer, "Herd", dairy,
                                                "Dairy"}));
  EXPECT_EQ(images[7], 4);
  EXPECT_EQ(images[11], 5);
  EXPECT_EQ(images[14], 6);
  EXPECT_EQ(images[16], 5) << "dairy shows cattle";
  const std::vector<TTreeNode> nodes = BuildTreeNodePlan(Set, false);
  EXPECT_TRUE(nodes[6].Expanded) << "the sheep group's flag";
  EXPECT_FALSE(nodes[10].Expanded);

  // Only pastoral blocks: one group, "Blocks".
  plan.GetBlocks().GetByIndex(1)->Clear();
  // With the forestry group empty the list starts Hill Farm, Blocks, Flats, Hill, which puts the
  // sheep group at index 4.
  EXPECT_EQ(BuildTreeNodePlan(Set, false)[1].Caption, "Blocks");
  EXPECT_EQ(BuildTreeNodePlan(Set, false)[4].Caption, sheep) << "the empty groups have no node";
}

TEST_F(TreeNodePlanTest, FarmletsShowEachTheirShare) {
  TFarm& farm = navigator_farm::AddFarm(Set, "Hill Farm");
  TPlan& plan = *farm.GetPlan();
  TFarmletList& list = plan.GetFarmlets().GetList();
  while (list.GetCount() < 3) list.AddItem();
  for (int u = 0; u < 3; ++u) plan.GetFarmlets().GetUnit(u)->SetName("Unit " + std::to_string(u + 1));
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  flock.GetMobs().GetMob(1)->SetInitialUnit(1);  // Hoggets on the second farmlet, Ewes on the first
  TBlock& hill = *plan.GetBlocks().GetByIndex(0)->GetBlock(1);
  hill.SetInitialUnit(1);
  plan.GetBlocks().GetByIndex(1)->GetBlock(0)->SetInitialUnit(2);
  // Only the second farmlet groups by species, so the sheep caption is expected under "Unit 2" and
  // not above Flock in "Unit 1".
  plan.GetFarmlets().GetUnit(1)->GetShowSpecies()->SetValue(true);
  plan.GetFarmlets().GetUnit(0)->SetExpanded(true);
  farm.SetShowFarmlets(true);

  const std::vector<TTreeNode> nodes = BuildTreeNodePlan(Set, false);
  std::vector<std::string> captions;
  std::vector<int> units;
  for (const TTreeNode& node : nodes) {
    captions.push_back(node.Caption);
    units.push_back(node.Unit);
  }
  const std::string sheep = plan.GetSpeciesGroups().GetGroup(0)->GetName();
  EXPECT_EQ(captions, (std::vector<std::string>{"Hill Farm", "Unit 1", "Flats", "Flock", "Ewes", "Cattle", "Cows",
                                                "Unit 2", "Hill", sheep, "Flock", "Hoggets", "Unit 3", "Pines"}));
  EXPECT_EQ(units, (std::vector<int>{-1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2}));
  // A farmlet node points at the plan, not at a farmlet, so Unit is what tells the three farmlet
  // nodes apart.
  EXPECT_EQ(nodes[1].Data, &plan);
  EXPECT_EQ(nodes[1].Kind, TTreeNodeKind::nkFarmlet);
  EXPECT_TRUE(nodes[1].Expanded);
  EXPECT_FALSE(nodes[7].Expanded);
  // Flock has mobs in two farmlets and so gets a node in both, while Ewes sits in the first alone.
  EXPECT_EQ(flock.GetTreeViewCount(), 2);
  EXPECT_EQ(flock.GetMobs().GetMob(0)->GetTreeViewCount(), 1);
}

}  // namespace
