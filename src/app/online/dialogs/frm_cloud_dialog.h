#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/online/cloud_dialog_rules.h"
#include "controls/base/bitmap_image_list.h"
#include "platform/dialog/dialog_runner.h"

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class TCloudData;
class TFarmData;
class TMenuPanel;
class TMenuPanelItem;
class TPanelButton;
class TSingleShotTimer;
class TfrmHelp;

// The cloud file dialog: one frameless window for the five modes (TCloudDialogMode), at least 946 x 600 and 952 x 700
// at first, centred on its owner, its place kept under "CloudOpen": the banner strip, the farms, the files of the
// selected farm (or farms) and the selected file's panel, over the bottom bar. It shows what TCloudDialogRules builds
// and feeds the user's clicks back; name questions go through InputQuery and the small dialogs through the dialog
// runner. The refresh timer (30000 ms) synchronises silently after a pause and the help timer (200 ms) opens a help
// topic after a click on a contention warning. Shown through the dialog runner as "TfrmCloudDialog".
//
// The banner strip shows the cached news banner (the built-in one when none is cached or it does not read), in the
// colour of the picture's bottom-right pixel; a click opens the banner's page through the shell. The cloud help
// window (TfrmHelp) is the dialog's own child, made on first use, so it takes input while the dialog is modal.
class TfrmCloudDialog : public QDialog {
public:
  static constexpr int kRefreshInterval = 30000;  // ms
  static constexpr int kHelpInterval = 200;       // ms
  TfrmCloudDialog(QWidget* AParent, TCloudDialogMode AType, TCloudData& ACloud, TFarmData* AOpenFarms);
  ~TfrmCloudDialog() override;

  TCloudDialogRules& Rules() { return FRules; }
  bool GetOK() const { return FRules.GetOK(); }
  const std::string& GetActionLabel() const { return FActionLabel; }
  TModalResult ShowModal();

  // The showing's steps (ShowModal runs FormShow first) and the lists' reloads.
  void FormShow();
  void LoadFarmList();
  void LoadFileList();
  void UpdateFilePanel();
  void UpdateMenus();
  // A user action: the refresh timer starts again.
  void RestartTimer();
  void RefreshTimer();

  // Clicks and commands.
  void FarmHeaderClick(int AColumn);
  void FarmSelectionChanged();
  void FileSelectionChanged();
  void FileDoubleClick();
  void btnOKClick();
  void btnCancelClick();
  void btnResyncClick();
  void btnHelpClick();
  void btnStatusClick();
  void itmNewFarmClick();
  void itmDeactivateFarmClick();
  void itmHideInactiveClick();
  void itmNewFolderClick();
  void itmRenameFolderClick();
  void itmDeleteFolderClick();
  void itmMakePrivateClick();
  void itmMakePublicClick();
  void itmNewModelClick();
  void btnNewFileClick();
  void itmDuplicateModelClick();
  void itmRenameModelClick();
  void itmDeleteModelClick();
  void itmLockModelClick();
  void itmUnlockModelClick();
  void itmOpenReadOnlyClick();
  // The end of a drag in the file list: the dragged file moves to the folder of the row under the cursor.
  void mplModelsDragEnd();
  // The menus as they open: UpdateMenus, then the captions and visible items of each.
  void mnuFarmPopup();
  void mnuFolderPopup();
  void mnuModelPopup();
  void mnuFolderAndModelPopup();
  void BannerClick();
  // The close query; true when the dialog may close.
  bool FormCloseQuery();

  // The help window, made on first use.
  TfrmHelp& HelpWindow();
  TfrmHelp* FindHelpWindow() const { return FHelp.get(); }
  // Shows the help window at a topic (its index for an empty one). The dialog sets it to its own help window; the
  // small dialogs it opens call it for their help.
  std::function<void(const std::string& ATopic)> OnHelp;

