#pragma once

#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "controls/base/custom_panel.h"
#include "controls/base/key_codes.h"
#include "controls/grid/grid_events.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/print_info.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"

class QMouseEvent;
class QWheelEvent;
class TFlatScrollBar;
class TPrinter;
class TPaintPanel;
class TQuorDateForm;
class TQuorDateForm1;
class TQuorListForm;
class TQuorReportEdit;
class TQuorTabControl;
class TcePopupPanel;
class TRubberLineOverlay;

// The host's key handler of a report (a Windows virtual-key code it may change or clear) and its mouse handlers
// (the paint panel's coordinates).
using TReportKeyEvent = std::function<void(TQuorReport& ASender, int& AKey, TShiftState AShift)>;
using TReportMouseEvent =
    std::function<void(TQuorReport& ASender, Qt::MouseButton AButton, TShiftState AShift, int AX, int AY)>;
using TReportMouseMoveEvent = std::function<void(TQuorReport& ASender, TShiftState AShift, int AX, int AY)>;

// The report grid: the table control of every table view and data-entry grid. It holds no data: its groups and
// bands ask the host for every cell through callbacks. The report owns one band of every type (the page furniture
// and the templates of the group bands), its groups, the cell of the selected cell, the screen destination, the tab
// strip, the paint surface and the two scroll bars, the in-cell editor and the three cell popups; sub-reports are not
// owned. Every colour it paints passes through ProcessColor. One cell is selected: the mouse, the keys and the
// selection setters move it, telling the bands' callbacks which cell is left and entered, and open the editor, a
// popup or toggle a tick as the cell asks; choices are written into the report's cell between the band's OnEditCell
// and OnAfterEdit. Main thread only.
class TQuorReport : public TCustomPanel {
public:
  explicit TQuorReport(QWidget* AParent = nullptr);
  ~TQuorReport() override;

  // The number of groups, at least 1. Setting it (even to its present value) resets every group; below 1 it is
  // ignored.
  int GroupCount() const { return static_cast<int>(FGroups.size()); }
  void SetGroupCount(int ACount);
  // The group of index AIndex; an index outside 0 .. GroupCount - 1 is a programming error (std::out_of_range).
  TQuorReportGroup& GetGroups(int AIndex) const;
  // The group's band of a group type; null for another type or an index out of range.
  TQuorReportBand* GetBand(int AGroup, TBandType AType) const;
  // The report's own band of a type.
  TQuorReportBand& GlobalBand(TBandType AType) const { return *FBands[AType]; }
  TQuorReportBand& PageHeader() const { return GlobalBand(btPageHeader); }
  TQuorReportBand& Title() const { return GlobalBand(btTitle); }
  TQuorReportBand& SubTitle() const { return GlobalBand(btSubTitle); }
  TQuorReportBand& GroupHeader() const { return GlobalBand(btGroupHeader); }
  TQuorReportBand& ColHeader() const { return GlobalBand(btColHeader); }
  TQuorReportBand& Data() const { return GlobalBand(btData); }
  TQuorReportBand& Total() const { return GlobalBand(btTotal); }
  TQuorReportBand& PageFooter() const { return GlobalBand(btPageFooter); }
  TQuorReportBand& Continued() const { return GlobalBand(btContinued); }
  TQuorReportBand& FootNote() const { return GlobalBand(btFootNote); }

  TReportPaging Paging() const { return FPaging; }
  // With more than one group and rpTab the tab strip shows above the table; otherwise it is hidden.
  void SetPaging(TReportPaging APaging);
  // One tab per group, captioned by the group, the selected group's chosen.
  void UpdateTabs();

  // Appends AReport (not owned) to the reports printed after this one and becomes its parent; either report may go
  // first, and the other forgets it.
  void AddSubReport(TQuorReport* AReport);
  // The sub-report of index AIndex; an index out of range is a programming error (std::out_of_range).
  TQuorReport* GetSubReport(int AIndex) const;
  int SubReportCount() const { return static_cast<int>(FSubReports.size()); }
  TQuorReport* ParentReport() const { return FParentReport; }
  // Following ParentReport to a report that has none.
  TQuorReport* RootReport();

