/*
 * Shows and edits the land events of one pastoral block as rectangles of area against time, with
 * an event list and an edit sheet below, and offers the same events as a report with a plot and a
 * table. Refresh takes the block, farm and calendar from the selected object, then rebuilds axes,
 * list, sheet and table. List, plot, keys and commands meet in FSelEvent, which must be null or
 * point into the block's event list. One FEditor serves two charts, so it has to be bound to the
 * right one before use.
 */
#include "frames/properties/frame_land_events.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/draw/color_utils.h"
#include "controls/base/scroll_box.h"
#include "controls/base/custom_panel.h"
#include "controls/base/rubber_line_overlay.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_panel.h"
#include "controls/small/panel_frame.h"
#include "frames/base/month_plot.h"
#include "frames/navigation/navigator_images.h"
#include "frames/properties/land_event_tables.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan.h"
#include "model/feed/land_event.h"
#include "model/feed/land_event_list.h"
#include "model/land/pastoral_block.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kLandButtonWidth = 100;     // pixels
constexpr int kLandButtonHeight = 28;     // pixels
constexpr int kLandSplitterSize = 4;      // pixels
constexpr int kLandEventsHeight = 116;    // pixels, before the stored height is restored
constexpr int kLandListWidth = 121;       // pixels, before the stored width is restored
constexpr int kLandDuplicateImage = 13;   // of the tree menu's pictures
constexpr int kLandDeleteImage = 14;
constexpr TColour kLandWhite = 0xFFFFFF;
constexpr TColour kLandCream = 0xF0FBFF;
constexpr TColour kLandNoteGrey = 0x808080;  // red, green and blue 128
// These are the key numbers that the plot panel's OnKeyDown delivers, not Qt::Key values.
constexpr int kLandKeyDelete = 46;
constexpr int kLandKeyUp = 38;
constexpr int kLandKeyDown = 40;
// Used both as the row count of the plot group and as the span of its first cell, so the two must
// stay equal for the plot to fill the group.
constexpr int kLandPlotRows = 25;  // the rows the report's plot cell spans

// A cursor without a case of its own ends as the arrow.
Qt::CursorShape LandCursorShape(TCropCursor ACursor) {
  switch (ACursor) {
    case TCropCursor::ccSizeHorizontal:
      return Qt::SizeHorCursor;
    case TCropCursor::ccSizeVertical:
      return Qt::SizeVerCursor;
    case TCropCursor::ccHand:
      return Qt::PointingHandCursor;
    case TCropCursor::ccDefault:
    default:
      return Qt::ArrowCursor;
  }
}

TPanelButton* AddLandButton(TPanelFrame& AStrip, const char* ACaption) {
  auto* button = new TPanelButton(&AStrip);
  button->SetAlign(alLeft);
  button->resize(kLandButtonWidth, kLandButtonHeight);
  button->SetCaption(ACaption);
  button->setToolTip(QString::fromUtf8(ACaption));
  QFont font("Arial");
  font.setPointSize(8);
  button->setFont(font);
  return button;
}

// The handler captures nothing, so it stays valid for as long as the splitter lives.
void PaintLandSplitter(TSplitterControl& ASplitter) {
  ASplitter.OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(kLandWhite);
    ACanvas.FillRect(ARect);
  };
}

bool LandSameRect(const TRect& A, const TRect& B) {
  return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
}

QIcon LandIcon(const TBitmapImageList& AImages, int AIndex) {
  return QIcon(QPixmap::fromImage(ToQImage(AImages.GetBitmap(AIndex))));
}

}  // namespace

