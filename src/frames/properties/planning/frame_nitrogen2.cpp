/*
 * Lists a plan's nitrogen applications on the left and shows the selected one in an editable
 * property sheet on the right. Refresh takes the plan from the selection and collects its
 * applications into FListed; FillTree turns them into rows and settles FSelNitrogen, and ShowSheet
 * brings the sheet in FFrame into line with it. The commands let the sheet finish its edit, change
 * the model, and then call Rebuild to collect and fill again. Rows, FListed and FSelNitrogen hold
 * plain pointers that own nothing, so the list must be rebuilt after each change. The text outputs
 * are made from FListed.
 */
#include "frames/properties/planning/frame_nitrogen2.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <ostream>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "frames/navigation/navigator_images.h"
#include "frames/properties/frame_nitrogen_properties.h"
#include "frames/properties/planning/nitrogen_list_rules.h"
#include "frames/title/frame_title.h"
#include "model/core/plan.h"
#include "model/land/nitrogen.h"
#include "model/land/pastoral_block.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/clipboard/clipboard.h"

namespace {

constexpr int kNitrogenLeftWidth = 185;      // pixels
constexpr int kNitrogenToolBarHeight = 26;   // pixels
constexpr int kNitrogenDeleteWidth = 32;     // pixels
constexpr int kNitrogenSplitterWidth = 4;    // pixels
constexpr int kNitrogenImageWidth = 18;      // pixels: the picture and its gap before the text
constexpr int kNitrogenRowHeight = 17;       // pixels
constexpr int kNitrogenMenuImage = 12;       // of the view menu's pictures
constexpr int kNitrogenDuplicateImage = 13;  // of the tree menu's pictures
constexpr int kNitrogenDeleteImage = 14;
// The names start where the widest date would end, so that they line up in a column.
const char* const kNitrogenNameIndent = "[28 May]   ";

// Reads back the pointer that FillTree stored under Qt::UserRole. It was stored as a void* made
// from a TNitrogen*, so it must be cast back to exactly that type. No item gives nullptr.
TNitrogen* NitrogenOfItem(const QTreeWidgetItem* AItem) {
  return AItem ? static_cast<TNitrogen*>(AItem->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

// The list's rows: the picture, then on a band as wide as the list the date and, in a column after it, the name;
// the selected row in the highlight colours while the list has the focus and on the button face otherwise, an
// application without area or rate in grey.
class TNitrogenRowDelegate : public QStyledItemDelegate {
public:
  TNitrogenRowDelegate(TFrameNitrogen2& AFrame, QObject* AParent) : QStyledItemDelegate(AParent), FFrame(AFrame) {}

  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    const TNitrogen* nitrogen = static_cast<TNitrogen*>(AIndex.data(Qt::UserRole).value<void*>());
    if (!nitrogen) return;
    const QRect row = AOption.rect;
    const bool selected = AOption.state & QStyle::State_Selected;
    const bool focused = FFrame.TreeView1->hasFocus();
    // The band runs to the viewport's edge, not the item's: with a viewport 185 pixels wide and a
    // row starting at 0 it is 167 wide. The max keeps the width from going negative when the list
    // is narrower than the picture.
    const QRect band(row.left() + kNitrogenImageWidth, row.top(),
                     std::max(FFrame.TreeView1->viewport()->width() - row.left() - kNitrogenImageWidth, 0),
                     row.height());
    // The painter belongs to the view and goes on to other rows, so its pen and font are restored
    // at the end.
    APainter->save();
    APainter->fillRect(QRect(row.left(), row.top(), kNitrogenImageWidth, row.height()), ToQColor(clWindow));
    APainter->fillRect(band, ToQColor(selected ? (focused ? clHighlight : clBtnFace) : clWindow));
    TColour text = nitrogen_list::Greyed(*nitrogen) ? clGrayText : clBlack;
    // The highlight's text colour overrides the grey; a selected row without the focus keeps its
    // grey or black.
    if (selected && focused) text = clHighlightText;
    APainter->setPen(ToQColor(text));
    APainter->setFont(AOption.font);
    // Measured in the row's own font, so the name column moves with the font size.
    const int nameAt = AOption.fontMetrics.horizontalAdvance(QString::fromUtf8(kNitrogenNameIndent));
    const int top = band.top() + 1;
    const int height = band.height() - 1;
    APainter->drawText(QRect(band.left() + 2, top, nameAt, height), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(nitrogen->GetDate1AsString()));
    APainter->drawText(QRect(band.left() + nameAt, top, std::max(band.width() - nameAt, 0), height),
                       Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(nitrogen->GetName()));
    TQtCanvas canvas(*APainter);
    // A picture 16 pixels high in a row of 17 gets an offset of (17 - 16) / 2 = 0, so it sits at
    // the top of the row.
    canvas.DrawImageListImage(FFrame.ImageList1, nitrogen_list::ImageOf(*nitrogen), row.left(),
                              row.top() + (row.height() - 16) / 2, true);
    APainter->restore();
  }

  // Keeps the width Qt works out and fixes the height, so the picture and font do not change the
  // row spacing.
  QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    const QSize size = QStyledItemDelegate::sizeHint(AOption, AIndex);
    return {size.width(), kNitrogenRowHeight};
  }

private:
  TFrameNitrogen2& FFrame;
};

QIcon NitrogenIcon(const TBitmapImageList& AImages, int AIndex) {
  return QIcon(QPixmap::fromImage(ToQImage(AImages.GetBitmap(AIndex))));
}

}  // namespace

