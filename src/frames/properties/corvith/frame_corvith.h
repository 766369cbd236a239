#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frames/base/frame_report.h"
#include "frames/properties/corvith/corvith_painter.h"
#include "frames/properties/corvith/model/corvith_cells.h"
#include "frames/properties/corvith/model/grid_data.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QScrollArea;
class TCalendar;
class TCorvithInfo;
class TEnterprise;
class TFarm;
class TFeed;
class TMob;
class TPastoralBlock;
class TPlan;
class TSplitterControl;
class TStoreObject;

// The monthly planning view ("Corvith") of a farm: its plan as one editable table of months (TGridData rows drawn by
// TCorvithCells), a tool bar with Print, "Show Rows", "Show Graphs", New and one button per row group, the "Show"
// panel of 18 check boxes that switch kinds of rows, and a bottom panel with the detail frame of the selected row
// (the sub-frame) beside a pasture cover report. The selected object is a farm (a plan stands for its farm); the
// view works on the farm's plan and turns the farm's AutoRun on.
//
// Frames it hosts but does not know (the sub-frames, the cover report and the cover measurements) are made from the
// frame classes by name (FindFrameClass): a class not registered leaves its place empty and its ellipsis does
// nothing. The view owns its row tree, the sub-frame and the cover report.
//
// Edits go straight into the model: an entry or an ellipsis first adds an undo entry named after the row and takes a
// snapshot of the farm; showing an editable sub-frame adds an entry named after its page and snapshots the set of
// open farms; the New and object menus add entries of their own ("Add", "Duplicate", "Delete", "Rename"). Month
// columns past the first 24 show their values read-only, since nothing entered there is written.
class TFrameCorvith : public TFrameReport {
public:
  explicit TFrameCorvith(QWidget* AOwner = nullptr);
  ~TFrameCorvith() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCorvithClass();

  int GetDefaultHeight() const override { return 480; }
  int GetDefaultWidth() const override { return 640; }
  // Keeps the selected row over the base's refresh; another object than before rebuilds the groups.
  void SetSelObject(TUndoObject* AObject) override;
  void Refresh() override;
  void RefreshColor() override;
  void RefreshScale() override;
  void FrameResize() override;
  void TidyUp() override;
  void GetPageHeaderCell(TQuorReport& ASender, TReportCell& ACell) override;

  // The published handlers.
  void btnShowClick();
  void btnGraphsClick();
  // Writes the box's state into its flag and rebuilds the rows, selecting row 0 and the first month column.
  void cbxShowClick(int AIndex);
  void PopupMenuNewPopup();
  void DuplicateObject();
  void DeleteObject();
  void RenameObject();
  void Splitter3Moved();
  // The group button of group AIndex: its flag flips, the view refreshes and the selected row's sub-frame shows.
  void GroupButtonClick(int AIndex);
  // Fits the group buttons into the tool bar, or onto its second row when beside the fixed buttons they would be too
  // narrow for their captions (nothing without groups).
  void ArrangeButtons();
  // The width a group button needs to show the widest group caption whole at the screen's text size (0 without
  // groups).
  int GroupCaptionWidth() const;
  // Inside the view, the bottom panel at the height it was given (the settings' or the last drag's) but no higher than
  // leaves the table its headers and three rows above it, and at least its minimum height: on a small screen or at a
  // large scale it would take all of the table's room. A higher view gives it back the height it was given.
  void KeepTableRows();
  // Keeps the cover panel at least as wide as its report needs to be read (its legend's captions whole beside a plot)
  // while the sub-frame left of it keeps its own least width, and widens it to that when narrower.
  void KeepCoverReadable();

  // The data band's handlers, by cell.
  void EnterCell(int ACol, int ARow);
  void AfterEdit(int ACol, int ARow, double AValue);
  void Ellipsis(int ACol, int ARow);
  // The sub-frame for data row ARow at the selected column's month.
  void ShowSubFrame(int ARow);

  // The New menu's items, as PopupMenuNewPopup fills them.
  void NewCrop(TPastoralBlock* ABlock, TFeed* AFeed);
  void NewMob(TEnterprise* AEnterprise, int AClass);
  void NewSupplement(TFeed* AFeed);