TFrameLandEvents::TFrameLandEvents(QWidget* AOwner, const TAreaTimeSettings& ASettings)
    : TFramePlotReport(AOwner), FEditor(ASettings) {
  FEditable = true;
  const TBitmapImageList treeImages = MakeTreeMenuImages();

  pnlToolBar1->show();
  pnlToolBar2->show();
  btnNew = AddLandButton(*pnlButtons11, "New");
  btnDuplicate = AddLandButton(*pnlButtons11, "Duplicate");
  btnDelete = AddLandButton(*pnlButtons11, "Delete");
  // Room for the print button, three land buttons and 4 pixels, that is 304 pixels beyond the
  // print button. Another button on the strip needs this sum raised.
  pnlButtons11->resize(btnPrint11->width() + 3 * kLandButtonWidth + 4, pnlButtons11->height());
  btnDuplicate->SetOnClick([this](QWidget&) { DuplicateClick(); });
  btnDelete->SetOnClick([this](QWidget&) { DeleteClick(); });

  // The bottom panel first, so that it takes the bottom edge and its splitter stands above it.
  pnlEvents = new TCustomPanel(pnlDisplayBack);
  pnlEvents->SetAlign(alBottom);
  pnlEvents->SetBevelOuter(bvNone);
  pnlEvents->resize(pnlEvents->width(), kLandEventsHeight);
  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alBottom);
  Splitter1->SetMinSize(10);
  Splitter1->resize(Splitter1->width(), kLandSplitterSize);
  PaintLandSplitter(*Splitter1);
  Splitter1->OnMoved = [this](TSplitterControl&) { Splitter1Moved(); };
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);

  MenuPanel1 = new TMenuPanel(pnlEvents);
  MenuPanel1->SetAlign(alLeft);
  MenuPanel1->resize(kLandListWidth, MenuPanel1->height());
  // The page keeps one selected event in FSelEvent, so the list must not allow several.
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->SetColor(kLandCream);
  Splitter2 = new TSplitterControl(pnlEvents);
  Splitter2->SetAlign(alLeft);
  Splitter2->resize(kLandSplitterSize, Splitter2->height());
  PaintLandSplitter(*Splitter2);
  Splitter2->OnMoved = [this](TSplitterControl&) { Splitter2Moved(); };
  pnlEvents->AlignLayout().addWidget(Splitter2);
  // The sheet scrolls in the strip under the plot rather than being cut at its height.
  boxSheet = new TScrollBox(pnlEvents);
  TAlignLayout::SetAlign(*boxSheet, alClient);
  pnlEvents->AlignLayout().addWidget(boxSheet);
  // In spite of its name this is the inside of the scroll box: ShowSheet hangs the edit sheet
  // here, while the plot lives in pnlPlotBack.
  pnlPlot = &boxSheet->Inner();
  boxSheet->hide();

  pnlPlotBack = new TCustomPanel(pnlDisplayBack);
  pnlPlotBack->SetAlign(alClient);
  pnlPlotBack->SetBevelOuter(bvNone);
  // The black face shows through the one-pixel border as a thin outline around the plot.
  pnlPlotBack->SetColor(clBlack);
  pnlPlotBack->SetBorderWidth(1);
  PlotPanel1 = new TPlotPanel(pnlPlotBack);
  PlotPanel1->SetAlign(alClient);
  // Strong focus lets the plot take the keyboard by click or Tab, which PlotPanel1KeyDown depends
  // on.
  PlotPanel1->setFocusPolicy(Qt::StrongFocus);
  // Without tracking Qt sends moves only while a button is down, and the hover test in
  // PlotPanel1MouseMove would not run before a press.
  PlotPanel1->setMouseTracking(true);
  PlotPanel1->SetColor(kLandWhite);
  // Carries the outline of a drag, so that the plot below need not be repainted at each mouse
  // move.
  Overlay = new TRubberLineOverlay(*PlotPanel1);
  TPlotFrame& chart = PlotPanel1->Plot();
  chart.SetMargin(5);
  chart.SetColorBackground(kLandWhite);
  chart.SetColorPlot(clMoneyGreen);
  chart.SetColorGrid(clGray);
  chart.AxisBottom().SetTrueMonths(true);
  chart.AxisBottom().SetShowGrid(true);
  TPlotAxis& left = chart.AxisLeft();
  left.SetShowGrid(false);
  left.SetCaption1("Area (ha)");
  left.SetRotateCaptions(true);
  PlotPanel1->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PlotPanel1Paint(ACanvas); };
  PlotPanel1->OnMouseDown = [this](QWidget&, TShiftFlag AButton, TShiftState, int AX, int AY) {
    PlotPanel1MouseDown(AButton, AX, AY);
  };
  PlotPanel1->OnMouseMove = [this](QWidget&, TShiftState AShift, int AX, int AY) {
    PlotPanel1MouseMove(AShift, AX, AY);
  };
  PlotPanel1->OnMouseUp = [this](QWidget&, TShiftFlag, TShiftState, int, int) { PlotPanel1MouseUp(); };
  PlotPanel1->OnKeyDown = [this](QWidget&, int& AKey, TShiftState) { PlotPanel1KeyDown(AKey); };
  PlotPanel1->OnEnter = [this](QWidget&) { PlotPanel1EnterAndExit(); };
  PlotPanel1->OnExit = [this](QWidget&) { PlotPanel1EnterAndExit(); };

  mnuEvents = new QMenu(this);
  itmNew = mnuEvents->addAction(QStringLiteral("New"));
  mnuEvents->addSeparator();
  itmDuplicate = mnuEvents->addAction(LandIcon(treeImages, kLandDuplicateImage), QStringLiteral("Duplicate"));
  itmDelete = mnuEvents->addAction(LandIcon(treeImages, kLandDeleteImage), QStringLiteral("Delete"));
  connect(itmDuplicate, &QAction::triggered, this, [this] { DuplicateClick(); });
  connect(itmDelete, &QAction::triggered, this, [this] { DeleteClick(); });
  // With this policy Qt emits customContextMenuRequested with a position inside the widget, hence
  // the mapping to global coordinates before the menu pops up.
  MenuPanel1->Inner().setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&MenuPanel1->Inner(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& AAt) { mnuEvents->popup(MenuPanel1->Inner().mapToGlobal(AAt)); });

  BuildGrid();
  // This is the report's own chart, separate from the one in PlotPanel1. A change of look that
  // should show both on the page and in the report has to be made to both.
  TPlotFrame& report = Plot();
  report.SetColorPlot(clMoneyGreen);
  report.SetColorBackground(kLandWhite);
  report.SetSolidGrids(true);
  report.SetColorGrid(clSilver);
  report.SetAspectRatio(1.618f);
  report.SetMargin(3);
  report.AxisLeft().SetCaption1("Area (ha)");
  report.AxisLeft().SetRotateCaptions(true);
  report.AxisBottom().SetTrueMonths(true);
  report.AxisBottom().SetShowGrid(true);
  PanelFrame->hide();
}

