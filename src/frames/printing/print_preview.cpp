/*
 * Runs the print preview window, from the queue tree and the page view to the print job. A change
 * to the queue, paper or scale goes through Rebuild, which paginates and redraws the pages, then
 * ShowPage, which picks the page to show, and UpdateControls, which sets the buttons. The page
 * panel keeps a bare pointer to its page and Rebuild destroys the old pages, so ShowPage must
 * follow before the next paint. Tree nodes likewise hold bare item addresses and have to be
 * refilled when items leave the queue.
 */
#include "frames/printing/print_preview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPushButton>

#include <cmath>
#include <cstdint>

#include "common/app/tovrel_persist.h"
#include "controls/base/align_layout.h"
#include "controls/base/event_guard.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "frames/printing/preview_pictures.h"
#include "frames/printing/print_item_properties.h"
#include "frames/printing/print_windows.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/picture_replay.h"
#include "platform/canvas/system_colors.h"
#include "platform/dialog/dialog_runner.h"
#include "platform/printer/printer.h"
#include "platform/printer/qt/qt_printer.h"
#include "platform/window/qt/qt_form_window.h"

namespace {

// Both roles sit on column 0 of a tree node: the address of its queue item and the index of its
// icon.
constexpr int kItemRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToPixels(double AValue) { return static_cast<int>(std::nearbyint(AValue)); }

TPanelButton* AddButton(QWidget& AParent, int AX, int AWidth, const std::string& ACaption,
                        std::function<void()> AClick) {
  auto* button = new TPanelButton(&AParent);  // owned by the parent
  button->setGeometry(AX, 3, AWidth, 28);
  button->SetCaption(ACaption);
  button->SetOnClick([click = std::move(AClick)](QWidget&) { click(); });
  return button;
}

// Made on first use and kept for the life of the program; RefreshNode indexes it by an item's
// ImageIndex.
const std::vector<QImage>& QueueIcons() {
  static const std::vector<QImage> icons = MakeQueueIcons();
  return icons;
}

}  // namespace

TPreviewPagePanel::TPreviewPagePanel(QWidget* AParent) : TCustomPanel(AParent) {
  SetBevelOuter(bvNone);
  SetColor(clWhite);
}

void TPreviewPagePanel::SetPicture(const printing::TPrintPage* APage, int AWidth, int AHeight, int AResolution) {
  FPage = APage;
  FPageWidth = AWidth;
  FPageHeight = AHeight;
  // RenderPage divides by the resolution, so a value of zero or less falls back to 96.
  FPageResolution = AResolution > 0 ? AResolution : 96;
  // Dropping the cached image forces a new rendering even when the size is unchanged, since the
  // page behind it may have been redrawn.
  FShown = QImage();
  update();
}

// Needs a page and positive page sizes; Paint checks both before calling.
QImage TPreviewPagePanel::RenderPage(QSize ASize) const {
  // Replayed straight at a preview's scale, the blocks' 1-pixel lines (a plot's outline and grid) fall between the
  // screen's pixels and vanish but for stray pieces: the page is drawn at twice its size at 96 pixels per inch (the
  // panel's size when that is larger) and averaged down to the panel.
  QSize work(static_cast<int>(std::lround(FPageWidth * 2.0 * 96 / FPageResolution)),
             static_cast<int>(std::lround(FPageHeight * 2.0 * 96 / FPageResolution)));
  // A page of 4800 × 6600 at 600 pixels per inch gives 1536 × 2112. If the panel exceeds that on
  // either side, the page is drawn at the panel's size and not scaled afterwards.
  if (work.width() < ASize.width() || work.height() < ASize.height()) work = ASize;
  QImage page(work, QImage::Format_RGB32);
  // The picture's replay scales by the device's logical resolution: the panel's, as when drawn on it directly.
  page.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
  page.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
  page.fill(Qt::white);
  {
    // The inner scope ends the painter before the image is scaled or returned.
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(static_cast<double>(work.width()) / FPageWidth, static_cast<double>(work.height()) / FPageHeight);
    DrawPictureOneToOne(painter, FPage->Metafile());
  }
  // The aspect ratio can be ignored because SizePagePanel already gives the panel the page's
  // proportions, up to rounding.
  return work == ASize ? page : page.scaled(ASize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TPreviewPagePanel::Paint(TQtCanvas& ACanvas) {
  TCustomPanel::Paint(ACanvas);
  if (!FPage || FPageWidth <= 0 || FPageHeight <= 0 || width() <= 0 || height() <= 0) return;
  const double ratio = devicePixelRatioF();
  // The image is made in device pixels and drawn into the logical rectangle: at a ratio of 1.5 a
  // panel 400 wide gets an image 600 wide, so the page stays sharp on a scaled screen.
  const QSize size(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
  // Repaints at the same size reuse the image; a resize or SetPicture, which empties it, leads to
  // a new rendering.
  if (FShown.size() != size) FShown = RenderPage(size);
  ACanvas.Painter().drawImage(QRectF(0, 0, width(), height()), FShown);
}

// The base handler is not called here or in the move and release handlers, so the tree's own mouse
// selection and dragging do not run. The preview's callbacks have to select the node themselves.
void TPreviewTree::mousePressEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  GuardEvent([&] {
    if (OnMouseDown) OnMouseDown(AEvent->button(), at);
  });
}

void TPreviewTree::mouseMoveEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  GuardEvent([&] {
    if (OnMouseMove) OnMouseMove(at);
  });
}

void TPreviewTree::mouseReleaseEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  GuardEvent([&] {
    if (OnMouseUp) OnMouseUp(at);
  });
}

