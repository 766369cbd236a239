/*
 * Shows the cloud dialog as a view over FRules and the cloud data: an event changes the rules or
 * the selection, and the lists, file panel and menus are then filled again from the row and state
 * structs the rules answer. LoadFileList ends in UpdateFilePanel, which ends in LayoutControls, so
 * loading the files also refreshes the right column and the geometry. Work in the dialog restarts
 * the refresh timer, which puts the periodic synchronisation off. ShowModal loads and places the
 * dialog before running it; OK, Cancel and read-only opening leave through Finish.
 */
#include "app/online/dialogs/frm_cloud_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QImage>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include "app/online/dialogs/frm_cloud_small_dialogs.h"
#include "app/online/dialogs/frm_help.h"
#include "cloud/cloud_banner.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_model.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/small/input_box.h"
#include "model/links/cloud_info.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/dialog/qt/qt_dialogs.h"
#include "platform/shell/shell_opener.h"
#include "platform/timer/single_shot_timer.h"
#include "platform/timer/timer_factory.h"
#include "platform/window/qt/qt_form_window.h"

namespace {

// It is also the strip's height for a cached picture that is not a PNG, see LoadBanner.
constexpr int kBannerHeight = 71;      // pixels, of the built-in banner
constexpr int kBarHeight = 40;         // pixels
constexpr TColour kCloudButtonFace = 0xF0F0F0;
// The dialog's layout is stored under this key; ShowModal also asks for it to tell a first opening
// from a later one.
constexpr const char* kLayoutKey = "CloudOpen";

TPanelButton* CloudDialogButton(QWidget* AParent, const char* AName, const std::string& ACaption) {
  auto* button = new TPanelButton(AParent);
  button->setObjectName(AName);
  button->SetCaption(ACaption);
  button->SetColor(kCloudButtonFace);
  button->SetBevelled(true);
  return button;
}

// The banner strip: a picture that answers a click. The dialog has no title bar, so the banner stands in for it: a
// press that moves further than the drag distance before its release drags the dialog, and is no click.
class TCloudBannerStrip : public QLabel {
public:
  explicit TCloudBannerStrip(QWidget* AParent) : QLabel(AParent) {}
  // Called after a left click that was no drag; while it is empty a click does nothing.
  std::function<void()> OnClick;

protected:
  void mousePressEvent(QMouseEvent* AEvent) override {
    if (AEvent->button() == Qt::LeftButton) {
      FPressed = true;
      FDragging = false;
      // Both places are in screen coordinates. The strip moves along with the window, so a
      // position relative to the strip would shift under the cursor during the drag.
      FPressAt = AEvent->globalPosition().toPoint();
      FWindowAt = window()->pos();
    }
    QLabel::mousePressEvent(AEvent);
  }
  void mouseMoveEvent(QMouseEvent* AEvent) override {
    if (FPressed && (AEvent->buttons() & Qt::LeftButton)) {
      const QPoint moved = AEvent->globalPosition().toPoint() - FPressAt;
      // Once set, FDragging stays until the release, so moving back to the start neither stops the
      // drag nor makes it a click. With a drag distance of 10, a move of 6 right and 4 down has
      // length 10 and starts it.
      if (moved.manhattanLength() >= QApplication::startDragDistance()) FDragging = true;
      // The place is worked out from the press and not from the last move, so skipped mouse events
      // leave no error behind.
      if (FDragging) window()->move(FWindowAt + moved);
    }
    QLabel::mouseMoveEvent(AEvent);
  }
  void mouseReleaseEvent(QMouseEvent* AEvent) override {
    // Worked out before the flags are cleared below; those two lines would otherwise wipe out the
    // answer.
    const bool click = FPressed && !FDragging && AEvent->button() == Qt::LeftButton;
    FPressed = false;
    FDragging = false;
    QLabel::mouseReleaseEvent(AEvent);
    // The handler runs last, when the press state is cleared and the label has had its event, so
    // it may open another window and leave the strip at rest.
    if (click && OnClick) OnClick();
  }

private:
  bool FPressed = false;
  bool FDragging = false;
  QPoint FPressAt;   // global, where the press was
  QPoint FWindowAt;  // the dialog's place at the press
};

// The banner shown when no news banner is cached or its picture does not read: the cloud's name on its green.
QImage CloudBuiltInBanner() {
  // As wide as the dialog's first size. On a wider dialog LoadBanner continues the strip in the
  // colour of the bottom right pixel, which the text never reaches, so the green runs on without a
  // seam.
  QImage image(952, kBannerHeight, QImage::Format_RGB32);
  image.fill(QColor(0x38, 0x92, 0x53));
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(24);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  // The name is centred in the top 59 pixels (71 - 12), about 18 to 42, which leaves the band from
  // 40 to 60 for the smaller line.
  p.drawText(QRect(20, 0, 600, kBannerHeight - 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tovrel Cloud"));
  font.setPixelSize(12);
  font.setBold(false);
  p.setFont(font);
  p.drawText(QRect(22, 40, 600, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Your farm files, kept in step wherever you work"));
  p.end();
  return image;
}

// Makes an empty label that its Qt parent deletes, so the dialog keeps plain pointers. For bold
// the font is copied, changed and set again, because font() gives read access only.
QLabel* CloudDialogLabel(QWidget* AParent, const char* AName, bool ABold = false) {
  auto* label = new QLabel(AParent);
  label->setObjectName(AName);
  if (ABold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}


// One 16-pixel icon: a page, a farm, a lock or a cross in a colour.
TBitmap CloudIcon(int AKind, QColor AColor) {
  // RGB32 has no transparency and a new image's pixels are undefined, so the ground has to be
  // filled before anything is drawn.
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(AColor.darker(140), 1));
  p.setBrush(AColor);
  switch (AKind) {
    case 0:  // farm: a house
      p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(8, 2), QPointF(14, 8), QPointF(14, 14), QPointF(2, 14)}));
      break;
    case 1:  // page
      p.drawRect(QRectF(3.5, 1.5, 9, 13));
      break;
    case 2:  // chart page
      p.drawRect(QRectF(3.5, 1.5, 9, 13));
      p.setPen(QPen(Qt::white, 1.5));
      p.drawPolyline(QPolygonF({QPointF(5, 11), QPointF(7, 8), QPointF(9, 10), QPointF(11, 5)}));
      break;
    case 3:  // lock
      p.setBrush(Qt::NoBrush);
      // Qt counts arc angles in sixteenths of a degree: 180 * 16 is the upper half circle, the
      // lock's shackle above its body.
      p.drawArc(QRectF(4.5, 1.5, 7, 8), 0, 180 * 16);
      p.setBrush(AColor);
      p.drawRect(QRectF(3.5, 6.5, 9, 8));
      break;
    case 4:  // cross
      p.setPen(QPen(AColor, 2.5));
      p.drawLine(3, 3, 13, 13);
      p.drawLine(13, 3, 3, 13);
      break;
    // A kind without a case stays a plain white square; CloudDialogImages uses -1 for the position
    // that is not used.
    default: break;
  }
  // Painting has to end before ToBitmap reads the pixels.
  p.end();
  return ToBitmap(image);
}

}  // namespace

// The position in the list is the image index that the rows' Icon values and the delete menu items
// refer to. The order is therefore fixed: the blank at 3 holds its place, and an icon put in the
// middle would shift every later one.
TBitmapImageList CloudDialogImages() {
  TBitmapImageList list;
  list.Add(CloudIcon(0, QColor(0x38, 0x92, 0x53)));  // 0 consultant farm
  list.Add(CloudIcon(2, QColor(0x2E, 0x7D, 0xC8)));  // 1 monitoring file
  list.Add(CloudIcon(1, QColor(0xE8, 0xE0, 0xC8)));  // 2 ordinary file
  list.Add(CloudIcon(-1, Qt::white));                // 3 not used
  list.Add(CloudIcon(4, QColor(0xC0, 0x20, 0x20)));  // 4 delete
  list.Add(CloudIcon(1, QColor(0xC8, 0xC8, 0xC8)));  // 5 open already
  list.Add(CloudIcon(3, QColor(0xC0, 0x30, 0x30)));  // 6 locked by another
  list.Add(CloudIcon(3, QColor(0x40, 0x90, 0x40)));  // 7 ordinary locked by the user
  list.Add(CloudIcon(3, QColor(0x2E, 0x7D, 0xC8)));  // 8 monitoring locked by the user
  list.Add(CloudIcon(0, QColor(0x90, 0x90, 0x90)));  // 9 farm
  list.Add(CloudIcon(1, QColor(0xB0, 0x8A, 0x50)));  // 10 long-term file
  list.Add(CloudIcon(0, QColor(0xE0, 0xA0, 0x30)));  // 11 associate farm
  list.Add(CloudIcon(0, QColor(0xD0, 0xD0, 0xD0)));  // 12 inactive farm
  return list;
}

// Builds widgets, menus and handlers but loads no rows; FormShow does that. The order matters: the
// images and the action label come before the panels and menu items that take them, LoadBanner
// sets the height the layout starts from, and LayoutControls runs last because it places controls
// that must all exist by then. AOpenFarms may be null, and the handlers test it before use.
TfrmCloudDialog::TfrmCloudDialog(QWidget* AParent, TCloudDialogMode AType, TCloudData& ACloud, TFarmData* AOpenFarms)
    : QDialog(AParent), FRules(ACloud, AType, AOpenFarms), FCloud(ACloud), FOpen(AOpenFarms),
      FImages(CloudDialogImages()) {
  setObjectName("frmCloudDialog");
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setMinimumSize(946, 600);
  // The dialog is still hidden, so Qt holds the resize event back until it is shown. Sent at once,
  // it would run LayoutControls before the controls exist.
  resize(952, 700);
  QFont font("Arial");
  font.setPixelSize(11);
  setFont(font);
  setStyleSheet("QDialog { background: white; }");
  FActionLabel = FRules.GetActionLabel();
  setWindowTitle(QString::fromStdString(FRules.GetCaption()));
  // The timers are only set up here: FormShow starts the refresh, and a click on the contention
  // link starts the help timer.
  FRefresh = GetTimerFactory().CreateTimer();
  FRefresh->SetInterval(kRefreshInterval);
  FRefresh->SetOnTimer([this] { RefreshTimer(); });
  FHelpTimer = GetTimerFactory().CreateTimer();
  FHelpTimer->SetInterval(kHelpInterval);
  FHelpTimer->SetOnTimer([this] {
    if (OnHelp) OnHelp("Contention Files");
  });
  // The help timer and the new-farm form both ask for help through this member, so another handler
  // put here takes over both. The Help button calls ShowHelp directly and is not affected.
  OnHelp = [this](const std::string& ATopic) { ShowHelp(ATopic); };

  auto* banner = new TCloudBannerStrip(this);
  banner->setObjectName("pnlBanner");
  banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  banner->OnClick = [this] { BannerClick(); };
  pnlBanner = banner;
  // Needs pnlBanner, so it comes after the strip is assigned.
  LoadBanner();

  lblFarms = CloudDialogLabel(this, "lblFarms", true);
  edtFarmSearch = new QLineEdit(this);
  edtFarmSearch->setPlaceholderText("Start typing farm name here");
  btnNewFarm = CloudDialogButton(this, "btnNewFarm", "New Farm");
  btnHideInactive = CloudDialogButton(this, "btnHideInactive", "Hide Inactive");
  mplFarms = new TMenuPanel(this);
  mplFarms->setObjectName("mplFarms");
  mplFarms->SetImages(&FImages);
  mplFarms->SetNoFocusSelStyle(ssHighlight);
  lblGetStarted = CloudDialogLabel(this, "lblGetStarted");
  lblGetStarted->setText("Click on the New Farm button to get started...");
  lblGetStarted->setAlignment(Qt::AlignCenter);
  // The label lies at the farm list's place. Behind the list it comes into sight only when
  // LoadFarmList hides the list.
  lblGetStarted->lower();

  lblFiles = CloudDialogLabel(this, "lblFiles", true);
  btnNewFile = CloudDialogButton(this, "btnNewFile", "New File");
  edtFileSearch = new QLineEdit(this);
  edtFileSearch->setPlaceholderText("Start typing file name here");
  mplModels = new TMenuPanel(this);
  mplModels->setObjectName("mplModels");
  mplModels->SetImages(&FImages);
  mplModels->SetNoFocusSelStyle(ssHighlight);

  lblFile = CloudDialogLabel(this, "lblFile", true);
  btnFolder = CloudDialogButton(this, "btnFolder", "Folder");
  btnFile = CloudDialogButton(this, "btnFile", "File");
  lblModified = CloudDialogLabel(this, "lblModified");
  lblBy = CloudDialogLabel(this, "lblBy");
  lblLock = CloudDialogLabel(this, "lblLock");
  lblRole = CloudDialogLabel(this, "lblRole");
  lblPriceCode = CloudDialogLabel(this, "lblPriceCode");
  lblMonth = CloudDialogLabel(this, "lblMonth", true);
  lblStatus = CloudDialogLabel(this, "lblStatus");
  btnStatus = CloudDialogButton(this, "btnStatus", "Update Status...");
  lblNewName = CloudDialogLabel(this, "lblNewName");
  lblNewName->setText("New file name:");
  edtModelName = new QLineEdit(this);
  edtModelName->setObjectName("edtModelName");
  lblComment = CloudDialogLabel(this, "lblComment", true);
  mmoComment = new QPlainTextEdit(this);
  mmoComment->setReadOnly(true);
  lblSaveWarning1 = CloudDialogLabel(this, "lblSaveWarning1", true);
  lblSaveWarning2 = CloudDialogLabel(this, "lblSaveWarning2");
  lblSaveWarning2->setWordWrap(true);
  lblSaveWarning2->setText(
      "If you don't want to replace this file, select another file to save over, or click on a brown folder name to "
      "create a new file.");

  btnResync = CloudDialogButton(this, "btnResync", "Resync");
  btnResync->setToolTip("Resync with Cloud");
  btnHelp = CloudDialogButton(this, "btnHelp", "Help");
  lblDatabase = CloudDialogLabel(this, "lblDatabase", true);
  lblDatabase->setStyleSheet("color: #FF8000;");
  lblHint = CloudDialogLabel(this, "lblHint");
  lblHint->setText("Ctrl-Click to select more than one farm or file.");
  // The hint speaks of choosing several farms, which SetMultiSelect below allows in open mode
  // only.
  lblHint->setVisible(FRules.GetOpenMode());
  // Labels whose text may be wider than their room on a narrow dialog go onto more lines; the layout gives them the
  // height their text needs.
  for (QLabel* label : {lblGetStarted, lblModified, lblBy, lblLock, lblRole, lblPriceCode, lblMonth, lblStatus,
                        lblNewName, lblComment, lblSaveWarning1, lblSaveWarning2, lblHint})
    label->setWordWrap(true);
  btnOK = CloudDialogButton(this, "btnOK", FActionLabel);
  btnCancel = CloudDialogButton(this, "btnCancel", FRules.GetCancelCaption());
  mplFarms->SetMultiSelect(FRules.GetOpenMode());

  mnuFarm = new QMenu(this);
  FItems.NewFarm = AddItem(*mnuFarm, "New Farm", &TfrmCloudDialog::itmNewFarmClick);
  mnuFarm->addSeparator();
  FItems.Deactivate = AddItem(*mnuFarm, "Deactivate Farm", &TfrmCloudDialog::itmDeactivateFarmClick);
  mnuFarm->addSeparator();
  FItems.ShowInactive = AddItem(*mnuFarm, "Hide Inactive Farms", &TfrmCloudDialog::itmHideInactiveClick);
  mnuFolder = new QMenu(this);
  FItems.NewFolder = AddItem(*mnuFolder, "New Folder...", &TfrmCloudDialog::itmNewFolderClick);
  mnuFolder->addSeparator();
  FItems.DeleteFolder = AddItem(*mnuFolder, "Delete Folder...", &TfrmCloudDialog::itmDeleteFolderClick);
  FItems.RenameFolder = AddItem(*mnuFolder, "Rename Folder...", &TfrmCloudDialog::itmRenameFolderClick);
  mnuFolder->addSeparator();
  FItems.MakePrivate = AddItem(*mnuFolder, "Make Private", &TfrmCloudDialog::itmMakePrivateClick);
  FItems.MakePublic = AddItem(*mnuFolder, "Make Public", &TfrmCloudDialog::itmMakePublicClick);
  mnuModel = new QMenu(this);
  FItems.NewFile = AddItem(*mnuModel, "New File...", &TfrmCloudDialog::itmNewModelClick);
  mnuModel->addSeparator();
  FItems.Duplicate = AddItem(*mnuModel, "Duplicate File...", &TfrmCloudDialog::itmDuplicateModelClick);
  FItems.Rename = AddItem(*mnuModel, "Rename File...", &TfrmCloudDialog::itmRenameModelClick);
  FItems.Delete = AddItem(*mnuModel, "Delete File...", &TfrmCloudDialog::itmDeleteModelClick);
  mnuModel->addSeparator();
  FItems.Lock = AddItem(*mnuModel, "Lock File", &TfrmCloudDialog::itmLockModelClick);
  FItems.Unlock = AddItem(*mnuModel, "Unlock File", &TfrmCloudDialog::itmUnlockModelClick);
  mnuModel->addSeparator();
  FItems.ReadOnly = AddItem(*mnuModel, FActionLabel + " Read-Only", &TfrmCloudDialog::itmOpenReadOnlyClick);
  FItems.ReadOnly->setVisible(FRules.GetOpenMode());
  // This menu repeats the folder and the file menu with actions of its own. An item added to one
  // of them needs its twin in FBoth and an entry in the table in UpdateMenus, or its enabled state
  // will not follow.
  mnuFolderAndModel = new QMenu(this);
  mnuFolderAndModel->setObjectName("mnuFolderAndModel");
  FBoth.NewFolder = AddItem(*mnuFolderAndModel, "New Folder...", &TfrmCloudDialog::itmNewFolderClick);
  FBoth.RenameFolder = AddItem(*mnuFolderAndModel, "Rename Folder...", &TfrmCloudDialog::itmRenameFolderClick);
  FBoth.DeleteFolder = AddItem(*mnuFolderAndModel, "Delete Folder...", &TfrmCloudDialog::itmDeleteFolderClick);
  mnuFolderAndModel->addSeparator();
  FBoth.MakePrivate = AddItem(*mnuFolderAndModel, "Make Folder Private", &TfrmCloudDialog::itmMakePrivateClick);
  FBoth.MakePublic = AddItem(*mnuFolderAndModel, "Make Folder Public", &TfrmCloudDialog::itmMakePublicClick);
  mnuFolderAndModel->addSeparator();
  FBoth.NewFile = AddItem(*mnuFolderAndModel, "New File...", &TfrmCloudDialog::itmNewModelClick);
  FBoth.Duplicate = AddItem(*mnuFolderAndModel, "Duplicate File...", &TfrmCloudDialog::itmDuplicateModelClick);
  FBoth.Rename = AddItem(*mnuFolderAndModel, "Rename File...", &TfrmCloudDialog::itmRenameModelClick);
  FBoth.Delete = AddItem(*mnuFolderAndModel, "Delete File...", &TfrmCloudDialog::itmDeleteModelClick);
  mnuFolderAndModel->addSeparator();
  FBoth.Lock = AddItem(*mnuFolderAndModel, "Lock File", &TfrmCloudDialog::itmLockModelClick);
  FBoth.Unlock = AddItem(*mnuFolderAndModel, "Unlock File", &TfrmCloudDialog::itmUnlockModelClick);
  mnuFolderAndModel->addSeparator();
  FBoth.ReadOnly =
      AddItem(*mnuFolderAndModel, FActionLabel + " Read-Only", &TfrmCloudDialog::itmOpenReadOnlyClick);
  FBoth.ReadOnly->setVisible(FRules.GetOpenMode());
  // Image 4 is the cross in CloudDialogImages.
  const QIcon deleteIcon(QPixmap::fromImage(ToQImage(FImages.GetBitmap(4))));
  for (QAction* item : {FItems.DeleteFolder, FItems.Delete, FBoth.DeleteFolder, FBoth.Delete}) item->setIcon(deleteIcon);
  // A change of selection does not update the menus. Their states are worked out as each menu is
  // about to show, so they fit what is selected at that moment.
  connect(mnuFarm, &QMenu::aboutToShow, this, [this] { mnuFarmPopup(); });
  connect(mnuFolder, &QMenu::aboutToShow, this, [this] { mnuFolderPopup(); });
  connect(mnuModel, &QMenu::aboutToShow, this, [this] { mnuModelPopup(); });
  connect(mnuFolderAndModel, &QMenu::aboutToShow, this, [this] { mnuFolderAndModelPopup(); });
  btnFolder->SetPopupMenu(mnuFolder);
  btnFile->SetPopupMenu(mnuModel);
  mplFarms->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(mplFarms, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& APos) { mnuFarm->popup(mplFarms->mapToGlobal(APos)); });
  mplModels->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(mplModels, &QWidget::customContextMenuRequested, this, [this](const QPoint& APos) {
    // Without a selected farm no menu opens, since its folder and file items would have nothing to
    // work on.
    if (FCloud.GetSelFarm()) mnuFolderAndModel->popup(mplModels->mapToGlobal(APos));
  });