TFrameLandEvents::~TFrameLandEvents() {
  // Deleting a child widget also takes it off its Qt parent, so the parent's later clean-up does
  // not delete the sheet again.
  delete FFrame;
  FFrame = nullptr;
}

const TViewFrameClass& TFrameLandEvents::FrameLandEventsClass() {
  // The null stands where a page class can give a function that creates it, so this entry cannot
  // create a page by itself.
  static const TViewFrameClass kClass{"TFrameLandEvents", nullptr, &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameLandEvents::GetFrameClass() const { return FrameLandEventsClass(); }

// Sets up what stays the same between refreshes: group 0 is one owner-drawn plot cell, group 1 the
// table. Row counts of the data and the notes start at zero, and Refresh sets them together with
// the column counts once the events are known.
void TFrameLandEvents::BuildGrid() {
  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  grid.SetBorder(false);
  grid.SetMaxColWidth(80);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);

  TQuorReportGroup& plot = grid.GetGroups(0);
  plot.SetCaption("Plot");
  plot.Data().SetRowCount(kLandPlotRows);
  plot.Data().SetColCount(1);
  plot.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  plot.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawMapData(ACell); };

  TQuorReportGroup& table = grid.GetGroups(1);
  table.SetCaption("Table");
  table.ColHeader().SetRowCount(2);
  table.Data().SetRowCount(0);
  table.Total().SetRowCount(1);
  table.FootNote().SetRowCount(0);
  table.FootNote().SetColCount(1);
  table.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
  table.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  table.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTotalCell(ACell); };
  table.FootNote().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetNoteCell(ACell); };
  grid.SetSelGroup(0);
}

// Combines the page's own lock with that of the plan above the block. Without a block only the
// page's lock counts.
bool TFrameLandEvents::IsLocked() const {
  if (GetLocked()) return true;
  const TPlan* plan = FBlock ? FBlock->GetAncestor<TPlan>() : nullptr;
  return plan && plan->GetLocked();
}