  // The own row height of the column-header, data, total and footnote bands of every group and of the report.
  void SetRowHeight(int AHeight);
  // Panel colour BackColor1, the scroll position to the top when asked, then Invalidate.
  void Refresh(bool AResetVScrollBar);
  // The next paint computes the layout first.
  void Invalidate();
  bool NeedsCalc() const { return FNeedsCalc; }

  // Unchanged unless Faded; then the plain colour 80 per cent of the way to white.
  TColour ProcessColor(TColour AColor) const;

  bool Border() const { return FBorder; }
  void SetBorder(bool ABorder);
  TColour BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColour AColor);
  bool RowSelect() const { return FRowSelect; }
  void SetRowSelect(bool ARowSelect);
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool AHide);
  bool Faded() const { return FFaded; }
  void SetFaded(bool AFaded);
  TColour BackColor1() const { return FBackColor1; }
  void SetBackColor1(TColour AColor) { FBackColor1 = AColor; }
  TColour BackColor2() const { return FBackColor2; }
  void SetBackColor2(TColour AColor) { FBackColor2 = AColor; }
  bool IsTovrel() const { return FIsTovrel; }
  void SetIsTovrel(bool AIsTovrel) { FIsTovrel = AIsTovrel; }
  int PreGroupGap() const { return FPreGroupGap; }  // points
  void SetPreGroupGap(int AGap) { FPreGroupGap = AGap; }
  int MaxColWidth() const { return FMaxColWidth; }
  void SetMaxColWidth(int AWidth) { FMaxColWidth = AWidth; }
  int MinColWidth() const { return FMinColWidth; }
  void SetMinColWidth(int AWidth) { FMinColWidth = AWidth; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool AReadOnly) { FReadOnly = AReadOnly; }
  bool ResizeColumns() const { return FResizeColumns; }
  void SetResizeColumns(bool AResize) { FResizeColumns = AResize; }
  bool Suspended() const { return FSuspended; }
  void SetSuspended(bool ASuspended) { FSuspended = ASuspended; }
  TTabAction TabAction() const { return FTabAction; }
  void SetTabAction(TTabAction AAction) { FTabAction = AAction; }
  bool JustRefreshed() const { return FJustRefreshed; }
  void SetJustRefreshed(bool AJustRefreshed) { FJustRefreshed = AJustRefreshed; }
  const std::string& JobName() const { return FJobName; }
  void SetJobName(const std::string& AName) { FJobName = AName; }
  int DefaultFontSize() const { return FDefaultFontSize; }
  void SetDefaultFontSize(int ASize) { FDefaultFontSize = ASize; }
  int DefaultPrintFontSize() const { return FDefaultPrintFontSize; }
  void SetDefaultPrintFontSize(int ASize) { FDefaultPrintFontSize = ASize; }
  bool Busy() const { return FBusy; }

  TBandType SelBandType() const { return FSelBandType; }
  int SelCol() const { return FSelCol; }
  int SelRow() const { return FSelRow; }
  int SelGroup() const { return FSelGroup; }
  // Each setter moves the selection with SelectCell; a new group first clears the row.
  void SetSelGroup(int AGroup);
  void SetSelBandType(TBandType AType);
  void SetSelCol(int ACol);
  void SetSelRow(int ARow);
  // Moves the selection (Algorithms of the grid's selection): popups hidden, focus taken, the editor closed with
  // saving, the old cell left (OnExitCell) and repainted, the new cell asked, scrolled into view, entered and
  // repainted, then one of: the list popup, the cell's button, a calendar, a tick toggle or the editor. A press
  // passes AByMouse, ANoEditor for any button but the left, and where on the cell it landed.
  void SelectCell(int AGroup, TBandType AType, int ACol, int ARow, bool AByMouse = false, bool ANoEditor = false,
                  bool AButtonArea = false, bool ACentreArea = false);
  void UnSelectAll();
  // Hides the popups and closes the editor with saving, leaving the focus where it is.
  void FinishEditing();
  // The cell under a point of the paint panel (the editor closed first); false without a band there.
  bool CellAtPos(int AX, int AY, int& ACol, int& ARow);
  // Its rectangle with spans; empty without a band there.
  TRect CellRectAtPos(int AX, int AY);
  // The band under a height of the paint panel; with rpScroll it selects that band's group.
  TQuorReportBand* BandAtY(int AY);
  // Raises the report's window above the others when the report and its window are visible and enabled.
  void BringFormToTop();
  // The report's key handling (virtual-key codes): Tab by the tab action, paging, keys handed to an open list,
  // tick toggles, Return and typing keys opening the editor, arrows moving over selectable cells, Ctrl+arrow copy.
  void ReportKeyDown(int& AKey, TShiftState AShift);
  // The double-click handling of the paint panel: the band's OnDblClick on the pressed cell.
  void PaintPanelDblClick();
  void PaintPanelClick();
  // Takes the focus (and gives it to an open editor) unless ReadOnly or the report or its window is hidden or
  // disabled.
  void SetFocus();
  // Records the text last edited into the selected cell.
  void SetLastText(const std::string& AText) { FLastText = AText; }
  bool IsFirstGroup() const { return FSelGroup == 0; }
  bool IsLastGroup() const { return FSelGroup == GroupCount() - 1; }
  TBandType ClickBandType() const { return FClickBandType; }
  int ClickCol() const { return FClickCol; }
  int ClickGroup() const { return FClickGroup; }
  int ClickRow() const { return FClickRow; }

  // The report's own cell events, the last fallback of every band.
  TCellEvents& Events() { return FEvents; }
  const TCellEvents& Events() const { return FEvents; }
  TColumnHeaderClickEvent OnColumnHeaderClick;
  TColumnResizeEvent OnColumnResize;
  TNewPageEvent OnNewPage;
  TReportKeyEvent OnKeyDown;
  TReportMouseEvent OnMouseDown;
  TReportMouseMoveEvent OnMouseMove;
  TReportMouseEvent OnMouseUp;

  // The screen areas of the last layout (pixels): the fixed group header, the fixed column header, the scrolling data
  // area, the footnote at the bottom; the panel's width and the tables' width (less the scroll bar while it shows).
  int Height1() const { return FHeight1; }
  int Height2() const { return FHeight2; }
  int Height3() const { return FHeight3; }
  int Height4() const { return FHeight4; }
  int Width1() const { return FWidth1; }
  int Width2() const { return FWidth2; }
  // Divides the paint panel into its areas for the selected group (all groups in one scrolling area with rpScroll)
  // and shows the vertical scroll bar when the data does not fit.
  void CalcLayout();
  // The paint panel's painting: a layout pass after Invalidate (which asks for a second paint), else the fixed
  // headers and the data area. Nothing while Busy.
  void PaintPanelPaint(TQtCanvas& ACanvas);
  // The data area alone (scrolling), clipped to it, then the background below the table and the border.
  void DrawDataArea(TQtCanvas& ACanvas);
  // The report's pre-group gap on a destination: trunc(points × pixels per point).
  int PixelsPerGroupGap(const TPrintInfo& ADest) const;
  // The panel height at which no scroll bar is needed.
  int MinHeightWithoutScrolling();
  // The report's own height at which it shows its fixed headers, the first ARows data rows of the selected group (all
  // its rows when it has fewer), its total rows and its footnote, besides the tabs, scroll bar and border it has now.
  int HeightShowingRows(int ARows);
  // After the panel shrank (a panel shown below the grid): lays the grid out for its present size and scrolls the
  // data area so that the selected data cell shows again.
  void ScrollSelectionIntoView();
  // The scroll position in data rows of the selected group.
  int ScrollRow() const;
  void SetScrollRow(int ARow);
  // One tab of the tab strip: the caption centred in the group's tab text colour on BackColor1, and the strip's
  // background around the tabs.
  void DrawTab(TQtCanvas& ACanvas, int AIndex, const TRect& ARect);

  // The selected cell's value and the clipboard. Cut and paste tell the selected band's OnAfterEdit; none of them
  // asks CanUseClipboard, which hosts read (the selected cell is editable).
  bool CanUseClipboard() const;
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  const std::string& LastText() const { return FLastText; }
  // The whole report as tab-separated clipboard text (CR LF lines) of the groups included in exports.
  void CopyTextToClipboard(const std::string& ACaption, const std::string& AFooter);
  // Comma-separated lines of all groups to a text stream the caller opened; with ADataOnly only the title and the
  // data and total rows and the report footnote.
  void ExportToFile(std::ostream& AFile, const std::string& ACaption, bool ADataOnly, const std::string& AFooter);
  // Comma text of the groups included in exports, CR between groups, the report footnote after them.
  std::string CSV();
  // Appends one string per band row of the groups included in exports.
  void GetCSV1(std::vector<std::string>& ACSV);
  // All groups as HTML tables (dark grid lines in the first form, classes in the second), the footnote after them;
  // ExportToHTML and ExportToHTML1 write them as one line.
  std::string HTML();
  std::string HTML1();
  void ExportToHTML(std::ostream& AFile);
  void ExportToHTML1(std::ostream& AFile);

  // Printing: a counting pass and a drawing pass, so that every page knows the page count. The printer's job ends
  // also when a pass fails; a printer that does not start throws TPrinterError. Busy for the job's length.
  void Print(TPrinter& APrinter);
  // Both passes on a canvas with ARect as the page (a page break starts again at its top).
  void PrintToCanvas(TQtCanvas& ACanvas, const TRect& ARect);
  // One group in one pass on a canvas.
  void PrintGroupToCanvas(int AGroup, TQtCanvas& ACanvas, const TRect& ARect);
  // The pages the report takes on the printer, counted without a job; 0 without groups or on a printer failure.
  int PageCount(TPrinter& APrinter);
  // The report, its groups, its sub-reports and its end on a destination the caller prepared.
  void DoPrint(TPrintInfo& ADest);
  // The page break: the root's page footer, a new printer page, OnNewPage (drawing pass), the root's page header.
  void NewPage(TPrintInfo& ADest);
  void DrawTitles(TPrintInfo& ADest);
  void PrintGroup(TPrintInfo& ADest, bool AFirst, int AGroup);
  void DrawReportEnd(TPrintInfo& ADest);

  TReportCellDraw& Cell() { return *FCell; }
  TPrintInfo& ScreenDest() { return FScreenDest; }
  TPaintPanel& PaintPanel() const { return *FPaintPanel; }
  TQuorTabControl& TabControl() const { return *FTabControl; }
  TFlatScrollBar& VertScrollBar() const { return *FVertScrollBar; }
  TFlatScrollBar& HorzScrollBar() const { return *FHorzScrollBar; }
  TQuorReportEdit& Editor() const { return *FQuorReportEdit; }
  TQuorListForm& ListForm() const { return *FQuorListForm; }
  TQuorDateForm& DateForm() const { return *FQuorDateForm; }
  TQuorDateForm1& DateForm1() const { return *FQuorDateForm1; }
  // The column drag: the column being resized (-1 when none) and the drag line's x.
  int ResizeColumn() const { return FResizeColumn; }
  int ResizeColumnX() const { return FResizeColumnX; }
  TRubberLineOverlay* ResizeOverlay() const { return FResizeOverlay; }

protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  bool event(QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;

private:
  void PaintPanelMouseDown(QMouseEvent& AEvent);
  void PaintPanelMouseMove(QMouseEvent& AEvent);
  void PaintPanelMouseUp(QMouseEvent& AEvent);
  // The wheel: true when it scrolled or could have (the bar shows).
  bool MouseWheel(int ADelta);
  void VScrollChange();
  void TabControlChange(int AIndex);
  // Space released on an editable list cell shows or hides its list.
  void ReportKeyUp(int& AKey);
  // Hides the list and both calendars.
  void HidePopups();
  // Repaints one cell with every row and column it is merged over, or its whole row with RowSelect, of the selected
  // band (clipped to the data area when asked).
  void RepaintSelection(TQuorReportBand& ABand, int ACol, int ARow, bool AClipToData);
  // Scrolls the data area by what it takes to show the cell of a data band whole, as far as the data area allows.
  void ScrollCellIntoView(TQuorReportBand& ABand, int ACol, int ARow);
  // Places the list popup under the selected cell, loads it from the report's cell and shows it.
  void ShowListPopup(TQuorReportBand& ABand);
  // Puts a popup's top-left under the selected cell (screen pixels).
  void PlacePopupUnderCell(TQuorReportBand& ABand, TcePopupPanel& APopup);
  // Hosts the editor for the selected cell.
  void PrepareEditor(TQuorReportBand* ABand);
  void DateFormSelect();
  void DateForm1Select();
  void ListFormSelect();
  // The choice of a popup written into the selected cell between OnEditCell and OnAfterEdit.
  void WriteChoice(const std::function<void(TReportCellDraw& ACell)>& AWrite);
  void ReportExit();
  void DrawResizeLine();
  bool CanTakeFocus() const;

  TQuorReportBand* SelectedBand() const;
  void AfterClipboardEdit();
  // The report's cell reset, Preview false (ARow written when asked) passed to a report-level band; its Text.
  std::string AskReportCell(TQuorReportBand& ABand, int ARow, bool ASetRow);
  std::string HTMLFootNote();
  // The content height of the data area: all groups with rpScroll, else the selected group's data and total.
  int ContentHeight();

  TColour FBackColor1;
  TColour FBackColor2;
  bool FIsTovrel = false;
  bool FBorder = true;
  TColour FBorderColor;
  bool FBusy = false;
  std::unique_ptr<TReportCellDraw> FCell;
  TBandType FClickBandType = btData;
  int FClickCol = -1;
  int FClickGroup = 0;
  int FClickRow = -1;
  std::array<std::unique_ptr<TQuorReportBand>, kBandTypeCount> FBands;
  std::vector<std::unique_ptr<TQuorReportGroup>> FGroups;
  std::string FJobName = "Report";
  int FMaxColWidth = 0;
  int FMinColWidth = 0;
  bool FNeedsCalc = true;
  TCellEvents FEvents;
  TReportPaging FPaging = rpNone;
  TPaintPanel* FPaintPanel;  // owned by the widget tree
  TQuorReport* FParentReport = nullptr;
  int FPreGroupGap = 20;  // points
  bool FReadOnly = false;
  bool FResizeColumns = true;
  bool FRowSelect = false;
  TFlatScrollBar* FVertScrollBar;  // owned by the widget tree
  TFlatScrollBar* FHorzScrollBar;  // owned by the widget tree
  TBandType FSelBandType = btData;
  int FSelCol = -1;
  int FSelGroup = 0;
  int FSelRow = -1;
  std::vector<TQuorReport*> FSubReports;  // not owned
  bool FSuspended = false;
  TTabAction FTabAction = taDown;
  TQuorTabControl* FTabControl;  // owned by the widget tree
  int FTopRow = 0;  // pixels
  int FHeight1 = 0;  // pixels
  int FHeight2 = 0;
  int FHeight3 = 0;
  int FHeight4 = 0;
  int FWidth1 = 0;
  int FWidth2 = 0;
  bool FHideSelection = false;
  TPrintInfo FScreenDest;
  int FDefaultFontSize = 8;
  int FDefaultPrintFontSize = 6;
  bool FJustRefreshed = false;
  std::string FLastText;
  bool FFaded = false;
  std::unique_ptr<TQuorReportEdit> FQuorReportEdit;
  std::unique_ptr<TQuorListForm> FQuorListForm;
  std::unique_ptr<TQuorDateForm> FQuorDateForm;
  std::unique_ptr<TQuorDateForm1> FQuorDateForm1;
  int FResizeColumn = -1;
  TQuorReportBand* FResizeColumnBand = nullptr;  // not owned
  int FResizeColumnX = 0;     // pixels
  int FResizeColumnMinX = 0;  // pixels
  TRubberLineOverlay* FResizeOverlay = nullptr;  // owned by the widget tree, made at the first drag
  QMetaObject::Connection FFocusWatch;
};