void TPreviewTree::keyReleaseEvent(QKeyEvent* AEvent) {
  // Keys keep the tree's normal behaviour: the press has already moved the current node, and the
  // release lets the preview follow it.
  QTreeWidget::keyReleaseEvent(AEvent);
  GuardEvent([&] {
    if (OnKeyUp) OnKeyUp();
  });
}

TfrmPrintPreview::TfrmPrintPreview(printing::TPrintInfo& AQueue, QWidget* AParent)
    : QWidget(AParent, Qt::Window | Qt::WindowStaysOnTopHint), FQueue(AQueue) {
  setWindowTitle("Print Preview");
  QFont arial("Arial");
  arial.setPointSize(8);
  setFont(arial);
  resize(1122, 829);
  setMinimumSize(545, 340);
  // The layout installs itself on the window, which then owns it; later layout() calls return it.
  new TAlignLayout(this);

  pnlBottom = AddAlignedPanel(*this, alBottom, 1122, 50);
  btnLater = new QPushButton("Close (Print Later)", pnlBottom);
  btnLater->setGeometry(822, 9, 120, 32);
  btnLater->setDefault(true);
  btnPrintNow = new QPushButton("Print Now", pnlBottom);
  btnPrintNow->setGeometry(972, 9, 120, 32);
  // The handlers run inside GuardEvent because an exception must not escape into Qt's event loop.
  connect(btnLater, &QPushButton::clicked, this, [this] { GuardEvent([this] { btnLaterClick(); }); });
  connect(btnPrintNow, &QPushButton::clicked, this, [this] { GuardEvent([this] { btnPrintNowClick(); }); });

  pnlLeft = AddAlignedPanel(*this, alLeft, 211, 700);
  pnlButtons2 = AddAlignedPanel(*pnlLeft, alTop, 211, 34);
  btnProperties = AddButton(*pnlButtons2, 4, 40, "", [this] { btnPropertiesClick(); });
  btnProperties->SetGlyph(MakePreviewGlyph(pgProperties));
  btnProperties->setToolTip("Properties");
  btnDelete = AddButton(*pnlButtons2, 46, 40, "", [this] { btnDeleteClick(); });
  btnDelete->SetGlyph(MakePreviewGlyph(pgDelete));
  btnDelete->setToolTip("Delete");
  btnClearAll = AddButton(*pnlButtons2, 88, 60, "Clear All", [this] { btnClearAllClick(); });

  auto* hint = new QWidget(pnlLeft);
  hint->resize(211, 48);
  TAlignLayout::SetAlign(*hint, alBottom);
  pnlLeft->layout()->addWidget(hint);
  auto* hintPicture = new QLabel(hint);
  hintPicture->setPixmap(QPixmap::fromImage(MakePreviewGlyph(pgHint)));
  hintPicture->setGeometry(4, 6, 16, 16);
  Label1 = new QLabel("Drag and Drop to reorder items in the queue. Right click on an item for more options.", hint);
  Label1->setWordWrap(true);
  Label1->setGeometry(24, 2, 183, 44);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  TreeView1 = new TPreviewTree(pnlLeft);
  TAlignLayout::SetAlign(*TreeView1, alClient);
  pnlLeft->layout()->addWidget(TreeView1);
  TreeView1->setHeaderHidden(true);
  TreeView1->setRootIsDecorated(false);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
  TreeView1->OnMouseDown = [this](Qt::MouseButton AButton, QPoint AAt) { TreeView1MouseDown(AButton, AAt); };
  TreeView1->OnMouseMove = [this](QPoint AAt) { TreeView1MouseMove(AAt); };
  TreeView1->OnMouseUp = [this](QPoint AAt) { TreeView1MouseUp(AAt); };
  // A key release is treated as a click, so moving through the tree with the keyboard also turns
  // to the selected item's page.
  TreeView1->OnKeyUp = [this] { TreeView1Click(); };

  Splitter1 = new TSplitterControl(this);
  Splitter1->SetMinSize(50);
  layout()->addWidget(Splitter1);

  pnlPageSide = AddAlignedPanel(*this, alClient, 900, 779);
  pnlButtons1 = AddAlignedPanel(*pnlPageSide, alTop, 900, 34);
  btnPageSetup = AddButton(*pnlButtons1, 4, 100, "Page Setup...", [this] { btnPageSetupClick(); });
  btnPrevPage = AddButton(*pnlButtons1, 116, 30, "", [this] { btnPrevPageClick(); });
  btnPrevPage->SetGlyph(MakePreviewGlyph(pgPrevPage));
  // This button and btnScale do nothing when clicked; they serve as labels for the page number and
  // the scale.
  btnPageNum = AddButton(*pnlButtons1, 146, 78, "", [] {});
  btnNextPage = AddButton(*pnlButtons1, 224, 30, "", [this] { btnNextPageClick(); });
  btnNextPage->SetGlyph(MakePreviewGlyph(pgNextPage));
  btnSmaller = AddButton(*pnlButtons1, 266, 30, "", [this] { btnSmallerClick(); });
  btnSmaller->SetGlyph(MakePreviewGlyph(pgSmaller));
  btnScale = AddButton(*pnlButtons1, 296, 48, "", [] {});
  btnLarger = AddButton(*pnlButtons1, 344, 30, "", [this] { btnLargerClick(); });
  btnLarger->SetGlyph(MakePreviewGlyph(pgLarger));
  btnOnePage = AddButton(*pnlButtons1, 796, 100, "Fit on One Page", [this] { btnOnePageClick(); });
  pnlClient = AddAlignedPanel(*pnlPageSide, alClient, 900, 745);
  pnlClient->SetColor(clBtnShadow);
  // Not added to a layout: SizePagePanel positions it by hand, centred in pnlClient.
  pnlPage = new TPreviewPagePanel(pnlClient);

  mnuPrintItem = new QMenu(this);
  itmDeleteItem = mnuPrintItem->addAction("Delete from Queue");
  itmStartNewPage = mnuPrintItem->addAction("Start on New Page");
  itmStartNewPage->setCheckable(true);
  mnuPrintItem->addSeparator();
  itmProperties = mnuPrintItem->addAction("Properties...");
  // The check mark is brought up to date each time the menu opens, as the selected item may have
  // changed.
  connect(mnuPrintItem, &QMenu::aboutToShow, this, [this] { GuardEvent([this] { mnuPrintItemPopup(); }); });
  connect(itmDeleteItem, &QAction::triggered, this, [this] { GuardEvent([this] { btnDeleteClick(); }); });
  connect(itmStartNewPage, &QAction::triggered, this, [this] { GuardEvent([this] { itmStartNewPageClick(); }); });
  connect(itmProperties, &QAction::triggered, this, [this] { GuardEvent([this] { btnPropertiesClick(); }); });
}

