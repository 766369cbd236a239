/*
 * Runs a list-and-detail page on top of the report frame. The constructor builds the widgets,
 * moves the inherited grid onto a tab and ties buttons and popup to the same operations. Refresh
 * is the centre: it looks up farm, context and list, settles the selection, rebuilds the rows and
 * then brings the detail frame in line. Choosing a row goes through ItemSelect, which updates only
 * the detail frame and the commands. FSubObject is the shared state, and it has to be in FList or
 * null before the rows and the detail frame are touched.
 */
#include "frames/base/frame_list.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include <algorithm>
#include <stdexcept>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/persist/store_list.h"
#include "common/persist/store_object.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/small/panel_frame.h"
#include "frames/navigation/navigator_images.h"
#include "model/core/farm.h"
#include "model/core/lifetime_id.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kListWidth = 185;      // pixels, before the stored width is restored
constexpr int kSplitterWidth = 4;    // pixels
constexpr int kButtonWidth = 100;    // pixels
constexpr int kButtonHeight = 28;    // pixels
constexpr int kButtonStripExtra = 2; // pixels: the strip's bevels

// The button's parent is the strip. The left-aligned buttons are created in the order New,
// Duplicate, Delete, and RefreshScale later adds up their widths to size the strip.
TPanelButton* AddListButton(TPanelFrame& AStrip, const char* ACaption) {
  auto* button = new TPanelButton(&AStrip);
  button->SetAlign(alLeft);
  button->resize(kButtonWidth, kButtonHeight);
  button->SetCaption(ACaption);
  return button;
}

}  // namespace

// The menu images are held by value in ImageListSB, and the menu panel gets only their address, so
// they have to live as long as the panel uses them.
TFrameList::TFrameList(QWidget* AOwner) : TFrameReport(AOwner), ImageListSB(MakeMenuImages()) {
  pnlDisplay = new TCustomPanel(PanelFrame);
  pnlDisplay->SetAlign(alClient);
  pnlDisplay->SetBevelOuter(bvNone);
  MenuPanel1 = new TMenuPanel(pnlDisplay);
  MenuPanel1->SetAlign(alLeft);
  MenuPanel1->resize(kListWidth, MenuPanel1->height());
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->SetImages(&ImageListSB);
  MenuPanel1->SetColor(Palette().ListView().Face());
  Splitter2 = new TSplitterControl(pnlDisplay);
  Splitter2->SetAlign(alLeft);
  Splitter2->resize(kSplitterWidth, Splitter2->height());
  Splitter2->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  // A finished drag stores the list's width straight away, and Refresh loads it back under the
  // same page name. A changed page name therefore means a different stored width.
  Splitter2->OnMoved = [this](TSplitterControl&) { Splitter2Moved(); };
  pnlDisplay->AlignLayout().addWidget(Splitter2);
  pnlClient = new TCustomPanel(pnlDisplay);
  pnlClient->SetAlign(alClient);
  pnlClient->SetBevelOuter(bvNone);

  // The tab control goes into the align layout by hand, as the splitter does. Both tabs start
  // hidden, and Refresh shows or hides them by FHasTable.
  PageControl1 = new QTabWidget(pnlDisplay);
  TAlignLayout::SetAlign(*PageControl1, alBottom);
  pnlDisplay->AlignLayout().addWidget(PageControl1);
  TabSheetMap = new QWidget();
  TabSheetTable = new QWidget();
  PageControl1->addTab(TabSheetMap, QString());
  PageControl1->addTab(TabSheetTable, QStringLiteral("Table"));
  PageControl1->setTabVisible(0, false);
  PageControl1->setTabVisible(1, false);
  PageControl1->hide();
  auto* tableLayout = new TAlignLayout(TabSheetTable);
  // The inherited grid is taken out of PanelFrame here. Qt hides a widget when it gets a new
  // parent, so without the show() below the grid would stay hidden even with its tab in front.
  QuorReport->setParent(TabSheetTable);
  tableLayout->addWidget(QuorReport);
  QuorReport->show();

  btnPrint11->hide();
  btnNew11 = AddListButton(*pnlButtons11, "New");
  btnDuplicate11 = AddListButton(*pnlButtons11, "Duplicate");
  btnDelete11 = AddListButton(*pnlButtons11, "Delete");

  mnuList = new QMenu(this);
  itmNew = mnuList->addAction(QStringLiteral("New"));
  mnuList->addSeparator();
  itmDuplicate = mnuList->addAction(QStringLiteral("Duplicate"));
  itmDelete = mnuList->addAction(QStringLiteral("Delete"));
  itmRename = mnuList->addAction(QStringLiteral("Rename"));
  itmRename->setVisible(false);
  MenuPanel1->Inner().setContextMenuPolicy(Qt::CustomContextMenu);
  // The position arrives in the coordinates of the inner widget that raised the signal, so the
  // same widget has to map it to the screen.
  connect(&MenuPanel1->Inner(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& AAt) { mnuList->popup(MenuPanel1->Inner().mapToGlobal(AAt)); });

  // Bound to the virtual operations, so a derived page's commands run from the buttons and the popup alike.
  btnNew11->SetOnClick([this](QWidget& ASender) { AddItem(&ASender); });
  btnDuplicate11->SetOnClick([this](QWidget& ASender) { DuplicateItem(&ASender); });
  btnDelete11->SetOnClick([this](QWidget& ASender) { DeleteItem(&ASender); });
  connect(itmNew, &QAction::triggered, this, [this] { AddItem(itmNew); });
  connect(itmDuplicate, &QAction::triggered, this, [this] { DuplicateItem(itmDuplicate); });
  connect(itmDelete, &QAction::triggered, this, [this] { DeleteItem(itmDelete); });

  FEditable = true;
  QuorReport->SetPaging(rpNone);
  Loaded();
}

