#pragma once

#include <memory>
#include <string>

class QWidget;
class TPaintPanel;
class TQuorReport;
class TQuorReportBand;
class TReportCellDraw;
class TSingleShotTimer;
class TTabEdit;

// The in-cell editor of a report: a flat edit box laid exactly over the selected text or combo cell on the report's
// paint panel. It asks the band's callbacks about the cell on a cell object of its own and on closing writes the
// typed text back through the band's OnAfterEdit, or drops it. Other editable styles open it too without showing
// anything, so that the next committing close hands the host the cell's unchanged text. A click inside the box within
// the screen's double-click interval of the opening press acts as a double-click on the cell. Owns its cell, its edit
// box and its timer (made from the timer factory at the first opening by the mouse); the report, the band and the
// host panel are not owned. Main thread only.
class TQuorReportEdit {
public:
  explicit TQuorReportEdit(TQuorReport* AReport);
  ~TQuorReportEdit();
  TQuorReportEdit(const TQuorReportEdit&) = delete;
  TQuorReportEdit& operator=(const TQuorReportEdit&) = delete;

  bool AcceptTabs() const { return FAcceptTabs; }
  void SetAcceptTabs(bool AAccept) { FAcceptTabs = AAccept; }
  bool Active() const { return FActive; }
  TReportCellDraw& Cell() { return *FCell; }
  TQuorReportBand* Band() const { return FBand; }
  void SetBand(TQuorReportBand* ABand) { FBand = ABand; }
  int Col() const { return FCol; }
  void SetCol(int ACol) { FCol = ACol; }
  int Row() const { return FRow; }
  void SetRow(int ARow) { FRow = ARow; }
  int Group() const { return FGroup; }
  void SetGroup(int AGroup) { FGroup = AGroup; }
  bool HasButton() const { return FHasButton; }
  void SetHasButton(bool AHasButton) { FHasButton = AHasButton; }
  // The scroll position (pixels) the editor's cell is placed for.
  int Y0() const { return FY0; }
  void SetY0(int AY0) { FY0 = AY0; }
  // The edit box's text for text and combo cells, the text at opening for tick cells, else empty.
  std::string Asstring() const;
  void SetAsstring(const std::string& AText) { FText = AText; }
  TTabEdit& EditBox() { return *FEdit; }
  // Whether the double-click window of the last opening by the mouse is still open.
  bool ClickTimerRunning() const;

  // The panel that hosts the edit box.
  void SetHost(TPaintPanel* APanel);
  // Inactive, the edit box hidden, no callbacks.
  void Reset();
  // Focuses the edit box of a text or combo cell.
  void SetFocus();
  // Opens an edit of the cell at Col, Row of the band (nothing outside the band).
  void Activate(bool AByMouse);
  // Closes the edit; with ADoSave the band's OnAfterEdit gets the cell with the typed text (text and combo cells) or
  // its item index found again (list cells), whether the text changed or not. ARefocus (or the report holding the
  // focus) gives the focus back to the report.
  void DeActivate(bool ADoSave, bool ARefocus);

private:
  void EditKeyDown(int& AKey, int AShift);
  void EditKeyUp(int AKey);
  void EditClick();
  void EditDblClick();

  bool FAcceptTabs = true;
  bool FActive = false;
  TQuorReportBand* FBand = nullptr;  // not owned
  std::unique_ptr<TReportCellDraw> FCell;
  int FCol = -1;
  std::unique_ptr<TTabEdit> FEdit;
  int FGroup = 0;
  bool FHasButton = false;
  TPaintPanel* FParent = nullptr;  // not owned
  TQuorReport* FReport;           // not owned
  int FRow = -1;
  std::string FText;
  std::unique_ptr<TSingleShotTimer> FTimer;
  int FY0 = 0;  // pixels
};
