/*
 * Turns the tree's press, move and release hooks into a drag, and an accepted drop into a change
 * of the model. The press records the dragged object and the unit of its node; each move, and the
 * release again, passes through TreeView1DragOver, which stores the target under the mouse and
 * judges it. TreeView1DragDrop reads only those stored fields, so TreeView1DragOver has to run
 * first. Two different farmlet units lead to FarmletMove, anything else to Rearrange, and both
 * take an undo snapshot before they touch the model.
 */
#include "frames/navigation/tree_drag_drop.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include <cstdlib>

#include "common/persist/store_object.h"
#include "common/persist/undo_list.h"
#include "controls/base/event_guard.h"
#include "frames/navigation/frame_tree_view.h"
#include "frames/navigation/frm_confirm_unit_move.h"
#include "frames/navigation/frm_ent_merge.h"
#include "frames/navigation/tree_commands.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/land/block.h"
#include "model/land/block_display_list.h"
#include "model/land/blocks.h"
#include "model/land/pastoral_block.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

namespace {

bool Draggable(const TStoreObject* AObject) {
  if (!AObject) return false;
  const char code = AObject->GetCode();
  return code == 'M' || code == 'E' || code == 'F' || code == 'B';
}

// Finds the block by identity, not by name. The result is a position in the display list, or -1
// for a block that is not in it, which the caller has to test.
int DisplayIndex(const TBlockDisplayList& AList, const TBlock* ABlock) {
  for (int i = 0; i < AList.GetCount(); ++i)
    if (AList.GetBlock(i) == ABlock) return i;
  return -1;
}

}  // namespace

TTreeDragDrop::TTreeDragDrop(TFrameTreeView& ATree) : FTree(ATree) {
  FTree.OnLeftPress = [this](QTreeWidgetItem* AItem, QPoint AAt) { TreeView1MouseDown(AItem, AAt); };
  FTree.OnMouseMove = [this](QMouseEvent* AEvent) { return TreeView1MouseMove(AEvent->position().toPoint()); };
  FTree.OnMouseUp = [this](QMouseEvent* AEvent) { TreeView1MouseUp(AEvent->position().toPoint()); };
}

TTreeDragDrop::~TTreeDragDrop() {
  // The hooks capture this object, so they are emptied before it goes; the tree lives on and would
  // otherwise call into a destroyed object.
  FTree.OnLeftPress = nullptr;
  FTree.OnMouseMove = nullptr;
  FTree.OnMouseUp = nullptr;
}

void TTreeDragDrop::TreeView1MouseDown(QTreeWidgetItem* AItem, QPoint AAt) {
  TStoreObject* object = TFrameTreeView::NodeData(AItem);
  if (!Draggable(object)) return;
  FDragStarted = true;
  FDragStartX = AAt.x();
  FDragStartY = AAt.y();
  FDragNode = AItem;
  FDragObject = object;
  FDragUnit = TFrameTreeView::NodeUnit(AItem);
}

