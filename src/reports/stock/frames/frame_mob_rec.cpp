/*
 * Shows an enterprise's mob numbers in two tables above a list of the events behind the cell under
 * the cursor. Refresh fills FData1 from the enterprise, passes it to FCells, sizes both tables and
 * enters the selected cell again. Entering a cell points the events list at the row's mob and, in
 * the first table, records the undo step before anything is typed; AfterEdit then writes the typed
 * value into that mob's events. The panel height passes through FrameResize, which fits it to the
 * page, and is kept in the settings.
 */
#include "reports/stock/frames/frame_mob_rec.h"

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/number_format.h"
#include "common/text/text_utils.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/grid/report_cell_id.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/purchase.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "reports/stock/frames/mob_events_panel.h"

namespace {

int MobRecSelGroup = 0;  // the table last shown on a page of this class

constexpr const char* kPanelKey = "StockRec";
constexpr int kSplitterSize = 3;  // pixels

}  // namespace

TFrameMobRec::TFrameMobRec(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Numbers");
  Title().SetHelpPage("mobrec");
  Title().UID = 303;
  FEditable = true;

  pnlEvents = new TCustomPanel(pnlDisplayBack);
  pnlEvents->SetAlign(alBottom);
  pnlEvents->SetBevelOuter(bvNone);
  pnlEvents->setMinimumHeight(10);
  pnlEvents->resize(pnlEvents->width(), kEventsHeight);
  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alBottom);
  Splitter1->resize(Splitter1->width(), kSplitterSize);
  // A drag goes through the same height limits as a resize of the page before it is stored.
  Splitter1->OnMoved = [this](TSplitterControl&) { Splitter1Moved(); };
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);
  FFrame = new TFrameAllEventsDisplay(pnlEvents);
  TAlignLayout::SetAlign(*FFrame, alClient);
  FFrame->pnlHeader->hide();
  FFrame->SetShowMiniToolBar(true);
  FFrame->SetMonthCode(0);
  pnlEvents->AlignLayout().addWidget(FFrame);

  pnlToolBar2->show();
  btnPlot->SetCaption("Reconciliation");
  btnTable->SetCaption("Numbers by Month");
  btnTable->resize(120, btnTable->height());

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(2);
  grid.SetPaging(rpNone);
  grid.GroupHeader().SetRowCount(0);
  grid.SetBorder(false);
  grid.SetMaxColWidth(70);
  // The first caption of each pair names the table on screen, the second in print.
  const char* const captions[2][2] = {{"Reconciliation", "Mob Numbers"},
                                      {"Numbers by Month", "Mob Numbers by Month"}};
  for (int g = 0; g < 2; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    group.SetCaption(captions[g][0]);
    group.SetPrintCaption(captions[g][1]);
    group.FootNote().SetRowCount(0);
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(1);
    // Both tables share one handler; the group number tells EnterCell whether the column stands
    // for an event type or for a month.
    group.Data().Events().OnEnterCell = [this](TQuorReport&, TReportCellID& ACell) {
      EnterCell(ACell.Group(), ACell.Col(), ACell.Row());
    };
  }
  const int cols = TMobRecCells::kRecColCount;
  TQuorReportGroup& rec = grid.GetGroups(0);
  rec.ColHeader().SetRowCount(2);
  rec.ColHeader().SetColCount(cols);
  rec.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfEdit);
    FCells.RecHeaderCell(ACell);
  };
  rec.Data().SetColCount(cols);
  // The name and "Aged from" columns take the second-level header look, the counts the data look.
  const auto recLook = [](TReportCell& ACell) {
    if (ACell.Col() < 2)
      InitHeader2Cell(ACell, rfEdit);
    else
      InitDataCell(ACell, rfEdit);
  };
  rec.Data().Events().OnGetCell = [this, recLook](TQuorReport&, TReportCell& ACell) {
    recLook(ACell);
    FCells.RecDataCell(ACell);
  };
  rec.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    AfterEdit(ACell.Col(), ACell.Row(), ACell.Text());
  };
  rec.Total().SetColCount(cols);
  rec.Total().Events().OnGetCell = [this, recLook](TQuorReport&, TReportCell& ACell) {
    recLook(ACell);
    FCells.RecTotalCell(ACell);
  };
  TQuorReportGroup& months = grid.GetGroups(1);
  months.ColHeader().SetRowCount(1);
  // One column for the names is enough until Refresh knows how many months are displayed.
  months.ColHeader().SetColCount(1);
  months.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.MonthHeaderCell(ACell);
  };
  months.Data().SetColCount(1);
  months.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() == 0)
      InitHeader1Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment, FCells.MonthEra(ACell.Col()));
    FCells.MonthDataCell(ACell);
  };
  months.Total().SetColCount(1);
  months.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment, FCells.MonthEra(ACell.Col()));
    FCells.MonthTotalCell(ACell);
  };
  grid.SetSelGroup(MobRecSelGroup);
  Loaded();
}

