/*
 * Shows and edits a mob's stock numbers in a grid with a list of the events behind the current
 * cell below it. Refresh resolves the mob, its plan and calendar, settles the view, builds the
 * rows in FData and sizes the grid; FCells then supplies titles, values, totals and edit rules to
 * the grid callbacks. The Get methods format a cell, and the Draw methods paint what one text
 * cannot show: two numbers, corner markers and the unit colours. EnterCell points the events list
 * at a cell, and whether that list is hidden decides whether the whole lower panel shows.
 */
#include "reports/stock/frames/frame_numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/small/panel_frame.h"
#include "controls/palette/report_colors.h"
#include "controls/small/panel_frame.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/core/allocation.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/stock/common/mob_name_column.h"
#include "reports/stock/frames/mob_events_panel.h"

namespace {

constexpr const char* kNumbersPanelKey = "Numbers";
constexpr int kNumbersEventsHeight = 310;  // pixels
constexpr int kNumbersSplitterSize = 4;
constexpr int kNumbersKeepAbove = 100;     // pixels of the page above the events panel
constexpr int kNumbersMinPanel = 20;
constexpr int kNumbersButtonWidth = 60;
constexpr int kNumbersMarker = 8;  // pixels
constexpr TColour kNumbersWhite = 0xFFFFFF;
constexpr TColour kNumbersSilver = 0xC0C0C0;
constexpr TColour kNumbersAqua = 0xFFFF00;

// The view of the numbers pages while the program runs; the first page shows both age groups.
TNumberViewState& SharedViewState() {
  static TNumberViewState state = vsAll;
  return state;
}

}  // namespace

// The page starts in the view last chosen on a numbers page; btnViewClick and the destructor write
// the view back.
TFrameNumbers::TFrameNumbers(QWidget* AOwner) : TFrameReport(AOwner), FData(SharedViewState()) {
  FEditable = true;
  Title().SetPageName("Numbers");
  Title().SetHelpPage("numbers");
  Title().UID = 329;

  // The view buttons in a lowered panel of the tool bar, beside the print button.
  pnlView1 = AddAlignedPanel(*pnlButtons11, alLeft, 3 * kNumbersButtonWidth + 4, 30);
  pnlView1->SetBevelOuter(bvLowered);
  const auto addButton = [this](const char* ACaption, const char* AHint, int AIndex) {
    auto* button = new TPanelButton(pnlView1);
    button->SetCaption(ACaption);
    button->setToolTip(QString::fromUtf8(AHint));
    // The three buttons start at 2, 62 and 122, so the last ends at 182 and leaves two pixels of
    // the 184-pixel panel on its right, as on its left.
    button->setGeometry(2 + AIndex * kNumbersButtonWidth, 2, kNumbersButtonWidth, 26);
    return button;
  };
  btnAll1 = addButton("All", "Show All", 0);
  btnDams1 = addButton("Ewes", "Show Cows", 1);
  btnOffspring1 = addButton("Lambs", "Show Calves", 2);
  btnAll1->SetOnClick([this](QWidget&) { btnViewClick(vsAll); });
  btnDams1->SetOnClick([this](QWidget&) { btnViewClick(vsDam); });
  btnOffspring1->SetOnClick([this](QWidget&) { btnViewClick(vsOffspring); });
  TFont young = btnOffspring1->GetFont();
  young.Color = TNumberCells::kYoungColor;
  btnOffspring1->SetFont(young);

  const TMobEventsPanel events =
      AddMobEventsPanel(*pnlDisplayBack, kNumbersEventsHeight, kNumbersSplitterSize, [this] { Splitter1Moved(); });
  pnlEvents = events.Panel;
  Splitter1 = events.Splitter;
  FFrame = events.Events;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetMaxColWidth(90);
  TQuorReportGroup& group = grid.GetGroups(0);
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.FootNote()}) band->SetRowCount(0);
  group.ColHeader().SetColCount(TNumberCells::kCols);
  group.ColHeader().SetRowCount(2);
  group.Data().SetColCount(TNumberCells::kCols);
  // Twelve is only the starting size; Refresh replaces it with FData.Count().
  group.Data().SetRowCount(12);
  group.Total().SetColCount(TNumberCells::kCols);
  group.Total().SetRowCount(1);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetColumnTitleCell(ACell); };
  group.ColHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPeriodHeaderCell(ASender, ACell);
  };
  group.ColHeader().Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) {
    PeriodHeaderClick(ASender, ACell);
  };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawDataCell(ACell, false); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    QuorReport->SetFocus();
    // The grid hands the entry over as a floating-point number. In the default rounding mode
    // nearbyint takes halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    TypeCell(ACell.Row(), ACell.Col(), static_cast<int32_t>(std::nearbyint(ACell.AsFloat())));
  };
  group.Data().Events().OnEnterCell = [this](TQuorReport&, TReportCellID& ACell) {
    EnterCell(ACell.Row(), ACell.Col());
  };
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTotalCell(ACell); };
  group.Total().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawDataCell(ACell, true); };
  // Needs the view buttons in place, since it measures from the first to the last of them.
  SizeToolBar();
  Loaded();
}