void TFrameLandEvents::Refresh() {
  // The base goes first and calls back into RefreshColor, at a time when the fields below still
  // describe the previous state.
  TFramePlotReport::Refresh();
  EnableOutputs(true, false);
  FBlock = dynamic_cast<TPastoralBlock*>(GetSelObject());
  FFarm = FBlock ? FBlock->GetAncestor<TFarm>() : nullptr;
  FContext = FFarm ? &FFarm->GetContext() : nullptr;
  FCal = FBlock ? FBlock->GetCal() : nullptr;
  PlotPanel1->SetColor(kLandWhite);

  if (FBlock)
    if (const std::string warning = AreaWarning(); !warning.empty()) Warn(warning, WarningHelpPage(), false);
  // The splitter handlers save a size as soon as it changes, so loading it again at each refresh
  // does not undo a move.
  if (TTovrelPersist* persist = FindPersist()) {
    persist->LoadPanel(*pnlEvents, PanelKey());
    persist->LoadPanel(*MenuPanel1, ListKey());
  }

  TLandEventList* list = EventList();
  // Undo or another page may have removed an event since the last refresh. Both pointers are
  // looked up by address and dropped if absent, before the code below follows them.
  if (FSelEvent && (!list || list->IndexOf(FSelEvent) < 0)) FSelEvent = nullptr;
  if (FEventOption && (!list || list->IndexOf(FEventOption) < 0)) FEventOption = nullptr;
  // This may alter the events, so it comes before the plot, list and table read them.
  if (list && KeepsInsideBlock()) list->EnsureValidMapPos();

  SetAxes(PlotPanel1->Plot());
  PlotPanel1->Invalidate();
  PlotPanel1->update();
  if (OnSelChange) OnSelChange(*this);

  // FListed feeds the list, the table's row count and the arrow keys, so the three share one
  // order. It must be filled before RefreshList.
  FListed = FBlock ? VisibleEvents() : std::vector<TLandEvent*>();
  RefreshList();
  ShowSheet();
  RefreshOwn();
  EnableCommands();

  FRowCount = static_cast<int>(FListed.size());
  // Notes come before the columns because the column count, like the widths in the cell handlers,
  // depends on whether there are any.
  FNotes = BuildNotes();
  FMaxCol = MaxColFor(!FNotes.empty());
  TQuorReportGroup& table = QuorReport->GetGroups(1);
  for (TQuorReportBand* band : {&table.ColHeader(), &table.Data(), &table.Total()}) {
    // FMaxCol is the last column index, hence the one added: 7 gives eight columns. The three
    // bands get the same count so that headings, rows and totals line up.
    band->SetColCount(FMaxCol + 1);
    // Spans set by the cell handlers for the former layout are dropped, or they could cover cells
    // of the new one.
    band->ResetSpanInfo();
  }
  table.Data().SetRowCount(FRowCount);
  table.FootNote().SetRowCount(static_cast<int>(FNotes.size()));
  QuorReport->GetGroups(0).Data().ResetSpanInfo();
  pnlEvents->setVisible(!GetMiniature());

  btnPlot->SetDown(QuorReport->SelGroup() == 0);
  btnTable->SetDown(QuorReport->SelGroup() == 1);
  // On screen the live plot panel takes the place of the report's plot group, and the report grid
  // appears for the table alone. The visibility follows the selected group, so one of the two
  // shows at a time.
  pnlPlotBack->setVisible(QuorReport->SelGroup() == 0);
  PanelFrame->setVisible(QuorReport->SelGroup() == 1);
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameLandEvents::RefreshColor() {
  TFramePlotReport::RefreshColor();
  // Only recoloured: the base's Refresh comes here before the list of events is read again.
  MenuPanel1->SetColor(Palette().ListView().Face());
  MenuPanel1->update();
  if (FFrame) FFrame->RefreshColor();
}

void TFrameLandEvents::TidyUp() {
  TFramePlotReport::TidyUp();
  if (FFrame) FFrame->TidyUp();
}

void TFrameLandEvents::SubButtonClick() {
  // The base runs first because the lines below read the down state of the buttons.
  TFramePlotReport::SubButtonClick();
  pnlPlotBack->setVisible(btnPlot->GetDown());
  PanelFrame->setVisible(btnTable->GetDown());
}

// Shared by the screen chart and the report chart, so both show the same months and the same area
// range.
void TFrameLandEvents::SetAxes(TPlotFrame& APlot) {
  if (FCal) ShowDisplayMonths(APlot.AxisBottom(), FCal->GetDisplay());
  TPlotAxis& left = APlot.AxisLeft();
  left.SetMinValue(0);
  // The lower limit keeps the axis from having no length: a block of 0 ha gets 0 to 0.001, one of
  // 12.5 ha gets 0 to 12.5.
  left.SetMaxValue(std::max(FBlock ? FBlock->GetArea() : 0.0f, 0.001f));
}

// Points the shared editor at a chart's axes along with the display and run dates. Whatever was
// bound last decides how events map to pixels. Without a calendar the former binding stays, so
// callers that draw or hover check FCal first.
void TFrameLandEvents::BindEditor(TPlotFrame& APlot) {
  if (!FCal) return;
  const TMonthRange& display = FCal->GetDisplay();
  const TMonthRange& run = FCal->GetRun();
  FEditor.SetPlot(APlot.AxisBottom(), APlot.AxisLeft(),
                  {display.GetStartDate(), display.GetEndDate(), run.GetStartDate(), run.GetEndDate()});
}

TRect TFrameLandEvents::EventRect(TLandEvent& AEvent) {
  // Leaves the editor bound to the screen chart, so a call in the middle of drawing the report
  // would switch charts.
  BindEditor(PlotPanel1->Plot());
  return FEditor.Rect(AEvent);
}

// The list and the sheet.

void TFrameLandEvents::RefreshList() {
  // While FLoading is set, MenuPanel1Select ignores the list. The old value is restored rather
  // than cleared, so a load inside another load does not lift the guard too early.
  const bool wasLoading = FLoading;
  FLoading = true;
  MenuPanel1->Clear();
  bool found = false;
  for (TLandEvent* event : FListed) {
    TMenuPanelItem* item = MenuPanel1->Add(EventCaption(*event));
    SetListItem(*item, *event);
    // The row carries a plain pointer to its event, which MenuPanel1Select casts back. The rows
    // therefore have to be rebuilt whenever events leave the list.
    item->SetData(event);
    // Selected before the select event is bound: loading the rows selects nothing by itself.
    if (event == FSelEvent) {
      item->SetSelected(true);
      found = true;
    }
    item->OnSelect = [this](TMenuPanelItem* ASender) { MenuPanel1Select(ASender); };
  }
  FLoading = wasLoading;
  // As long as events are listed one of them is selected: if the selection is null or not among
  // the rows, the first row takes over.
  if (!found && !FListed.empty()) {
    // Set before the row is selected, so that a select event raised by the next line finds the
    // selection in place.
    FSelEvent = FListed.front();
    MenuPanel1->Items(0)->SetSelected(true);
    PlotPanel1->Invalidate();
    PlotPanel1->update();
    if (OnSelChange) OnSelChange(*this);
  } else if (FListed.empty() && FSelEvent) {
    FSelEvent = nullptr;
    PlotPanel1->Invalidate();
    PlotPanel1->update();
    if (OnSelChange) OnSelChange(*this);
  }
  MenuPanel1->update();
}

void TFrameLandEvents::MenuPanel1Select(TMenuPanelItem* AItem) {
  if (FLoading || !AItem) return;
  // The sheet finishes with the old event before the selection moves, so a value still being typed
  // goes to the event it was typed for.
  if (FFrame) FFrame->TidyUp();
  FSelEvent = static_cast<TLandEvent*>(AItem->GetData());
  ShowSheet();
  EnableCommands();
  PlotPanel1->Invalidate();
  PlotPanel1->update();
}

// Brings the sheet in line with FSelEvent. It is made when first needed, reused from event to
// event and deleted when nothing is selected.
void TFrameLandEvents::ShowSheet() {
  if (!FSelEvent) {
    boxSheet->hide();
    if (FFrame) {
      // Tidied while it still exists, since a field being edited would otherwise be lost with the
      // sheet.
      FFrame->TidyUp();
      delete FFrame;
      FFrame = nullptr;
    }
    return;
  }
  boxSheet->show();
  if (!FFrame) {
    FFrame = MakeSheet();
    // Made with the page as its owner, then moved onto the panel under the plot.
    FFrame->setParent(pnlPlot);
    pnlPlot->AlignLayout().addWidget(FFrame);
    FFrame->show();
    FFrame->OnHelp = OnHelp;
  }
  const TPlan* plan = FBlock ? FBlock->GetAncestor<TPlan>() : nullptr;
  // Passed on at each call because the sheet is reused and the lock may have changed, and before
  // the event, so that the fields fill under the right lock.
  FFrame->SetLocked(GetLocked() || (plan && plan->GetLocked()));
  // The same event again is read afresh: a change notice brings its new values this way.
  if (FFrame->GetSelObject() == FSelEvent)
    FFrame->Refresh();
  else
    FFrame->SetSelObject(FSelEvent);
  // Measured after the fill, when the sheet has its content.
  boxSheet->UpdateExtent();
}

// New needs just an unlocked block, while Duplicate and Delete also need a selected event. Each
// button and its menu item get the same state. The click handlers test again for themselves, as
// the Delete key calls DeleteClick directly.
void TFrameLandEvents::EnableCommands() {
  const bool unlocked = FBlock && !IsLocked();
  btnNew->SetEnabled(unlocked);
  ExplainButton(*btnNew, "New");
  itmNew->setEnabled(unlocked);
  btnDuplicate->SetEnabled(unlocked && FSelEvent);
  itmDuplicate->setEnabled(unlocked && FSelEvent);
  btnDelete->SetEnabled(unlocked && FSelEvent);
  itmDelete->setEnabled(unlocked && FSelEvent);
}

// Changes the selection in the list, the sheet and the commands. Calling OnSelChange and
// repainting the plot are left to the caller, as PlotPanel1MouseDown and PlotPanel1KeyDown do.
void TFrameLandEvents::SelectEvent(TLandEvent* AEvent) {
  if (FFrame) FFrame->TidyUp();
  FSelEvent = AEvent;
  RefreshList();
  ShowSheet();
  EnableCommands();
}

void TFrameLandEvents::Splitter1Moved() {
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlEvents, PanelKey());
}

