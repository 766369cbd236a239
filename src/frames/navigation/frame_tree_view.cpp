/*
 * Shows the farm model as a tree and keeps the shared selection in step with it. Load asks the
 * node source for a flat list, AddNodes turns it into items that carry object pointer, unit and
 * picture in item roles, and the delegate reads those roles back to paint each row. Mouse, key and
 * expand events end in FollowNode, which writes the selection, or in StoreExpanded, which writes
 * the open state into the model for the next Load. While FLoading is set the event handlers return
 * at once, so a rebuild is not mistaken for user input.
 */
#include "frames/navigation/frame_tree_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

#include "common/persist/store_object.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/navigation/navigator_images.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/core/tree_view_util.h"
#include "model/land/block.h"
#include "model/land/block_group.h"
#include "model/land/blocks.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kFileNameGrey = 0x616161;  // red, green and blue 97

// Whether a node of the object counts as shown more than once (an enterprise or mob in several farmlets).
bool ShownMoreThanOnce(TStoreObject* AObject) {
  // The code letter is the only type check before the static casts, so a letter must stay tied to
  // its class.
  switch (AObject->GetCode()) {
    case 'E': return static_cast<TEnterprise*>(AObject)->GetTreeViewCount() > 1;
    case 'M': return static_cast<TMob*>(AObject)->GetTreeViewCount() > 1;
    default: return false;
  }
}

// Lengths of the UTF-8 characters of a text.
std::vector<std::string> Characters(const std::string& AText) {
  std::vector<std::string> result;
  for (size_t i = 0; i < AText.size();) {
    const auto lead = static_cast<unsigned char>(AText[i]);
    // The lead byte gives the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three, else
    // four. "é" is C3 A9, so its lead C3 takes two bytes. A character cut off at the end of the
    // text is harmless, because substr stops there.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    result.push_back(AText.substr(i, length));
    i += length;
  }
  return result;
}

// Draws a node as the tree control would (the style's selection panel, the image-list picture in the picture slot,
// the caption), then the extras of the frame.
class TTreeNodeDelegate : public QStyledItemDelegate {
public:
  explicit TTreeNodeDelegate(TFrameTreeView& AFrame) : QStyledItemDelegate(&AFrame), FFrame(AFrame) {}

  QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    const std::string caption = AIndex.data(Qt::DisplayRole).toString().toStdString();
    (void)AOption;
    // Must agree with CaptionRect: a caption 50 pixels wide needs 19 + 50 + 4 = 73. The height is
    // the same for every row, as the tree's uniform row heights require.
    return {TFrameTreeView::kPictureSlot + FFrame.Measurer().TextWidth(caption) + 4, TFrameTreeView::kRowHeight};
  }

  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;

  // The commit of an in-place edit goes through the frame's handler, which sets the node's caption; the node is
  // not editable again until the next edit is allowed.
  void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override {
    (void)AModel;
    auto* tree = static_cast<QTreeWidget*>(FFrame.TreeView1);
    QTreeWidgetItem* item = tree->itemFromIndex(AIndex);
    const auto* edit = qobject_cast<QLineEdit*>(AEditor);
    if (!item || !edit) return;
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // Without a handler the typed text is dropped and the node keeps its caption.
    if (!FFrame.OnEdited) return;
    std::string text = edit->text().toStdString();
    // The text goes by reference: the handler may change or reject what was typed, and whatever it
    // leaves there becomes the caption.
    FFrame.OnEdited(item, text);
    item->setText(0, QString::fromStdString(text));
  }

private:
  void DrawAreaColumn(TQtCanvas& ACanvas, const QRect& R, const std::string& AArea, TTreeViewUtil& AUtil) const;
  void DrawArrows(TQtCanvas& ACanvas, const QRect& R, const std::string& ACaption, TColour ABackground) const;

  TFrameTreeView& FFrame;
};

void TTreeNodeDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
                              const QModelIndex& AIndex) const {
  const auto* tree = static_cast<const QTreeWidget*>(FFrame.TreeView1);
  const QTreeWidgetItem* item = tree->itemFromIndex(AIndex);
  if (!item) return;
  const TColorPair& pair = GlobalPalette().TreeView();
  const std::string caption = item->text(0).toStdString();
  const QRect R = FFrame.CaptionRect(item);
  const bool selected = AOption.state.testFlag(QStyle::State_Selected);
  const bool focused = tree->hasFocus();

  // The control's own drawing: the selection panel behind the caption while the tree has the focus.
  QStyleOptionViewItem panel = AOption;
  initStyleOption(&panel, AIndex);
  // With text, icon and decoration removed, the style paints just the panel. Left in, they would
  // show a second time under the caption and picture drawn below.
  panel.text.clear();
  panel.icon = QIcon();
  panel.features &= ~QStyleOptionViewItem::HasDecoration;
  panel.state &= ~QStyle::State_HasFocus;
  // Without focus the style paints no selection; Highlighted then answers true for the selected
  // node and the box further down marks it instead.
  if (!focused) panel.state &= ~QStyle::State_Selected;
  panel.rect = R;
  QStyle* style = tree->style();
  style->drawControl(QStyle::CE_ItemViewItem, &panel, APainter, tree);

  TQtCanvas canvas(*APainter);
  TFont font = FFrame.TreeFont();
  // The highlighted text colour is used only together with the style's panel, so text and
  // background always come from the same pair.
  const bool drawnSelected = selected && focused;
  const TColour background =
      drawnSelected ? FromQColor(tree->palette().color(QPalette::Active, QPalette::Highlight)) : pair.Face();
  font.Color = drawnSelected ? FromQColor(tree->palette().color(QPalette::Active, QPalette::HighlightedText))
                             : pair.Text();
  canvas.SetFont(font);
  canvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  // A negative picture number means the node has no picture from the image list.
  if (const int image = TFrameTreeView::NodeImage(item); image >= 0)
    canvas.DrawImageListImage(FFrame.ImageListTree(), image, R.left() - TFrameTreeView::kPictureSlot, R.top() + 1,
                              true);
  canvas.TextOut(R.left() + 2, R.top() + 1, caption);

  TStoreObject* object = TFrameTreeView::NodeData(item);
  // A node without an object is complete with picture and caption; all that follows needs the
  // object.
  if (!object) return;
  const char code = object->GetCode();
  // A locked plan's nodes.
  if (const TPlan* plan = TPlan::GetOwnerPlan(object); plan && plan->GetLocked()) {
    if (!selected) {
      font.Color = pair.Text();
      canvas.SetFont(font);
    }
    canvas.TextOut(R.left() + 2, R.top() + 1, caption);
  }
  // Remembers what really lies behind the caption, since DrawArrows has to cover characters in
  // that same colour.
  TColour captionBackground = background;
  if (FFrame.Highlighted(item)) {
    captionBackground = TFrameTreeView::kHighlightColour;
    canvas.SetBrushColour(TFrameTreeView::kHighlightColour);
    // The box covers the caption already drawn, so the caption is drawn again on top, in the
    // normal text colour because the box is not the selection panel.
    canvas.FillRect(R.left(), R.top(), R.left() + canvas.TextWidth(caption) + 4,
                    R.top() + canvas.TextHeight(caption) + 3);
    font.Color = pair.Text();
    canvas.SetFont(font);
    canvas.TextOut(R.left() + 2, R.top() + 1, caption);
    canvas.SetBrushColour(pair.Face());
  }
  const int unit = TFrameTreeView::NodeUnit(item);
  // Each case casts to the class its code letter stands for. The object's own bitmap is placed
  // left of the caption, within or just beside the picture slot, and is painted after the
  // image-list picture.
  switch (code) {
    case 'F': {
      auto& farm = static_cast<TFarm&>(*object);
      canvas.Draw(R.left() - 19, R.top() + 1, farm.GetImage());
      const std::string fileName = farm.GetFileName();
      // An empty name would also give an image of no width to paint on.
      if (fileName.empty()) break;
      const int width = FFrame.Measurer().TextWidth(fileName);
      const int height = FFrame.Measurer().TextHeight();
      QImage work(width, height, QImage::Format_RGB32);
      work.fill(ToQColor(pair.Face()));
      {
        QPainter painter(&work);
        TQtCanvas workCanvas(painter);
        workCanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
        workCanvas.SetFont(TFont{"Arial", 7, false, false, false, kFileNameGrey, 0});
        workCanvas.TextOut(0, 4, fileName);
      }
      // QRect::right() is the last pixel inside, so 1 is added to reach the edge and 3 more as a
      // gap. A caption rectangle from 19 with width 54 has right() 72, and the name starts at 76.
      canvas.DrawImage(R.right() + 1 + 3, R.top(), work);
      break;
    }
    case 'W':
      canvas.Draw(R.left() - 19, R.top() + 1, static_cast<TBlockGroup&>(*object).GetImage().GetBitmap());
      break;
    case 'B': {
      auto& block = static_cast<TBlock&>(*object);
      canvas.Draw(R.left() - 19, R.top() + 2, block.GetImage().GetBitmap());
      // The column widths come from the farmlet this node lies under, so the same block can be
      // lined up differently under another farmlet. A block without an owner plan shows no area.
      if (TPlan* plan = TPlan::GetOwnerPlan(&block))
        DrawAreaColumn(canvas, R, block.GetAreaAsString(), plan->GetFarmlets().GetUnit(unit)->GetTreeViewUtil());
      break;
    }
    case 'G':
      canvas.Draw(R.left() - 22, R.top() + 3, static_cast<TSpeciesGroup&>(*object).GetImage().GetBitmap());
      break;
    case 'P': {
      // A plan node that stands for no farmlet has a negative unit, which must not reach GetUnit.
      if (unit < 0) break;
      auto& plan = static_cast<TPlan&>(*object);
      canvas.Draw(R.left() - 17, R.top() + 2, plan.GetFarmlets().GetUnit(unit)->GetBitmap());
      // The total shows only while the node is folded; once it is open, the blocks beneath it
      // carry their own areas.
      if (!item->isExpanded())
        DrawAreaColumn(canvas, R, plan.GetBlocks().GetAreaAsString(unit), plan.GetTreeViewUtil());
      break;
    }
    case 'M':
      canvas.Draw(R.left() - 19, R.top(), static_cast<TMob&>(*object).GetImage().GetBitmap());
      DrawArrows(canvas, R, caption, captionBackground);
      break;
    default: break;
  }
}