TfrmPrintPreview::~TfrmPrintPreview() = default;

// A node without stored data yields the number 0 and so a null item, which lets callers test both
// cases at once.
printing::TPrintItem* TfrmPrintPreview::ItemOf(const QTreeWidgetItem* ANode) {
  if (!ANode) return nullptr;
  return reinterpret_cast<printing::TPrintItem*>(ANode->data(0, kItemRole).value<quintptr>());
}

int TfrmPrintPreview::ImageIndexOf(const QTreeWidgetItem* ANode) {
  return ANode ? ANode->data(0, kImageRole).toInt() : -1;
}

// Searches the top level only, which is where FillQueueTree puts its nodes.
QTreeWidgetItem* TfrmPrintPreview::NodeOf(const printing::TPrintItem* AItem) const {
  for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
    if (ItemOf(TreeView1->topLevelItem(i)) == AItem) return TreeView1->topLevelItem(i);
  return nullptr;
}

void TfrmPrintPreview::Measure() { FOnePageScale = FQueue.EstablishOnePageScale(); }

// The order matters: BuildPages draws from the frames that pagination lays out. Page pointers
// taken earlier are invalid afterwards.
void TfrmPrintPreview::Rebuild() {
  FQueue.Repaginate();
  FQueue.BuildPages();
}

