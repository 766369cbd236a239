/*
 * Shows a list of paddocks beside an editing sheet for the chosen one, with commands to add, copy
 * and remove. Refresh finds the paddock list for the selected object, then refills the rows,
 * brings the sheet in line and enables the commands. FSelPaddock is the state these steps share:
 * picking a row or running a command sets it, and ShowPaddockFrame makes, updates or frees the
 * sheet to match. The commands do not touch the rows themselves, which change when Refresh next
 * runs.
 */
#include "frames/properties/frame_paddocks2.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/small/panel_frame.h"
#include "frames/navigation/navigator_images.h"
#include "frames/properties/frame_paddock.h"
#include "frames/properties/frm_assign_paddocks.h"
#include "frames/properties/frm_new_paddock.h"
#include "frames/properties/paddock_sheet_values.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/land/block.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/screen.h"

namespace {

constexpr int kPaddockButtonWidth = 110;  // pixels
constexpr int kPaddockButtonHeight = 28;  // pixels
constexpr int kAreaPanelWidth = 239;      // pixels
constexpr int kPaddockListWidth = 273;    // pixels, before the stored width is restored
constexpr int kPaddockSplitterWidth = 4;  // pixels
constexpr int kItemImageWidth = 18;       // pixels: the picture and its gap before the caption
constexpr int kItemHeight = 16;           // pixels
constexpr int kPaddockImage = 26;         // of the view menu's pictures
constexpr int kDuplicateImage = 13;       // of the tree menu's pictures
constexpr int kDeleteImage = 14;

const char* const kPaddocksPanelKey = "Paddocks";

// The list's rows as the page draws them: the paddock picture, then the name on a band just wide enough for both,
// in the highlight colours when selected and the list's face otherwise.
class TPaddockItemDelegate : public QStyledItemDelegate {
public:
  // The frame is held by reference and asked for its palette at each paint, so rows follow a
  // palette change without a new delegate.
  TPaddockItemDelegate(TFramePaddocks2& AFrame, QObject* AParent) : QStyledItemDelegate(AParent), FFrame(AFrame) {}

  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    const QString caption = AIndex.data(Qt::DisplayRole).toString();
    const int left = AOption.rect.left();
    const int top = AOption.rect.top();
    const int textWidth = AOption.fontMetrics.horizontalAdvance(caption);
    const bool selected = AOption.state & QStyle::State_Selected;
    APainter->save();
    // The band hugs the caption instead of filling the row: text 50 pixels wide gives 18 + 50 + 2
    // = 70. Band, text and picture are all drawn here, and the base class's painting is not
    // called.
    APainter->fillRect(QRect(left, top, kItemImageWidth + textWidth + 2, kItemHeight),
                       ToQColor(selected ? clHighlight : FFrame.Palette().ListView().Face()));
    APainter->setPen(ToQColor(selected ? clHighlightText : clWindowText));
    APainter->setFont(AOption.font);
    APainter->drawText(QRect(left + kItemImageWidth, top, textWidth + 2, kItemHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, caption);
    TQtCanvas canvas(*APainter);
    canvas.DrawImageListImage(FFrame.ImageList1, 0, left, top, true);
    APainter->restore();
  }

  // The width matches the painted band; the height is 2 more than the 16 painted, which leaves a
  // strip of 2 pixels between rows.
  QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    const int textWidth = AOption.fontMetrics.horizontalAdvance(AIndex.data(Qt::DisplayRole).toString());
    return {kItemImageWidth + textWidth + 2, kItemHeight + 2};
  }

private:
  TFramePaddocks2& FFrame;
};

TPanelButton* AddPaddockButton(TPanelFrame& AStrip, const char* ACaption) {
  auto* button = new TPanelButton(&AStrip);
  button->SetAlign(alLeft);
  button->resize(kPaddockButtonWidth, kPaddockButtonHeight);
  button->SetCaption(ACaption);
  button->setToolTip(QString::fromUtf8(ACaption));
  button->SetArrow(true);
  button->SetArrowStyle(asMini);
  button->SetArrowDir(adDown);
  button->SetArrowPos(apRight);
  return button;
}

QIcon PaddockIcon(const TBitmapImageList& AImages, int AIndex) {
  return QIcon(QPixmap::fromImage(ToQImage(AImages.GetBitmap(AIndex))));
}

}  // namespace

