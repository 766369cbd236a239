#pragma once

#include <string>
#include <vector>

class TFarmData;
class TStoreObject;

// The kinds of node of the farm tree, in the order they appear under their parent.
enum class TTreeNodeKind { nkAllFarms, nkFarm, nkFarmlet, nkBlockGroup, nkBlock, nkSpeciesGroup, nkEnterprise, nkMob };

// One node of the farm tree: the model object it shows (not owned), the farmlet it lies under (-1 none), its caption,
// its picture of the tree's image list (-1: a picture the tree draws from the object), its parent (an index into the
// plan, -1 at the root) and whether it starts expanded.
struct TTreeNode {
  TTreeNodeKind Kind = TTreeNodeKind::nkFarm;
  TStoreObject* Data = nullptr;
  int Unit = -1;
  std::string Caption;
  int Image = -1;
  int Parent = -1;
  bool Expanded = false;
};

// The nodes of the farm tree for the open farms, in tree order (a parent before its children, siblings in order):
// "All Farms" over more than one farm; per farm, unless AFarmsOnly, its blocks (grouped by block group when the farm,
// or the farmlet, groups them), its enterprises (grouped by species likewise) with their visible mobs, once per
// farmlet under farmlet nodes when the farm shows farmlets. Walking the farms resets the tree-view counts of each
// current plan's enterprises and mobs and counts every node that shows one. Expansion follows the flags kept in the
// model; one farm alone is always expanded. No farm open: no nodes.
std::vector<TTreeNode> BuildTreeNodePlan(TFarmData& AFarms, bool AFarmsOnly);

// The pictures of the tree's image list that the nodes use.
constexpr int kTreeImageAllFarms = 0;
constexpr int kTreeImageSheep = 4;
constexpr int kTreeImageCattle = 5;
constexpr int kTreeImageDeer = 6;
constexpr int kTreeImageClosedFolder = 10;