void TFrameLandEvents::Splitter2Moved() {
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*MenuPanel1, ListKey());
}

// The commands.

void TFrameLandEvents::RecordStep(const std::string& AAction, const std::string& AElement) {
  // FBlock must be set. Call this before changing the block, so that the snapshot holds the state
  // to go back to.
  if (TUndoLog* log = FindUndoLog()) log->Add(AAction, AElement, FBlock->GetName());
  FBlock->SaveSnapshot();
}

void TFrameLandEvents::PlaceNew(TLandEvent& AEvent) {
  // Puts the event in the middle with a quarter of the block: for 100 ha it starts at 50 - 12.5 =
  // 37.5 and takes 25, so it ends at 62.5. OffsetIfNecessary may then move it.
  const float area = FBlock->GetArea();
  AEvent.SetMapPos1(area / 2 - area / 8);
  AEvent.SetArea(area / 4);
  if (TLandEventList* list = EventList()) list->OffsetIfNecessary(AEvent);
  if (FFrame) FFrame->TidyUp();
  // The event must already be in the block's list, since Refresh drops a selection it cannot find
  // there.
  FSelEvent = &AEvent;
  if (OnSelChange) OnSelChange(*this);
  Refresh();
}

void TFrameLandEvents::DuplicateClick() {
  TLandEventList* list = EventList();
  if (!FSelEvent || !list || IsLocked()) return;
  if (FFrame) FFrame->TidyUp();
  FBlock->SaveSnapshot();
  if (TUndoLog* log = FindUndoLog()) log->Add("Duplicate", EventCaption(*FSelEvent), FBlock->GetName());
  auto* copy = static_cast<TLandEvent*>(list->AddItem());
  // Copied first, so that the IDs, the offset and the unique name set below are not overwritten by
  // the source's values.
  copy->Assign(static_cast<const TUndoObject&>(*FSelEvent));
  TLifetimeID::InitialiseAll(copy);
  list->OffsetIfNecessary(*copy);
  AfterDuplicate(*copy);
  // The name comes last and starts from the copy's own name, including a change AfterDuplicate may
  // have made.
  copy->SetName(list->UniqueName(copy->GetName(), true));
  FSelEvent = copy;
  if (OnSelChange) OnSelChange(*this);
  Refresh();
}

