#pragma once

#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "controls/base/bitmap_image_list.h"
#include "frames/navigation/last_view_list.h"
#include "frames/navigation/selection.h"
#include "frames/navigation/tree_node_plan.h"
#include "platform/canvas/font.h"
#include "platform/canvas/qt/qt_text_measurer.h"

class QKeyEvent;
class QMouseEvent;
class QRect;
class TFarmData;
class TStoreObject;

// The tree control of the navigator: a QTreeWidget that tells its frame of every mouse press (after the control has
// moved its own highlight), mouse move and release, and of the release of the Up and Down keys. A move handler that
// answers true has taken the move (a drag), which the control then does not see.
class TNavigatorTree : public QTreeWidget {
public:
  explicit TNavigatorTree(QWidget* AParent);
  std::function<void(QMouseEvent* AEvent)> OnMousePress;
  std::function<bool(QMouseEvent* AEvent)> OnMouseMove;
  std::function<void(QMouseEvent* AEvent)> OnMouseRelease;
  std::function<void(int AKey)> OnKeyRelease;

protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
};

// The navigator in the left pane of the main window: a tree of the open farms and, under each, its blocks,
// enterprises and mobs, optionally grouped by block group and species and split by farmlet. Choosing a node makes its
// object and the farmlet it lies under the selection (Sel), which the main window follows; the frame owns the
// selection and the last view per kind of object (LastView). The tree keeps its display state in the model (expanded
// flags, tree-view counts, the last selected object) and draws extras into the nodes: object pictures in a slot of 19
// pixels left of every caption, block and farmlet areas lined up in a column, the farm file name, the highlight of the
// selected object's other nodes and arrows for "->" in mob names.
//
// Load is never re-entered: the selection's notices may reach a listener that asks for another load while one runs.
// Farms is not owned; the caller keeps it alive and calls Load when the farms or the tree's shape change.
class TFrameTreeView : public QWidget {
public:
  using TNotifyEvent = std::function<void()>;
  // Where Load takes its nodes from: the model walk, or a test's own.
  using TNodePlanSource = std::function<std::vector<TTreeNode>(TFarmData& AFarms, bool AFarmsOnly)>;
  // Node data of the tree widget's items.
  static constexpr int kDataRole = Qt::UserRole;
  static constexpr int kUnitRole = Qt::UserRole + 1;
  static constexpr int kImageRole = Qt::UserRole + 2;
  static constexpr int kKindRole = Qt::UserRole + 3;
  static constexpr int kPictureSlot = 19;  // pixels left of every caption
  static constexpr int kRowHeight = 18;    // pixels
  // The highlight of a selected node while the tree has no focus, and of the selected object's other nodes.
  static constexpr TColour kHighlightColour = 0xCAB6AA;  // red 170, green 182, blue 202

  explicit TFrameTreeView(QWidget* AParent = nullptr);
  ~TFrameTreeView() override;

  TFarmData* GetFarms() const { return FFarms; }
  void SetFarms(TFarmData* AFarms) { FFarms = AFarms; }
  TSelection& Sel() { return FSel; }
  TLastViewList& LastView() { return FLastView; }
  bool GetMultiHighlight() const { return FMultiHighlight; }
  void SetMultiHighlight(bool AValue);
  bool GetFarmsOnly() const { return FFarmsOnly; }
  void SetFarmsOnly(bool AValue) { FFarmsOnly = AValue; }
  bool GetLoading() const { return FLoading; }
  bool GetIntact() const { return FIntact; }
  // After the next load, ask to edit the selected node's caption (OnEditing decides; nothing edits without it).
  void SetNewObject(bool AValue) { FNewObject = AValue; }
  bool GetNewObject() const { return FNewObject; }
  void SetNodePlanSource(TNodePlanSource ASource) { FNodePlanSource = std::move(ASource); }

  // Rebuilds every node from the model, keeps the top node, selects the selected object's node (or falls back to the
  // last farm's). Repainting is suspended meanwhile; the guard and repainting are restored also when it fails.
  void Load();
  // Marks the nodes of the selected object as selected when the tree is intact; else loads.
  void Refresh();
  void Touch() { FIntact = false; }
  // Toggles the current farm's show-farmlets flag (undoable) and loads.
  void ShowHideFarmlets();
  // Colours the frame and the tree with the tree-view face colour of the palette.
  void RefreshColor();

  QTreeWidget* TreeView1;  // owned by the widget
  const TBitmapImageList& ImageListTree() const { return FImageListTree; }
  const TFont& TreeFont() const { return FTreeFont; }
  TQtTextMeasurer& Measurer() { return FMeasurer; }

  // The node's object, farmlet unit, picture of the image list and kind.
  static TStoreObject* NodeData(const QTreeWidgetItem* AItem);
  static int NodeUnit(const QTreeWidgetItem* AItem);
  static int NodeImage(const QTreeWidgetItem* AItem);
  // The rectangle of the node's caption in the tree's viewport, as drawing uses it (R): from the end of the picture
  // slot, the caption's width plus 4, the row's height.
  QRect CaptionRect(const QTreeWidgetItem* AItem) const;
  // Whether the node is drawn with the highlight box.
  bool Highlighted(const QTreeWidgetItem* AItem) const;

  TNotifyEvent OnSave;
  TNotifyEvent OnClose;
  // Hooks of the tree's commands and drag and drop: a right-button press after the node under the mouse was
  // selected (context menus) and a left-button press (dragging).
  std::function<void(QTreeWidgetItem* AItem, QPoint AAt)> OnRightPress;
  std::function<void(QTreeWidgetItem* AItem, QPoint AAt)> OnLeftPress;
  // Mouse moves and releases over the tree, in its viewport's pixels (dragging); a move handler answering true has
  // taken the move.
  std::function<bool(QMouseEvent* AEvent)> OnMouseMove;
  std::function<void(QMouseEvent* AEvent)> OnMouseUp;
  // Asked whether the caption of a node may be edited in place; none: never.
  std::function<bool(QTreeWidgetItem* AItem)> OnEditing;
  // An in-place edit accepted with the text typed; the handler stores it and leaves in AText the caption the node
  // then shows. None: the node keeps its caption.
  std::function<void(QTreeWidgetItem* AItem, std::string& AText)> OnEdited;
  // Starts editing the node's caption in place when OnEditing allows it.
  void EditCaption(QTreeWidgetItem* AItem);

private:
  void FollowNode(QTreeWidgetItem* AItem);
  void TreeView1Click(QTreeWidgetItem* AItem);
  void TreeView1KeyUp(int AKey);
  void TreeView1MouseDown(QMouseEvent* AEvent);
  void TreeView1DblClick(QTreeWidgetItem* AItem);
  void TreeView1Expanded(QTreeWidgetItem* AItem, bool AExpanded);
  // The node's open or folded state into its object, which the next load builds the tree from.
  void StoreExpanded(QTreeWidgetItem* AItem, bool AExpanded);
  void AddNodes(const std::vector<TTreeNode>& ANodes);

  TFarmData* FFarms = nullptr;  // not owned
  TSelection FSel;
  TLastViewList FLastView;
  bool FMultiHighlight = false;
  bool FFarmsOnly = false;
  bool FLoading = false;
  bool FNewObject = false;
  bool FIntact = false;
  TNodePlanSource FNodePlanSource;
  TBitmapImageList FImageListTree;
  TFont FTreeFont;
  TQtTextMeasurer FMeasurer;
};