void TTreeNodeDelegate::DrawAreaColumn(TQtCanvas& ACanvas, const QRect& R, const std::string& AArea,
                                       TTreeViewUtil& AUtil) const {
  TQtTextMeasurer& measurer = FFrame.Measurer();
  AUtil.SetCanvas(&measurer);
  const int names = AUtil.GetMaxNameWidth();
  const int areas = AUtil.GetMaxAreaWidth();
  const std::string text = "(" + AArea + ")";
  QImage work(measurer.TextWidth(text), measurer.TextHeight(), QImage::Format_RGB32);
  // The image is opaque, so it is filled with the tree's face colour to blend into the row.
  work.fill(ToQColor(GlobalPalette().TreeView().Face()));
  {
    QPainter painter(&work);
    TQtCanvas workCanvas(painter);
    workCanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
    workCanvas.SetFont(TFont{"Arial", 8, false, false, false, kFileNameGrey, 0});
    workCanvas.TextOut(0, 2, text);
  }
  // Lines the areas up at their right edge by starting wider ones further left. With names 80 and
  // areas 30, an area 20 wide starts at 107 and one 30 wide at 97 from the caption's left; both
  // reach 127 before the equal extra width of the brackets.
  ACanvas.DrawImage(R.left() + names + areas - measurer.TextWidth(AArea) + 17, R.top(), work);
}

