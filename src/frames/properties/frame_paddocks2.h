#pragma once

#include "controls/base/bitmap_image_list.h"
#include "frames/base/frame_display.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class TFarm;
class TFramePaddock;
class TPaddock;
class TPaddockList;
class TSplitterControl;

// The paddock page: the paddocks of a pastoral block (code B), or the unassigned paddocks of a farm's current plan
// (F, named "Unassigned Paddocks") or of a plan (P), listed on the left beside the selected paddock's sheet
// (TFramePaddock), with the total area above and, on a block's page, a warning when it differs from the block's
// area. New, Duplicate and Delete (tool bar and popup menu) each take a snapshot of the farm and add their own undo
// entry; they change the selection, and the model's change notice brings the list up to date. On a block's page New
// first offers the plan's unassigned paddocks, when there are any, for assignment to the block. Locked, the commands
// are disabled and the sheet read-only. The list's width is kept under "Paddocks".
class TFramePaddocks2 : public TFrameDisplay {
public:
  explicit TFramePaddocks2(QWidget* AOwner = nullptr);
  ~TFramePaddocks2() override;

  static const TViewFrameClass& FramePaddocks2Class();
  const TViewFrameClass& GetFrameClass() const override { return FramePaddocks2Class(); }

  // A caption button's height, the client panel's height and 26 pixels.
  int GetDefaultHeight() const override;
  // The client panel's width and 20 pixels.
  int GetDefaultWidth() const override;
  bool GetSizeable() const override { return false; }
  void Refresh() override;
  void RefreshScale() override;
  void TidyUp() override;

  void NewPaddockClick();
  void DuplicatePaddockClick();
  void DeletePaddockClick();
  void Splitter1Moved();

  TPaddock* GetSelPaddock() const { return FSelPaddock; }
  TFramePaddock* GetPaddockFrame() const { return FFrame; }
  TPaddockList* GetPaddocks() const { return FPaddocks; }

  TPanelButton* btnNew;
  TPanelButton* btnDuplicate;
  TPanelButton* btnDelete;
  TCustomPanel* pnlArea;
  QLabel* lblArea;
  TCustomPanel* pnlList;
  QListWidget* ListViewPaddocks;
  TSplitterControl* Splitter1;
  TCustomPanel* PanelBack;
  QMenu* mnuPaddock;
  QAction* itmNew;
  QAction* itmDuplicate;
  QAction* itmDelete;
  TBitmapImageList ImageList1;  // 0 the paddock, 1 duplicate, 2 delete

private:
  void AddNewPaddock();
  void FillPaddockList();
  // The selected paddock on the sheet (made on first need), or the sheet freed when none is selected.
  void ShowPaddockFrame();
  void ListViewPaddocksChange(QListWidgetItem* AItem);
  void EnableCommands();

  bool FLoading = false;
  TPaddock* FSelPaddock = nullptr;   // in FPaddocks, or none
  TFramePaddock* FFrame = nullptr;   // a child of PanelBack
  TPaddockList* FPaddocks = nullptr;  // chosen on each refresh
  TFarm* FFarm = nullptr;            // the owner of FPaddocks
  int FTabIndex = 0;
};