void TfrmPrintPreview::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  GuardEvent([this] { FormShow(); });
}

void TfrmPrintPreview::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  // Applies the new geometry to the panels at once, because FormResize reads their sizes straight
  // away.
  if (layout()) layout()->activate();
  GuardEvent([this] { FormResize(); });
}

void TfrmPrintPreview::FormShow() {
  // Restored, never stored: the layout store keeps what the user last had elsewhere.
  if (TTovrelPersist* persist = FindPersist()) {
    TQtFormWindow form(*this);
    persist->LoadForm(form, "Preview");
    persist->LoadPanel(*pnlLeft, "Preview");
    // The restored sizes must reach the panels before SizePagePanel measures pnlClient.
    layout()->activate();
  }
  SizePagePanel();
  Measure();
  Rebuild();
  FillQueueTree();
  ShowPage();
  // Comes after the tree is refilled, since that drops the selection on which Properties and
  // Delete depend.
  UpdateControls();
  btnLater->setFocus();
}

void TfrmPrintPreview::FormResize() {
  PlaceBarButtons();
  const int width = btnPrintNow->width();
  // For buttons 120 wide in a panel of 1122, Print Now goes to 1122 - 150 = 972 and Close to 1122
  // - 300 = 822, the places the constructor gives them.
  btnPrintNow->move(pnlBottom->width() - static_cast<int>(1.25 * width), btnPrintNow->y());
  btnLater->move(pnlBottom->width() - static_cast<int>(2.5 * width), btnLater->y());
  SizePagePanel();
  ShowPage();
}

void TfrmPrintPreview::PlaceBarButtons() {
  // The floor of 380 keeps the button clear of btnLarger, which ends at 344 + 30 = 374, when the
  // bar is narrow.
  btnOnePage->move(std::max(380, pnlButtons1->width() - btnOnePage->width() - 4), btnOnePage->y());
}

void TfrmPrintPreview::SizePagePanel() {
  const TPrinter& printer = GetPrinter();
  const int pageWidth = printer.PageWidth();
  const int pageHeight = printer.PageHeight();
  // Without a page size there are no proportions to keep, and the divisions below would fail; the
  // panel stays where it is.
  if (pageWidth == 0 || pageHeight == 0) return;
  const int clientWidth = pnlClient->width();
  const int clientHeight = pnlClient->height();
  int width = 0;
  int height = 0;
  // The page's longer side takes nine tenths of the client area and the other side follows. A 4800
  // × 6600 page in a 900 × 700 area becomes 630 high and 458 wide, placed at (221, 35).
  if (pageWidth < pageHeight) {
    height = RoundToPixels(0.9 * clientHeight);
    width = RoundToPixels(static_cast<double>(pageWidth) * height / pageHeight);
  } else {
    width = RoundToPixels(0.9 * clientWidth);
    height = RoundToPixels(static_cast<double>(pageHeight) * width / pageWidth);
  }
  pnlPage->setGeometry(RoundToPixels((clientWidth - width) / 2.0), RoundToPixels((clientHeight - height) / 2.0), width,
                       height);
}

void TfrmPrintPreview::RefreshNode(QTreeWidgetItem* ANode, const printing::TPrintItem& AItem) {
  // Callers pass the tree's current node, which can be null.
  if (!ANode) return;
  ANode->setText(0, QString::fromStdString(AItem.FullCaption()));
  const int index = AItem.ImageIndex();
  ANode->setData(0, kImageRole, index);
  // An index without an icon throws std::out_of_range here.
  ANode->setIcon(0, QIcon(QPixmap::fromImage(QueueIcons().at(static_cast<size_t>(index)))));
}

