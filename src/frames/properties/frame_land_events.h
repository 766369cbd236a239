#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/base/bitmap_image_list.h"
#include "controls/base/key_codes.h"
#include "controls/plot/xor_lines.h"
#include "frames/base/frame_plot_report.h"
#include "frames/properties/area_time_editor.h"

class QAction;
class QMenu;
class TCalendar;
class TCustomPanel;
class TScrollBox;
class TFarm;
class TFarmContext;
class TLandEvent;
class TLandEventList;
class TMenuPanel;
class TMenuPanelItem;
class TPanelButton;
class TPastoralBlock;
class TPlotPanel;
class TReportCell;
struct TTableHeader;
class TReportCellDraw;
class TRubberLineOverlay;
class TSplitterControl;

// What the crop and nitrogen editors share: a pastoral block's land events as rectangles on an area-by-time plot
// (days of the display range across, the block's area down from the top), a list of them beside the selected one's
// property sheet under the plot, and a "Table" view of them. The mouse stretches an event's edges (its dates within
// the display range, its area down to a hundredth of the block) and moves it (within the run range and the block),
// landing on the nearest edge in reach; New, Duplicate and Delete work from the tool bar, the popup menus and the
// Delete key. Every press on an event and every command adds an undo entry and snapshots the block first; a drag
// holds back the event's change notices from the press to the release, so the model hears once. A locked frame (a
// read-only farm or a locked plan) only selects: no drag, no plot menu, no New, Duplicate or Delete.
//
// The plot is painted only when the model changes or the selection moves: a drag step draws the event's outline on
// the plot's overlay. The report's plot group draws the same picture for printing and picture copies; export and
// text copies are off.
class TFrameLandEvents : public TFramePlotReport {
public:
  TFrameLandEvents(QWidget* AOwner, const TAreaTimeSettings& ASettings);
  ~TFrameLandEvents() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameLandEventsClass();

  void Refresh() override;
  void RefreshColor() override;
  void TidyUp() override;
  // The base's switch of the report group, then the plot shows for "Plot" and the grid for "Table".
  void SubButtonClick() override;

  TPastoralBlock* GetBlock() const { return FBlock; }
  TLandEvent* GetSelEvent() const { return FSelEvent; }
  // The block's events listed, in the visible order.
  const std::vector<TLandEvent*>& GetListed() const { return FListed; }
  // The frame's own lock or that of the plan holding the block.
  bool IsLocked() const;
  TAreaTimeEditor& Editor() { return FEditor; }
  // The event's rectangle on the plot panel (Right and Bottom just outside it).
  TRect EventRect(TLandEvent& AEvent);
  TCropDragging GetDragOption() const { return FDragOption; }
  TLandEvent* GetEventOption() const { return FEventOption; }
  int GetMaxCol() const { return FMaxCol; }
  const std::vector<std::string>& GetNotes() const { return FNotes; }

  // The commands; each does nothing while locked or (duplicate, delete) without a selection.
  virtual void NewClick() = 0;
  void DuplicateClick();
  void DeleteClick();

  // The plot panel's handlers.
  void PlotPanel1Paint(TQtCanvas& ACanvas);
  void PlotPanel1MouseDown(TShiftFlag AButton, int AX, int AY);
  void PlotPanel1MouseMove(TShiftState AShift, int AX, int AY);
  void PlotPanel1MouseUp();
  void PlotPanel1KeyDown(int AKey);
  void PlotPanel1EnterAndExit();
  void MenuPanel1Select(TMenuPanelItem* AItem);
  void Splitter1Moved();
  void Splitter2Moved();
  // The report's plot cell: the plot in the cell and the events drawn for output.
  void DrawMapData(TReportCellDraw& ACell);

  // Raised whenever the frame's own actions change the selection, and at each refresh.
  std::function<void(TFrameLandEvents& ASender)> OnSelChange;

