#pragma once

#include <QPoint>

class QMouseEvent;
class QTreeWidgetItem;
class TFrameTreeView;
class TStoreObject;

// Dragging in the farm tree: farms, enterprises, mobs and blocks are moved to another place in their list (an
// enterprise, mob or farm goes just before the object it is dropped on; blocks swap places, also across block
// groups of the farm), an enterprise may be merged into another of its species, and in the farmlet view an
// enterprise, mob or block dropped under another farmlet of its own farm moves into that farmlet after a
// confirmation. The drag is driven by the tree's mouse events, inside the widget: a left press on such a node arms
// it, a move of more than 5 pixels from the press starts it, the release drops it where a drop is accepted. Every
// drop (also a refused confirmation, a cancelled merge or an error) ends with the dragged object selected under the
// drop farmlet and the tree reloaded.
//
// Attached to a tree at construction (its left-press and mouse hooks) and detached when destroyed; the tree must
// outlive it. Nodes and objects are none and units -1 while no drag goes on. Main thread only.
class TTreeDragDrop {
public:
  static constexpr int kDragThreshold = 5;  // pixels

  explicit TTreeDragDrop(TFrameTreeView& ATree);
  ~TTreeDragDrop();
  TTreeDragDrop(const TTreeDragDrop&) = delete;
  TTreeDragDrop& operator=(const TTreeDragDrop&) = delete;

  // A left press on a node (after the tree selected it), in the viewport's pixels.
  void TreeView1MouseDown(QTreeWidgetItem* AItem, QPoint AAt);
  // True while a drag goes on (the move is the drag's).
  bool TreeView1MouseMove(QPoint AAt);
  // Ends a drag: drops where the drop is accepted, showing an error of the drop through the error display.
  void TreeView1MouseUp(QPoint AAt);
  // Whether the node under the point takes the drop; remembers it as the drop node.
  bool TreeView1DragOver(QPoint AAt);
  // The drop onto the remembered drop node; AGlobal places the dialogs. An error of the drop's work passes on after
  // the final selection and reload.
  void TreeView1DragDrop(QPoint AGlobal);
  void TreeView1EndDrag();

  bool GetArmed() const { return FDragStarted; }
  bool GetDragging() const { return FDragging; }
  TStoreObject* GetDragObject() const { return FDragObject; }
  int GetDragUnit() const { return FDragUnit; }
  TStoreObject* GetDropObject() const { return FDropObject; }
  int GetDropUnit() const { return FDropUnit; }

private:
  bool IsFarmletMove() const { return FDragUnit >= 0 && FDropUnit >= 0 && FDragUnit != FDropUnit; }
  // The move with the confirmation; false when it was not confirmed.
  bool FarmletMove(QPoint AGlobal);
  // The move within a list, or the merge; the object to select afterwards.
  TStoreObject* Rearrange(QPoint AGlobal);

  TFrameTreeView& FTree;
  bool FDragStarted = false;
  bool FDragging = false;
  int FDragStartX = 0;
  int FDragStartY = 0;
  QTreeWidgetItem* FDragNode = nullptr;
  TStoreObject* FDragObject = nullptr;
  int FDragUnit = -1;
  QTreeWidgetItem* FDropNode = nullptr;
  TStoreObject* FDropObject = nullptr;
  int FDropUnit = -1;
};