bool TTreeDragDrop::TreeView1MouseMove(QPoint AAt) {
  // Either axis alone can start the drag, and the distance must exceed the threshold: from a press
  // at (100, 100) a move to (105, 105) leaves it armed, one to (106, 100) starts it. The move that
  // starts the drag also sets the cursor below.
  if (FDragStarted &&
      (std::abs(AAt.x() - FDragStartX) > kDragThreshold || std::abs(AAt.y() - FDragStartY) > kDragThreshold)) {
    FDragStarted = false;
    FDragging = true;
  }
  if (!FDragging) return false;
  FTree.TreeView1->viewport()->setCursor(TreeView1DragOver(AAt) ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
  return true;
}

void TTreeDragDrop::TreeView1MouseUp(QPoint AAt) {
  FDragStarted = false;
  if (!FDragging) return;
  FTree.TreeView1->viewport()->unsetCursor();
  // The release comes from Qt's event handling, through which nothing may be thrown: a drop that fails is shown to
  // the user, and the drag ends all the same.
  GuardEvent([this, AAt] {
    // The target is worked out again at the release point, so the drop does not depend on where
    // the last move left the fields.
    if (TreeView1DragOver(AAt)) TreeView1DragDrop(FTree.TreeView1->viewport()->mapToGlobal(AAt));
  });
  TreeView1EndDrag();
}

// The drop fields are overwritten even when the answer is false. Over empty space the item is null
// and the unit becomes -1.
bool TTreeDragDrop::TreeView1DragOver(QPoint AAt) {
  QTreeWidgetItem* item = FTree.TreeView1->itemAt(AAt);
  FDropNode = item;
  FDropObject = TFrameTreeView::NodeData(item);
  FDropUnit = item ? TFrameTreeView::NodeUnit(item) : -1;
  if (!FDragObject || !FDropObject) return false;
  // Siblings shown under the same unit can be reordered. With equal parents but different units,
  // say 0 and 2, this test fails and the farmlet rule below decides; that rule also accepts the
  // dragged object's own node under another farmlet.
  if (FDragObject->GetParent() == FDropObject->GetParent() && FDragUnit == FDropUnit && FDragObject != FDropObject)
    return true;
  const char code = FDragObject->GetCode();
  // A move into another farmlet stays within the dragged object's own farm: the farmlet indexes of two farms name
  // different farmlets.
  if ((code == 'B' || code == 'E' || code == 'M') && IsFarmletMove() &&
      FDragObject->GetAncestor<TFarm>() == FDropObject->GetAncestor<TFarm>())
    return true;
  // Blocks with different parents can still change places if they hang under the same TBlocks. The
  // null test keeps two missing ancestors from counting as equal.
  if (code == 'B' && FDropObject->GetCode() == 'B' && FDragObject != FDropObject) {
    const TBlocks* blocks = FDragObject->GetAncestor<TBlocks>();
    return blocks && blocks == FDropObject->GetAncestor<TBlocks>();
  }
  return false;
}

void TTreeDragDrop::TreeView1DragDrop(QPoint AGlobal) {
  TFarmData* farms = FTree.GetFarms();
  if (!farms || !farms->GetCurrent() || !FDragObject || !FDropObject) return;
  TStoreObject* selected = FDragObject;
  const int unit = FDropUnit;
  // Runs after success and failure alike. It selects the dragged object unless Rearrange returned
  // another one, as it does after a merge.
  const auto finish = [&] {
    FTree.Sel().SetSelUnit(unit);
    FTree.Sel().SetSelObject(selected);
    FTree.Load();
  };
  try {
    const char code = FDragObject->GetCode();
    if (IsFarmletMove() && (code == 'B' || code == 'E' || code == 'M'))
      FarmletMove(AGlobal);
    else
      selected = Rearrange(AGlobal);
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

bool TTreeDragDrop::FarmletMove(QPoint AGlobal) {
  TFarmData& farms = *FTree.GetFarms();
  TPlan* plan = TPlan::GetOwnerPlan(FDropObject);
  if (!plan) return false;
  {
    // The confirmation comes before the undo entry and the snapshot, so a refusal leaves neither
    // behind.
    TfrmConfirmUnitMove confirm(&FTree);
    confirm.SetDragObj(FDragObject);
    confirm.SetDropObj(plan->GetFarmlets().GetUnit(FDropUnit));
    confirm.move(AGlobal);
    confirm.ShowModal();
    if (!confirm.GetOK()) return false;
  }
  AddTreeUndoEntry("Unit Move", FDragObject->GetName(), "");
  farms.SaveSnapshot();
  switch (FDragObject->GetCode()) {
    case 'M': static_cast<TMob&>(*FDragObject).SetInitialUnit(FDropUnit); break;
    case 'B': {
      auto& block = static_cast<TBlock&>(*FDragObject);
      block.SetInitialUnit(FDropUnit);
      // The land periods are run again only when their list reports that it is not intact. A block
      // that is not pastoral just takes the new unit.
      if (auto* pastoral = dynamic_cast<TPastoralBlock*>(&block))
        if (TPeriodList* list = pastoral->GetLandPeriods().GetAllUnits(); list && !list->GetIntact())
          list->ForceRun(false);
      break;
    }
    case 'E': {
      auto& enterprise = static_cast<TEnterprise&>(*FDragObject);
      enterprise.SetDefaultUnit(FDropUnit);
      TMobList& mobs = enterprise.GetMobs();
      // Every mob gets the new unit before the next loop runs a period list, so no list is run
      // while another mob of the enterprise still has the old farmlet.
      for (int i = 0; i < mobs.GetCount(); ++i) mobs.GetMob(i)->SetInitialUnit(FDropUnit);
      for (int i = 0; i < mobs.GetCount(); ++i)
        if (TPeriodList* list = mobs.GetMob(i)->GetStockPeriods().GetAllUnits(); list && !list->GetIntact())
          list->ForceRun(false);
      break;
    }
    default: break;
  }
  return true;
}

TStoreObject* TTreeDragDrop::Rearrange(QPoint AGlobal) {
  TFarmData& farms = *FTree.GetFarms();
  AddTreeUndoEntry("Move", FDragObject->GetName(), "");
  farms.SaveSnapshot();
  switch (FDragObject->GetCode()) {
    case 'E': {
      auto& drag = static_cast<TEnterprise&>(*FDragObject);
      auto& drop = static_cast<TEnterprise&>(*FDropObject);
      TfrmEntMerge merge(&FTree);
      merge.SetDragEnt(&drag);
      merge.SetDropEnt(&drop);
      merge.move(AGlobal);
      merge.ShowModal();
      auto* list = dynamic_cast<TUndoList*>(drop.GetParent());
      if (!list) return FDragObject;
      // The order matters: drop takes over from drag while drag is still in its list, then drag is
      // deleted and the transfers are resolved. drag is not used after that, and drop is returned
      // as the object to select.
      if (merge.GetAction() == TfrmEntMerge::acMerge) {
        drop.MergeFrom(drag);
        if (auto* own = dynamic_cast<TUndoList*>(drag.GetParent())) own->DeleteItem(own->IndexOf(&drag));
        farms.ResolveAllTransfers();
        return &drop;
      }
      if (merge.GetAction() == TfrmEntMerge::acRearrange) list->Reposition(list->IndexOf(&drag), list->IndexOf(&drop));
      return FDragObject;
    }
    case 'B': {
      auto* blocks = FDragObject->GetAncestor<TBlocks>();
      if (!blocks) return FDragObject;
      TBlockDisplayList& display = blocks->GetDisplay();
      // Reposition is given positions in the display list, so the list is brought up to date
      // before both blocks are looked up. If either is missing, nothing moves.
      display.Update();
      const int from = DisplayIndex(display, static_cast<TBlock*>(FDragObject));
      const int to = DisplayIndex(display, static_cast<TBlock*>(FDropObject));
      if (from >= 0 && to >= 0) blocks->Reposition(from, to);
      return FDragObject;
    }
    // Mobs and farms arrive here. Their drop was accepted as one between siblings, so the parent
    // of the drop object is the list that holds both.
    default: {
      auto* list = dynamic_cast<TUndoList*>(FDropObject->GetParent());
      if (list) list->Reposition(list->IndexOf(FDragObject), list->IndexOf(FDropObject));
      return FDragObject;
    }
  }
}

// Clears the whole drag state. After a merge FDragObject would otherwise still point to the
// deleted enterprise, and units of -1 keep IsFarmletMove false.
void TTreeDragDrop::TreeView1EndDrag() {
  FDragStarted = false;
  FDragging = false;
  FDragNode = nullptr;
  FDragObject = nullptr;
  FDragUnit = -1;
  FDropNode = nullptr;
  FDropObject = nullptr;
  FDropUnit = -1;
}