  TCustomPanel* pnlPlotBack;
  TPlotPanel* PlotPanel1;
  TRubberLineOverlay* Overlay;  // the drag outline over the plot panel
  TSplitterControl* Splitter1;
  TCustomPanel* pnlEvents;
  TMenuPanel* MenuPanel1;
  TSplitterControl* Splitter2;
  TCustomPanel* pnlPlot;     // the sheet's panel: the scrolled inside of boxSheet
  TScrollBox* boxSheet;
  TPanelButton* btnNew;
  TPanelButton* btnDuplicate;
  TPanelButton* btnDelete;
  QMenu* mnuEvents;  // of the list and of the plot
  QAction* itmNew;
  QAction* itmDuplicate;
  QAction* itmDelete;
  TBitmapImageList ImageList1;

protected:
  // What each editor says of its own events.
  virtual TLandEventList* EventList() const = 0;
  // The events listed and counted in the table, in their visible order.
  virtual std::vector<TLandEvent*> VisibleEvents() const = 0;
  // The name the undo log and the list show.
  virtual std::string EventCaption(const TLandEvent& AEvent) const = 0;
  virtual void SetListItem(TMenuPanelItem& AItem, TLandEvent& AEvent) = 0;
  // The warning of too much area, or empty.
  virtual std::string AreaWarning() = 0;
  virtual const char* WarningHelpPage() const = 0;
  // Whether Refresh pulls events reaching below the block back inside it.
  virtual bool KeepsInsideBlock() const { return false; }
  virtual const char* PanelKey() const = 0;
  virtual const char* ListKey() const = 0;
  // The property sheet of the selected event: made once, given the event.
  virtual TFrameDisplay* MakeSheet() = 0;
  // Draws the events (and whatever goes with them) on the canvas bound to APlot; AOutput for print and images.
  virtual void DrawEvents(TPlotFrame& APlot, TQtCanvas& ACanvas, bool AOutput) = 0;
  // The table's bands: its columns from the notes, and its cells.
  virtual std::vector<std::string> BuildNotes() const = 0;
  virtual int MaxColFor(bool ANotes) const = 0;
  // The columns' relative widths, with or without the notes column, and what heads each header cell.
  virtual std::vector<float> TableWidths(bool ANotes) const = 0;
  virtual TTableHeader TableHeader(int ARow, int ACol, const std::string& ACurrencySign) const = 0;
  virtual void GetDataCell(TReportCell& ACell) = 0;
  virtual void GetTotalCell(TReportCell& ACell) = 0;
  // Refresh's hook for the editor's own controls, after the list was rebuilt.
  virtual void RefreshOwn() {}
  // The area targets a move may land on besides the events' edges.
  virtual std::vector<float> ExtraSnapAreas() { return {}; }
  // After Duplicate has placed the copy.
  virtual void AfterDuplicate(TLandEvent& /*ACopy*/) {}

  // A new event of the block, put in place: AArea / 2 − AArea / 8 down, a quarter of the block high, moved clear of
  // the others; it becomes the selection.
  void PlaceNew(TLandEvent& AEvent);
  // The undo entry and the block's snapshot that come before a command changes the block.
  void RecordStep(const std::string& AAction, const std::string& AElement);
  void SelectEvent(TLandEvent* AEvent);
  void RefreshList();
  void ShowSheet();
  void EnableCommands();
  // The axes and ranges of APlot for the drag rules.
  void BindEditor(TPlotFrame& APlot);
  // Sets the axes of APlot to the display range and the block's area.
  void SetAxes(TPlotFrame& APlot);
  // The width of a 1 px line of the screen on APlot's canvas: wider in print, so that outlines stay visible.
  static int LineWidth(const TPlotFrame& APlot, bool AOutput);
  // Data rows alternate white and the shading; the total row continues the alternation.
  static void ShadeRow(TReportCell& ACell, int ARow);
  // A data or total cell of row ARow: a row header in the first column, data in the others, with its column's width
  // and the row's shading.
  void InitRowCell(TReportCell& ACell, int ARow);

  TPastoralBlock* FBlock = nullptr;
  TFarm* FFarm = nullptr;
  TFarmContext* FContext = nullptr;
  TCalendar* FCal = nullptr;
  TLandEvent* FSelEvent = nullptr;
  TLandEvent* FEventOption = nullptr;
  TCropDragging FDragOption = cdNone;
  std::vector<TLandEvent*> FListed;
  int FRowCount = 0;
  std::vector<std::string> FNotes;
  int FMaxCol = 0;
  TFrameDisplay* FFrame = nullptr;  // the property sheet, a child of pnlPlot
  bool FLoading = false;

private:
  void DrawOutline();
  void BuildGrid();
  void GetPlotCell(TReportCell& ACell);
  void GetHeaderCell(TReportCell& ACell);
  void GetNoteCell(TReportCell& ACell);

  TAreaTimeEditor FEditor;
  TXORLines FXORLines;
};