TFramePaddocks2::TFramePaddocks2(QWidget* AOwner) : TFrameDisplay(AOwner) {
  // Named for what it lists: "Properties" would read as the block's own sheet.
  Title().SetPageName("Paddocks");
  Title().SetHelpPage("paddockedit");
  Title().UID = 334;
  pnlDisplayBack->SetColor(Palette().Properties().Face());
  // The order of these three calls fixes the indices: the delegate draws image 0, and the menu
  // actions take 0, 1 and 2.
  ImageList1.Add(MakeMenuImages().GetBitmap(kPaddockImage));
  ImageList1.Add(MakeTreeMenuImages().GetBitmap(kDuplicateImage));
  ImageList1.Add(MakeTreeMenuImages().GetBitmap(kDeleteImage));

  pnlToolBar1->show();
  btnPrint11->hide();
  btnNew = AddPaddockButton(*pnlButtons11, "New Paddock");
  btnDuplicate = AddPaddockButton(*pnlButtons11, "Duplicate");
  btnDelete = AddPaddockButton(*pnlButtons11, "Delete");
  pnlButtons11->resize(3 * kPaddockButtonWidth + 2, pnlButtons11->height());
  pnlArea = new TCustomPanel(pnlToolBar1);
  pnlArea->SetAlign(alLeft);
  pnlArea->SetBevelOuter(bvNone);
  pnlArea->resize(kAreaPanelWidth, pnlArea->height());
  lblArea = new QLabel(pnlArea);
  lblArea->setGeometry(10, 0, kAreaPanelWidth - 10, kPaddockButtonHeight + 4);
  QFont areaFont("Arial");
  areaFont.setPixelSize(12);
  areaFont.setBold(true);
  lblArea->setFont(areaFont);
  QPalette black = lblArea->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  lblArea->setPalette(black);

  pnlList = new TCustomPanel(pnlDisplayBack);
  pnlList->SetAlign(alLeft);
  pnlList->SetBevelOuter(bvNone);
  pnlList->resize(kPaddockListWidth, pnlList->height());
  ListViewPaddocks = new QListWidget(pnlList);
  TAlignLayout::SetAlign(*ListViewPaddocks, alClient);
  pnlList->AlignLayout().addWidget(ListViewPaddocks);
  ListViewPaddocks->setFrameShape(QFrame::NoFrame);
  ListViewPaddocks->setViewMode(QListView::ListMode);
  ListViewPaddocks->setSelectionMode(QAbstractItemView::SingleSelection);
  ListViewPaddocks->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Qt views do not take ownership of a delegate, so the list is given as its parent and deletes
  // it.
  ListViewPaddocks->setItemDelegate(new TPaddockItemDelegate(*this, ListViewPaddocks));
  ListViewPaddocks->setContextMenuPolicy(Qt::CustomContextMenu);

  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alLeft);
  Splitter1->resize(kPaddockSplitterWidth, Splitter1->height());
  Splitter1->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  Splitter1->OnMoved = [this](TSplitterControl&) { Splitter1Moved(); };
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);

  PanelBack = new TCustomPanel(pnlDisplayBack);
  PanelBack->SetAlign(alClient);
  PanelBack->SetBevelOuter(bvNone);
  PanelBack->setContextMenuPolicy(Qt::CustomContextMenu);

  mnuPaddock = new QMenu(this);
  itmNew = mnuPaddock->addAction(PaddockIcon(ImageList1, 0), QStringLiteral("New Paddock"));
  mnuPaddock->addSeparator();
  itmDuplicate = mnuPaddock->addAction(PaddockIcon(ImageList1, 1), QStringLiteral("Duplicate"));
  itmDelete = mnuPaddock->addAction(PaddockIcon(ImageList1, 2), QStringLiteral("Delete"));
  // For a scrolling view Qt reports the point in viewport coordinates, hence the mapping through
  // the viewport; the plain panel below maps its own.
  connect(ListViewPaddocks, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& AAt) { mnuPaddock->popup(ListViewPaddocks->viewport()->mapToGlobal(AAt)); });
  connect(PanelBack, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& AAt) { mnuPaddock->popup(PanelBack->mapToGlobal(AAt)); });

  FTabIndex = 0;
  // Buttons and menu actions share the same handlers, which check the lock and the selection again
  // themselves.
  btnNew->SetOnClick([this](QWidget&) { NewPaddockClick(); });
  btnDuplicate->SetOnClick([this](QWidget&) { DuplicatePaddockClick(); });
  btnDelete->SetOnClick([this](QWidget&) { DeletePaddockClick(); });
  connect(itmNew, &QAction::triggered, this, [this] { NewPaddockClick(); });
  connect(itmDuplicate, &QAction::triggered, this, [this] { DuplicatePaddockClick(); });
  connect(itmDelete, &QAction::triggered, this, [this] { DeletePaddockClick(); });
  connect(ListViewPaddocks, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* ACurrent, QListWidgetItem*) { ListViewPaddocksChange(ACurrent); });
  Loaded();
}