void TTreeNodeDelegate::DrawArrows(TQtCanvas& ACanvas, const QRect& R, const std::string& ACaption,
                                   TColour ABackground) const {
  const std::vector<std::string> characters = Characters(ACaption);
  const TColour grey = ColorToRGB(clGrayText);
  // Starts where paint puts the caption and advances by the width of each character, so the canvas
  // must still hold the caption's font when this is called.
  int x = R.left() + 2;
  const int y = R.top() + 1;
  for (size_t i = 0; i < characters.size(); ++i) {
    // The bounds test comes before the look at the next character, so a caption ending in "-" is
    // left as it is.
    if (characters[i] == "-" && i + 1 < characters.size() && characters[i + 1] == ">") {
      // The square that hides the two characters, never wider than they are, so the next one stays whole.
      ACanvas.SetBrushColour(ABackground);
      ACanvas.FillRect(x, y + 2, x + std::min(12, ACanvas.TextWidth("->")), y + 14);
      ACanvas.SetPenColour(grey);
      ACanvas.SetPenWidth(1);
      // Five upright strokes, each a pixel further right and shorter at both ends, form the arrow
      // head: the first runs from y + 4 to y + 13, the last from y + 8 to y + 9.
      for (int k = 0; k < 5; ++k) {
        ACanvas.MoveTo(x + 6 + k, y + 4 + k);
        ACanvas.LineTo(x + 6 + k, y + 13 - k);
      }
      ACanvas.SetBrushColour(grey);
      ACanvas.FillRect(x + 1, y + 7, x + 7, y + 10);
    }
    // Also counts the hidden "-" and, on the next pass, the ">", so a later arrow in the same
    // caption still lands on its own characters.
    x += ACanvas.TextWidth(characters[i]);
  }
}

// The application's style, except that a selected node's row and branch lines stay unhighlighted: the tree marks
// only the caption, as the delegate draws it.
class TNavigatorStyle : public QProxyStyle {
public:
  int styleHint(StyleHint AHint, const QStyleOption* AOption, const QWidget* AWidget,
                QStyleHintReturn* AReturn) const override {
    if (AHint == SH_ItemView_ShowDecorationSelected) return 0;
    return QProxyStyle::styleHint(AHint, AOption, AWidget, AReturn);
  }
};

// Restores repainting and clears the load mark when a load ends, also by an exception.
class TLoadScope {
public:
  // Only the mark is set here. Load switches repainting off itself, after it has read the top
  // node.
  TLoadScope(bool& ALoading, QTreeWidget& ATree) : FLoading(ALoading), FTree(ATree) { FLoading = true; }
  ~TLoadScope() {
    // Repainting returns before the mark is cleared, so anything this sets off at once still sees
    // a load running.
    FTree.setUpdatesEnabled(true);
    FLoading = false;
  }
  // A copy would clear the mark in its own destructor while the load was still running.
  TLoadScope(const TLoadScope&) = delete;
  TLoadScope& operator=(const TLoadScope&) = delete;

private:
  bool& FLoading;
  QTreeWidget& FTree;
};

}  // namespace

TNavigatorTree::TNavigatorTree(QWidget* AParent) : QTreeWidget(AParent) {}

void TNavigatorTree::mousePressEvent(QMouseEvent* AEvent) {
  // The base class goes first, so the handler finds the control's current item already moved.
  QTreeWidget::mousePressEvent(AEvent);
  if (OnMousePress) OnMousePress(AEvent);
}

void TNavigatorTree::mouseMoveEvent(QMouseEvent* AEvent) {
  if (OnMouseMove && OnMouseMove(AEvent)) return;
  QTreeWidget::mouseMoveEvent(AEvent);
}