// The grid still exists at this point, as the base parts are destroyed afterwards. Of several open
// pages the one closed last sets the value.
TFrameMobRec::~TFrameMobRec() { MobRecSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameMobRec::FrameMobRecClass() {
  static const TViewFrameClass kClass{"TFrameMobRec", [](QWidget* AOwner) { return new TFrameMobRec(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameMobRec::GetFrameClass() const { return FrameMobRecClass(); }

void TFrameMobRec::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  // The stored height is loaded first because FrameResize, run at the end, starts from the panel's
  // current height and fits it to the page.
  if (TTovrelPersist* persist = FindPersist()) persist->LoadPanel(*pnlEvents, kPanelKey);
  TUndoObject* object = GetSelObject();
  // Anything but an enterprise gives null, and the tables are then built from the cleared data
  // with no calendar.
  FEnterprise = object && object->GetCode() == 'E' ? dynamic_cast<TEnterprise*>(object) : nullptr;
  FData1.Clear();
  FCal = nullptr;
  FLongTerm = false;
  if (FEnterprise) {
    FData1.FillFromEnterprise(*FEnterprise);
    FLongTerm = FEnterprise->GetLongTerm();
    FCal = FEnterprise->GetCal();
  }
  TTovrelPersist* persist = FindPersist();
  // Needs FData1 already filled and must precede the sizing below, which takes the month count
  // from the cells.
  FCells.Update(&FData1, FCal, FEnterprise, FLongTerm, GetLocked(), persist && persist->GetAsBool("OffFarmTransfers"));

  TQuorReport& grid = *QuorReport;
  const int rows = FData1.Count();
  // Both are highest valid indexes, not counts. With no mobs FMaxRow is -1, so no row passes the
  // selection test below; with 12 months FMaxCol is 12, column 0 being the name.
  FMaxRow = rows - 1;
  FMaxCol = FCells.MonthCount();
  for (int g = 0; g < 2; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    // Only the monthly table changes its width with the display range; the reconciliation keeps
    // its fixed columns.
    if (g == 1)
      for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->SetColCount(FMaxCol + 1);
    group.Data().SetRowCount(rows);
    group.Total().SetRowCount(1);
    for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->ResetSpanInfo();
  }
  grid.Invalidate();
  grid.update();

  // The rows may now stand for other mobs, so the selected cell is entered again if it still lies
  // within the new tables. Otherwise the events list is emptied and its panel hidden.
  const int sel = grid.SelGroup();
  const int maxCol = sel == 0 ? TMobRecCells::kRecColCount - 1 : FMaxCol;
  if (grid.SelBandType() == btData && sel >= 0 && sel < 2 && grid.SelCol() >= 0 && grid.SelCol() <= maxCol &&
      grid.SelRow() >= 0 && grid.SelRow() <= FMaxRow) {
    EnterCell(sel, grid.SelCol(), grid.SelRow());
  } else {
    FFrame->SetSelObject(nullptr);
    FFrame->SetLocked(GetLocked());
    FFrame->Refresh();
    ShowEventsPanel(false);
  }
  FWideName = FData1.LongestName();
  // ShowEventsPanel does no layout when the visibility stays the same, so the loaded height and
  // the new row count are applied here in any case.
  FrameResize();
}

// Also called from Refresh for the cell that stays selected. The lock state is passed on first, so
// it reaches the events list whether or not the row has a mob.
void TFrameMobRec::EnterCell(int AGroup, int ACol, int ARow) {
  TMob* mob = FCells.MobOfRow(ARow);
  FFrame->SetLocked(GetLocked());
  if (!mob) {
    FFrame->SetSelObject(nullptr);
    FFrame->Refresh();
    ShowEventsPanel(false);
    return;
  }
  if (AGroup == 0) {
    // The step an edit of this cell joins.
    if (TUndoLog* log = FindUndoLog()) log->Add("", MobRecUndoCaption(ACol), mob->GetName());
    // Taken while the cell is merely entered, so the snapshot holds the enterprise as it was
    // before the edit.
    if (FEnterprise) FEnterprise->SaveSnapshot();
    FFrame->SetFilter(MobRecEventFilter(ACol));
    FFrame->SetMonthCode(0);
  } else {
    FFrame->SetFilter(0);
    // Months start at column 1, so column 3 asks for month index 2. The name column has no month
    // and passes 0.
    FFrame->SetMonthCode(ACol >= 1 ? FCells.MonthCode(ACol - 1) : 0);
  }
  FFrame->SetSelObject(mob);
  FFrame->Refresh();
  ShowEventsPanel(true);
}

// The events panel shows once a mob's cell is entered: before, it would stand empty below the tables and take their
// rows' room.
void TFrameMobRec::ShowEventsPanel(bool AShown) {
  const bool shown = AShown && !GetMiniature();
  // Leaves when the panel is already in the wanted state: with shown true, a visible panel has
  // isHidden false, the two differ and it returns. isHidden is used because isVisible would also
  // be false while a parent is not yet on screen.
  if (pnlEvents->isHidden() != shown) return;
  pnlEvents->setVisible(shown);
  Splitter1->setVisible(shown);
  FrameResize();
  // Opening the panel takes height from the tables and could cover the row just entered.
  if (shown) KeepSelectionInView(*pnlEvents, *QuorReport);
}

// Writes to the model only; the tables change when they are next refreshed. A row without a mob or
// a locked page discards the text.
void TFrameMobRec::AfterEdit(int ACol, int ARow, const std::string& AText) {
  MakeActive(QuorReport);
  TMob* mob = FCells.MobOfRow(ARow);
  if (!mob || GetLocked()) return;
  // This column takes text, so it must be handled before the number parsing, which could reject
  // the entry.
  if (ACol == 1) {
    mob->SetOpenStateAsString(AText);
    return;
  }
  int32_t value = 0;
  // Blanks around the number are accepted. Text that does not parse leaves the events as they
  // were.
  if (!TryParseInt32(TrimBlanks(AText), value)) return;
  TEventList& events = mob->GetEvents();
  TEventSet& display = events.GetDisplay();
  // The case numbers are reconciliation columns and must follow their order in the cells. Columns
  // without a case, such as 3, change nothing.
  switch (ACol) {
    // The opening number belongs to the mob's initial event, while the other columns write through
    // the display event set.
    case 2:
      events.GetInitialEvent().GetAdult().SetNumber(value);
      break;
    case 4:
      display.SetDeathNumber1(0, value);
      break;
    case 5:
      display.SetPurchaseNumber(0, value);
      break;
    case 6:
      display.SetSaleNumber(0, value);
      break;
    case 7:
      display.SetTransferInNumber1(0, value);
      break;
    case 8:
      display.SetTransferOutNumber1(0, value);
      break;
    default:
      break;
  }
}

void TFrameMobRec::TidyUp() {
  TFramePlotReport::TidyUp();
  FFrame->TidyUp();
}

// The base class lays out first, then the panel is fitted to the height left for it. kKeepAbove
// and kMinEvents are the limits passed for the room above it and for its own size.
void TFrameMobRec::FrameResize() {
  TFramePlotReport::FrameResize();
  const int page = height();
  const int panel =
      MobEventsPanelHeight(*this, *pnlEvents, *QuorReport, kSplitterSize, pnlEvents->height(), kKeepAbove, kMinEvents);
  if (panel != pnlEvents->height()) pnlEvents->resize(pnlEvents->width(), panel);
  // The splitter sits directly on top of the panel: a page of 700 with a panel of 308 and a
  // splitter of 3 puts it at 389.
  Splitter1->move(Splitter1->x(), page - panel - Splitter1->height());
}

void TFrameMobRec::Splitter1Moved() {
  // A drag past the tables' rows is taken back before the height is kept.
  FrameResize();
  // Uses the key Refresh loads from; without the save, the next refresh would undo the drag.
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlEvents, kPanelKey);
}