void TfrmPrintPreview::FillQueueTree() {
  // Deletes the old nodes and with them the tree's selection, but leaves FSelItem alone: whoever
  // removes the selected item must reset it.
  TreeView1->clear();
  for (int i = 0; i < FQueue.Items().Count(); ++i) {
    printing::TPrintItem& item = FQueue.Items().GetItem(i);
    // Constructing the node with the tree as parent also appends it, so the rows follow the
    // queue's order.
    auto* node = new QTreeWidgetItem(TreeView1);  // owned by the tree
    node->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(&item)));
    RefreshNode(node, item);
  }
}

// FPageNum counts from 0 and is -1 when there are no pages. Handlers may leave it out of range,
// since it is brought back here: after a deletion that cuts 5 pages to 3, index 4 becomes 2 and
// the caption reads "Page 3 of 3".
void TfrmPrintPreview::ShowPage() {
  const int count = FQueue.Pages().Count();
  if (count == 0) {
    FPageNum = -1;
    pnlPage->SetPicture(nullptr, 0, 0);
  } else {
    if (FPageNum < 0) FPageNum = 0;
    if (FPageNum >= count) FPageNum = count - 1;
    btnPageNum->SetCaption("  Page " + std::to_string(FPageNum + 1) + " of " + std::to_string(count) + "  ");
    const TPrinter& printer = GetPrinter();
    pnlPage->SetPicture(&FQueue.Pages().GetPage(FPageNum), printer.PageWidth(), printer.PageHeight(),
                        printer.Resolution());
  }
  btnPrevPage->SetEnabled(FPageNum > 0);
  // With no pages both tests fail, so both arrows are disabled.
  btnNextPage->SetEnabled(FPageNum >= 0 && FPageNum < count - 1);
}

void TfrmPrintPreview::UpdateControls() {
  // Qt can keep a node current after it has been deselected, so both are asked.
  const bool selected = TreeView1->currentItem() && TreeView1->currentItem()->isSelected();
  btnProperties->SetEnabled(selected);
  btnDelete->SetEnabled(selected);
  btnPrintNow->setEnabled(FQueue.Pages().Count() > 0);
  btnClearAll->SetEnabled(FQueue.Items().Count() > 0);
  // These bounds match the 20 to 100 range to which the two click handlers limit the scale.
  btnSmaller->SetEnabled(FQueue.Percent > 20);
  btnLarger->SetEnabled(FQueue.Percent < 100);
  // Enabled only for a positive measured scale that differs from the one in use, so a click always
  // changes something.
  btnOnePage->SetEnabled(FOnePageScale > 0 && FOnePageScale != FQueue.Percent);
  btnScale->SetCaption(std::to_string(FQueue.Percent) + " %");
}

void TfrmPrintPreview::btnNextPageClick() {
  ++FPageNum;
  ShowPage();
  UpdateControls();
}

void TfrmPrintPreview::btnPrevPageClick() {
  --FPageNum;
  ShowPage();
  UpdateControls();
}

void TfrmPrintPreview::TreeView1Click() {
  QTreeWidgetItem* node = TreeView1->currentItem();
  if (node && node->isSelected() && ItemOf(node)) {
    FSelItem = ItemOf(node);
    // StartsOnPage counts from 1 and FPageNum from 0. Without a selected item the current page is
    // kept.
    FPageNum = FSelItem->StartsOnPage() - 1;
  }
  ShowPage();
  UpdateControls();
}

void TfrmPrintPreview::TreeView1MouseDown(Qt::MouseButton AButton, QPoint AAt) {
  // Kept in screen coordinates, even for a press beside the nodes: the menu and the Properties
  // dialog open at this point.
  FMousePt = TreeView1->viewport()->mapToGlobal(AAt);
  QTreeWidgetItem* node = TreeView1->itemAt(AAt);
  // A press on empty space keeps the earlier selection.
  if (!node || !ItemOf(node)) return;
  TreeView1->setCurrentItem(node);
  node->setSelected(true);
  FSelItem = ItemOf(node);
  if (AButton == Qt::RightButton) {
    mnuPrintItem->popup(FMousePt);
  } else if (AButton == Qt::LeftButton) {
    // A left press only arms the drag; it begins once the mouse has moved far enough, so a plain
    // click stays a click.
    FDragStarted = true;
    FDragStartX = AAt.x();
    FDragStartY = AAt.y();
    FDragNode = node;
    FDragObject = FSelItem;
  }
}