// The detail frame is a child of pnlClient and would otherwise go only when the QWidget base
// destroys its children, after this class's members such as ImageListSB are gone. Deleting it here
// takes it off its parent, so it is not freed twice.
TFrameList::~TFrameList() {
  delete FFrame;
  FFrame = nullptr;
}

const TViewFrameClass& TFrameList::FrameListClass() {
  // Built on the first call, which also builds the base frame's descriptor that this one points
  // to. That keeps the order right whichever frame class is asked for first.
  static const TViewFrameClass kClass{"TFrameList", [](QWidget* AOwner) { return new TFrameList(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameList::GetFrameClass() const { return FrameListClass(); }

// Without an undo log the step is silently dropped, so the commands need no check of their own.
void TFrameList::LogListStep(const std::string& AAction, const std::string& AElement) {
  if (TUndoLog* log = FindUndoLog()) log->Add(AAction, AElement, "");
}

// The virtual operations.

void TFrameList::AddItem(QObject* /*ASender*/) {
  if (!FList) return;
  LogListStep("Add", FSubCaption);
  if (FFarm) FFarm->SaveSnapshot();
  // Named before it is added, so that the new item's own first name does not take a number from it.
  const std::string name = FList->UniqueName(FSubCaption + " ", false);
  auto* item = dynamic_cast<TStoreObject*>(FList->AddItem());
  if (!item) throw std::logic_error("A list frame shows lists of named objects.");
  // The name worked out above replaces whatever name the new item got from the list. The space
  // after FSubCaption there keeps the caption apart from the number.
  item->SetName(name);
  // Only the selection moves here. The rows and the detail frame still show the earlier state
  // until Refresh runs.
  FSubObject = item;
}

void TFrameList::DeleteItem(QObject* /*ASender*/) {
  if (!FSubObject || !FList) return;
  const int index = FList->IndexOf(FSubObject);
  if (index < 0) return;
  // The snapshot has to come before the change, since it is meant to hold the farm as it was. The
  // early returns above it ensure that a command with nothing to delete leaves neither a snapshot
  // nor a log entry.
  if (FFarm) FFarm->SaveSnapshot();
  // The name is read while the item is still in the list, because the object may be gone after
  // DeleteItem.
  LogListStep("Delete", FSubObject->GetName());
  FList->DeleteItem(index);
  const int count = FList->GetCount();
  // The selection moves off the removed item at once. With three items, deleting index 0 selects
  // the new index 0, while deleting index 2 leaves a count of 2 and selects min(2, 1) = 1. An
  // emptied list leaves no selection.
  FSubObject = count == 0 ? nullptr : FList->GetStoreItem(std::min(index, count - 1));
}

void TFrameList::DuplicateItem(QObject* /*ASender*/) {
  if (!FSubObject || !FList) return;
  if (FFarm) FFarm->SaveSnapshot();
  LogListStep("Duplicate", FSubObject->GetName());
  auto* copy = dynamic_cast<TStoreObject*>(FList->AddItem());
  if (!copy) throw std::logic_error("A list frame shows lists of named objects.");
  // The order matters: Assign first brings over the source's contents, then the identity stamps
  // are renewed, and last the name taken from the source is made unique. Renewing the stamps or
  // the name before Assign would let it overwrite them.
  copy->Assign(*FSubObject);
  TLifetimeID::InitialiseAll(copy);
  copy->SetName(FList->UniqueName(copy->GetName(), false));
  FSubObject = copy;
}

void TFrameList::LoadList() {
  MenuPanel1->Clear();
  const int count = FList ? FList->GetCount() : 0;
  // One column uses the row itself as the cell. A column count of 0 or less also ends here, which
  // keeps the division below from ever seeing zero.
  if (FColCount <= 1) {
    for (int i = 0; i < count; ++i) FillItem(*MenuPanel1->Add(""), *FList->GetStoreItem(i));
    return;
  }
  // Column by column: the first column holds the first items from the top, then the next column. An empty list
  // still gives one row.
  const int rows = (count - 1) / FColCount + 1;
  std::vector<TMenuPanelItem*> lines;
  for (int r = 0; r < rows; ++r) {
    TMenuPanelItem* line = MenuPanel1->Add("");
    for (int c = 0; c < FColCount; ++c) line->Add("");
    lines.push_back(line);
  }
  // Seven items in three columns give 6 / 3 + 1 = 3 rows, so item 4 lands in row 4 % 3 = 1 and
  // column 4 / 3 = 1, and item 6 in row 0 of the last column. The two cells left over stay blank,
  // with no item and no select handler.
  for (int i = 0; i < count; ++i)
    FillItem(*lines[static_cast<size_t>(i % rows)]->Items(i / rows), *FList->GetStoreItem(i));
}

void TFrameList::FillItem(TMenuPanelItem& ARow, TStoreObject& AItem) {
  ARow.SetCaption(AItem.GetName());
  // The row carries the item's plain address, and ItemSelect casts it back to the same type. Rows
  // do not own or watch their items, so they have to be rebuilt after the list changes.
  ARow.SetData(&AItem);
  ARow.SetImageIndex(FImageIndex);
  ARow.SetBold(AItem.GetIsInUse());
  // Selected before the select event is bound: loading the rows shows nothing by itself.
  if (&AItem == FSubObject) ARow.SetSelected(true);
  ARow.OnSelect = [this](TMenuPanelItem* ASender) { ItemSelect(ASender); };
}

TStoreObject* TFrameList::GetDefaultSubObject() {
  if (!FList || FList->GetCount() == 0) return nullptr;
  for (int i = 0; i < FList->GetCount(); ++i)
    if (TStoreObject* item = FList->GetStoreItem(i); item->GetIsInUse()) return item;
  return FList->GetStoreItem(0);
}

// With no list Refresh ends up with no selection, LoadList adds no items and AddItem returns at
// once, so the base page can be shown as it is.
TStoreList* TFrameList::GetList() { return nullptr; }

void TFrameList::ItemSelect(TMenuPanelItem* ASender) {
  // A null sender clears the selection, which makes ShowSubFrame free the detail frame.
  FSubObject = ASender ? static_cast<TStoreObject*>(ASender->GetData()) : nullptr;
  ShowSubFrame();
  EnableControls();
}

void TFrameList::ShowSubFrame() {
  if (!FSubObject) {
    pnlClient->hide();
    if (FFrame) {
      // The detail frame gets the chance to finish its work before it is deleted. FFrame is set to
      // null so that the next selection creates a new one.
      FFrame->TidyUp();
      delete FFrame;
      FFrame = nullptr;
    }
    return;
  }
  pnlClient->show();
  if (!FFrame) CreateSubFrame();
  // The lock state is passed on before the item, so the frame already knows whether it may edit
  // when it receives its object.
  FFrame->SetLocked(GetLocked());
  FFrame->SetSelObject(FSubObject);
}

void TFrameList::CreateSubFrame() {
  if (!FSubFrameClass) throw std::logic_error("A list frame needs the class of its detail frame.");
  TViewFrame* view = FSubFrameClass->Create(this);
  auto* frame = dynamic_cast<TFrameDisplay*>(view);
  if (!frame) {
    // Create returned a frame that nobody uses, so it is freed before the throw. FFrame is still
    // null then, and a later selection tries again.
    delete view;
    throw std::logic_error("The detail frame of a list frame must be a display frame.");
  }
  // Made with the list frame as its owner, then moved onto the detail area (reparenting takes it out of the list
  // frame's own layout and hides it).
  frame->setParent(pnlClient);
  pnlClient->AlignLayout().addWidget(frame);
  frame->show();
  // The help handler is copied once, at creation. One set on the list frame later reaches only a
  // detail frame created after that.
  frame->OnHelp = OnHelp;
  FFrame = frame;
}

void TFrameList::EnableControls() {
  const bool selected = FSubObject != nullptr;
  // The test for a selection comes first, so GetCanDelete is never called on null. The popup
  // actions below copy the buttons' state, which keeps both ways to a command in step.
  btnDelete11->SetEnabled(selected && !GetLocked() && FSubObject->GetCanDelete());
  btnDuplicate11->SetEnabled(selected && !GetLocked());
  itmDelete->setEnabled(btnDelete11->GetEnabled());
  itmDuplicate->setEnabled(btnDuplicate11->GetEnabled());
}

void TFrameList::NilSubObject() {
  FSubObject = nullptr;
  ShowSubFrame();
}

void TFrameList::Splitter2Moved() {
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*MenuPanel1, Title().GetPageName());
}

// TFrameDisplay overrides.

void TFrameList::Refresh() {
  TFrameReport::Refresh();
  TUndoObject* object = GetSelObject();
  // Farm and context are set before GetList is called, so an override can find its list through
  // them. With no selected object both are null.
  FFarm = object ? object->GetAncestor<TFarm>() : nullptr;
  FContext = FFarm ? &FFarm->GetContext() : nullptr;
  FList = GetList();
  // Without a list an item held from before may have been freed with its list: it is forgotten too.
  if (!FList || (FSubObject && FList->IndexOf(FSubObject) < 0)) FSubObject = nullptr;
  if (!FSubObject) FSubObject = GetDefaultSubObject();

  // A frame a container holds unparented is shown when the container parents it.
  if (parentWidget()) show();
  EnableOutputs(false, false);

  const std::string newCaption = "New " + FSubCaption;
  btnNew11->SetCaption(newCaption);
  btnNew11->setToolTip(QString::fromStdString(newCaption));
  // An index outside the image list leaves the glyph empty, which also clears a picture set by an
  // earlier refresh.
  const bool hasImage = FImageIndex >= 0 && FImageIndex < ImageListSB.Count();
  QImage glyph;
  if (hasImage) glyph = ToQImage(ImageListSB.GetBitmap(FImageIndex));
  btnNew11->SetGlyph(glyph);
  btnNew11->SetEnabled(!GetLocked());
  ExplainButton(*btnNew11, newCaption);
  itmNew->setText(QString::fromStdString(newCaption));
  itmNew->setIcon(hasImage ? QIcon(QPixmap::fromImage(glyph)) : QIcon());
  itmNew->setEnabled(!GetLocked());

  if (TTovrelPersist* persist = FindPersist()) persist->LoadPanel(*MenuPanel1, Title().GetPageName());

  btnDelete11->setToolTip(QString::fromStdString("Delete " + FSubCaption));
  btnDuplicate11->setToolTip(QString::fromStdString("Duplicate " + FSubCaption));

  PageControl1->setTabVisible(0, FHasTable);
  PageControl1->setTabVisible(1, FHasTable);
  if (!FHasTable) PageControl1->setCurrentIndex(0);
  QuorReport->Invalidate();

  // The rows come first, since they mark the selection settled above. ShowSubFrame may create or
  // free the detail frame, so FFrame is tested only after it. The closing Refresh is needed for a
  // frame that already existed and may be showing old values of the same item.
  LoadList();
  EnableControls();
  ShowSubFrame();
  if (FFrame) FFrame->Refresh();
}

void TFrameList::RefreshColor() {
  TFrameReport::RefreshColor();
  MenuPanel1->SetColor(Palette().ListView().Face());
  pnlDisplay->SetColor(Palette().Properties().Face());
  if (FFrame) FFrame->RefreshColor();
}

void TFrameList::RefreshScale() {
  TFrameReport::RefreshScale();
  int width = kButtonStripExtra;
  // isHidden tells whether a button was hidden on purpose and not whether it is on screen, so the
  // sum is right before the page is shown. Three shown buttons of 100 pixels give 302, with the
  // hidden Print button left out.
  for (TPanelButton* button : {btnPrint11, btnNew11, btnDuplicate11, btnDelete11})
    if (!button->isHidden()) width += button->width();
  pnlButtons11->resize(width, pnlButtons11->height());
}

void TFrameList::TidyUp() {
  TFrameReport::TidyUp();
  if (FFrame) FFrame->TidyUp();
}
