#pragma once

#include <QImage>

#include <QPoint>
#include <QTreeWidget>
#include <QWidget>

#include "controls/base/custom_panel.h"
#include "frames/printing/print_info.h"

class QLabel;
class QMenu;
class QAction;
class QPushButton;
class TPanelButton;
class TSplitterControl;

// The page side's white panel: the current page picture stretched over it, or nothing while the picture is hidden.
class TPreviewPagePanel : public TCustomPanel {
public:
  explicit TPreviewPagePanel(QWidget* AParent = nullptr);
  // The page to show, in a page of AWidth × AHeight pixels at AResolution pixels per inch; null hides the picture.
  void SetPicture(const printing::TPrintPage* APage, int AWidth, int AHeight, int AResolution = 96);
  bool PictureVisible() const { return FPage != nullptr; }

protected:
  void Paint(TQtCanvas& ACanvas) override;

private:
  // The page drawn at the panel's size in device pixels, kept until the page or the size changes.
  QImage RenderPage(QSize ASize) const;

  const printing::TPrintPage* FPage = nullptr;
  int FPageWidth = 0;
  int FPageHeight = 0;
  int FPageResolution = 96;  // pixels per inch
  QImage FShown;
};

// The queue list: it hands its mouse and key events to the preview, which drags its items itself.
class TPreviewTree : public QTreeWidget {
public:
  explicit TPreviewTree(QWidget* AParent = nullptr) : QTreeWidget(AParent) {}

  std::function<void(Qt::MouseButton AButton, QPoint AAt)> OnMouseDown;
  std::function<void(QPoint AAt)> OnMouseMove;
  std::function<void(QPoint AAt)> OnMouseUp;
  std::function<void()> OnKeyUp;

protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
};

// The print preview: the queued items on the left (reordered by dragging one onto another, which exchanges them),
// the rendered pages one at a time on the right, and the commands to change an item's position, delete items, change
// the scale, set the printer up and print. Every showing measures the one-page scale, rebuilds the pages and refills
// the list; closing keeps the queue, printing empties it. The queue and the installed printer are borrowed. The
// handlers are public so that the frames and tests can run them as the buttons do; they show failures through the
// error display when run from the window's own events.
class TfrmPrintPreview : public QWidget {
public:
  explicit TfrmPrintPreview(printing::TPrintInfo& AQueue, QWidget* AParent = nullptr);
  ~TfrmPrintPreview() override;

  printing::TPrintInfo& Queue() { return FQueue; }
  int PageNum() const { return FPageNum; }
  int OnePageScale() const { return FOnePageScale; }
  printing::TPrintItem* SelItem() const { return FSelItem; }
  // The tree node of an item; null when it has none.
  QTreeWidgetItem* NodeOf(const printing::TPrintItem* AItem) const;
  // The item of a node; null when it has none.
  static printing::TPrintItem* ItemOf(const QTreeWidgetItem* ANode);
  // The picture index a node shows.
  static int ImageIndexOf(const QTreeWidgetItem* ANode);

  // The showing routine (restore the layout, size the page, measure, rebuild, fill the list, show the page); a frame
  // that queues a view while the window is visible runs it again.
  void FormShow();
  void FormResize();
  void SizePagePanel();
  void FillQueueTree();
  void ShowPage();
  void UpdateControls();

  void btnNextPageClick();
  void btnPrevPageClick();
  void TreeView1Click();
  void TreeView1MouseDown(Qt::MouseButton AButton, QPoint AAt);
  void TreeView1MouseMove(QPoint AAt);
  void TreeView1MouseUp(QPoint AAt);
  void btnDeleteClick();
  void btnClearAllClick();
  void btnPageSetupClick();
  void btnSmallerClick();
  void btnLargerClick();
  void btnOnePageClick();
  void mnuPrintItemPopup();
  void itmStartNewPageClick();
  void btnPropertiesClick();
  void btnPrintNowClick();
  void btnLaterClick();

  TCustomPanel* pnlLeft;
  TCustomPanel* pnlButtons2;
  TPanelButton* btnProperties;
  TPanelButton* btnDelete;
  TPanelButton* btnClearAll;
  TPreviewTree* TreeView1;
  QLabel* Label1;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlPageSide;
  TCustomPanel* pnlButtons1;
  TPanelButton* btnPageSetup;
  TPanelButton* btnPrevPage;
  TPanelButton* btnPageNum;
  TPanelButton* btnNextPage;
  TPanelButton* btnSmaller;
  TPanelButton* btnScale;
  TPanelButton* btnLarger;
  TPanelButton* btnOnePage;
  TCustomPanel* pnlClient;
  TPreviewPagePanel* pnlPage;
  TCustomPanel* pnlBottom;
  QPushButton* btnLater;
  QPushButton* btnPrintNow;
  QMenu* mnuPrintItem;
  QAction* itmDeleteItem;
  QAction* itmStartNewPage;
  QAction* itmProperties;

protected:
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void Measure();
  void Rebuild();
  void SetScale(int APercent);
  void RefreshNode(QTreeWidgetItem* ANode, const printing::TPrintItem& AItem);
  void SetOnTop(bool AOnTop);
  void PlaceBarButtons();
  void EndDrag();

  printing::TPrintInfo& FQueue;
  int FPageNum = 0;
  int FOnePageScale = 0;
  printing::TPrintItem* FSelItem = nullptr;
  QPoint FMousePt;  // screen point of the last press on the tree
  bool FDragStarted = false;
  bool FDragging = false;
  int FDragStartX = 0;
  int FDragStartY = 0;
  QTreeWidgetItem* FDragNode = nullptr;
  printing::TPrintItem* FDragObject = nullptr;
  QTreeWidgetItem* FDropNode = nullptr;
  printing::TPrintItem* FDropObject = nullptr;
};