void TfrmPrintPreview::TreeView1MouseMove(QPoint AAt) {
  // Six pixels along either axis start the drag: a move of (5, 5) does not, one of (6, 0) does.
  if (FDragStarted && (std::abs(AAt.x() - FDragStartX) >= 6 || std::abs(AAt.y() - FDragStartY) >= 6)) {
    FDragStarted = false;
    FDragging = true;
  }
  if (!FDragging) return;
  // Over a node the drop is accepted and the node remembered as its target.
  QTreeWidgetItem* node = TreeView1->itemAt(AAt);
  if (node && ItemOf(node)) {
    FDropNode = node;
    FDropObject = ItemOf(node);
  }
}

void TfrmPrintPreview::TreeView1MouseUp(QPoint AAt) {
  FDragStarted = false;
  // No drag had begun, so the release completes a click on the node selected by the press.
  if (!FDragging) {
    TreeView1Click();
    return;
  }
  QTreeWidgetItem* node = TreeView1->itemAt(AAt);
  const bool overNode = node && ItemOf(node);
  printing::TPrintItem* drop = overNode ? ItemOf(node) : nullptr;
  // Copied first, because EndDrag clears FDragObject.
  printing::TPrintItem* dragged = FDragObject;
  EndDrag();
  // A release away from the nodes cancels the drag and leaves the queue as it was.
  if (!drop || !dragged) return;
  FQueue.Items().Swap(dragged, drop);
  Rebuild();
  // Read after Rebuild, since the exchange can move the item to another page.
  FPageNum = drop->StartsOnPage() - 1;
  ShowPage();
  FillQueueTree();
  Measure();
  UpdateControls();
}

void TfrmPrintPreview::EndDrag() {
  FDragging = false;
  FDragNode = nullptr;
  FDragObject = nullptr;
  FDropNode = nullptr;
  FDropObject = nullptr;
}

void TfrmPrintPreview::btnDeleteClick() {
  if (!FSelItem) return;
  FQueue.Items().Delete(FSelItem);
  // The pointer must not outlive the item's place in the queue. The tree is refilled next for the
  // same reason: its node still carries the old address.
  FSelItem = nullptr;
  FillQueueTree();
  Measure();
  Rebuild();
  // FPageNum is not changed here; ShowPage pulls it back if the deletion removed the last pages.
  ShowPage();
  UpdateControls();
  FQueue.Ready = true;
}

void TfrmPrintPreview::btnClearAllClick() {
  FQueue.Items().Clear();
  // Reset together with the items, as in btnDeleteClick; the tree is emptied below.
  FSelItem = nullptr;
  FPageNum = -1;
  Measure();
  Rebuild();
  FillQueueTree();
  ShowPage();
  UpdateControls();
  FQueue.Ready = true;
}

void TfrmPrintPreview::btnPageSetupClick() {
  // Cancelled, the pages stand as they are: rebuilding them for the same page would only cost the user a wait.
  const TModalResult result = GetDialogRunner().ShowModal("TPrinterSetupDialog", [this] {
    auto* printer = dynamic_cast<TQtPrinter*>(&GetPrinter());
    // Page setup exists only on the Qt printer; with another one the dialog counts as cancelled
    // and nothing is rebuilt.
    if (!printer) return TModalResult::mrCancel;
    return printer->PageSetup(this) ? TModalResult::mrOK : TModalResult::mrCancel;
  });
  if (result != TModalResult::mrOK) return;
  // New paper or orientation changes the page's proportions, so the panel is resized before the
  // page is shown in it.
  SizePagePanel();
  Measure();
  Rebuild();
  ShowPage();
  UpdateControls();
}

// The page number is kept where possible: a smaller scale may leave fewer pages, and ShowPage then
// moves to the last one. The one-page scale is not measured again.
void TfrmPrintPreview::SetScale(int APercent) {
  FQueue.Percent = APercent;
  Rebuild();
  ShowPage();
  UpdateControls();
}

// Steps of 5 stop at the limit: 23 goes to 20 here, and 98 goes to 100 in btnLargerClick.
void TfrmPrintPreview::btnSmallerClick() { SetScale(std::max(20, FQueue.Percent - 5)); }