TFrameNitrogen2::TFrameNitrogen2(QWidget* AOwner) : TFrameDisplay(AOwner) {
  FEditable = true;
  Title().SetPageName("Nitrogen");
  const TBitmap picture = MakeMenuImages().GetBitmap(kNitrogenMenuImage);
  // The order counts: index 0 is the normal picture, which the New Nitrogen item also uses, and
  // index 1 its greyed copy. The rows pick between them by the index from ImageOf.
  ImageList1.Add(picture);
  ImageList1.Add(ToBitmap(TQtCanvas::GreyedImage(ToQImage(picture))));
  const TBitmapImageList menuImages = MakeTreeMenuImages();

  pnlLeft = new TCustomPanel(pnlDisplayBack);
  pnlLeft->SetAlign(alLeft);
  pnlLeft->SetBevelOuter(bvNone);
  pnlLeft->resize(kNitrogenLeftWidth, pnlLeft->height());

  pnlMiniToolBar = new TCustomPanel(pnlLeft);
  pnlMiniToolBar->SetAlign(alTop);
  pnlMiniToolBar->SetBevelOuter(bvLowered);
  pnlMiniToolBar->resize(pnlMiniToolBar->width(), kNitrogenToolBarHeight);
  btnDelete = new TPanelButton(pnlMiniToolBar);
  btnDelete->SetAlign(alRight);
  btnDelete->resize(kNitrogenDeleteWidth, btnDelete->height());
  btnDelete->setToolTip(QStringLiteral("Delete Event"));
  btnDelete->SetGlyph(ToQImage(menuImages.GetBitmap(kNitrogenDeleteImage)));
  btnDelete->SetOnClick([this](QWidget&) { DeleteNitrogen(); });
  btnNew = new TPanelButton(pnlMiniToolBar);
  btnNew->SetAlign(alClient);
  btnNew->SetCaption("New");
  btnNew->setToolTip(QStringLiteral("New"));
  btnNew->SetArrowDir(adDown);
  btnNew->SetArrowPos(apRight);
  // With several pastoral blocks the button only drops down its menu of blocks.
  btnNew->SetOnClick([this](QWidget&) {
    if (!btnNew->GetPopupMenu()) NewNitrogen(nullptr);
  });

  TreeView1 = new QTreeWidget(pnlLeft);
  TAlignLayout::SetAlign(*TreeView1, alClient);
  pnlLeft->AlignLayout().addWidget(TreeView1);
  TreeView1->setFrameShape(QFrame::NoFrame);
  TreeView1->setHeaderHidden(true);
  TreeView1->setColumnCount(1);
  TreeView1->setRootIsDecorated(false);
  TreeView1->setIndentation(0);
  TreeView1->setItemsExpandable(false);
  TreeView1->setUniformRowHeights(true);
  TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
  TreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView1->setItemDelegate(new TNitrogenRowDelegate(*this, TreeView1));
  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter lets eventFilter see the list's key presses before the tree handles them.
  TreeView1->installEventFilter(this);

  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alLeft);
  Splitter1->resize(kNitrogenSplitterWidth, Splitter1->height());
  Splitter1->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);

  pnlRight = new TCustomPanel(pnlDisplayBack);
  pnlRight->SetAlign(alClient);
  pnlRight->SetBevelOuter(bvNone);
  // Hidden until ShowSheet has an application to show.
  pnlRight->hide();

  mnuNew = new QMenu(this);
  mnuNitrogen = new QMenu(this);
  itmNew = mnuNitrogen->addAction(NitrogenIcon(ImageList1, 0), QStringLiteral("New Nitrogen"));
  mnuNitrogen->addSeparator();
  itmDuplicate = mnuNitrogen->addAction(NitrogenIcon(menuImages, kNitrogenDuplicateImage), QStringLiteral("Duplicate"));
  itmDelete = mnuNitrogen->addAction(NitrogenIcon(menuImages, kNitrogenDeleteImage), QStringLiteral("Delete"));
  connect(itmNew, &QAction::triggered, this, [this] {
    // With several blocks this item opens the submenu of blocks, and the choice is made there.
    if (!itmNew->menu()) NewNitrogen(nullptr);
  });
  connect(itmDuplicate, &QAction::triggered, this, [this] { DuplicateFert(); });
  connect(itmDelete, &QAction::triggered, this, [this] { DeleteNitrogen(); });
  // The signal gives the point in viewport coordinates, so it is mapped from the viewport and not
  // from the tree.
  connect(TreeView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& AAt) { mnuNitrogen->popup(TreeView1->viewport()->mapToGlobal(AAt)); });
  connect(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* ACurrent, QTreeWidgetItem*) { TreeView1Change(ACurrent); });
  Loaded();
}