void TFrameLandEvents::DeleteClick() {
  TLandEventList* list = EventList();
  if (!FSelEvent || !list || IsLocked()) return;
  // Looked up while FSelEvent still points to the event, as the pointer is cleared before the
  // deletion.
  const int index = list->IndexOf(FSelEvent);
  if (index < 0) return;
  FBlock->SaveSnapshot();
  if (TUndoLog* log = FindUndoLog()) log->Add("Delete", EventCaption(*FSelEvent), FBlock->GetName());
  // The sheet lets go of the event (keeping a typed field) before it leaves the list.
  FSelEvent = nullptr;
  FEventOption = nullptr;
  ShowSheet();
  if (OnSelChange) OnSelChange(*this);
  // By now the sheet, the hover pointer and the OnSelChange listener have been told to let go.
  // FListed and the list rows still hold the deleted event until the Refresh that follows rebuilds
  // them.
  list->DeleteItem(index);
  Refresh();
}

// The plot.

void TFrameLandEvents::PlotPanel1Paint(TQtCanvas& ACanvas) {
  if (!FBlock || !FCal) return;
  TPlotFrame& chart = PlotPanel1->Plot();
  // Bound at each paint, because the editor works on whichever chart it was given last.
  BindEditor(chart);
  DrawEvents(chart, ACanvas, false);
}

void TFrameLandEvents::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetOwnerDraw(true);
  ACell.SetColor(kLandWhite);
  ACell.Frame().SetVisible(false);
  // The first row's cell covers the whole group, so the chart is drawn as one picture and not row
  // by row.
  if (ACell.Row() == 0) ACell.SetRowSpan(kLandPlotRows);
}

// Draws the plot for the report in layers: the cell's background, the chart with its axes, then
// the events on top. Without a block or calendar it stops at the empty chart.
void TFrameLandEvents::DrawMapData(TReportCellDraw& ACell) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  ACell.Frame().SetVisible(false);
  ACell.Draw();
  TPlotFrame& chart = Plot();
  PlaceInCell(chart, ACell, true);
  SetAxes(chart);
  chart.Paint();
  if (!FBlock || !FCal) return;
  BindEditor(chart);
  DrawEvents(chart, *canvas, true);
  // Gives the editor back to the screen chart, so that mouse handling does not measure against the
  // report cell.
  BindEditor(PlotPanel1->Plot());
}