void TfrmPrintPreview::btnLargerClick() { SetScale(std::min(100, FQueue.Percent + 5)); }

void TfrmPrintPreview::btnOnePageClick() { SetScale(FOnePageScale); }

void TfrmPrintPreview::mnuPrintItemPopup() {
  itmStartNewPage->setChecked(FSelItem && FSelItem->Position == printing::ppNewPage);
}

void TfrmPrintPreview::itmStartNewPageClick() {
  if (!FSelItem) return;
  // Switching the option off sets ppDefault, whatever the position was before it was switched on.
  FSelItem->Position = FSelItem->Position == printing::ppNewPage ? printing::ppDefault : printing::ppNewPage;
  Measure();
  Rebuild();
  // The item may start on another page after the rebuild; the view follows it.
  FPageNum = FSelItem->StartsOnPage() - 1;
  ShowPage();
  UpdateControls();
  RefreshNode(TreeView1->currentItem(), *FSelItem);
}

void TfrmPrintPreview::btnPropertiesClick() {
  if (!FSelItem) return;
  TfrmPrintItemProperties dialog(*FSelItem, this);
  dialog.move(FMousePt);
  // A cancelled dialog skips the rebuild.
  if (!dialog.Execute()) return;
  Measure();
  Rebuild();
  FPageNum = FSelItem->StartsOnPage() - 1;
  ShowPage();
  UpdateControls();
  RefreshNode(TreeView1->currentItem(), *FSelItem);
}

// Showing the window again runs showEvent and so FormShow. Each call on a visible preview
// therefore restores the layout, rebuilds the pages and refills the tree.
void TfrmPrintPreview::SetOnTop(bool AOnTop) {
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, AOnTop);
  // A window whose flags change is hidden by Qt until shown again.
  if (visible) show();
}

void TfrmPrintPreview::btnPrintNowClick() {
  TPrinter& printer = GetPrinter();
  if (PrintDialogToShow()) {
    SetOnTop(false);
    const bool confirmed = ExecutePrintDialog(printer, this);
    // Done on cancel too. The rebuild this sets off runs after the dialog, so the pages follow the
    // page size the printer has by then.
    SetOnTop(true);
    if (!confirmed) return;
  }
  printer.SetTitle("Tovrel Report");
  // Thrown before the queue is touched, so the items remain for another attempt.
  if (!printer.BeginDoc()) throw TPrinterError("The printer did not accept the print job.");
  {
    // The job ends also when a page fails; the queue then stays as it is.
    struct TEndJob {
      TPrinter& Printer;
      ~TEndJob() { Printer.EndDoc(); }
    } endJob{printer};
    auto* qtPrinter = dynamic_cast<TQtPrinter*>(&printer);
    const int width = printer.PageWidth();
    const int height = printer.PageHeight();
    for (int i = 0; i < FQueue.Pages().Count(); ++i) {
      // BeginDoc has already opened the first page; a call before it would print a blank sheet.
      if (i > 0) printer.NewPage();
      // A printer of another kind still gets its page breaks, but nothing is drawn on it.
      if (!qtPrinter) continue;
      QPainter& painter = qtPrinter->Canvas().Painter();
      // BuildPages set this to the full page, so the picture keeps its margins. For a page 4800
      // wide the horizontal scale is 4799 / 4800.
      const QRect bounds = FQueue.Pages().GetPage(i).Metafile().boundingRect();
      // Saved and restored around each page, or the scales would multiply from one page to the
      // next.
      painter.save();
      // The page picture over (0, 0, width - 1, height - 1).
      if (bounds.width() > 0 && bounds.height() > 0)
        painter.scale(static_cast<double>(width - 1) / bounds.width(), static_cast<double>(height - 1) / bounds.height());
      DrawPictureOneToOne(painter, FQueue.Pages().GetPage(i).Metafile());
      painter.restore();
    }
  }
  // Reached only when every page went through; an exception above skips the clearing. The frames
  // go along with the items because they point to the items' blocks.
  FQueue.Items().Clear();
  FQueue.Frames().Clear();
  FQueue.Pages().Clear();
  FQueue.ClearEMFFiles();
  FQueue.Ready = true;
  FSelItem = nullptr;
  close();
}

void TfrmPrintPreview::btnLaterClick() { close(); }