TFrameNumbers::~TFrameNumbers() { SharedViewState() = FData.GetViewState(); }

const TViewFrameClass& TFrameNumbers::FrameNumbersClass() {
  static const TViewFrameClass kClass{"TFrameNumbers", [](QWidget* AOwner) { return new TFrameNumbers(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameNumbers::GetFrameClass() const { return FrameNumbersClass(); }

void TFrameNumbers::TidyUp() {
  TFrameReport::TidyUp();
  FFrame->TidyUp();
}

void TFrameNumbers::Refresh() {
  TFrameReport::Refresh();
  show();
  EnableOutputs(true, true);
  // Anything but a mob gives null, and the page then falls through to an empty table with the
  // events list hidden.
  FMob = dynamic_cast<TMob*>(GetSelObject());
  FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
  // The plan's calendar takes precedence; a mob outside a plan supplies its own, and without a mob
  // there is none, which GetDataCell checks before it reads months.
  FCal = FPlan ? FPlan->GetCal() : FMob ? FMob->GetCal() : nullptr;
  FShowColors = FPlan && FPlan->GetShowFarmlets();
  TTovrelPersist* persist = FindPersist();
  TNumberCells::TOptions options;
  options.ShowColors = FShowColors;
  options.OffFarmTransfers = persist && persist->GetAsBool("OffFarmTransfers");
  options.TenDaily = FTenDaily;
  options.Locked = GetLocked();
  // The source is set before the rows are built because GetCanGiveBirth, asked next, decides which
  // view is allowed, and the view has to be settled before FData.Build runs.
  FCells.SetSource(FMob, &FData, options);

  const bool views = FCells.GetCanGiveBirth();
  // With no young to tell apart, the view buttons are hidden, so a view left on the young alone
  // could not be changed by the user.
  if (!views) FData.SetViewState(vsAll);
  pnlView1->setVisible(views);
  // Follows setVisible because the tool bar's width counts the view panel only while that panel is
  // shown.
  SizeToolBar();
  btnAll1->SetDown(FData.GetViewState() == vsAll);
  btnDams1->SetDown(FData.GetViewState() == vsDam);
  btnOffspring1->SetDown(FData.GetViewState() == vsOffspring);
  if (FMob) {
    switch (FMob->GetSpecies()) {
      case spBeef:
        btnDams1->SetCaption("Cows");
        btnOffspring1->SetCaption("Calves");
        break;
      case spDeer:
        btnDams1->SetCaption("Hinds");
        btnOffspring1->SetCaption("Fawns");
        break;
      default:
        btnDams1->SetCaption("Ewes");
        btnOffspring1->SetCaption("Lambs");
        break;
    }
    FData.Build(*FMob, FTenDaily);
  } else {
    FData.Clear();
  }
  // With names shown, the heading of column 1 spans columns 1 and 2, so the month heading is found
  // at column 1; without names it is column 2 itself.
  FMonthHeaderCol = FCells.GetShowNames() ? 1 : 2;
  // The stored height is loaded before FrameResize runs below, which fits it to the page's present
  // size.
  if (persist) persist->LoadPanel(*pnlEvents, kNumbersPanelKey);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.Data().SetRowCount(FData.Count());
  // Month and age cells span one row or three depending on FTenDaily, and names span as many rows
  // as they last, so spans from the previous build may not fit the new rows.
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->ResetSpanInfo();
  if (FCells.GetUnbalanced()) Warn(TNumberCells::kBalanceWarning, "warnbalance", false);

  const int row = QuorReport->SelRow();
  const int col = QuorReport->SelCol();
  // The grid's selection may lie beyond the new rows, for instance after a change to a mob with a
  // shorter range. A cell still in range is entered again, which also passes through the undo log
  // and snapshot calls in EnterCell; otherwise the events list is emptied and hidden, and
  // ShowEventsPanel then closes the panel.
  if (row >= 0 && row < FData.Count() && col >= 0 && col <= TNumberCells::kMaxCol) {
    EnterCell(row, col);
  } else {
    FFrame->SetSelObject(nullptr);
    FFrame->Refresh();
    FFrame->hide();
  }
  ShowEventsPanel();
  FrameResize();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameNumbers::RefreshColor() {
  TFrameReport::RefreshColor();
  pnlEvents->SetColor(Palette().Background().Face());
}

void TFrameNumbers::RefreshScale() {
  TFrameReport::RefreshScale();
  SizeToolBar();
}

void TFrameNumbers::SizeToolBar() {
  // QRect::right() is the last pixel inside the rectangle, hence the 1 added. With buttons from 2
  // to 182 it returns 181, so the span is 180 and the panel becomes 184 wide.
  const int buttons = btnOffspring1->geometry().right() + 1 - btnAll1->x();
  pnlView1->resize(buttons + 4, pnlView1->height());
  // isVisibleTo asks whether the panel would show if the tool bar did. A plain visibility test
  // would be false while the page itself is not on screen yet, as in the constructor, and the
  // width would come out too small.
  const int view = pnlView1->isVisibleTo(pnlButtons11) ? pnlView1->width() : 0;
  pnlButtons11->resize(btnPrint11->width() + view + 2, pnlButtons11->height());
}

void TFrameNumbers::FrameResize() {
  TFrameReport::FrameResize();
  // The panel's present height goes in as the wanted one, and the result is applied only when it
  // differs, so a panel that already fits is left alone.
  const int panel = MobEventsPanelHeight(*this, *pnlEvents, *QuorReport, kNumbersSplitterSize, pnlEvents->height(),
                                         kNumbersKeepAbove, kNumbersMinPanel);
  if (panel != pnlEvents->height()) pnlEvents->resize(pnlEvents->width(), panel);
}

// The events panel shows once a cell is entered: before, it would stand empty below the table and take its rows'
// room.
void TFrameNumbers::ShowEventsPanel() {
  // isHidden reads the list's own hide flag, not whether it is on screen. The list can therefore
  // be marked as shown first and the panel opened for it afterwards.
  const bool shown = !GetMiniature() && !FFrame->isHidden();
  // The two flags are opposites in meaning, so unequal values mean there is nothing to do: a panel
  // that is not hidden and should show, or one that is hidden and should stay so.
  if (pnlEvents->isHidden() != shown) return;
  pnlEvents->setVisible(shown);
  Splitter1->setVisible(shown);
  if (!shown) return;
  // The opened panel takes its height first; only then is it known how much of the table remains
  // for keeping the selected row in view.
  FrameResize();
  KeepSelectionInView(*pnlEvents, *QuorReport);
}

void TFrameNumbers::Splitter1Moved() {
  // A drag past the table's rows is taken back before the height is kept.
  FrameResize();
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlEvents, kNumbersPanelKey);
}

void TFrameNumbers::btnViewClick(TNumberViewState AState) {
  FData.SetViewState(AState);
  // Stored at once and not just in the destructor, so a page opened while this one still exists
  // starts in the same view.
  SharedViewState() = AState;
  Refresh();
}

void TFrameNumbers::EnterCell(int ARow, int ACol) {
  // Without this check FData.GetRow below could be asked for a row that does not exist, as
  // EnterCell is public and is also called by the grid.
  if (!FMob || ARow < 0 || ARow >= FData.Count()) return;
  // Must come before ShowEventsPanel, which opens the panel only if the list is no longer hidden.
  FFrame->show();
  ShowEventsPanel();
  // The entry and the snapshot are made on entering the cell, before a number can be typed there;
  // TypeCell makes neither call itself.
  if (TUndoLog* log = FindUndoLog()) log->Add("", FCells.GetEnterElement(ARow, ACol), FMob->GetName());
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  const TNumberRow& row = FData.GetRow(ARow);
  FFrame->SetSelObject(FMob);
  FFrame->SetMonthCode(row.MonthCode);
  FFrame->SetSubCode(row.SubCode);
  FFrame->SetLocked(GetLocked());
  FFrame->SetFilter(FCells.GetFilter(ACol));
  // Last, so the list is rebuilt once with the mob, month, part, lock and filter all belonging to
  // the same cell.
  FFrame->Refresh();
}

void TFrameNumbers::TypeCell(int ARow, int ACol, int32_t AValue) {
  // A false result leaves the grid as it is. On true a repaint is requested, and the cell and
  // total callbacks fetch their values from FCells again; the rows in FData are not rebuilt here.
  if (FCells.SetValue(ARow, ACol, AValue)) {
    QuorReport->Invalidate();
    QuorReport->update();
  }
}

// The cells.

void TFrameNumbers::GetColumnTitleCell(TReportCell& ACell) {
  InitHeader1Cell(ACell, rfEdit);
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetColWidth(FCells.GetColWidth(col));
  ACell.SetAlignment(caCenter);
  ACell.SetText(TNumberCells::GetTitle(row, col));
  if (col == TNumberCells::kMaxCol) ACell.Frame().Right().SetWidth(2);
  // The spans below are declared on the upper heading row only; cells of the second row need
  // nothing more than their title.
  if (row != 0) return;
  // Most headings stretch over both rows. With names shown, column 1 covers a block of two by two;
  // column 3 keeps a separate title in each row; column 10 stretches over column 11 in the upper
  // row, and both have their own title beneath.
  switch (col) {
    case 0:
      ACell.SetRowSpan(2);
      ACell.Frame().Right().Hide();
      break;
    case 1:
      if (FCells.GetShowNames()) {
        ACell.SetColSpan(2);
        ACell.SetRowSpan(2);
      }
      break;
    case 3:
      break;
    case 10:
      ACell.SetColSpan(2);
      break;
    default:
      if (col != 11) ACell.SetRowSpan(2);
      break;
  }
}

void TFrameNumbers::GetDataCell(TReportCell& ACell) {
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.SetColWidth(FCells.GetColWidth(col));
  if (col <= 3)
    InitHeader2Cell(ACell, rfEdit);
  else
    InitDataCell(ACell, rfEdit);
  ACell.SetAlignment(caCenterRight);
  ACell.SetBlankZero(true);
  // Set before the early return below, as are width and frame, so a cell without data still gets
  // its full look.
  ACell.SetState(csSelectable);  // every cell shows the events behind it
  if (col == TNumberCells::kMaxCol) ACell.Frame().Right().SetWidth(2);
  if (col == 4) ACell.Frame().Left().Show();
  if (row < 0 || row >= FData.Count() || !FMob || !FCal) return;
  const TNumberRow& data = FData.GetRow(row);
  const bool young = data.RowType == 1;
  // A SubCode of 0 or 1 marks the row that opens a month. In ten-day mode the month and age texts
  // are set there and span three rows, and the rows with higher codes leave those columns blank.
  const bool first = data.SubCode <= 1;
  if (young && col >= 3) ACell.SetTextColor(TNumberCells::kYoungColor);
  if (col > 0 && FCells.GetPresentBorder(row, col)) ACell.Frame().Bottom().SetWidth(2);
  switch (col) {
    case 0:
      // All sides are switched off and then only the needed ones on, so the unit colours run from
      // row to row without lines between them. The bottom line returns at the last row and, in
      // double width, at the border that GetPresentBorder reports.
      ACell.Frame().SetVisible(false);
      ACell.Frame().Left().Show();
      if (row == 0) ACell.Frame().Top().Show();
      if (row == FData.Count() - 1 || FCells.GetPresentBorder(row, col)) ACell.Frame().Bottom().Show();
      if (FCells.GetPresentBorder(row, col)) ACell.Frame().Bottom().SetWidth(2);
      ACell.SetOwnerDraw(FShowColors);
      return;
    case 1: {
      const TMobNameCell name = MobNameCellAt(FMob->GetNames(), FCal->GetDisplay(), row, RowsPerMonth());
      // Only the row where a name begins carries the text and the span; the rows under it return
      // blank.
      if (!name.Starts) return;
      ACell.SetText(name.Name);
      ACell.SetRotateText(true);
      ACell.SetShrinkText(false);
      ACell.SetRowSpan(name.RowSpan);
      return;
    }
    case 2:
      if (!first) return;
      if (const TMonth* month = FCal->GetRun().GetMonthByCode(data.MonthCode)) ACell.SetText(month->GetShortCaption());
      ACell.SetAlignment(caCenter);
      ACell.SetRowSpan(RowsPerMonth());
      return;
    case 3:
      if (!first) return;
      ACell.SetText(FCells.GetAgeText(row));
      ACell.SetAlignment(caCenter);
      ACell.SetRowSpan(RowsPerMonth());
      return;
    default:
      break;
  }
  // A row of type 1 shows the young's number and other rows the adults'. When both are shown in
  // one cell, this is the number that stays if there are no young to draw beside it.
  const TNumberValue value = FCells.GetValue(row, col, young ? saMinor : saMain);
  ACell.SetDecimals(0);
  ACell.SetAsInteger(value.Number);
  ACell.SetItalic(value.Italic);
  // Hands the cell to DrawDataCell, which needs this flag to place two numbers in it.
  if (FData.GetViewState() == vsAll) ACell.SetOwnerDraw(true);
  if (FCells.GetEditable(row, col)) {
    ACell.SetColor(kNumbersWhite);
    // Replaces the csSelectable given above, for the cells that accept typing.
    ACell.SetState(csEditable);
  }
}

void TFrameNumbers::GetTotalCell(TReportCell& ACell) {
  const int col = ACell.Col();
  ACell.SetColWidth(FCells.GetColWidth(col));
  if (col <= 3)
    InitHeader2Cell(ACell, rfEdit);
  else
    InitDataCell(ACell, rfEdit);
  ACell.SetAlignment(caCenterRight);
  ACell.SetBlankZero(true);
  ACell.Frame().Bottom().SetWidth(2);
  if (col == TNumberCells::kMaxCol) ACell.Frame().Right().SetWidth(2);
  const bool names = FCells.GetShowNames();
  if (col == 0) ACell.Frame().Right().Hide();
  // The label starts in the first column that shows text and ends at column 3 either way: columns
  // 1 to 3 with names, 2 and 3 without. Numbers begin at column 4.
  if ((col == 1 && names) || (col == 2 && !names)) {
    ACell.SetText("Total");
    ACell.SetColSpan(names ? 3 : 2);
    if (FShowColors) ACell.Frame().Left().Hide();
  }
  if (col < 4 || !FMob) return;
  // The total row has no row type to go by, so the view alone decides which age group is summed.
  const bool young = FData.GetViewState() == vsOffspring;
  if (young) ACell.SetTextColor(TNumberCells::kYoungColor);
  ACell.SetDecimals(0);
  ACell.SetAsInteger(FCells.GetTotal(col, young ? saMinor : saMain));
  if (FData.GetViewState() == vsAll) ACell.SetOwnerDraw(true);
}

void TFrameNumbers::DrawDataCell(TReportCellDraw& ACell, bool ATotal) {
  const int col = ACell.Col();
  if (col == 0 && !ATotal) {
    DrawUnitStrip(ACell);
    return;
  }
  if (!ACell.OwnerDraw() || col < 4) {
    ACell.Draw();
    return;
  }
  // Totals have no data row, so every lookup by row must be avoided for them; a row outside FData
  // is treated the same way.
  const bool total = ATotal || ACell.Row() < 0 || ACell.Row() >= FData.Count();
  const int32_t adults = total ? FCells.GetTotal(col, saMain) : FCells.GetValue(ACell.Row(), col, saMain).Number;
  const TNumberValue young =
      total ? TNumberValue{FCells.GetTotal(col, saMinor), false} : FCells.GetValue(ACell.Row(), col, saMinor);
  // Without young the cell keeps the text set by its Get method and is drawn in the ordinary way,
  // with the number using the full width.
  if (young.Number == 0) {
    ACell.Draw();
  } else {
    DrawBoth(ACell, adults, young);
  }
  // Markers belong to data rows and to columns 5 to 11 only.
  if (total || col < 5 || col > 11) return;
  if (FCells.GetHasEmptyEvent(ACell.Row(), col)) DrawCorner(ACell, kNumbersSilver);
  // Drawn after the silver marker and in the same corner, so the unit's colour wins when both
  // apply.
  TColour unit = 0;
  if (FCells.GetUnitMarker(ACell.Row(), col, unit)) DrawCorner(ACell, unit);
}

// The small triangle in the cell's top-right corner.
void TFrameNumbers::DrawCorner(TReportCellDraw& ACell, TColour AColor) {
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  canvas->SetPenColour(0x000000);
  canvas->SetPenWidth(1);
  canvas->SetPenStyle(TPenStyle::psSolid);
  canvas->SetBrushStyle(TBrushStyle::bsSolid);
  canvas->SetBrushColour(AColor);
  // With Right() at 100 the corners are at 91 and 99 on the top edge and at 99 eight pixels
  // further down.
  const int right = ACell.Right() - 1;
  canvas->Polygon({{right - kNumbersMarker, ACell.Top()}, {right, ACell.Top()}, {right, ACell.Top() + kNumbersMarker}});
}

// Column 0: the mob's management-unit colours over the days of the row's period, running downwards.
void TFrameNumbers::DrawUnitStrip(TReportCellDraw& ACell) {
  // Gives the cell its background first; if there is no mob, canvas, colour display or range of
  // days, this plain cell is the result.
  ACell.Draw();
  TQtCanvas* canvas = ACell.Canvas();
  int32_t start = 0;
  int32_t end = 0;
  if (!canvas || !FMob || !FShowColors || !FCells.GetRowDays(ACell.Row(), start, end)) return;
  // Inset by one pixel on the left only. Top and bottom are not inset, so the colours of adjoining
  // rows meet.
  const TRect inside{ACell.Left() + 1, ACell.Top(), ACell.Right(), ACell.Bottom()};
  if (inside.Width() <= 0 || inside.Height() <= 0) return;
  FMob->GetAllocation().FillWithColors(*canvas, inside, start, end, true, false);
  // The colours may have covered frame lines, so the frame is drawn again on top.
  ACell.DrawFrame();
}

void TFrameNumbers::DrawBoth(TReportCellDraw& ACell, int32_t AAdults, TNumberValue AYoung) {
  // With the text emptied, Draw paints just the background and frame, and the two numbers are then
  // placed by hand.
  ACell.SetText("");
  ACell.Draw();
  TQtCanvas* canvas = ACell.Canvas();
  if (!canvas) return;
  const int half = ACell.Width() / 2;
  const std::string adults = std::to_string(AAdults);
  const std::string young = std::to_string(AYoung.Number);
  TFont font = canvas->GetFont();
  // Each number keeps to its half: at the positions below a number narrower than the half ends before the middle (the
  // adults') or inside the cell (the young's). In a narrow column the font is lowered, as a cell shrinks its one text,
  // until both are.
  const auto fits = [&] {
    // An adult count of zero is not painted, so its width does not matter.
    return (AAdults == 0 || canvas->TextWidth(adults) < half) && canvas->TextWidth(young) < half;
  };
  // Stops at size 2 even if the numbers still do not fit; the std::max calls below then keep each
  // number from starting left of its own half.
  while (!fits() && font.Size > 2) {
    --font.Size;
    canvas->SetFont(font);
  }
  // Measured after the font has been lowered, and used for both numbers so that they stand on one
  // line.
  const int height = canvas->TextHeight(adults);
  const int y = ACell.Top() + (ACell.Height() - height) / 2;
  if (AAdults != 0) {
    // Two thirds of the spare room go to the left of the adults' number. In a cell 60 wide a
    // number 18 wide has 12 to spare, starts at 8 and ends at 26, short of the middle at 30.
    const int x = ACell.Left() + static_cast<int>(std::lround(2.0 * (half - canvas->TextWidth(adults)) / 3));
    font.Color = 0x000000;
    canvas->SetFont(font);
    canvas->TextOut(std::max(x, ACell.Left() + 2), y, adults);
  }
  font.Color = ACell.Selected() ? kNumbersAqua : TNumberCells::kYoungColor;
  font.Italic = AYoung.Italic;  // the tailing count standing in for births
  canvas->SetFont(font);
  // The mirror image of the adults' place: one third of the spare room goes on the left. With the
  // same widths the number starts at 34 and ends at 52, so both stand 4 pixels from the middle.
  const int x = ACell.Left() + ACell.Width() / 2 +
                static_cast<int>(std::lround((half - canvas->TextWidth(young)) / 3.0));
  canvas->TextOut(std::max(x, ACell.Left() + half), y, young);
  ACell.DrawFrame();
}
