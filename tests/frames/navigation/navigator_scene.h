#pragma once

#include <QTreeWidgetItemIterator>
#include <string>
#include <utility>
#include <vector>

#include "controls/palette/tovrel_palette.h"
#include "frames/navigation/frame_tree_view.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"

// What the navigator's widget tests share: the global set of open farms with its settings store, undo log and
// fake timers, the program's palette installed, and the farm tree over the set at 300 × 400 pixels; the tree records
// every notice of its selection as the object and unit it then holds.
// The program's palette, installed for the object's lifetime.
class TInstalledPalette {
public:
  TInstalledPalette() { SetGlobalPalette(&Palette); }
  ~TInstalledPalette() { SetGlobalPalette(nullptr); }
  TInstalledPalette(const TInstalledPalette&) = delete;
  TInstalledPalette& operator=(const TInstalledPalette&) = delete;
  TTovrelPalette Palette;
};

class TNavigatorScene {
public:
  TNavigatorScene() {
    Tree.SetFarms(&Env.Set());
    Tree.resize(300, 400);
    Tree.Sel().SetOnChange([this](TSelection& ASender) {
      Notices.emplace_back(ASender.GetSelObject(), ASender.GetSelUnit());
    });
  }
  TNavigatorScene(const TNavigatorScene&) = delete;
  TNavigatorScene& operator=(const TNavigatorScene&) = delete;

  // The first node showing the object under the unit (any unit when negative); nullptr when none does.
  QTreeWidgetItem* NodeOf(const TStoreObject* AObject, int AUnit = -1) const {
    for (QTreeWidgetItemIterator it(Tree.TreeView1); *it; ++it)
      if (TFrameTreeView::NodeData(*it) == AObject && (AUnit < 0 || TFrameTreeView::NodeUnit(*it) == AUnit))
        return *it;
    return nullptr;
  }

  TFarmSetEnv Env;
  TInstalledPalette Palette;
  TFrameTreeView Tree;
  std::vector<std::pair<TStoreObject*, int>> Notices;
};