  QLabel* pnlBanner;
  QLabel* lblFarms;
  QLineEdit* edtFarmSearch;
  TPanelButton* btnNewFarm;
  TPanelButton* btnHideInactive;
  TMenuPanel* mplFarms;
  QLabel* lblGetStarted;
  QLabel* lblFiles;
  TPanelButton* btnNewFile;
  QLineEdit* edtFileSearch;
  TMenuPanel* mplModels;
  QLabel* lblFile;
  TPanelButton* btnFolder;
  TPanelButton* btnFile;
  QLabel* lblModified;
  QLabel* lblBy;
  QLabel* lblLock;
  QLabel* lblRole;
  QLabel* lblPriceCode;
  QLabel* lblMonth;
  QLabel* lblStatus;
  TPanelButton* btnStatus;
  QLabel* lblNewName;
  QLineEdit* edtModelName;
  QLabel* lblComment;
  QPlainTextEdit* mmoComment;
  QLabel* lblSaveWarning1;
  QLabel* lblSaveWarning2;
  TPanelButton* btnResync;
  TPanelButton* btnHelp;
  QLabel* lblDatabase;
  QLabel* lblHint;
  TPanelButton* btnOK;
  TPanelButton* btnCancel;
  QMenu* mnuFarm;
  QMenu* mnuFolder;
  QMenu* mnuModel;
  QMenu* mnuFolderAndModel;
  const TBitmapImageList& Images() const { return FImages; }
  TSingleShotTimer& RefreshTimerObject() { return *FRefresh; }
  TSingleShotTimer& HelpTimerObject() { return *FHelpTimer; }
  // The banner picture shown, and whether it is the built-in one.
  const QImage& BannerPicture() const { return FBanner; }
  bool BannerBuiltIn() const { return FBannerBuiltIn; }

protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void reject() override;

private:
  void LayoutControls();
  void LoadBanner();
  // The help window at a topic (its index for none), over the window in front of the dialog.
  void ShowHelp(const std::string& ATopic);
  void Finish(bool AAccept);
  QAction* AddItem(QMenu& AMenu, const std::string& ACaption, void (TfrmCloudDialog::*AHandler)());
  TCloudDialogRules FRules;
  TCloudData& FCloud;
  TFarmData* FOpen;
  std::string FActionLabel;
  TBitmapImageList FImages;
  std::unique_ptr<TSingleShotTimer> FRefresh;
  std::unique_ptr<TSingleShotTimer> FHelpTimer;
  std::unique_ptr<TfrmHelp> FHelp;
  QImage FBanner;
  bool FBannerBuiltIn = true;
  int FBannerHeight = 71;  // pixels
  TCloudMenuStates FMenus;
  TMenuPanelItem* FDragItem = nullptr;  // the file row a drag started from
  TCloudFilePanel FPanel;
  // The file list's selectable rows (folder headers and files) with the rows they show.
  std::vector<std::pair<TMenuPanelItem*, TCloudFileRow>> FFileItems;
  bool FClosing = false;
  bool FShown = false;
  struct {
    QAction *NewFarm, *Deactivate, *ShowInactive;
    QAction *NewFolder, *DeleteFolder, *RenameFolder, *MakePrivate, *MakePublic;
    QAction *NewFile, *Duplicate, *Rename, *Delete, *Lock, *Unlock, *ReadOnly;
  } FItems{};
  // The twin items of the folder-and-file menu, with their designed captions.
  struct {
    QAction *NewFolder, *RenameFolder, *DeleteFolder, *MakePrivate, *MakePublic;
    QAction *NewFile, *Duplicate, *Rename, *Delete, *Lock, *Unlock, *ReadOnly;
  } FBoth{};
};

// The dialog's 13 icons in their roles: consultant farm, monitoring file, ordinary file, (unused), delete, open
// file, locked by another, locked ordinary, locked monitoring, farm, long-term file, associate farm, inactive farm.
TBitmapImageList CloudDialogImages();

// Where the dialog shows and how small it may be made. AGeometry is its place and size once its stored place is
// restored (or its first size), AMinimum its least size, AOwner the client area of the window it opens over (none
// without one) and AFree the screen's free area. With AFitOwner (its first size, over a window that shows) it is no
// larger than its owner, down to its least size; it is centred on its owner; then it keeps inside the free area,
// smaller than its least size when the screen is.
struct TCloudDialogPlace {
  QRect Geometry;
  QSize Minimum;
};
TCloudDialogPlace PlaceCloudDialog(QRect AGeometry, QSize AMinimum, std::optional<QRect> AOwner, bool AFitOwner,
                                   QRect AFree);