  // textChanged also fires when the program sets the text. Code that changes a search box without
  // wanting a reload therefore blocks its signals, as LoadFarmList and itmNewFarmClick do.
  connect(edtFarmSearch, &QLineEdit::textChanged, this, [this](const QString& AText) {
    RestartTimer();
    FRules.FarmSearch = AText.toStdString();
    LoadFarmList();
    LoadFileList();
  });
  connect(edtFileSearch, &QLineEdit::textChanged, this, [this](const QString& AText) {
    RestartTimer();
    FRules.FileSearch = AText.toStdString();
    LoadFileList();
  });
  // textEdited fires for the user's typing only, so the handler can write the rules' version of
  // the name back with setText without calling itself.
  connect(edtModelName, &QLineEdit::textEdited, this, [this](const QString& AText) {
    RestartTimer();
    int caret = edtModelName->cursorPosition();
    FRules.TypeNewFileName(AText.toStdString(), caret);
    edtModelName->setText(QString::fromStdString(FRules.NewFileName));
    // setText leaves the cursor at the end of the box; the caret is put back so that typing in the
    // middle of a name can go on there.
    edtModelName->setCursorPosition(caret);
    UpdateFilePanel();
  });
  mplFarms->OnSelChanged = [this](TMenuPanel*) { FarmSelectionChanged(); };
  mplFarms->OnClick = [this](TMenuPanelItem* AItem) {
    // A click on a heading reports the cell, whose parent is the heading row, and that is the one
    // row LoadFarmList makes unselectable. A click on a whole row has the master as parent, and a
    // farm's cell has a selectable parent, so neither sorts the list.
    if (AItem && AItem->Parent() && AItem->Parent() != &mplFarms->Master() && !AItem->Parent()->GetSelectable()) {
      const int column = AItem->Parent()->IndexOf(AItem);
      if (column >= 0 && column < 4) FarmHeaderClick(column);
    }
  };
  mplFarms->OnDblClick = [this](TMenuPanel*) {
    if (btnOK->GetEnabled()) btnOKClick();
  };
  mplModels->OnSelChanged = [this](TMenuPanel*) { FileSelectionChanged(); };
  mplModels->OnDblClick = [this](TMenuPanel*) { FileDoubleClick(); };
  mplModels->OnExpand = [this](TMenuPanelItem* AItem) {
    RestartTimer();
    for (const auto& [item, row] : FFileItems)
      if (item == AItem && row.Kind == TCloudRowKind::Folder) {
        FRules.SetExpanded(*row.Folder, AItem->GetExpanded());
        LoadFileList();
        // LoadFileList has just refilled FFileItems, which the loop walks by reference, so the
        // loop must end here.
        return;
      }
  };
  // The dragged item is noted at the start, so that mplModelsDragEnd can find its row. A reload in
  // between clears the note, and the drop then finds no source.
  mplModels->OnDragStart = [this](TMenuPanel*) { FDragItem = MenuPanelDrag().Current; };
  mplModels->OnDragEnd = [this](TMenuPanel*) { mplModelsDragEnd(); };
  btnNewFarm->SetOnClick([this](QWidget&) { itmNewFarmClick(); });
  btnHideInactive->SetOnClick([this](QWidget&) { itmHideInactiveClick(); });
  btnNewFile->SetOnClick([this](QWidget&) { btnNewFileClick(); });
  btnStatus->SetOnClick([this](QWidget&) { btnStatusClick(); });
  btnResync->SetOnClick([this](QWidget&) { btnResyncClick(); });
  btnHelp->SetOnClick([this](QWidget&) { btnHelpClick(); });
  btnOK->SetOnClick([this](QWidget&) { btnOKClick(); });
  btnCancel->SetOnClick([this](QWidget&) { btnCancelClick(); });
  LayoutControls();
}

