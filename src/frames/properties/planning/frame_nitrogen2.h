#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "controls/base/bitmap_image_list.h"
#include "frames/base/frame_display.h"

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class TFrameNitrogenProperties;
class TNitrogen;
class TPastoralBlock;
class TPlan;
class TSplitterControl;

// The nitrogen applications of a plan's pastoral blocks ("Nitrogen", followed by the month when the list is
// filtered to one: "Nitrogen Mar 22"), a sub-frame of the monthly planning view: on the left the applications of the
// display range in date order, dated "[mmm yy]" and named, greyed when they have no area or no rate; on the right the
// selected one's nitrogen sheet (TFrameNitrogenProperties), hidden while nothing is listed. The plan is the selected
// object; the month filter is the month code (0 lists every month).
//
// New adds an application to the only pastoral block, or, with several, to the block chosen from its drop-down
// menu; the list's menu offers the same as "New Nitrogen", and "Duplicate" and "Delete" for the selected one (the
// delete button and the Delete key delete too). Each command takes a snapshot of the plan and adds its own undo
// entry, and the list is rebuilt at once. A locked frame offers none of them; without a pastoral block New is
// disabled. Export and the text copy give the listed applications; the picture copy is the page as shown.
class TFrameNitrogen2 : public TFrameDisplay {
public:
  explicit TFrameNitrogen2(QWidget* AOwner = nullptr);
  ~TFrameNitrogen2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameNitrogen2Class();

  void Refresh() override;
  // The inherited tidy-up, then the sheet's (a typed field is kept).
  void TidyUp() override;

  std::string GetCSV() override;
  void GetCSV1(std::vector<std::string>& AStrings) override;
  void ExportToFile(std::ostream& AFile, bool ADataOnly) override;
  void CopyTextToClipboard() override;
  void CopyImageToClipboard() override;

  // A new application in ABlock, or in the first pastoral block when ABlock is null; it becomes the selection.
  void NewNitrogen(TPastoralBlock* ABlock);
  void DeleteNitrogen();
  void DuplicateFert();

  TPlan* GetPlan() const { return FPlan; }
  TNitrogen* GetSelNitrogen() const { return FSelNitrogen; }
  // The applications as listed, top to bottom.
  const std::vector<TNitrogen*>& GetListed() const { return FListed; }
  // The sheet of the selected application; null while none is selected.
  TFrameNitrogenProperties* GetSheet() const { return FFrame; }

  TCustomPanel* pnlLeft;
  TCustomPanel* pnlMiniToolBar;
  TPanelButton* btnNew;
  TPanelButton* btnDelete;
  QTreeWidget* TreeView1;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlRight;
  QMenu* mnuNew;  // one item per pastoral block, while there are several
  QMenu* mnuNitrogen;
  QAction* itmNew;
  QAction* itmDuplicate;
  QAction* itmDelete;
  TBitmapImageList ImageList1;  // 0 an application, 1 one without area

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void SetUpNewButton();
  void FillTree();
  // The selected application on the sheet (made on first need), or the sheet freed and its panel hidden.
  void ShowSheet();
  void TreeView1Change(QTreeWidgetItem* AItem);
  void EnableCommands();
  // The list again from the plan, after a command changed it.
  void Rebuild();

  TPlan* FPlan = nullptr;                  // the selection
  TNitrogen* FSelNitrogen = nullptr;       // among FListed, or none
  std::vector<TNitrogen*> FListed;         // borrowed from the blocks' nitrogen lists
  TFrameNitrogenProperties* FFrame = nullptr;  // a child of pnlRight
  bool FLoading = false;
};