void TFrameLandEvents::PlotPanel1MouseDown(TShiftFlag AButton, int AX, int AY) {
  PlotPanel1->setFocus();
  // The press acts on the event and zone that the last mouse move stored, without a hit test of
  // its own. A press outside an event drops the selection, after which RefreshList selects the
  // first listed event again, if there is one.
  if (FDragOption == cdNone || !FEventOption || !FBlock) {
    if (FSelEvent) {
      FSelEvent = nullptr;
      RefreshList();
      if (OnSelChange) OnSelChange(*this);
      ShowSheet();
      EnableCommands();
      PlotPanel1->Invalidate();
      PlotPanel1->update();
    }
    FEventOption = nullptr;
    return;
  }
  TLandEvent& pressed = *FEventOption;
  // Built before the pressed event becomes the selection: the selection's own edges are no targets.
  BindEditor(PlotPanel1->Plot());
  std::vector<TLandEvent*> events;
  if (TLandEventList* list = EventList())
    for (int i = 0; i < list->GetCount(); ++i) events.push_back(list->GetEvent(i));
  FEditor.BuildSnapLists(events, FSelEvent, FEditor.Scale(pressed), ExtraSnapAreas());
  if (&pressed != FSelEvent) {
    SelectEvent(&pressed);
    if (OnSelChange) OnSelChange(*this);
    // The new selection is painted before anything is dragged.
    PlotPanel1->Invalidate();
    // Unlike update, repaint draws before it returns.
    PlotPanel1->repaint();
  }
  if (OnSelChange) OnSelChange(*this);
  // A locked page still lets the user select and look at events; the lock stops what follows.
  if (IsLocked()) return;

  FBlock->SaveSnapshot();
  if (TUndoLog* log = FindUndoLog()) log->AddIfNew("", EventCaption(pressed), FBlock->GetName());
  FBlock->SaveSnapshot();
  if (AButton == ssLeft) {
    // The event stays suspended for the length of the drag. PlotPanel1MouseUp lets go of it, or
    // PlotPanel1EnterAndExit if no drag is running.
    pressed.SetSuspended(true);
    FEditor.BeginDrag(pressed, FDragOption, AX, AY);
    FXORLines.Clear();
  } else if (AButton == ssRight) {
    // The pressed event is already selected here, so the menu's commands apply to it.
    mnuEvents->popup(PlotPanel1->mapToGlobal(QPoint(AX, AY)));
  }
}

void TFrameLandEvents::PlotPanel1MouseMove(TShiftState AShift, int AX, int AY) {
  const bool held = AShift & (ssLeft | ssRight | ssMiddle | ssShift | ssCtrl | ssAlt);
  // A move with no button or modifier key down means that the release was not seen here, so the
  // drag ends now and its outline goes. The event keeps the values it has reached.
  if (FEditor.GetDragging() != cdNone && !held) {
    FEditor.EndDrag();
    FXORLines.Erase(*Overlay);
    FXORLines.Clear();
  }
  if (FEditor.GetDragging() == cdNone) {
    // Cleared and found anew at each move, so a press never uses an event the pointer has left.
    FEventOption = nullptr;
    FDragOption = cdNone;
    if (FBlock && FCal) {
      std::vector<TLandEvent*> events;
      if (TLandEventList* list = EventList())
        for (int i = 0; i < list->GetCount(); ++i) events.push_back(list->GetEvent(i));
      BindEditor(PlotPanel1->Plot());
      const TAreaTimeHit hit = FEditor.Hover(events, FSelEvent, AX, AY);
      FEventOption = hit.Event;
      FDragOption = hit.Zone;
    }
    PlotPanel1->setCursor(LandCursorShape(CropHoverCursor(FDragOption)));
    return;
  }
  if (!(AShift & ssLeft)) return;
  BindEditor(PlotPanel1->Plot());
  // Changes the event itself, not a copy: DrawOutline reads the new rectangle from it.
  FEditor.DragStep(AX, AY);
  DrawOutline();
  if (FFrame) FFrame->update();
}

void TFrameLandEvents::DrawOutline() {
  TLandEvent* event = FEditor.GetDragEvent();
  if (!event) return;
  // EventRect gives the rectangle in the coordinates of the screen chart, which are those of the
  // overlay too.
  const TRect r = EventRect(*event);
  TXORLine& line = FXORLines.Current();
  line.Clear();
  // The start rectangle is the painted one: no outline is drawn over it.
  if (!LandSameRect(r, FEditor.GetStartRect())) {
    // Right and bottom lie just outside the rectangle, so the lines stop one pixel short: a
    // rectangle from 10 to 50 is outlined from 10 to 49.
    const TPoint corners[] = {{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}};
    for (int i = 0; i < 4; ++i) {
      TXORLineSegment& segment = line.Add();
      segment.X1 = corners[i].X;
      segment.Y1 = corners[i].Y;
      // The remainder closes the outline: the fourth segment runs from corner 3 back to corner 0.
      segment.X2 = corners[(i + 1) % 4].X;
      segment.Y2 = corners[(i + 1) % 4].Y;
      segment.Any = true;
      segment.AnyPrev = i > 0;
    }
  }
  // Also called with an empty line, when the drag is back where it began.
  FXORLines.Draw(*Overlay);
}

void TFrameLandEvents::PlotPanel1MouseUp() {
  if (FEditor.GetDragging() != cdNone) {
    FEditor.EndDrag();
    FXORLines.Erase(*Overlay);
    FXORLines.Clear();
    // The plot was not redrawn during the drag, so it is painted now with the event in its final
    // place.
    PlotPanel1->Invalidate();
    PlotPanel1->update();
  }
  // Twice: the count stops at nothing held, so the second resume also lets go of a hold an earlier press left.
  if (FSelEvent) {
    FSelEvent->SetSuspended(false);
    FSelEvent->SetSuspended(false);
  }
}