void TNavigatorTree::mouseReleaseEvent(QMouseEvent* AEvent) {
  QTreeWidget::mouseReleaseEvent(AEvent);
  if (OnMouseRelease) OnMouseRelease(AEvent);
}

void TNavigatorTree::keyReleaseEvent(QKeyEvent* AEvent) {
  QTreeWidget::keyReleaseEvent(AEvent);
  // A key held down may send repeated releases; passing on only the real one makes the selection
  // follow once, at the node where the user stops.
  if (OnKeyRelease && !AEvent->isAutoRepeat()) OnKeyRelease(AEvent->key());
}

// FMeasurer is built from FTreeFont, so the font must stay declared before it in the class:
// members are initialised in declaration order, not in the order of this list.
TFrameTreeView::TFrameTreeView(QWidget* AParent)
    : QWidget(AParent),
      FNodePlanSource(BuildTreeNodePlan),
      FImageListTree(MakeTreeImages()),
      FMeasurer(FTreeFont, 96) {
  auto* tree = new TNavigatorTree(this);
  TreeView1 = tree;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree);
  tree->setFrameShape(QFrame::NoFrame);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setIndentation(19);
  tree->setUniformRowHeights(true);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  // No user gesture starts an edit directly; EditCaption is the one way in, after OnEditing has
  // agreed.
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setDragEnabled(false);
  // The farm double-click reloads the tree; other nodes expand and collapse by the handler.
  tree->setExpandsOnDoubleClick(false);
  tree->setFont(MakeQFont(FTreeFont, 96));
  auto* style = new TNavigatorStyle();
  // setStyle does not take ownership, so the tree is made the parent to free the style with it.
  // The delegate is likewise owned by the frame, through its constructor.
  style->setParent(tree);
  tree->setStyle(style);
  tree->setItemDelegate(new TTreeNodeDelegate(*this));
  tree->OnMousePress = [this](QMouseEvent* AEvent) { TreeView1MouseDown(AEvent); };
  tree->OnKeyRelease = [this](int AKey) { TreeView1KeyUp(AKey); };
  // The frame's handler is looked up on each move, so it may be set or replaced later. With none
  // the answer is false and the tree handles the move itself.
  tree->OnMouseMove = [this](QMouseEvent* AEvent) { return OnMouseMove && OnMouseMove(AEvent); };
  tree->OnMouseRelease = [this](QMouseEvent* AEvent) {
    if (OnMouseUp) OnMouseUp(AEvent);
  };
  connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* AItem) { TreeView1Click(AItem); });
  connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* AItem) { TreeView1DblClick(AItem); });
  connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* AItem) { TreeView1Expanded(AItem, true); });
  connect(tree, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* AItem) { TreeView1Expanded(AItem, false); });
  RefreshColor();
}

// The connections were made with the frame as their context object, so disconnecting by receiver
// removes them all. The plain function hooks are not Qt connections and have to be emptied one by
// one.
TFrameTreeView::~TFrameTreeView() {
  // The tree outlives the frame's members while QWidget frees its children: it must not call back.
  TreeView1->disconnect(this);
  auto* tree = static_cast<TNavigatorTree*>(TreeView1);
  tree->OnMousePress = nullptr;
  tree->OnMouseMove = nullptr;
  tree->OnMouseRelease = nullptr;
  tree->OnKeyRelease = nullptr;
}

void TFrameTreeView::SetMultiHighlight(bool AValue) {
  if (AValue == FMultiHighlight) return;
  FMultiHighlight = AValue;
  TreeView1->viewport()->update();
}