// Handlers and timers are silenced first. The child widgets are deleted by the QWidget destructor,
// after this class's members are gone, and a late call from them would reach a dialog that is half
// destroyed.
TfrmCloudDialog::~TfrmCloudDialog() {
  mplFarms->OnSelChanged = nullptr;
  mplModels->OnSelChanged = nullptr;
  FRefresh->Stop();
  FHelpTimer->Stop();
  // The help window has the dialog as its Qt parent too. Deleted here, it leaves the parent's list
  // of children, so it is deleted once.
  FHelp.reset();
}

// Adds an item that restarts the refresh timer and then calls AHandler on this dialog, so handlers
// used from menus alone need not restart it themselves. The menu owns the action, and the pointer
// returned is for later changes of its state.
QAction* TfrmCloudDialog::AddItem(QMenu& AMenu, const std::string& ACaption, void (TfrmCloudDialog::*AHandler)()) {
  QAction* action = AMenu.addAction(QString::fromStdString(ACaption));
  connect(action, &QAction::triggered, this, [this, AHandler] {
    RestartTimer();
    (this->*AHandler)();
  });
  return action;
}

void TfrmCloudDialog::LoadBanner() {
  TCloudBanner& banner = FCloud.GetBanner();
  banner.UpdateIfNeeded();
  QImage picture;
  bool png = false;
  if (banner.HasBanner()) {
    QImageReader reader(QString::fromStdString(banner.ImageFileName()));
    // The picture's format is told from its bytes, so a file whose extension does not fit still
    // reads.
    reader.setDecideFormatFromContent(true);
    // Asked before read(), while the reader still stands at the start of the picture.
    png = reader.format() == "png";
    picture = reader.read();
  }
  FBannerBuiltIn = picture.isNull();
  if (FBannerBuiltIn) {
    picture = CloudBuiltInBanner();
    // The built-in banner is treated as a PNG so that the strip takes its own green and height and
    // not the white default.
    png = true;
  }
  FBanner = picture.convertToFormat(QImage::Format_RGB32);
  QColor strip = Qt::white;
  FBannerHeight = kBannerHeight;
  // A PNG sets the strip's height and gives the space beside it the colour of its bottom right
  // pixel: one 90 pixels high moves the columns down to 94. Any other format keeps a white strip
  // of 71 pixels, and a higher picture is cut off at its foot.
  if (png) {
    strip = FBanner.pixelColor(FBanner.width() - 1, FBanner.height() - 1);
    FBannerHeight = std::max(FBanner.height(), 1);
  }
  pnlBanner->setStyleSheet(QStringLiteral("background: %1;").arg(strip.name()));
  pnlBanner->setPixmap(QPixmap::fromImage(FBanner));
  // The hand shows only where BannerClick has an address to open.
  pnlBanner->setCursor(banner.ClickURL().empty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

// Works out the place of every control from the dialog's size, the fonts, the captions and what is
// visible. It has to run again after a change to any of these, as resizeEvent, UpdateFilePanel and
// UpdateMenus see to.
void TfrmCloudDialog::LayoutControls() {
  // The designed sizes hold at the dialog's first size; every height and width that text fills grows from the font's
  // metrics, and the bottom bar's hint wraps onto a second line where the bar leaves it too little room, as in the
  // narrow dialog on a small or scaled screen.
  const int w = width();
  const int h = height();
  const QFontMetrics metrics(font());
  const int lineHeight = metrics.height();
  const int headerHeight = std::max(20, QFontMetrics(lblFarms->font()).height() + 4);
  const int editHeight = std::max(22, edtFarmSearch->sizeHint().height());
  const int buttonHeight = std::max(24, lineHeight + 10);
  const int rowHeight = std::max(16, lineHeight + 3);
  auto buttonWidth = [](const TPanelButton* AButton, int ADesigned) {
    const QString caption = QString::fromStdString(AButton->GetCaption());
    // The caption gets 8 pixels on either side: a button designed 70 wide with a caption of 60
    // becomes 76.
    return std::max(ADesigned, AButton->fontMetrics().horizontalAdvance(caption) + 16);
  };
  // A label's height at a width: the designed one, or more where its wrapped text needs it.
  auto labelHeight = [](const QLabel* ALabel, int AWidth, int ADesigned) {
    return ALabel->wordWrap() ? std::max(ADesigned, ALabel->heightForWidth(AWidth)) : ADesigned;
  };
  const int columnTop = FBannerHeight + 4;
  const TCloudDialogLayout layout = TCloudDialogRules::Layout(w);
  const int left = layout.LeftWidth;
  const int right = layout.RightWidth;
  const int middle = w - left - right;
  const int searchTop = columnTop + headerHeight + 4;
  const int buttonTop = searchTop + editHeight + 6;
  const int listTop = buttonTop + buttonHeight + 8;

  // The bottom bar, left to right, up to the OK button; the hint takes what is left.
  const int resyncWidth = buttonWidth(btnResync, 70);
  const int helpWidth = buttonWidth(btnHelp, 60);
  const int barLeft = 8 + resyncWidth + 6 + helpWidth + 8;
  const int barRight = std::min(layout.OKLeft, layout.CancelLeft) - 8;
  const QString database = lblDatabase->text();
  const int databaseText = database.isEmpty() ? 0 : lblDatabase->fontMetrics().horizontalAdvance(database);
  const int hintText = lblHint->fontMetrics().horizontalAdvance(lblHint->text());
  int databaseWidth = std::max(140, databaseText);
  // The label's spare width is given up first when the hint lacks room. With barLeft 152, barRight
  // 500, a hint of 250 and no database text, 152 + 140 + 8 + 250 is 550, so the label drops to 0
  // and the hint starts at 152 with its full 252.
  if (barLeft + databaseWidth + 8 + hintText > barRight) databaseWidth = databaseText;
  const int hintLeft = barLeft + (databaseWidth > 0 ? databaseWidth + 8 : 0);
  const int hintWidth = std::max(0, std::min(hintText + 2, barRight - hintLeft));
  // A hidden hint must not raise the bar. isVisibleTo tells whether the label will show together
  // with the dialog, so the layout is already right before the first showing, when isVisible is
  // still false for every control.
  const int hintHeight = std::max(buttonHeight, lblHint->isVisibleTo(this) ? lblHint->heightForWidth(hintWidth) : 0);
  // With buttons of 24 the bar keeps its 40; a hint wrapped to a height of 38 raises it to 46, and
  // the lists end that much higher.
  const int barHeight = std::max({kBarHeight, buttonHeight + 16, hintHeight + 8});
  const int listBottom = h - barHeight - 4;

  pnlBanner->setGeometry(0, 0, w, FBannerHeight);
  lblFarms->setGeometry(8, columnTop, left - 16, headerHeight);
  edtFarmSearch->setGeometry(8, searchTop, left - 16, editHeight);
  const int newFarmWidth = buttonWidth(btnNewFarm, 90);
  btnNewFarm->setGeometry(8, buttonTop, newFarmWidth, buttonHeight);
  btnHideInactive->setGeometry(8 + newFarmWidth + 6, buttonTop, buttonWidth(btnHideInactive, 100), buttonHeight);
  mplFarms->setGeometry(8, listTop, left - 16, listBottom - listTop);
  lblGetStarted->setGeometry(8, listTop, left - 16, labelHeight(lblGetStarted, left - 16, 60));
  lblFiles->setGeometry(left + 8, columnTop, middle - 16, headerHeight);
  btnNewFile->setGeometry(left + 8, buttonTop, buttonWidth(btnNewFile, 90), buttonHeight);
  edtFileSearch->setGeometry(left + 8, searchTop, middle - 16, editHeight);
  mplModels->setGeometry(left + 8, listTop, middle - 16, listBottom - listTop);
  const int rx = left + middle + 8;
  const int rw = right - 16;
  lblFile->setGeometry(rx, columnTop, rw, headerHeight);
  const int folderWidth = buttonWidth(btnFolder, 70);
  btnFolder->setGeometry(rx, buttonTop, folderWidth, buttonHeight);
  btnFile->setGeometry(rx + folderWidth + 6, buttonTop, buttonWidth(btnFile, 70), buttonHeight);

  // The save warning stands at the foot of the right column; the panels stack from the top and the comment memo
  // takes what lies between, up to its designed height.
  const int warningHeight2 = labelHeight(lblSaveWarning2, rw, 44);
  // The two warning labels are placed upwards from the foot, the second one first, because the top
  // of the first depends on the height of the second.
  const int warningTop2 = listBottom - 2 - warningHeight2;
  const int warningHeight1 = labelHeight(lblSaveWarning1, rw, 16);
  const int warningTop1 = warningTop2 - 2 - warningHeight1;
  lblSaveWarning1->setGeometry(rx, warningTop1, rw, warningHeight1);
  lblSaveWarning2->setGeometry(rx, warningTop2, rw, warningHeight2);
  int y = listTop;
  auto place = [&](QWidget* AWidget, int AHeight) {
    AWidget->setGeometry(rx, y, rw, AHeight);
    // A hidden control gets a place but takes no room, so the controls after it move up. The order
    // of the calls below is the order on the screen.
    if (AWidget->isVisibleTo(this)) y += AHeight + 2;
  };
  for (QLabel* label : {lblModified, lblBy, lblLock, lblRole, lblPriceCode, lblMonth, lblStatus})
    place(label, labelHeight(label, rw, rowHeight));
  place(btnStatus, buttonHeight);
  place(lblNewName, labelHeight(lblNewName, rw, rowHeight));
  place(edtModelName, editHeight);
  // Where the panels above leave the memo less than a line, the comment panel gives way to the save warning.
  const int memoBottom = lblSaveWarning1->isVisibleTo(this) ? warningTop1 - 4 : listBottom;
  const int commentHeight = labelHeight(lblComment, rw, rowHeight);
  // What is left after the heading and its gap must hold a line and 8 pixels more. With a line
  // height of 14, y at 400, a heading of 17 and memoBottom at 440, 21 pixels are left where 22 are
  // needed, so heading and memo both get height 0.
  const bool commentFits = memoBottom - y - commentHeight - 2 >= lineHeight + 8;
  place(lblComment, commentFits ? commentHeight : 0);
  // By now y stands below the heading. The memo takes the room down to memoBottom, at most 120
  // pixels.
  mmoComment->setGeometry(rx, y, rw, commentFits ? std::clamp(memoBottom - y, 0, 120) : 0);

  const int barTop = h - barHeight + (barHeight - buttonHeight) / 2;
  btnResync->setGeometry(8, barTop, resyncWidth, buttonHeight);
  btnHelp->setGeometry(8 + resyncWidth + 6, barTop, helpWidth, buttonHeight);
  lblDatabase->setGeometry(barLeft, barTop, databaseWidth, buttonHeight);
  lblHint->setGeometry(hintLeft, h - barHeight + (barHeight - hintHeight) / 2, hintWidth, hintHeight);
  btnOK->setGeometry(layout.OKLeft, barTop, layout.ButtonWidth, buttonHeight);
  btnCancel->setGeometry(layout.CancelLeft, barTop, layout.ButtonWidth, buttonHeight);
}

void TfrmCloudDialog::resizeEvent(QResizeEvent* AEvent) {
  QDialog::resizeEvent(AEvent);
  LayoutControls();
}

// Puts the next refresh off by a whole interval. Before FormShow has finished and once Finish has
// begun it only stops the timer, so a signal raised while loading or closing cannot start a
// refresh.
void TfrmCloudDialog::RestartTimer() {
  FRefresh->Stop();
  if (!FClosing && FShown) FRefresh->Start();
}

void TfrmCloudDialog::RefreshTimer() {
  // Stopped while the work lasts, so no second tick can fall into a slow synchronisation; the
  // interval counts again from its end.
  FRefresh->Stop();
  FCloud.Synchronise(true, false, false);
  // The rows are reloaded only while the dialog is in front. Under another modal window neither
  // test holds and the rows stay as they are; when the user is in another program the second test
  // still holds for a dialog run modally.
  if (isActiveWindow() || QApplication::activeModalWidget() == this) {
    LoadFarmList();
    LoadFileList();
  }
  if (!FClosing) FRefresh->Start();
}

// Works from rectangles alone, in a fixed order: fit the size to the owner, centre on the owner,
// then pull the result into the free area. That last step comes last because centring may push the
// dialog off the screen. Without an owner the given position is the start, and only the screen
// limits it.
TCloudDialogPlace PlaceCloudDialog(QRect AGeometry, QSize AMinimum, std::optional<QRect> AOwner, bool AFitOwner,
                                   QRect AFree) {
  QRect place = AGeometry;
  // The main window's own first size, fitted to a low screen, may be smaller than the dialog's: the dialog opened
  // over it at its first size stays inside it. A size the user gave it stands.
  if (AFitOwner && AOwner)
    place.setSize(place.size().boundedTo(AOwner->size()).expandedTo(AMinimum));
  if (AOwner) place.moveCenter(AOwner->center());
  // Centred on a smaller main window, or on a small or scaled screen, the dialog would reach past the screen where
  // nothing can move it back: it keeps inside the screen's free area, smaller than its first size when it must.
  const QSize minimum = AMinimum.boundedTo(AFree.size());
  // On a free area of 1024 by 560 a minimum of 946 by 600 has become 946 by 560. Bounding by the
  // free area comes after the expansion, so the screen wins over the minimum.
  place.setSize(place.size().expandedTo(minimum).boundedTo(AFree.size()));
  // right() and bottom() of a QRect are the last pixel inside, hence the + 1: on a free width of
  // 1024 a dialog 952 wide may start at 0 to 72. The size was bounded first, so the upper limit is
  // not below the lower one, which std::clamp requires.
  place.moveTo(std::clamp(place.x(), AFree.left(), AFree.right() + 1 - place.width()),
               std::clamp(place.y(), AFree.top(), AFree.bottom() + 1 - place.height()));
  return {place, minimum};
}

TModalResult TfrmCloudDialog::ShowModal() {
  const TTovrelPersist* persist = FindPersist();
  // With no layout stored, or no store at all, the dialog opens at its built-in size, and only
  // such a size is fitted to the main window.
  const bool firstSize = !persist || !persist->FormStored(kLayoutKey);
  // Comes before the placing, because it loads the stored geometry that PlaceCloudDialog then
  // corrects for the present screen.
  FormShow();
  std::optional<QRect> owner;
  if (parentWidget()) owner = parentWidget()->geometry();
  const bool fitOwner = firstSize && parentWidget() && parentWidget()->isVisible();
  if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
    const TCloudDialogPlace place =
        PlaceCloudDialog(geometry(), minimumSize(), owner, fitOwner, screen->availableGeometry());
    // The minimum goes first: while the old one of 946 by 600 held, setGeometry could not make the
    // dialog smaller.
    setMinimumSize(place.Minimum);
    setGeometry(place.Geometry);
  }
  return ShowModalDialog(*this, "TfrmCloudDialog");
}

void TfrmCloudDialog::FormShow() {
  FRefresh->Stop();
  FRules.BeginShow();
  lblDatabase->setText(QString::fromStdString(FRules.GetDatabaseLabel()));
  if (TTovrelPersist* persist = FindPersist()) {
    TQtFormWindow window(*this);
    persist->LoadForm(window, kLayoutKey);
  }
  // OK stays off until LoadFileList, through UpdateFilePanel, sets its real state.
  btnOK->SetEnabled(false);
  LoadFarmList();
  LoadFileList();
  UpdateMenus();
  // Set after the loads, so a RestartTimer call in the meantime starts nothing.
  FShown = true;
  FRefresh->Start();
}

void TfrmCloudDialog::LoadFarmList() {
  const TCloudFarmRows rows = FRules.LoadFarmList();
  lblFarms->setText(QString::fromStdString(rows.Header));
  // Detached while the rows are cleared and selected from here. Otherwise a half-filled selection
  // could go back to the rules through FarmSelectionChanged and reload the file list midway.
  mplFarms->OnSelChanged = nullptr;
  mplFarms->Clear();
  TMenuPanelItem* header = mplFarms->Add("");
  header->SetSelectable(false);
  header->SetBevel(false);
  for (int c = 0; c < 4; ++c) {
    TMenuPanelItem* cell = header->Add(TCloudDialogRules::ColumnCaption(c));
    static const float kSizes[] = {1.2f, 0.4f, 0.6f, 0.8f};
    cell->SetRelSize(kSizes[c]);
    cell->SetBold(true);
    cell->SetSelectable(false);
    cell->SetSortArrow(c == FRules.GetSortColumn());
    // Sorting reloads the list and so clears away the cell that was clicked, which is why it must
    // not happen in the cell's own handler.
    cell->OnClick = [](TMenuPanelItem*) {};  // clickable: the list's OnClick sorts, once the click is over
    cell->SetSortReverse(FRules.GetSortReverse());
  }
  for (const TCloudFarmRow& row : rows.Rows) {
    TMenuPanelItem* item = mplFarms->Add("");
    // The farm's pointer is the way back from the row to the data. The heading row carries none,
    // and FarmSelectionChanged passes it over for that reason.
    item->SetData(row.Farm);
    const std::string cells[] = {row.Name, row.Month, row.Status, row.Edited};
    // The same sizes as in the heading row above; if they differ, the headings no longer stand
    // over their columns.
    static const float kSizes[] = {1.2f, 0.4f, 0.6f, 0.8f};
    for (int c = 0; c < 4; ++c) {
      TMenuPanelItem* cell = item->Add(cells[c]);
      cell->SetRelSize(kSizes[c]);
      cell->SetSelectable(false);
      if (c == 0) {
        cell->SetBold(true);
        cell->SetImageIndex(row.Icon);
      }
      if (row.Grey) cell->SetColorText(0x808080);
    }
    item->SetSelected(row.Selected);
  }
  // Month, Status and Edited keep their proportions where their texts fit; in a narrower list each is at least as
  // wide as its heading and its widest cell, and the farm name takes what is left.
  for (int c = 1; c < 4; ++c) {
    int least = 0;
    // Every row is measured before the width is set on every row, so the column has one minimum
    // throughout. Items(c) is read without a check, so each top-level row, the heading included,
    // must have four cells.
    for (int i = 0; i < mplFarms->Count(); ++i) least = std::max(least, mplFarms->Items(i)->Items(c)->CaptionWidth());
    for (int i = 0; i < mplFarms->Count(); ++i) mplFarms->Items(i)->Items(c)->SetMinWidth(least);
  }
  mplFarms->Rebuild();
  mplFarms->setVisible(rows.ListVisible);
  btnNewFile->SetEnabled(rows.NewFileEnabled);
  btnFolder->SetEnabled(rows.FolderEnabled);
  edtFileSearch->setEnabled(rows.FolderEnabled);
  if (rows.ClearFileSearch && !edtFileSearch->text().isEmpty()) {
    // Without the block, clearing the box would fire textChanged and reload the file list from
    // inside this load.
    QSignalBlocker block(edtFileSearch);
    edtFileSearch->clear();
  }
  btnHideInactive->SetCaption(FCloud.GetHideInactive() ? "Show Inactive" : "Hide Inactive");
  mplFarms->OnSelChanged = [this](TMenuPanel*) { FarmSelectionChanged(); };
}

void TfrmCloudDialog::LoadFileList() {
  const TCloudFileRows rows = FRules.LoadFileList();
  lblFiles->setText(QString::fromStdString(rows.Header));
  mplModels->OnSelChanged = nullptr;
  mplModels->Clear();
  mplModels->SetMultiSelect(rows.MultiSelect);
  // A negative colour leaves the list's colour as it is.
  if (rows.ListColor >= 0) mplModels->SetColor(static_cast<TColour>(rows.ListColor));
  // FFileItems links the folder and file items to their rows for selection, expanding and
  // dragging. After Clear the old items no longer stand for any row, so the links and the noted
  // drag item go with them.
  FFileItems.clear();
  FDragItem = nullptr;
  // The last contention copy's line, which a link row after it joins as a second cell. A link with
  // no copy before it gets a line of its own.
  TMenuPanelItem* contention = nullptr;
  for (const TCloudFileRow& row : rows.Rows) {
    if (row.Kind == TCloudRowKind::Folder) {
      TMenuPanelItem* header =
          mplModels->AddHeader(row.Caption, static_cast<TColour>(row.Color), static_cast<TColour>(row.TextColor));
      header->SetExpandable(row.Expandable);
      header->SetExpanded(row.Expanded);
      header->SetExpandOnClick(true);
      header->SetBevel(false);
      header->SetSelected(row.Selected);
      // The row is kept as a copy, since rows ends with this method while the handlers use the
      // link later.
      FFileItems.push_back({header, row});
      continue;
    }
    if (row.Kind == TCloudRowKind::ContentionCopy) {
      // The contention copy's line: its caption and icon, then the warning, as two cells of one row.
      contention = mplModels->Add("");
      contention->SetSelectable(false);
      TMenuPanelItem* copy = contention->Add(row.Caption);
      copy->SetImageIndex(row.Icon);
      copy->SetMargin(row.LeftMargin);
      copy->SetRelSize(static_cast<float>(row.RelSize));
      copy->SetSelectable(false);
      continue;
    }
    if (row.Kind == TCloudRowKind::ContentionLink) {
      TMenuPanelItem* link = contention ? contention->Add(row.Caption) : mplModels->Add(row.Caption);
      link->SetColorText(static_cast<TColour>(row.Color));
      link->SetUnderline(true);
      link->SetRelSize(static_cast<float>(row.RelSize));
      link->SetSelectable(false);
      link->SetSize(8);
      link->OnClick = [this](TMenuPanelItem*) {
        RestartTimer();
        // The help opens when the timer fires and not here, so the list is done with the click
        // before another window comes to the front.
        FHelpTimer->Start();
      };
      continue;
    }
    TMenuPanelItem* item = mplModels->Add(row.Caption);
    item->SetImageIndex(row.Icon);
    item->SetMargin(row.LeftMargin);
    item->SetEnabled(row.Enabled);
    item->SetSelectable(row.Enabled);
    item->SetCanDrag(row.Draggable);
    item->SetSelected(row.Selected);
    FFileItems.push_back({item, row});
  }
  mplModels->Rebuild();
  // Attached again only when the selection is complete; the panel below then shows the state the
  // rows were given.
  mplModels->OnSelChanged = [this](TMenuPanel*) { FileSelectionChanged(); };
  UpdateFilePanel();
}

void TfrmCloudDialog::UpdateFilePanel() {
  FPanel = FRules.UpdateFilePanel();
  const TCloudFilePanel& p = FPanel;
  lblFile->setText(QString::fromStdString(p.FileHeader));
  for (QWidget* widget : {static_cast<QWidget*>(lblModified), static_cast<QWidget*>(lblBy),
                          static_cast<QWidget*>(lblLock), static_cast<QWidget*>(lblRole)})
    widget->setVisible(p.InfoVisible);
  // The price code shows only in diagnostic mode, and the layout closes the gap otherwise.
  lblPriceCode->setVisible(p.InfoVisible && FCloud.GetDiagnostic());
  lblModified->setText(QString::fromStdString(p.ModifiedLine));
  lblBy->setText(QString::fromStdString(p.ByLine));
  lblLock->setText(QString::fromStdString(p.LockLine));
  lblRole->setText(QString::fromStdString(p.RoleLine));
  lblPriceCode->setText(QString::fromStdString(p.PriceCodeLine));
  lblMonth->setVisible(p.MonitoringVisible);
  lblStatus->setVisible(p.MonitoringVisible);
  btnStatus->setVisible(p.MonitoringVisible);
  lblMonth->setText(QString::fromStdString(p.Month));
  lblStatus->setText(QString::fromStdString(p.Status));
  btnStatus->SetEnabled(p.StatusEnabled);
  lblNewName->setVisible(p.NewFileVisible);
  edtModelName->setVisible(p.NewFileVisible);
  // The name is written only when the rules ask for it. This method runs at every keystroke in the
  // box, and writing each time would throw the caret to the end.
  if (p.SetName) edtModelName->setText(QString::fromStdString(p.NameText));
  edtModelName->setReadOnly(p.NameReadOnly);
  lblComment->setVisible(p.CommentVisible);
  mmoComment->setVisible(p.CommentVisible);
  lblComment->setText(QString::fromStdString(p.NoteCaption));
  mmoComment->setPlainText(QString::fromStdString(p.NoteText));
  lblSaveWarning1->setVisible(p.SaveWarningVisible);
  lblSaveWarning2->setVisible(p.SaveWarningVisible);
  lblSaveWarning1->setText(QString::fromStdString(p.SaveWarningLine));
  btnFile->SetEnabled(p.FileEnabled);
  btnFolder->SetEnabled(p.FolderEnabled && FCloud.GetAnySelFarm());
  btnOK->SetCaption(p.OKCaption);
  btnOK->SetEnabled(p.OKEnabled);
  // Last, because the texts, captions and visibility set above decide how the right column stacks.
  LayoutControls();
}

void TfrmCloudDialog::UpdateMenus() {
  const TCloudMenuStates s = FRules.UpdateMenus();
  // ACaption is false for the items that keep the caption given in the constructor.
  auto apply = [](QAction* AAction, const TCloudMenuItem& AItem, bool ACaption) {
    AAction->setEnabled(AItem.Enabled);
    if (ACaption) AAction->setText(QString::fromStdString(AItem.Caption));
  };
  apply(FItems.NewFarm, s.NewFarm, false);
  apply(FItems.Deactivate, s.DeactivateFarm, true);
  apply(FItems.ShowInactive, s.ShowInactive, true);
  apply(FItems.NewFolder, s.NewFolder, false);
  apply(FItems.RenameFolder, s.RenameFolder, true);
  apply(FItems.DeleteFolder, s.DeleteFolder, true);
  apply(FItems.MakePrivate, s.MakePrivate, true);
  apply(FItems.MakePublic, s.MakePublic, true);
  FItems.MakePrivate->setVisible(s.MakePrivate.Visible);
  FItems.MakePublic->setVisible(s.MakePublic.Visible);
  apply(FItems.NewFile, s.NewFile, false);
  apply(FItems.Duplicate, s.DuplicateFile, true);
  apply(FItems.Rename, s.RenameFile, true);
  apply(FItems.Delete, s.DeleteFile, true);
  apply(FItems.Lock, s.LockFile, false);
  apply(FItems.Unlock, s.UnlockFile, false);
  apply(FItems.ReadOnly, s.OpenReadOnly, true);
  FItems.ReadOnly->setVisible(s.OpenReadOnly.Visible);
  btnHideInactive->SetCaption(s.InactiveButton);
  const std::pair<QAction*, const TCloudMenuItem*> twins[] = {
      {FBoth.NewFolder, &s.NewFolder},   {FBoth.RenameFolder, &s.RenameFolder}, {FBoth.DeleteFolder, &s.DeleteFolder},
      {FBoth.MakePrivate, &s.MakePrivate}, {FBoth.MakePublic, &s.MakePublic},   {FBoth.NewFile, &s.NewFile},
      {FBoth.Duplicate, &s.DuplicateFile}, {FBoth.Rename, &s.RenameFile},       {FBoth.Delete, &s.DeleteFile},
      {FBoth.Lock, &s.LockFile},         {FBoth.Unlock, &s.UnlockFile},         {FBoth.ReadOnly, &s.OpenReadOnly}};
  // The twins take over the enabled state only. Their captions stay as the constructor made them,
  // such as "Make Folder Private", because a folder item has to name its object in the mixed menu.
  for (const auto& [action, item] : twins) action->setEnabled(item->Enabled);
  // Kept for mnuFolderAndModelPopup, which reads the Both part for what to hide.
  FMenus = s;
  LayoutControls();  // the inactive button's caption may have changed its width
}

void TfrmCloudDialog::mnuFarmPopup() { UpdateMenus(); }

void TfrmCloudDialog::mnuFolderPopup() { UpdateMenus(); }

void TfrmCloudDialog::mnuModelPopup() { UpdateMenus(); }

void TfrmCloudDialog::mnuFolderAndModelPopup() {
  // These calls bring FMenus up to date before it is read below.
  mnuFolderPopup();
  mnuModelPopup();
  const auto& both = FMenus.Both;
  // New File, Lock and Unlock are not touched here either: they stay visible and are only greyed,
  // while the others disappear when they do not apply.
  FBoth.NewFolder->setVisible(true);
  FBoth.RenameFolder->setVisible(both.RenameFolder);
  FBoth.DeleteFolder->setVisible(both.DeleteFolder);
  FBoth.MakePrivate->setVisible(both.MakePrivate);
  FBoth.MakePublic->setVisible(both.MakePublic);
  FBoth.Duplicate->setVisible(both.DuplicateFile);
  FBoth.Rename->setVisible(both.RenameFile);
  FBoth.Delete->setVisible(both.DeleteFile);
  FBoth.ReadOnly->setVisible(both.OpenReadOnly);
}

void TfrmCloudDialog::FarmHeaderClick(int AColumn) {
  RestartTimer();
  FRules.SortBy(AColumn);
  LoadFarmList();
}

void TfrmCloudDialog::FarmSelectionChanged() {
  RestartTimer();
  std::vector<TCloudFarm*> farms;
  for (int i = 0; i < mplFarms->Count(); ++i) {
    TMenuPanelItem* item = mplFarms->Items(i);
    if (item->GetSelected() && item->GetData()) farms.push_back(static_cast<TCloudFarm*>(item->GetData()));
  }
  // The rules get the whole new selection, which may be empty, and not the change.
  FRules.SelectFarms(farms);
  LoadFileList();
}

void TfrmCloudDialog::FileSelectionChanged() {
  RestartTimer();
  // Unselected rows are written too, which clears the flags of the selection before. Rows on
  // contention lines are not in FFileItems and take no part.
  for (const auto& [item, row] : FFileItems) {
    if (row.Kind == TCloudRowKind::Folder) row.Folder->SetSelected(item->GetSelected());
    else if (row.Model) row.Model->SetSelected(item->GetSelected());
  }
  UpdateFilePanel();
}

void TfrmCloudDialog::FileDoubleClick() {
  // QDialog's result turns from 0 to 1 when it is accepted, so a double click that arrives after
  // that does nothing.
  if (result() != 0 || !FCloud.GetSelModel()) return;
  btnOKClick();
  Finish(true);  // nothing more when OK closed the dialog already
}

void TfrmCloudDialog::btnOKClick() {
  RestartTimer();
  // FileDoubleClick calls this without looking at the button, so the disabled state has to be
  // tested here.
  if (!btnOK->GetEnabled()) return;
  FRules.OKCommand();
  // When the rules do not accept the choice, the dialog stays open for another.
  if (FRules.GetOK()) {
    if (FRules.GetAutoImportDue()) {
      // The import runs with the dialog out of sight but not yet finished, so FRules and the
      // timers are still there; Finish comes after it.
      hide();
      FRules.RunAutoImport();
    }
    Finish(true);
  }
}

void TfrmCloudDialog::btnCancelClick() {
  FRules.Cancel();
  Finish(false);
}

// QDialog calls this for Escape, so that key cancels in the rules and leaves through Finish just
// as the button does.
void TfrmCloudDialog::reject() { btnCancelClick(); }

void TfrmCloudDialog::closeEvent(QCloseEvent* AEvent) {
  if (!FormCloseQuery()) {
    AEvent->ignore();
    return;
  }
  // For a visible dialog QDialog answers a close by calling the virtual reject(), so closing the
  // window also ends in btnCancelClick.
  QDialog::closeEvent(AEvent);
}

bool TfrmCloudDialog::FormCloseQuery() { return FRules.CanClose(); }

// The common way out for accepting and rejecting. FClosing makes a second call return at once,
// which FileDoubleClick relies on, and FormShow does not clear it, so one dialog object serves one
// showing. If the rules refuse the close, nothing has been changed yet.
void TfrmCloudDialog::Finish(bool AAccept) {
  if (FClosing || !FormCloseQuery()) return;
  FClosing = true;
  FRefresh->Stop();
  // The drag state lives outside this dialog, so a drag still under way is ended before the
  // dialog's items go.
  MenuPanelDrag().Reset();
  FCloud.Synchronise(false, false, true);
  if (TTovrelPersist* persist = FindPersist()) {
    TQtFormWindow window(*this);
    persist->SaveForm(window, kLayoutKey);
  }
  // The base class's methods are named on purpose: a plain reject() would come back through
  // btnCancelClick.
  if (AAccept) QDialog::accept();
  else QDialog::reject();
}

void TfrmCloudDialog::btnResyncClick() {
  FRefresh->Stop();
  FCloud.Synchronise(true, false, true);
  LoadFarmList();
  LoadFileList();
  // The interval starts after the reload, however long the synchronisation took.
  RestartTimer();
}

void TfrmCloudDialog::btnHelpClick() {
  RestartTimer();
  TfrmHelp& help = HelpWindow();
  // The button works as a switch: a second click closes the help, and only an opening is logged.
  if (help.isVisible()) {
    help.close();
    return;
  }
  ShowHelp("");
  // The current farm is asked for only when one is open, and the activity is logged only when that
  // farm has a cloud model.
  if (FOpen && FOpen->GetFarms().GetCount() > 0)
    if (TCloudModel* model = FOpen->GetCurrent()->GetCloud().GetModel()) model->LogActivity(116);
}

// Made at the first use and then kept, so its visible state can be asked and the same window comes
// back.
TfrmHelp& TfrmCloudDialog::HelpWindow() {
  if (!FHelp) FHelp = std::make_unique<TfrmHelp>(this);
  return *FHelp;
}

void TfrmCloudDialog::ShowHelp(const std::string& ATopic) {
  TfrmHelp& help = HelpWindow();
  // The help window belongs to this dialog, so the dialog's modality lets it through; a modal window opened over the
  // dialog (the new-farm dialog asking for help) would still block it and stack it underneath, unless the help
  // window stands over that window.
  help.winId();
  // The call to winId() above made the native window; without it windowHandle() would be null and
  // there would be nothing to attach.
  QWidget* over = this;
  // A modal window counts only if this dialog is among its parents, as with the new-farm form. A
  // modal window from elsewhere leaves the help over this dialog.
  if (QWidget* front = QApplication::activeModalWidget(); front && front != &help)
    for (QWidget* owner = front->parentWidget(); owner; owner = owner->parentWidget())
      if (owner == this) over = front;
  if (QWindow* window = help.windowHandle(); window && over->windowHandle())
    window->setTransientParent(over->windowHandle());
  if (ATopic.empty()) help.ShowModeless();
  else help.ShowTopicByName(ATopic);
  if (help.isVisible()) {
    help.raise();
    help.activateWindow();
  }
}

void TfrmCloudDialog::BannerClick() {
  RestartTimer();
  const std::string url = FCloud.GetBanner().ClickURL();
  if (!url.empty()) GetShellOpener().Open(url);
}

void TfrmCloudDialog::mplModelsDragEnd() {
  RestartTimer();
  const TMenuPanelDrag& drag = MenuPanelDrag();
  const TMenuPanelItem* under = mplModels->ItemAt(drag.MousePosX, drag.MousePosY);
  TCloudModel* source = nullptr;
  TCloudFolder* target = nullptr;
  for (const auto& [item, row] : FFileItems) {
    if (item == FDragItem && row.Kind == TCloudRowKind::File) source = row.Model;
    // A drop on a file means the folder that file is in. A drop outside the rows leaves the target
    // null, and a dragged item that is no file leaves the source null; the rules get both as they
    // are.
    if (item == under) target = row.Kind == TCloudRowKind::Folder ? row.Folder : row.Model->GetFolder();
  }
  FDragItem = nullptr;
  if (FRules.MoveModel(source, target)) LoadFileList();
}

void TfrmCloudDialog::btnStatusClick() {
  TCloudModel* model = FCloud.GetSelModel();
  if (!model) return;
  // No refresh may synchronise the data while the status dialog works on the model; RestartTimer
  // at the end starts the timer again.
  FRefresh->Stop();
  TFarm* farm = nullptr;
  // When saving, the dialog works on the open farm itself if one belongs to this model, so the
  // status goes into what is about to be saved.
  if (FRules.GetMode() == dtSave && FOpen)
    for (int i = 0; i < FOpen->GetFarms().GetCount(); ++i)
      if (FOpen->GetFarms().GetFarm(i)->GetCloud().GetModel() == model) farm = FOpen->GetFarms().GetFarm(i);
  // Holds the farm read from the cache. It is declared out here so that the farm outlives the
  // status dialog, which uses it until the method ends.
  TFarmData copy(nullptr);
  if (!farm) {
    TFarm& loaded = copy.AddFarm();
    model->DownloadIfNeeded();
    // On a failed read farm stays null, and the dialog opens with Cancel alone enabled.
    if (model->GetFiles().GetCurrent()->LoadFromCache(loaded, false)) farm = &loaded;
  }
  TfrmCloudUpdateStatus status(*model, farm, this);
  status.ShowModal();
  if (status.GetOK()) {
    FCloud.Synchronise(false, false, true);
    UpdateFilePanel();
  }
  RestartTimer();
}

void TfrmCloudDialog::itmNewFarmClick() {
  RestartTimer();
  TCloudFarmList& farms = FCloud.GetFarms();
  TfrmNewFarm2 form(farms, this);
  form.SetFarmName(farms.UniqueName("New Farm"));
  // The form's help requests go through this dialog, whose ShowHelp can put the help window over
  // the form.
  form.OnHelp = [this](const std::string& ATopic) {
    if (OnHelp) OnHelp(ATopic);
  };
  form.SetTraining(TCloudData::GetTrainingFeature());
  form.ShowModal();
  if (!form.GetOK()) return;
  // The values are matched to the answer's fields by position, so their order must follow the
  // struct.
  const TCloudNewFarmAnswer answer{form.GetFarmName(), form.GetRegionID(), form.GetDistrictID(),
                                   form.GetArea(),     form.GetIsReal(),   form.GetGSTNumber()};
  if (!FRules.NewFarm(answer)) return;
  if (FRules.FarmSearch != edtFarmSearch->text().toStdString()) {
    // The search that would hide the new farm was cleared: the box follows without a second reload.
    QSignalBlocker block(edtFarmSearch);
    edtFarmSearch->setText(QString::fromStdString(FRules.FarmSearch));
  }
  LoadFarmList();
  LoadFileList();
}

void TfrmCloudDialog::itmDeactivateFarmClick() {
  if (FRules.DeactivateFarm()) LoadFarmList();
}

void TfrmCloudDialog::itmHideInactiveClick() {
  FRules.ToggleInactive();
  LoadFarmList();
  LoadFileList();
  UpdateMenus();
}

void TfrmCloudDialog::itmNewFolderClick() {
  TCloudFarm* farm = FCloud.GetSelFarm();
  if (!farm) return;
  std::string name;
  bool isPrivate = false;
  // Only a consultant farm offers the choice of a private folder; elsewhere a plain name box will
  // do and isPrivate stays false.
  if (farm->GetIsConsultant()) {
    TfrmCloudNewFolder form(this);
    form.SetFarmName(farm->GetName());
    form.ShowModal();
    name = form.GetFolderName();
    isPrivate = form.GetIsPrivate();
  } else if (!InputQuery("New Folder", "Name for new folder?", name, this)) {
    return;
  }
  if (FRules.NewFolder(name, isPrivate)) LoadFileList();
}

void TfrmCloudDialog::itmRenameFolderClick() {
  TCloudFolder* folder = FCloud.GetSelFolder();
  if (!folder) return;
  std::string name = folder->GetName();
  // The box opens with the present name. After a cancel the && keeps RenameFolder from being
  // called.
  if (InputQuery("Rename Folder", "New name for " + folder->GetName() + "?", name, this) && FRules.RenameFolder(name))
    LoadFileList();
}

void TfrmCloudDialog::itmDeleteFolderClick() {
  if (FRules.DeleteFolder()) LoadFileList();
}

void TfrmCloudDialog::itmMakePrivateClick() {
  if (FRules.MakePrivate()) LoadFileList();
}

void TfrmCloudDialog::itmMakePublicClick() {
  if (FRules.MakePublic()) LoadFileList();
}

void TfrmCloudDialog::itmNewModelClick() {
  TCloudFolder* target = FRules.NewFileTarget();
  if (!target) return;
  std::string name = FRules.NewFileSuggestion(*target);
  if (!InputQuery("New File", "Name for new file?", name, this)) return;
  // A null model means that nothing was added, and the list stays. Otherwise the order counts: the
  // file gets its empty farm, becomes the only selected one, and the reload then marks it and
  // shows its details.
  if (TCloudModel* model = FRules.AddNewModel(*target, name, true)) {
    FRules.WriteEmptyFarm(*model);
    model->SelectExclusively();
    LoadFileList();
  }
}

void TfrmCloudDialog::btnNewFileClick() {
  RestartTimer();
  // This form lets the user choose farm and folder, where the menu's New File takes its folder
  // from the rules.
  TfrmNewModel form(FCloud, this);
  form.ShowModal();
  if (!form.GetOK() || !form.GetSelFolder()) return;
  if (TCloudModel* model = FRules.AddNewModel(*form.GetSelFolder(), form.GetSelName(), true)) {
    FRules.WriteEmptyFarm(*model);
    model->SelectExclusively();
    LoadFileList();
  }
}

void TfrmCloudDialog::itmDuplicateModelClick() {
  // Taken before the copy is added and selected, since the selected file changes on the way.
  TCloudModel* source = FCloud.GetSelModel();
  TCloudFolder* target = FRules.DuplicateTarget();
  if (!source || !target) return;
  std::string name = FRules.DuplicateSuggestion(*target);
  if (!InputQuery("New File", "Name for new file?", name, this)) return;
  if (TCloudModel* model = FRules.AddNewModel(*target, name, false)) {
    FRules.WriteCopy(*source, *model);
    model->SelectExclusively();
    LoadFileList();
  }
}

void TfrmCloudDialog::itmRenameModelClick() {
  TCloudModel* model = FCloud.GetSelModel();
  if (!model) return;
  std::string name = model->GetName();
  if (InputQuery("Rename Model", "New name for " + model->GetName() + "?", name, this) && FRules.RenameFile(name))
    LoadFileList();
}

void TfrmCloudDialog::itmDeleteModelClick() {
  if (FRules.DeleteFile()) LoadFileList();
}

void TfrmCloudDialog::itmLockModelClick() {
  FRules.LockFile();
  // Reloaded whatever came of it, because both the icon and the lock line show the lock.
  LoadFileList();
}

void TfrmCloudDialog::itmUnlockModelClick() {
  FRules.UnlockFile();
  LoadFileList();
}

void TfrmCloudDialog::itmOpenReadOnlyClick() {
  FRules.OpenReadOnly();
  // The file is opened through the rules, yet the dialog ends as rejected. Its result alone does
  // not tell this from Cancel, so a caller has to look at the rules. FRules.Cancel is not called
  // here, unlike in btnCancelClick.
  Finish(false);
}