void TFrameLandEvents::PlotPanel1EnterAndExit() {
  PlotPanel1->Invalidate();
  PlotPanel1->update();
  // Leaving the panel in mid-drag must not release the event, so the hold is lifted only when no
  // drag is running.
  if (FSelEvent && FEditor.GetDragging() == cdNone) {
    FSelEvent->SetSuspended(false);
    FSelEvent->SetSuspended(false);
  }
}

void TFrameLandEvents::PlotPanel1KeyDown(int AKey) {
  if (AKey == kLandKeyDelete) {
    DeleteClick();
    return;
  }
  if (AKey != kLandKeyUp && AKey != kLandKeyDown) return;
  const auto found = std::find(FListed.begin(), FListed.end(), FSelEvent);
  // With no listed event selected the position is -1, so Down goes to the first event and Up, at
  // -2, does nothing. At either end of the list the key has no effect, as the selection does not
  // wrap round.
  const int at = found == FListed.end() ? -1 : static_cast<int>(found - FListed.begin());
  const int to = AKey == kLandKeyUp ? at - 1 : at + 1;
  if (to < 0 || to >= static_cast<int>(FListed.size()) || to == at) return;
  SelectEvent(FListed[static_cast<size_t>(to)]);
  if (OnSelChange) OnSelChange(*this);
  PlotPanel1->Invalidate();
  PlotPanel1->update();
}

// The table.

int TFrameLandEvents::LineWidth(const TPlotFrame& APlot, bool AOutput) {
  // Output lines grow with the chart's pixel scale but never vanish: a scale of 3.8 gives 4 pixels
  // and 0.3 gives 1. On screen the width is 1.
  return AOutput ? std::max(1, static_cast<int>(std::nearbyint(APlot.GetPixelScale()))) : 1;
}

void TFrameLandEvents::ShadeRow(TReportCell& ACell, int ARow) {
  // Rows count from zero, so the first is white and the second shaded.
  ACell.SetColor(ARow % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kLandWhite);
}

void TFrameLandEvents::InitRowCell(TReportCell& ACell, int ARow) {
  const int col = ACell.Col();
  if (col == 0)
    InitHeader2Cell(ACell, rfParchment);
  else
    InitDataCell(ACell, rfParchment);
  const std::vector<float> widths = TableWidths(!FNotes.empty());
  if (col < static_cast<int>(widths.size())) ACell.SetColWidth(widths[static_cast<size_t>(col)]);
  // Shaded last, because the cell set-up above would otherwise decide the colour.
  ShadeRow(ACell, ARow);
}

void TFrameLandEvents::GetHeaderCell(TReportCell& ACell) {
  InitHeader1Cell(ACell, rfParchment);
  const int col = ACell.Col();
  const std::vector<float> widths = TableWidths(!FNotes.empty());
  // A column beyond the width table keeps the plain heading set-up, without width or text.
  if (col < 0 || col >= static_cast<int>(widths.size())) return;
  ACell.SetColWidth(widths[static_cast<size_t>(col)]);
  const TTableHeader header = TableHeader(ACell.Row(), col, FContext ? FContext->GetDollarSign() : "$");
  // No columns means that this position has no heading of its own, so the cell stays without text.
  if (header.Columns == 0) return;
  ACell.SetText(header.Text);
  if (header.Columns > 1) ACell.SetColSpan(header.Columns);
  if (header.Rows > 1) ACell.SetRowSpan(header.Rows);
  // A heading in two levels reads as one block because the line between the rows is hidden from
  // both sides: the top of row 1 and the bottom of a one-row heading in row 0. A heading that
  // spans both rows keeps its bottom line.
  if (ACell.Row() == 1) {
    ACell.SetBold(false);
    ACell.Frame().Top().Hide();
  } else if (header.Rows == 1) {
    ACell.Frame().Bottom().Hide();
  }
}

void TFrameLandEvents::GetNoteCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  const int row = ACell.Row();
  if (row < 0 || row >= static_cast<int>(FNotes.size())) return;
  ACell.SetText(FNotes[static_cast<size_t>(row)]);
  ACell.SetAlignment(caLeft);
  ACell.SetBold(false);
  ACell.Frame().SetVisible(false);
  // In preview a note has no frame and takes the palette's background, so the steps for the screen
  // below are skipped.
  if (ACell.Preview()) {
    ACell.SetColor(Palette().Background().Face());
    return;
  }
  ACell.SetColor(kLandWhite);
  ACell.SetTextColor(kLandNoteGrey);
  ACell.Frame().Left().Show();
  ACell.Frame().Right().Shadow();
  // The notes form one box, with sides on each row and a lower edge on the last: with three notes,
  // row 2 gets it.
  if (row == static_cast<int>(FNotes.size()) - 1) ACell.Frame().Bottom().Shadow();
}