void TFrameTreeView::RefreshColor() {
  const TColorPair& pair = GlobalPalette().TreeView();
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(pair.Face()));
  palette.setColor(QPalette::Base, ToQColor(pair.Face()));
  palette.setColor(QPalette::Text, ToQColor(pair.Text()));
  setPalette(palette);
  // A plain child widget does not paint its background unless told to, so without this the Window
  // colour would have no effect. The delegate reads the global palette on each paint, so a repaint
  // is enough to recolour the nodes.
  setAutoFillBackground(true);
  TreeView1->setPalette(palette);
  TreeView1->viewport()->update();
}

TStoreObject* TFrameTreeView::NodeData(const QTreeWidgetItem* AItem) {
  // Reverses the conversion to void* made in AddNodes. The item does not own the object, so the
  // pointer is good only as long as the model keeps it.
  return AItem ? static_cast<TStoreObject*>(AItem->data(0, kDataRole).value<void*>()) : nullptr;
}

int TFrameTreeView::NodeUnit(const QTreeWidgetItem* AItem) { return AItem ? AItem->data(0, kUnitRole).toInt() : -1; }

int TFrameTreeView::NodeImage(const QTreeWidgetItem* AItem) {
  return AItem ? AItem->data(0, kImageRole).toInt() : -1;
}

QRect TFrameTreeView::CaptionRect(const QTreeWidgetItem* AItem) const {
  const QRect row = TreeView1->visualItemRect(AItem);
  // The same 4 extra pixels as in sizeHint: a row starting at 19 with a caption 50 wide gives a
  // rectangle from 38 with width 54.
  const int width = FMeasurer.TextWidth(AItem->text(0).toStdString()) + 4;
  return {row.left() + kPictureSlot, row.top(), width, row.height()};
}

bool TFrameTreeView::Highlighted(const QTreeWidgetItem* AItem) const {
  TStoreObject* object = NodeData(AItem);
  if (!object) return false;
  const bool selected = AItem->isSelected();
  // With focus the selected node already has the style's panel, so it gets the box only when focus
  // is elsewhere.
  if (selected) return !TreeView1->hasFocus();
  // The other nodes of the selected object, matched by address whatever their unit, and only for
  // objects the model counts as shown more than once.
  return FMultiHighlight && object == FSel.GetSelObject() && ShownMoreThanOnce(object);
}

void TFrameTreeView::AddNodes(const std::vector<TTreeNode>& ANodes) {
  std::vector<QTreeWidgetItem*> items(ANodes.size());
  QList<QTreeWidgetItem*> top;
  for (size_t i = 0; i < ANodes.size(); ++i) {
    const TTreeNode& node = ANodes[i];
    // Parent is an index into the same list, so a parent must come before its children. A child
    // listed first would find an empty entry and end up at the top level.
    QTreeWidgetItem* parent = node.Parent >= 0 ? items[static_cast<size_t>(node.Parent)] : nullptr;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem();
    item->setText(0, QString::fromStdString(node.Caption));
    item->setData(0, kDataRole, QVariant::fromValue(static_cast<void*>(node.Data)));
    item->setData(0, kUnitRole, node.Unit);
    item->setData(0, kImageRole, node.Image);
    item->setData(0, kKindRole, static_cast<int>(node.Kind));
    items[i] = item;
    if (!parent) top.append(item);
  }
  TreeView1->addTopLevelItems(top);
  // Opening has to wait until the items are in the tree, because setExpanded does nothing on an
  // item that belongs to no view.
  for (size_t i = 0; i < ANodes.size(); ++i)
    if (ANodes[i].Expanded) items[i]->setExpanded(true);
}