// Qt deletes child widgets in the base destructor, when this class's part of the object is already
// gone. The tree is therefore cut off first, so that its last events and signals find no way back
// here, and the sheet is deleted while the page is still whole.
TFrameNitrogen2::~TFrameNitrogen2() {
  TreeView1->removeEventFilter(this);
  TreeView1->disconnect(this);
  delete FFrame;
  FFrame = nullptr;
}

const TViewFrameClass& TFrameNitrogen2::FrameNitrogen2Class() {
  static const TViewFrameClass kClass{"TFrameNitrogen2", [](QWidget* AOwner) { return new TFrameNitrogen2(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFrameNitrogen2::GetFrameClass() const { return FrameNitrogen2Class(); }

void TFrameNitrogen2::Refresh() {
  Title().SetPageName("Nitrogen" + GetMonthAsString());
  TFrameDisplay::Refresh();
  show();
  EnableOutputs(true, true);
  // Any object that is not a plan gives null, which leaves an empty list, no sheet and a disabled
  // New button.
  FPlan = dynamic_cast<TPlan*>(GetSelObject());
  SetUpNewButton();
  FListed = FPlan ? nitrogen_list::Collect(*FPlan, GetMonthCode()) : std::vector<TNitrogen*>();
  FillTree();
  EnableCommands();
}

// Passes the call on to the sheet, which has its own pending edit to finish.
void TFrameNitrogen2::TidyUp() {
  TFrameDisplay::TidyUp();
  if (FFrame) FFrame->TidyUp();
}

// Chooses between two forms of the New command. Two or more blocks give the button and the menu
// item a list of block names; one block or none leaves both plain, and they then call NewNitrogen
// with nullptr.
void TFrameNitrogen2::SetUpNewButton() {
  // Clearing deletes the old actions together with their connections, which hold pointers to the
  // blocks of the previous fill.
  mnuNew->clear();
  const std::vector<TPastoralBlock*> blocks = FPlan ? nitrogen_list::Blocks(*FPlan) : std::vector<TPastoralBlock*>();
  if (blocks.size() > 1) {
    for (TPastoralBlock* block : blocks)
      connect(mnuNew->addAction(QString::fromStdString(block->GetName())), &QAction::triggered, this,
              [this, block] { NewNitrogen(block); });
    btnNew->SetArrow(true);
    btnNew->SetPopupMenu(mnuNew);
    itmNew->setMenu(mnuNew);
  } else {
    btnNew->SetArrow(false);
    btnNew->SetPopupMenu(nullptr);
    itmNew->setMenu(nullptr);
  }
}

void TFrameNitrogen2::FillTree() {
  // The earlier value is put back at the end, so a fill started while the page is already loading
  // does not end that state too soon.
  const bool wasLoading = FLoading;
  FLoading = true;
  {
    const QSignalBlocker blocker(TreeView1);
    TreeView1->setUpdatesEnabled(false);
    TreeView1->clear();
    QTreeWidgetItem* selected = nullptr;
    for (TNitrogen* nitrogen : FListed) {
      auto* item = new QTreeWidgetItem(TreeView1, QStringList(QString::fromStdString(nitrogen->GetDatedCaption())));
      item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(nitrogen)));
      item->setIcon(0, NitrogenIcon(ImageList1, nitrogen_list::ImageOf(*nitrogen)));
      // The old selection is only compared by address, never read, because the application may
      // have left the plan since.
      if (nitrogen == FSelNitrogen) selected = item;
    }
    // An application no longer listed (deleted, filtered out, or undone away) gives way to the first one.
    if (!selected && TreeView1->topLevelItemCount() > 0) selected = TreeView1->topLevelItem(0);
    // Becomes nullptr when the list is empty, and ShowSheet then removes the sheet.
    FSelNitrogen = NitrogenOfItem(selected);
    if (selected) {
      TreeView1->setCurrentItem(selected);
      selected->setSelected(true);
    }
    TreeView1->setUpdatesEnabled(true);
  }
  FLoading = wasLoading;
  // The tree's signals were blocked during the fill, so TreeView1Change did not run and the sheet
  // must be updated directly.
  ShowSheet();
}

// Keeps at most one sheet: made when an application is first selected, reused for later ones and
// deleted when nothing is selected.
void TFrameNitrogen2::ShowSheet() {
  if (!FSelNitrogen) {
    pnlRight->hide();
    if (FFrame) {
      // TidyUp goes before the delete, so that an unfinished edit is dealt with while the sheet
      // still has its application.
      FFrame->TidyUp();
      delete FFrame;
      FFrame = nullptr;
    }
    return;
  }
  pnlRight->show();
  if (!FFrame) {
    FFrame = new TFrameNitrogenProperties(this);
    // Made with the page as its owner, then moved onto the right panel.
    FFrame->setParent(pnlRight);
    pnlRight->AlignLayout().addWidget(FFrame);
    FFrame->pnlHeader->hide();
    // Giving a widget a new parent hides it in Qt, so it has to be shown again.
    FFrame->show();
    FFrame->OnHelp = OnHelp;
  }
  // A lock on either the page or the plan locks the sheet. It is set on each call because the
  // sheet outlives a change of selection.
  FFrame->SetLocked(GetLocked() || (FPlan && FPlan->GetLocked()));
  // The same application again is read afresh: a change notice brings its new values this way.
  if (FFrame->GetSelObject() == FSelNitrogen)
    FFrame->Refresh();
  else
    FFrame->SetSelObject(FSelNitrogen);
}

void TFrameNitrogen2::TreeView1Change(QTreeWidgetItem* AItem) {
  if (FLoading || !AItem) return;
  // The sheet finishes its edit while it still shows the old application; after the switch a typed
  // value would have lost its target.
  if (FFrame) FFrame->TidyUp();
  FSelNitrogen = NitrogenOfItem(AItem);
  ShowSheet();
  EnableCommands();
}

void TFrameNitrogen2::EnableCommands() {
  const bool unlocked = !GetLocked();
  const bool anyBlock = FPlan && !nitrogen_list::Blocks(*FPlan).empty();
  btnNew->SetEnabled(unlocked && anyBlock);
  btnDelete->SetEnabled(unlocked && FSelNitrogen);
  // The menu items copy the state of their buttons, so the two ways to a command cannot disagree.
  itmNew->setEnabled(btnNew->GetEnabled());
  itmDuplicate->setEnabled(unlocked && FSelNitrogen);
  itmDelete->setEnabled(btnDelete->GetEnabled());
}

// The shorter path after a command: it collects and fills again but keeps the plan, the title and
// the menu of blocks that Refresh set up.
void TFrameNitrogen2::Rebuild() {
  FListed = FPlan ? nitrogen_list::Collect(*FPlan, GetMonthCode()) : std::vector<TNitrogen*>();
  FillTree();
  EnableCommands();
}

// The commands.

void TFrameNitrogen2::NewNitrogen(TPastoralBlock* ABlock) {
  if (!FPlan || GetLocked()) return;
  if (!ABlock) {
    const std::vector<TPastoralBlock*> blocks = nitrogen_list::Blocks(*FPlan);
    if (blocks.empty()) return;
    // Without a chosen block the first one takes the new application, which covers the plan with a
    // single block.
    ABlock = blocks.front();
  }
  if (FFrame) FFrame->TidyUp();
  // Selected before the rebuild, so that FillTree finds the new application among the rows and
  // opens it in the sheet.
  FSelNitrogen = nitrogen_list::AddTo(*ABlock, GetMonthCode());
  Rebuild();
}

void TFrameNitrogen2::DuplicateFert() {
  if (!FSelNitrogen || GetLocked()) return;
  if (FFrame) FFrame->TidyUp();
  // If no copy is made, the original stays selected.
  if (TNitrogen* copy = nitrogen_list::Duplicate(*FSelNitrogen)) FSelNitrogen = copy;
  Rebuild();
}

void TFrameNitrogen2::DeleteNitrogen() {
  if (!FSelNitrogen || GetLocked()) return;
  // Kept in a local because the selection is cleared before the deletion. FillTree then finds no
  // selected row and takes the first: after deleting the third of three applications, the first is
  // shown.
  TNitrogen* nitrogen = FSelNitrogen;
  // The sheet lets go of the application (keeping a typed field) before it leaves its list.
  FSelNitrogen = nullptr;
  ShowSheet();
  nitrogen_list::Delete(*nitrogen);
  Rebuild();
}

// The outputs.

void TFrameNitrogen2::GetCSV1(std::vector<std::string>& AStrings) {
  const std::vector<std::string> lines = nitrogen_list::CSVLines(FListed);
  // Appends, so lines the caller has already gathered stay in front.
  AStrings.insert(AStrings.end(), lines.begin(), lines.end());
}

std::string TFrameNitrogen2::GetCSV() {
  std::string text;
  // Every line, the last included, ends in CR LF: lines "a" and "b" give "a\r\nb\r\n".
  for (const std::string& line : nitrogen_list::CSVLines(FListed)) text += line + "\r\n";
  return text;
}

void TFrameNitrogen2::ExportToFile(std::ostream& AFile, bool ADataOnly) {
  // The caption line is left out when only the data is wanted. Lines here end in a plain newline,
  // unlike the clipboard text from GetCSV.
  if (!ADataOnly) AFile << Title().GetDisplayCaption() << '\n';
  for (const std::string& line : nitrogen_list::CSVLines(FListed)) AFile << line << '\n';
}

void TFrameNitrogen2::CopyTextToClipboard() { GetClipboard().SetText(GetCSV()); }

// grab renders the page with its child widgets, so the picture holds the sheet as well as the
// list.
void TFrameNitrogen2::CopyImageToClipboard() { GetClipboard().SetImage(ToBitmap(grab().toImage())); }

// The list's keys: Delete deletes the selected application.

bool TFrameNitrogen2::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // Only the list is watched, so Delete pressed in a field of the sheet still edits text there.
  if (AWatched == TreeView1 && AEvent->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete) {
    DeleteNitrogen();
    // The key counts as handled even when DeleteNitrogen declines because the page is locked or
    // nothing is selected.
    return true;
  }
  return TFrameDisplay::eventFilter(AWatched, AEvent);
}
