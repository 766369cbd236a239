#pragma once

#include "controls/base/bitmap_image_list.h"
#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;
class TCustomPanel;
class TMenuPanel;
class TMenuPanelItem;
class TPastoralBlock;
class TPlan;

// "Unassigned Paddocks": the paddocks of a block's plan that belong to no block, each with a check box, and OK to move
// the ticked ones into the block. A ticked row is light yellow and bold; below the list the count and the area of the
// ticked rows, and OK only while one is ticked (before the first tick OK is enabled and moves nothing). The caller
// sets FBlock, calls Fill and shows the window ("TfrmAssignPaddocks"); the move records no undo entry of its own.
class TfrmAssignPaddocks : public TModalForm {
public:
  static constexpr TColour kTickedColour = 0xE0FFFF;  // light yellow, RGB 255, 255, 224

  explicit TfrmAssignPaddocks(QWidget* AParent = nullptr);
  ~TfrmAssignPaddocks() override;

  // The prompt naming the block and one row per unassigned paddock of its plan, in list order.
  void Fill();
  // A row was ticked or unticked: its look, the labels and OK.
  void ItemCheck(TMenuPanelItem* AItem);
  // Moves the ticked paddocks into the block, in row order.
  void AssignSelected();
  void btnOKClick();
  void btnCancelClick();

  TPastoralBlock* FBlock = nullptr;  // not owned
  TPlan* FPlan = nullptr;            // the block's plan, set by Fill

  TCustomPanel* Panel2;
  TMenuPanel* MenuPanel1;
  TCustomPanel* Panel1;
  QLabel* lblCount;
  QLabel* lblArea;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  TBitmapImageList ImageList1;
};