// The sheet goes first, while the rest of the page still exists; deleting it also takes it out of
// PanelBack, so Qt's own clean-up of children does not meet it again.
TFramePaddocks2::~TFramePaddocks2() {
  delete FFrame;
  FFrame = nullptr;
}

const TViewFrameClass& TFramePaddocks2::FramePaddocks2Class() {
  static const TViewFrameClass kClass{"TFramePaddocks2", [](QWidget* AOwner) { return new TFramePaddocks2(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

int TFramePaddocks2::GetDefaultHeight() const {
  return GetScreen().CaptionButtonHeight() + PanelBack->height() + 26;
}

int TFramePaddocks2::GetDefaultWidth() const { return PanelBack->width() + 20; }

void TFramePaddocks2::Refresh() {
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : '\0';
  Title().SetPageName(code == 'F' ? "Unassigned Paddocks" : "Paddocks");
  TFrameDisplay::Refresh();
  FPaddocks = paddock_sheet::ListOf(object);
  FFarm = FPaddocks ? FPaddocks->GetAncestor<TFarm>() : nullptr;
  if (TTovrelPersist* persist = FindPersist()) persist->LoadPanel(*pnlList, kPaddocksPanelKey);

  const TColour face = Palette().Properties().Face();
  pnlDisplayBack->SetColor(face);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(face));
  setPalette(palette);
  FrameResize();
  QPalette listPalette = ListViewPaddocks->palette();
  listPalette.setColor(QPalette::Base, ToQColor(Palette().ListView().Face()));
  ListViewPaddocks->setPalette(listPalette);
  PanelBack->SetColor(face);

  // FillPaddockList must come first: it replaces or clears a selection that is not in the new
  // list, and the sheet and the commands are both set from that selection.
  FillPaddockList();
  ShowPaddockFrame();
  EnableCommands();

  const float total = FPaddocks ? FPaddocks->GetTotArea() : 0;
  lblArea->setText(QString::fromStdString(paddock_sheet::TotalAreaCaption(total)));
  // The total is compared only on a block's page, against the block's own area; an empty string
  // from AreaWarning means there is nothing to report.
  if (code == 'B')
    if (auto* block = dynamic_cast<TBlock*>(object))
      if (const std::string warning = paddock_sheet::AreaWarning(total, block->GetArea()); !warning.empty())
        Warn(warning, "", false);
}

void TFramePaddocks2::RefreshScale() {
  TFrameDisplay::RefreshScale();
  FrameResize();
}

void TFramePaddocks2::TidyUp() {
  TFrameDisplay::TidyUp();
  if (FFrame) FFrame->TidyUp();
}

void TFramePaddocks2::Splitter1Moved() {
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlList, kPaddocksPanelKey);
}

// Rebuilds the rows and settles FSelPaddock. The remembered paddock is matched by pointer alone:
// with rows A, B and C and B remembered, B is selected again, and if B has gone, A takes over. An
// empty or absent list leaves the selection null.
void TFramePaddocks2::FillPaddockList() {
  // Clearing and selecting would otherwise emit currentItemChanged and update the sheet halfway
  // through the fill. FLoading guards the handler as well as the signal blocker, and its earlier
  // value is put back so that this fill does not end a load already under way.
  const bool wasLoading = FLoading;
  FLoading = true;
  const QSignalBlocker blocker(ListViewPaddocks);
  ListViewPaddocks->setUpdatesEnabled(false);
  ListViewPaddocks->clear();
  QListWidgetItem* selected = nullptr;
  const int count = FPaddocks ? FPaddocks->GetCount() : 0;
  for (int i = 0; i < count; ++i) {
    TPaddock* paddock = FPaddocks->GetPaddock(i);
    auto* item = new QListWidgetItem(QString::fromStdString(paddock->GetName()), ListViewPaddocks);
    // The row keeps a bare pointer to the paddock, cast back to the same type in
    // ListViewPaddocksChange; it owns nothing and is good only while the paddock lives.
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(paddock)));
    if (paddock == FSelPaddock) selected = item;
  }
  // A paddock no longer in the list (deleted, or undone away) gives way to the first one.
  if (!selected && count > 0) {
    selected = ListViewPaddocks->item(0);
    FSelPaddock = FPaddocks->GetPaddock(0);
  }
  if (count == 0) FSelPaddock = nullptr;
  if (selected) {
    ListViewPaddocks->setCurrentItem(selected);
    selected->setSelected(true);
  }
  ListViewPaddocks->setUpdatesEnabled(true);
  FLoading = wasLoading;
}