void TFrameTreeView::Load() {
  if (FLoading) return;
  TLoadScope scope(FLoading, *TreeView1);
  // Read before clear() deletes the items. The pointer is only compared with the new nodes and not
  // followed, so it does no harm if the object has since left the model.
  TStoreObject* topObject = NodeData(TreeView1->itemAt(0, 0));
  TreeView1->setUpdatesEnabled(false);
  TreeView1->clear();
  // The tree stays empty here, and the scope object still restores repainting and the mark.
  if (!FFarms || FFarms->None()) return;
  const std::vector<TTreeNode> nodes = FNodePlanSource(*FFarms, FFarmsOnly);
  AddNodes(nodes);

  // With nothing selected, the current farm's last selected object is taken up again; if it has
  // none, the search below falls back to a farm.
  if (FSel.None())
    if (TFarm* farm = FFarms->GetCurrent())
      FSel.SetSelObject(dynamic_cast<TStoreObject*>(farm->GetLastSelectedObject()));

  QTreeWidgetItem* found = nullptr;
  QTreeWidgetItem* lastFarm = nullptr;
  QTreeWidgetItem* topItem = nullptr;
  for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
    QTreeWidgetItem* item = *it;
    TStoreObject* object = NodeData(item);
    // The first match wins, and a negative unit matches any farmlet. For an object under units 0
    // and 1 with unit 1 selected, the node under unit 0 is passed over.
    if (!found && FSel.Exists() && object == FSel.GetSelObject() &&
        (FSel.GetSelUnit() < 0 || NodeUnit(item) == FSel.GetSelUnit()))
      found = item;
    if (object && object->GetCode() == 'F') lastFarm = item;
    if (topObject && object == topObject) topItem = item;
  }
  if (found) {
    // The selected node shows, its parents open; each opened parent keeps that state through the next load, as if
    // the user had opened it, so that a load after an edit folds nothing up.
    for (QTreeWidgetItem* parent = found->parent(); parent; parent = parent->parent()) {
      parent->setExpanded(true);
      // Stored by hand, because the expanded signal raised by the line above is ignored during a
      // load.
      StoreExpanded(parent, true);
    }
    TreeView1->setCurrentItem(found);
  } else if (lastFarm) {
    // The selected object has no node any more, so the selection itself moves to the last farm,
    // with no farmlet.
    TreeView1->setCurrentItem(lastFarm);
    FSel.SetSelObject(NodeData(lastFarm));
    FSel.SetSelUnit(-1);
  }
  // Comes after setCurrentItem, which may scroll the view to the selected node and would undo the
  // restored position.
  if (topItem) TreeView1->scrollToItem(topItem, QAbstractItemView::PositionAtTop);
  FIntact = true;
  if (FNewObject) EditCaption(TreeView1->currentItem());
  // The request holds for one load, even if OnEditing refused the edit.
  FNewObject = false;
}

void TFrameTreeView::EditCaption(QTreeWidgetItem* AItem) {
  if (!AItem || !OnEditing || !OnEditing(AItem)) return;
  // editItem does nothing for an item without this flag; setModelData takes it away again when the
  // edit is committed.
  AItem->setFlags(AItem->flags() | Qt::ItemIsEditable);
  TreeView1->editItem(AItem);
}

void TFrameTreeView::Refresh() {
  if (!FIntact) {
    Load();
    // Load returns without setting the mark when no farms are open; setting it here keeps the next
    // Refresh from loading again.
    FIntact = true;
    return;
  }
  // Matches by object alone, so the unit plays no part here, unlike in Load.
  for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
    (*it)->setSelected(FSel.Exists() && NodeData(*it) == FSel.GetSelObject());
}

void TFrameTreeView::ShowHideFarmlets() {
  if (!FFarms) return;
  if (TFarm* farm = FFarms->GetCurrent()) farm->SetShowFarmlets(!farm->GetShowFarmlets());
  // Farmlet nodes come or go with the flag, so a repaint would not do and the nodes are rebuilt.
  Load();
}

void TFrameTreeView::FollowNode(QTreeWidgetItem* AItem) {
  if (!AItem) return;
  // The unit is stored first, so it already fits the new object when SetSelObject runs.
  FSel.SetSelUnit(NodeUnit(AItem));
  FSel.SetSelObject(NodeData(AItem));
}