  TGridData& GetGridData() { return FGridData; }
  const TCorvithCells& GetCells() const { return FCells; }
  TFarm* GetFarm() const { return FFarm; }
  TPlan* GetPlan() const;
  bool GetLoaded() const { return FLoaded; }
  TStoreObject* GetSelMobOrCrop() const { return FSelMobOrCrop; }
  TFrameDisplay* GetSubFrame() const { return FFrameDisplay; }
  TFrameDisplay* GetCoverFrame() const { return FFrameCover; }
  int GetLastCode() const { return FLastCode; }
  int GetMaxRow() const { return FMaxRow; }
  int GetMaxCol() const { return FMaxCol; }
  // The frames inside the open modal windows; null while none is open.
  TFrameDisplay* GetFrameMob() const { return FFrameMob; }
  TFrameDisplay* GetFrameEvents() const { return FFrameEvents; }
  TFrameDisplay* GetFrameCovers() const { return FFrameCovers; }
  // The group buttons, in group order.
  const std::vector<TPanelButton*>& GetGroupButtons() const { return FGroupButtons; }
  // The flag of each check box, top to bottom.
  static const std::array<bool TCorvithInfo::*, 18>& ShowFlags();
  static const std::array<const char*, 18>& ShowCaptions();

  TPanelButton* btnShowRows;
  TPanelButton* btnShowGraphs;
  TPanelButton* btnNew;
  TCustomPanel* pnlGroups;
  TCustomPanel* pnlGroupRow;  // the tool bar's second row, holding pnlGroups when the first is too narrow for them
  TCustomPanel* pnlShow;
  TCustomPanel* pnlShowTitle;
  QLabel* imgShow;
  QScrollArea* ScrollBoxShow;
  std::array<QCheckBox*, 18> cbxShow{};
  TSplitterControl* Splitter3;  // above the bottom panel
  TCustomPanel* pnlBottom;
  TCustomPanel* pnlContent;
  TSplitterControl* Splitter2;  // between the sub-frame and the cover report
  TCustomPanel* pnlCover;
  QMenu* PopupMenuNew;
  QAction* itmNewCrop;
  QAction* itmNewMob;
  QAction* itmNewSupplement;
  QMenu* PopupMenuObject;
  QAction* itmDuplicate;
  QAction* itmDelete;
  QAction* itmRename;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void SetUpGrid();
  void SetCheckBoxes();
  void BuildGroupButtons();
  void UpdateGroupButtons();
  // The bottom panel and its splitter in the view, or in the host while expanded.
  void PlaceBottomPanel();
  // The splitter directly above the bottom panel in whichever panel holds them.
  void StackBottomSplitter();
  void RebuildRows();
  // Whether the plan or an object of some row is AObject.
  bool InRows(const TUndoObject* AObject) const;
  void ForgetObjectsGone();
  void FreeSubFrame();
  void SubFrameExpand();
  // Undo entry (no action, AElement, no operand) and a snapshot of the farm.
  void NoteEdit(const std::string& AElement);
  void ShowMobProperties(TMob& AMob);
  void ShowWeighingEvents(TMob& AMob, int AMonth);
  void ShowCoverEvents(TPlan& APlan, int AMonth);
  int MonthOfSelectedColumn() const;

  TGridData FGridData;
  TCorvithCells FCells{FGridData};
  TCorvithPainter FPainter{FGridData, FCells};
  TFarm* FFarm = nullptr;        // the selection's farm
  TCalendar* FCal = nullptr;     // its calendar
  TUndoObject* FLastObject = nullptr;  // the object the groups were built for; compared only
  bool FLoaded = false;
  TStoreObject* FSelMobOrCrop = nullptr;  // borrowed from the plan until the next refresh
  TFrameDisplay* FFrameDisplay = nullptr;  // the sub-frame; owned
  int FLastCode = 0;
  TFrameDisplay* FFrameCover = nullptr;  // the cover report; owned
  TFrameDisplay* FFrameMob = nullptr;     // while its window is open
  TFrameDisplay* FFrameEvents = nullptr;  // while its window is open
  TFrameDisplay* FFrameCovers = nullptr;  // while its window is open
  int FLastButtonCount = 0;
  int FMaxRow = -1;
  int FMaxCol = 2;
  int FBottomWanted = 0;  // pixels: the bottom panel's height from the settings or the last drag of its splitter
  std::vector<TPanelButton*> FGroupButtons;  // children of pnlGroups, in group order
  bool FSettingBoxes = false;
};