// Works from FSelPaddock, so callers set that first. With none selected the sheet is tidied up and
// freed, and the null pointer tells a later call to build a new one.
void TFramePaddocks2::ShowPaddockFrame() {
  if (!FSelPaddock) {
    if (FFrame) {
      FFrame->TidyUp();
      delete FFrame;
      FFrame = nullptr;
    }
    return;
  }
  if (!FFrame) {
    FFrame = new TFramePaddock(this);
    // Made with the page as its owner, then moved onto the client panel.
    FFrame->setParent(PanelBack);
    PanelBack->AlignLayout().addWidget(FFrame);
    FFrame->show();
    FFrame->OnHelp = OnHelp;
  }
  // The lock is passed on before the refresh, as the sheet reads its lock there to decide whether
  // its fields are read-only.
  FFrame->SetLocked(GetLocked());
  // The same paddock again is read afresh: a change notice brings its new abbreviation this way.
  if (FFrame->GetSelObject() == FSelPaddock)
    FFrame->Refresh();
  else
    FFrame->SetSelObject(FSelPaddock);
}

// A null item leaves FSelPaddock as it was, and the sheet and commands are then set from the old
// selection.
void TFramePaddocks2::ListViewPaddocksChange(QListWidgetItem* AItem) {
  if (FLoading) return;
  if (AItem) FSelPaddock = static_cast<TPaddock*>(AItem->data(Qt::UserRole).value<void*>());
  ShowPaddockFrame();
  EnableCommands();
}

// New needs only a list, while Duplicate and Delete need a selected paddock, so an empty list
// still allows New. The menu actions copy the buttons' state, which keeps the two in step.
void TFramePaddocks2::EnableCommands() {
  const bool unlocked = !GetLocked();
  btnNew->SetEnabled(unlocked && FPaddocks);
  btnDuplicate->SetEnabled(unlocked && FSelPaddock);
  btnDelete->SetEnabled(unlocked && FSelPaddock);
  itmNew->setEnabled(btnNew->GetEnabled());
  itmDuplicate->setEnabled(btnDuplicate->GetEnabled());
  itmDelete->setEnabled(btnDelete->GetEnabled());
}

// With no unassigned paddocks on offer a new one is added at once; otherwise the user is asked
// first. Cancelling matches neither branch and changes nothing.
void TFramePaddocks2::NewPaddockClick() {
  if (!FPaddocks || GetLocked()) return;
  const int count = paddock_sheet::UnassignedCountFor(GetSelObject());
  if (count == 0) {
    AddNewPaddock();
    return;
  }
  const QPoint at = btnNew->mapToGlobal(QPoint(0, btnNew->height()));
  // The inner block destroys the question window before an assignment window opens, so the answer
  // is copied out to a variable that outlives it.
  TNewPaddockAction action = npCancel;
  {
    TfrmNewPaddock question(this);
    question.move(at);
    question.FCount = count;
    question.ShowModal();
    action = question.FAction;
  }
  if (action == npNew) {
    AddNewPaddock();
  } else if (action == npReassign) {
    TfrmAssignPaddocks assign(this);
    assign.move(at);
    assign.FBlock = dynamic_cast<TPastoralBlock*>(GetSelObject());
    assign.Fill();
    assign.ShowModal();
  }
}

// Needs a non-null FPaddocks, which NewPaddockClick has checked. The new paddock becomes the
// selection, so the sheet turns to it at once and the next fill selects its row.
void TFramePaddocks2::AddNewPaddock() {
  FSelPaddock = paddock_sheet::AddNewPaddock(*FPaddocks);
  ShowPaddockFrame();
}

// The paddock that DuplicatePaddock returns becomes the selection, so the sheet moves to it
// without waiting for the rows.
void TFramePaddocks2::DuplicatePaddockClick() {
  if (!FPaddocks || !FSelPaddock || GetLocked()) return;
  FSelPaddock = paddock_sheet::DuplicatePaddock(*FPaddocks, *FSelPaddock);
  ShowPaddockFrame();
}

// The selection moves to whatever paddock the deletion returns; if that is null, ShowPaddockFrame
// frees the sheet.
void TFramePaddocks2::DeletePaddockClick() {
  if (!FPaddocks || !FSelPaddock || GetLocked()) return;
  FSelPaddock = paddock_sheet::DeletePaddock(*FPaddocks, *FSelPaddock);
  ShowPaddockFrame();
}