void TFrameTreeView::TreeView1Click(QTreeWidgetItem* AItem) {
  if (FLoading) return;
  (void)AItem;
  QTreeWidgetItem* selected = TreeView1->currentItem();
  // A current node can be unselected, for example after a Ctrl+click on it; the selection then
  // stays as it was.
  if (!selected || !selected->isSelected()) return;
  FollowNode(selected);
  // Qt repaints only the rows whose state changed, while the boxes on the object's other nodes
  // have to move too.
  if (FMultiHighlight) TreeView1->viewport()->update();
}

void TFrameTreeView::TreeView1KeyUp(int AKey) {
  if (AKey == Qt::Key_Up || AKey == Qt::Key_Down) TreeView1Click(TreeView1->currentItem());
}

void TFrameTreeView::TreeView1MouseDown(QMouseEvent* AEvent) {
  if (FLoading || !FFarms || FFarms->None()) return;
  const QPoint at = AEvent->position().toPoint();
  QTreeWidgetItem* item = TreeView1->itemAt(at);
  // A press on empty space or on a node without an object leaves the selection alone and calls no
  // hook.
  if (!item || !NodeData(item)) return;
  TreeView1->setCurrentItem(item);
  FollowNode(item);
  const char code = FSel.Code();
  // 'A' is the set of farms itself, so for it, as for '?', no farm is made current. For the rest
  // the farm of the selection becomes current, which ShowHideFarmlets relies on.
  if (code != '?' && code != 'A')
    if (TFarmData* set = FSel.FarmData()) set->SetCurrent(FSel.Farm());
  // The hooks run last, so a menu or a drag starts with selection and current farm already on the
  // pressed node.
  if (AEvent->button() == Qt::RightButton && OnRightPress) OnRightPress(item, at);
  if (AEvent->button() == Qt::LeftButton && OnLeftPress) OnLeftPress(item, at);
}

void TFrameTreeView::TreeView1DblClick(QTreeWidgetItem* AItem) {
  if (FLoading || !AItem) return;
  if (FSel.Code() == 'F' && NodeData(AItem) == FSel.GetSelObject()) {
    // Opened first, so that the farm's nodes are in view after the reload.
    FSel.Farm()->SetExpanded(true);
    ShowHideFarmlets();
    FSel.Change();
    // The reload has deleted AItem, so it must not be touched from here on.
    return;
  }
  // The signal this raises reaches TreeView1Expanded, which stores the new state.
  AItem->setExpanded(!AItem->isExpanded());
}

void TFrameTreeView::TreeView1Expanded(QTreeWidgetItem* AItem, bool AExpanded) {
  // AddNodes opens items itself during a load; those signals only echo the model and must not be
  // written back.
  if (FLoading) return;
  StoreExpanded(AItem, AExpanded);
  if (QTreeWidgetItem* selected = TreeView1->currentItem(); selected && selected->isSelected())
    FollowNode(selected);
}

void TFrameTreeView::StoreExpanded(QTreeWidgetItem* AItem, bool AExpanded) {
  TStoreObject* object = NodeData(AItem);
  if (!object) return;
  switch (object->GetCode()) {
    case 'A': static_cast<TFarmData&>(*object).SetExpanded(AExpanded); break;
    case 'F': static_cast<TFarm&>(*object).SetExpanded(AExpanded); break;
    case 'E': static_cast<TEnterprise&>(*object).SetExpanded(AExpanded); break;
    case 'G':
      static_cast<TSpeciesGroup&>(*object).SetExpanded(AExpanded);
      if (!AExpanded) AItem->setData(0, kImageRole, kTreeImageClosedFolder);
      break;
    case 'P':
      // The open state belongs to the farmlet, not the plan, so the same plan folds separately
      // under each farmlet. With a negative unit there is nowhere to store it.
      if (const int unit = NodeUnit(AItem); unit >= 0)
        static_cast<TPlan&>(*object).GetFarmlets().GetUnit(unit)->SetExpanded(AExpanded);
      break;
    default: break;
  }
}
