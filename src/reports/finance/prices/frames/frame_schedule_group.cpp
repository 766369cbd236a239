/*
 * Shows one stock group of a price set in three grids (indicators, a main grid of three switchable
 * groups, a sample line) and writes edits back. The grids hold no prices: their handlers ask FView
 * for each cell and pass edits to it, while this frame looks after buttons, menus, logging and
 * repainting. A derived page picks its group in RefreshGroup, the shared Refresh brings FView and
 * the controls up to date, and LayoutGrids then sizes the grids from FView. Commands change the
 * price set or its calendar and call Refresh again. Two file-level variables carry the long-term
 * choice and the selected grid group from page to page.
 */
#include "reports/finance/prices/frames/frame_schedule_group.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include <optional>

#include "common/app/undo_log.h"
#include "common/month_code.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/finance/bull_prices.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/deer_prices.h"
#include "model/finance/price.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sheep_prices.h"
#include "model/finance/stock_price_class.h"
#include "model/finance/stock_price_group.h"
#include "model/finance/stock_prices.h"
#include "platform/window/screen.h"
#include "reports/finance/prices/frames/frm_schedule.h"
#include "reports/finance/cell_number.h"

namespace {

// Kept for all group pages for the program run.
bool gScheduleLongTerm = false;
// Index of the main grid's group: 0 prices, 1 charges, 2 relativities. It is read when a page is
// constructed and written when one is destroyed, so pages that exist together do not follow each
// other's choice.
int gScheduleSelGroup = 0;

constexpr int kScheduleButtonWidth = 80;  // pixels: Long Term and Current
constexpr int kScheduleNavWidth = 26;     // pixels: each month and year button
constexpr int kScheduleDateWidth = 130;   // pixels

TPanelButton* AddToolButton(QWidget* AParent, const char* ACaption, const char* AHint, int ALeft, int AWidth) {
  auto* button = new TPanelButton(AParent);
  button->SetAlign(alLeft);
  button->setGeometry(ALeft, 1, AWidth, 28);
  button->SetCaption(ACaption);
  button->setToolTip(QString::fromUtf8(AHint));
  return button;
}

QAction* AddMenuItem(QMenu* AMenu, const char* ACaption) { return AMenu->addAction(QString::fromUtf8(ACaption)); }

// A command's caption as the undo log names it: without its accelerator mark.
std::string WithoutAccelerator(std::string ACaption) {
  // Every ampersand goes, so a caption such as "Find &first month" would be logged as "Find first
  // month".
  std::erase(ACaption, '&');
  return ACaption;
}

}  // namespace

// FView gets the three cell initialisers as functions, so it can give cells this frame's styles
// without knowing the frame. The grid handlers below capture this and are called whenever a grid
// needs a cell; until the first Refresh they meet a view that has not been given a price.
TFrameScheduleGroup::TFrameScheduleGroup(QWidget* AOwner)
    : TFrameReport(AOwner),
      FView({[](TReportCell& ACell) { InitHeader1Cell(ACell, rfEdit); },
             [](TReportCell& ACell) { InitHeader2Cell(ACell, rfEdit); },
             [](TReportCell& ACell) { InitDataCell(ACell, rfEdit); }}) {
  FEditable = true;
  Title().SetPageName("Store Prices");
  pnlHeader->hide();

  // The first tool bar: Long Term and Current, the month and year buttons and the display range.
  btnLongTerm1 = AddToolButton(pnlButtons11, "Long Term", "Long Term", 101, kScheduleButtonWidth);
  btnCurrent1 = AddToolButton(pnlButtons11, "Current", "Current", 101 + kScheduleButtonWidth, kScheduleButtonWidth);
  for (TPanelButton* button : {btnLongTerm1, btnCurrent1}) button->SetRadioButton(true);
  // Only a starting state: Refresh sets both buttons from the kept long-term choice and the
  // group's status.
  btnCurrent1->SetDown(true);
  btnLongTerm1->SetOnClick([this](QWidget&) { btnCurrentClick(true); });
  btnCurrent1->SetOnClick([this](QWidget&) { btnCurrentClick(false); });
  pnlFwdBack = new TCustomPanel(pnlButtons11);
  pnlFwdBack->SetAlign(alLeft);
  pnlFwdBack->SetBevelOuter(bvNone);
  pnlFwdBack->setGeometry(101 + 2 * kScheduleButtonWidth, 1, 4 * kScheduleNavWidth, 28);
  btnBackOneYear1 = AddToolButton(pnlFwdBack, "<<", "Back One Year", 0, kScheduleNavWidth);
  btnBackOneMonth1 = AddToolButton(pnlFwdBack, "<", "Back One Month", kScheduleNavWidth, kScheduleNavWidth);
  btnFwdOneMonth1 = AddToolButton(pnlFwdBack, ">", "Forward One Month", 2 * kScheduleNavWidth, kScheduleNavWidth);
  btnFwdOneYear1 = AddToolButton(pnlFwdBack, ">>", "Forward One Year", 3 * kScheduleNavWidth, kScheduleNavWidth);
  btnBackOneYear1->SetOnClick([this](QWidget&) { btnBackOneYearClick(); });
  btnBackOneMonth1->SetOnClick([this](QWidget&) { btnPrevClick(); });
  btnFwdOneMonth1->SetOnClick([this](QWidget&) { btnNextClick(); });
  btnFwdOneYear1->SetOnClick([this](QWidget&) { btnFwdOneYearClick(); });
  pnlDate = new TCustomPanel(pnlButtons11);
  pnlDate->SetAlign(alLeft);
  pnlDate->SetBevelOuter(bvNone);
  // The tool bar is laid out in a running sum: the move buttons start at 101 + 160 = 261 and take
  // 4 * 26 = 104 pixels, so the date panel starts at 365. A control added in between must be added
  // to this sum.
  pnlDate->setGeometry(101 + 2 * kScheduleButtonWidth + 4 * kScheduleNavWidth, 1, kScheduleDateWidth, 28);

  // The sub tool bar chooses the main grid's group.
  pnlToolBar2->show();
  btnPlot->SetCaption("Price/ kg");
  btnTable->SetCaption("Charges");
  btnRelativities = AddSubButton("Relativities", 176, 88);
  btnRelativities->SetOnClick([this](QWidget&) { SubButtonClick(); });

  // The indicator grid above the main grid, under the long-term-only box.
  pnlTop = new TCustomPanel(PanelFrame);
  pnlTop->SetAlign(alTop);
  pnlTop->SetBevelOuter(bvNone);
  cbxLongTermOnly = new QCheckBox(QStringLiteral("Use Long Term pricing only"), pnlTop);
  cbxLongTermOnly->setFixedHeight(20);  // the 20 pixels the top panel keeps above the indicator grid
  TAlignLayout::SetAlign(*cbxLongTermOnly, alTop);
  pnlTop->AlignLayout().addWidget(cbxLongTermOnly);
  connect(cbxLongTermOnly, &QCheckBox::clicked, this, [this] { cbxLongTermOnlyClick(); });
  QuorReportIndicator = new TQuorReport(pnlTop);
  QuorReportIndicator->SetAlign(alClient);
  TQuorReport& indicator = *QuorReportIndicator;
  indicator.SetGroupCount(1);
  indicator.SetBorder(false);
  indicator.SetMaxColWidth(60);
  indicator.GroupHeader().SetRowCount(0);
  TQuorReportGroup& indicatorGroup = indicator.GetGroups(0);
  for (TQuorReportBand* band : {&indicatorGroup.GroupHeader(), &indicatorGroup.Total(), &indicatorGroup.FootNote()})
    band->SetRowCount(0);
  indicatorGroup.ColHeader().SetRowCount(1);
  // The 13 columns here and the 3 data rows below are starting sizes; LayoutGrids replaces them
  // with the view's numbers. The single header row stays.
  indicatorGroup.ColHeader().SetColCount(13);
  indicatorGroup.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    FView.IndicatorHeaderCell(ACell);
  };
  indicatorGroup.Data().SetRowCount(3);
  indicatorGroup.Data().SetColCount(13);
  indicatorGroup.Data().SetFastDraw(true);
  indicatorGroup.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { FView.IndicatorCell(ACell); };
  indicatorGroup.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    // The first argument tells AfterEdit which grid the cell belongs to, since column and row
    // alone would mean different prices in different grids.
    AfterEdit(sgIndicator, ACell);
  };

  // The main grid: the Prices / kg, Charges and Relativities groups, one at a time.
  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(3);
  grid.SetPaging(rpNone);
  grid.SetSelGroup(gScheduleSelGroup);
  grid.SetMaxColWidth(60);
  grid.SetBorder(false);
  grid.GroupHeader().SetRowCount(0);
  const char* const kGroupCaptions[] = {"Prices / kg", "Charges", "Relativities"};
  // Charges have a fixed 3 by 5 table with handlers of their own. Prices and relativities share
  // the class layout and are told apart by g in the view and by kind when an edit is stored.
  for (int g = 0; g < 3; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    group.SetCaption(kGroupCaptions[g]);
    for (TQuorReportBand* band : {&group.GroupHeader(), &group.Total(), &group.FootNote()}) band->SetRowCount(0);
    if (g == 1) {
      group.ColHeader().SetRowCount(3);
      group.ColHeader().SetColCount(5);
      group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
        FView.ChargeHeaderCell(ACell);
      };
      group.Data().SetRowCount(3);
      group.Data().SetColCount(5);
      group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { FView.ChargeCell(ACell); };
      group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(sgCharges, ACell); };
      continue;
    }
    const TScheduleGrid kind = g == 0 ? sgPrices : sgRelativities;
    group.ColHeader().SetRowCount(1);
    group.ColHeader().SetColCount(13);
    // g is captured by value because the handler runs long after the loop has ended; a reference
    // would then point at a variable that is gone.
    group.ColHeader().Events().OnGetCell = [this, g](TQuorReport&, TReportCell& ACell) {
      FView.ClassHeaderCell(ACell, g);
    };
    group.Data().SetRowCount(13);
    group.Data().SetColCount(13);
    group.Data().Events().OnGetCell = [this, g](TQuorReport&, TReportCell& ACell) { FView.ClassCell(ACell, g); };
    group.Data().Events().OnAfterEdit = [this, kind](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(kind, ACell); };
    group.Data().Events().OnEnterCell = [this](TQuorReport&, TReportCellID& ACell) { EnterCell(ACell); };
    // Only the price cells open the increments dialog. OpenIncrements relies on this, as it looks
    // up the cell's position in group 0.
    if (g == 0)
      group.Data().Events().OnEllipsis = [this](TQuorReport&, TReportCellID& ACell) {
        OpenIncrements(ACell.Col(), ACell.Row());
      };
  }
  btnPlot->SetDown(gScheduleSelGroup == 0);
  btnTable->SetDown(gScheduleSelGroup == 1);
  btnRelativities->SetDown(gScheduleSelGroup == 2);

  // The net sample price line at the bottom.
  QuorReportSample = new TQuorReport(PanelFrame);
  QuorReportSample->SetAlign(alBottom);
  // The sample line only displays a result, so it stays out of the focus order and the user's
  // place in the grids above is kept.
  QuorReportSample->setFocusPolicy(Qt::NoFocus);
  QuorReportSample->SetGroupCount(1);
  QuorReportSample->SetBorder(false);
  QuorReportSample->GroupHeader().SetRowCount(0);
  TQuorReportGroup& sample = QuorReportSample->GetGroups(0);
  for (TQuorReportBand* band : {&sample.GroupHeader(), &sample.ColHeader(), &sample.Total(), &sample.FootNote()})
    band->SetRowCount(0);
  sample.Data().SetRowCount(1);
  sample.Data().SetColCount(3);
  sample.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { FView.SampleCell(ACell); };

  // The popup menus of the indicator grid and of the class grids.
  mnuIndicators = new QMenu(this);
  itmFirstInd = AddMenuItem(mnuIndicators, "Find &first month with data");
  itmLastInd = AddMenuItem(mnuIndicators, "Find &last month with data");
  mnuIndicators->addSeparator();
  itmClearBeforeInd = AddMenuItem(mnuIndicators, "Clear before");
  itmClearAfterInd = AddMenuItem(mnuIndicators, "Clear after");
  mnuRelativities = new QMenu(this);
  itmFirstRel = AddMenuItem(mnuRelativities, "Find &first month with data");
  itmLastRel = AddMenuItem(mnuRelativities, "Find &last month with data");
  mnuRelativities->addSeparator();
  itmClearBeforeRel = AddMenuItem(mnuRelativities, "Clear before");
  itmClearAfterRel = AddMenuItem(mnuRelativities, "Clear after");
  connect(itmFirstInd, &QAction::triggered, this, [this] { FirstMonthClick(true); });
  connect(itmLastInd, &QAction::triggered, this, [this] { LastMonthClick(true); });
  connect(itmClearBeforeInd, &QAction::triggered, this, [this] { ClearBeforeClick(true); });
  connect(itmClearAfterInd, &QAction::triggered, this, [this] { ClearAfterClick(true); });
  connect(itmFirstRel, &QAction::triggered, this, [this] { FirstMonthClick(false); });
  connect(itmLastRel, &QAction::triggered, this, [this] { LastMonthClick(false); });
  connect(itmClearBeforeRel, &QAction::triggered, this, [this] { ClearBeforeClick(false); });
  connect(itmClearAfterRel, &QAction::triggered, this, [this] { ClearAfterClick(false); });
  // The report and the menu are copied into the inner handler, because this helper's parameters no
  // longer exist when the menu is asked for. The position arrives in the report's own coordinates
  // and has to be mapped to the screen for the popup.
  const auto popupOn = [this](TQuorReport* AReport, QMenu* AMenu) {
    AReport->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(AReport, &QWidget::customContextMenuRequested, this,
            [AReport, AMenu](const QPoint& APos) { AMenu->popup(AReport->mapToGlobal(APos)); });
  };
  popupOn(QuorReportIndicator, mnuIndicators);
  // One menu serves all three groups of the main grid, so its commands work on the relativity
  // months even while prices or charges are shown.
  popupOn(QuorReport, mnuRelativities);
  Loaded();
}

// QuorReport is a child widget and is deleted only later, by the base destructor, so it can still
// be asked here. When several pages go, the last one destroyed decides the group.
TFrameScheduleGroup::~TFrameScheduleGroup() { gScheduleSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameScheduleGroup::FrameScheduleGroupClass() {
  static const TViewFrameClass kClass{"TFrameScheduleGroup",
                                      [](QWidget* AOwner) { return new TFrameScheduleGroup(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameScheduleGroup::GetFrameClass() const { return FrameScheduleGroupClass(); }

bool TFrameScheduleGroup::GetLongTermChoice() { return gScheduleLongTerm; }

// Only stores the choice; a page that is already showing takes it up at its next Refresh.
void TFrameScheduleGroup::SetLongTermChoice(bool AValue) { gScheduleLongTerm = AValue; }

// Expects FGroup to be chosen already, which RefreshGroup does. The order inside matters: price
// and calendar first, then the status, then FView.Update, and only after that the menu states,
// captions and cells that are read from FView.
void TFrameScheduleGroup::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  FIsLongTerm = gScheduleLongTerm;
  FPrice = dynamic_cast<TPrice*>(GetSelObject());
  // FGroup points into the price set, so it must not outlive the selection of that set.
  if (!FPrice) FGroup = nullptr;
  FPriceCal = FPrice ? &FPrice->GetPriceCal() : nullptr;
  if (FPriceCal) {
    // Only a different start is stored: storing it announces a change, which refreshes the page again.
    TMonthRange& run = FPriceCal->GetRun();
    const int start = FPriceCal->GetDisplay().GetStart1Code();
    // The run follows the display, so a command only has to move the display's start and call
    // Refresh.
    if (run.GetStart1Code() != start) run.SetStart1Code(start);
    pnlDate->SetCaption(" " + FPriceCal->GetDisplay().GetCaption() + "  ");
  }
  const TDisplayStatus status = ScheduleDisplayStatus(FGroup && FGroup->GetLongTermOnly(), FIsLongTerm);
  FView.Update(FPrice, FGroup, status, GetLocked());

  btnLongTerm1->show();
  // Any status other than dsCurrent presses Long Term, even when the kept choice is Current. The
  // Current button is then set as its opposite, so exactly one of the two is down.
  btnLongTerm1->SetDown(FIsLongTerm || status != dsCurrent);
  btnCurrent1->setVisible(status != dsSimple);
  btnCurrent1->SetDown(!btnLongTerm1->GetDown());

  cbxLongTermOnly->setEnabled(!GetLocked());
  cbxLongTermOnly->setVisible(status != dsCurrent);
  {
    const QSignalBlocker blocker(cbxLongTermOnly);
    cbxLongTermOnly->setChecked(status == dsSimple);
  }

  const int selGroup = QuorReport->SelGroup();
  // Read after FView.Update, so that the items are enabled for the price, group and status now
  // shown.
  const TScheduleGroupView::TCommandStates states = FView.CommandStates();
  itmFirstInd->setEnabled(states.FirstInd);
  itmLastInd->setEnabled(states.LastInd);
  itmClearBeforeInd->setEnabled(states.ClearBeforeInd);
  itmClearAfterInd->setEnabled(states.ClearAfterInd);
  itmFirstRel->setEnabled(states.FirstRel);
  itmLastRel->setEnabled(states.LastRel);
  itmClearBeforeRel->setEnabled(states.ClearBeforeRel);
  itmClearAfterRel->setEnabled(states.ClearAfterRel);
  pnlFwdBack->setVisible(status == dsCurrent);
  pnlDate->setVisible(status == dsCurrent);
  // Has to follow the visibility changes above, because the tool bar's width is added up from the
  // controls that are not hidden.
  RefreshScale();
  // The dsLongTerm status shows the relativities whatever group was selected; in the other cases
  // the selection is kept. The grid itself holds the selection, so the forced group remains when
  // the page goes back to current prices.
  const int shown = status == dsLongTerm ? 2 : selGroup;
  QuorReport->SetSelGroup(shown);
  btnPlot->SetDown(shown == 0);
  btnTable->SetDown(shown == 1);
  btnRelativities->SetDown(shown == 2);

  for (QAction* item : {itmClearBeforeInd, itmClearBeforeRel})
    item->setText(QString::fromStdString(FView.ClearBeforeCaption()));
  for (QAction* item : {itmClearAfterInd, itmClearAfterRel})
    item->setText(QString::fromStdString(FView.ClearAfterCaption()));
  RepaintAll();
}

// Fits the grids to the view's months and rows. It must run after FView.Update, and RefreshGroup
// calls it after each Refresh for that reason.
void TFrameScheduleGroup::LayoutGrids() {
  const int maxCol = FView.MaxCol();
  // Group 1, the charges, is left out because its table keeps the size set in the constructor.
  for (int g : {0, 2}) {
    TQuorReportGroup& group = QuorReport->GetGroups(g);
    group.Data().SetRowCount(FView.ClassRows());
    // MaxCol counts the month columns. With 12 months the class grids get 13 columns, and the
    // indicator grid below gets 14.
    group.Data().SetColCount(maxCol + 1);
    group.ColHeader().SetColCount(maxCol + 1);
    // Cell spans belong to the former size, so they are reset once rows and columns have changed.
    group.Data().ResetSpanInfo();
    group.ColHeader().ResetSpanInfo();
  }
  TQuorReportGroup& indicator = QuorReportIndicator->GetGroups(0);
  indicator.Data().SetColCount(maxCol + 2);
  indicator.ColHeader().SetColCount(maxCol + 2);
  indicator.Data().SetRowCount(FView.IndicatorRows());
  indicator.Data().ResetSpanInfo();
  indicator.ColHeader().ResetSpanInfo();
  // The height depends on the number of rows, so it is measured only after the row count is set.
  // The top panel then needs 20 pixels more for the long-term-only box.
  const int indicatorHeight = QuorReportIndicator->MinHeightWithoutScrolling();
  QuorReportIndicator->resize(QuorReportIndicator->width(), indicatorHeight);
  pnlTop->resize(pnlTop->width(), indicatorHeight + 20);
  QuorReportSample->resize(QuorReportSample->width(), QuorReportSample->MinHeightWithoutScrolling());
  RepaintAll();
}

void TFrameScheduleGroup::RefreshColor() {
  TFrameReport::RefreshColor();
  const TColour face = Palette().Background().Face();
  // The grid has two background colours; both get the same face colour so that it blends into the
  // panel around it.
  QuorReportIndicator->SetBackColor1(face);
  QuorReportIndicator->SetBackColor2(face);
  QuorReportIndicator->Invalidate();
}

void TFrameScheduleGroup::RefreshScale() {
  TFrameReport::RefreshScale();
  int width = btnPrint11->width() + 2;
  // Only controls that are not hidden count. isHidden reads a control's own flag, so the sum is
  // also right while the page is off screen. Outside dsCurrent, the month buttons and the date
  // take no room.
  for (QWidget* control : std::initializer_list<QWidget*>{btnLongTerm1, btnCurrent1, pnlFwdBack, pnlDate})
    if (!control->isHidden()) width += control->width();
  pnlButtons11->resize(width, pnlButtons11->height());
}

void TFrameScheduleGroup::SubButtonClick() {
  // The selection is taken from whichever button is down. Only the main grid is repainted, as the
  // other two do not depend on its group.
  if (btnPlot->GetDown())
    QuorReport->SetSelGroup(0);
  else if (btnTable->GetDown())
    QuorReport->SetSelGroup(1);
  else if (btnRelativities->GetDown())
    QuorReport->SetSelGroup(2);
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameScheduleGroup::RepaintAll() {
  for (TQuorReport* report : {QuorReportIndicator, QuorReport, QuorReportSample}) {
    report->Invalidate();
    report->update();
  }
}

// Edits.

void TFrameScheduleGroup::LogEdit(const std::string& AElement) {
  // Without an undo log only the snapshot is taken. Every caller logs before it changes anything,
  // so SaveSnapshot still finds the prices as they were; a new command has to keep this order.
  if (TUndoLog* log = FindUndoLog()) log->Add("", AElement, FPrice ? FPrice->GetName() : "");
  if (FGroup) FGroup->SaveSnapshot();
}

void TFrameScheduleGroup::AfterEdit(TScheduleGrid AGrid, TReportCellEdit& ACell) {
  // An empty element name means that the cell has nothing to store, so the edit is dropped without
  // a log entry or a repaint.
  const std::string element = FView.EditElement(AGrid, ACell.Col(), ACell.Row());
  if (!element.empty()) {
    // A text that yields no number is neither logged nor stored, but the grids are still repainted
    // so that the cell shows the stored price again.
    if (const std::optional<double> value = CellNumber(ACell)) {
      LogEdit(element);
      // CellEmpty goes along with the number so that the view can tell a cleared cell from a typed
      // value.
      FView.StoreEdit(AGrid, ACell.Col(), ACell.Row(), *value, CellEmpty(ACell));
    }
    // All three grids are repainted, since one stored price can feed cells in the others.
    RepaintAll();
  }
  MakeActive(QuorReport);
}

void TFrameScheduleGroup::EnterCell(TReportCellID& ACell) {
  // Moving the cursor picks the cell whose price the bottom line works out. No price changes, so
  // only that line is repainted.
  FView.SelectSample(ACell.Col(), ACell.Row());
  QuorReportSample->Invalidate();
  QuorReportSample->update();
}

void TFrameScheduleGroup::OpenIncrements(int ACol, int ARow) {
  TStockPriceClass* works = FView.WorksClassOfRow(ARow);
  // Rows without a class, and classes without increments, have no dialog to open.
  if (!works || !works->GetIncrements() || !FPrice) return;
  const auto* farm = dynamic_cast<const TFarm*>(TFarmObject::FindFarm(FPrice));
  LogEdit((farm ? farm->GetContext().GetLabelSchedule(false) : std::string("Schedule")) + " Increments");
  TfrmSchedule form(this);
  form.SetSchedule(works->GetIncrements(), GetLocked());
  // The dialog is placed from the cell's top right corner. The rectangle is in the paint panel's
  // coordinates, so the corner is mapped to the screen before PlaceBesideCell sets it against the
  // work area.
  const TRect cell = QuorReport->GetBand(0, btData)->GetCellRect(ACol, ARow, true);
  const QPoint topRight = QuorReport->PaintPanel().mapToGlobal(QPoint(cell.Left + cell.Width(), cell.Top));
  const TWindowBounds place = TfrmSchedule::PlaceBesideCell(topRight.x(), topRight.y(), form.width(), form.height(),
                                                            GetScreen().WorkArea());
  form.move(place.Left, place.Top);
  // ShowModal returns only when the dialog closes, so the repaint after it shows the prices with
  // the increments as they were left. The form is local and is gone at the end of this method.
  form.ShowModal();
  RepaintAll();
}

// Commands.

void TFrameScheduleGroup::btnCurrentClick(bool ALongTerm) {
  // The choice is stored for all group pages, but only this one is refreshed now. The Refresh call
  // is virtual, so it runs the derived page's version, which also lays the grids out again.
  gScheduleLongTerm = ALongTerm;
  Refresh();
}

// The common end of the move buttons and the find commands: it sets the display's start, and
// Refresh carries it over to the run and to the date caption.
void TFrameScheduleGroup::MoveDisplayStart(int AStartCode) {
  if (!FPriceCal) return;
  FPriceCal->GetDisplay().SetStart1Code(AStartCode);
  Refresh();
}

void TFrameScheduleGroup::btnPrevClick() {
  // The calendar is tested here as well because the argument already reads the display, before
  // MoveDisplayStart can make its own test.
  if (FPriceCal) MoveDisplayStart(PrevMonthCode(FPriceCal->GetDisplay().GetStart1Code()));
}

void TFrameScheduleGroup::btnNextClick() {
  if (FPriceCal) MoveDisplayStart(NextMonthCode(FPriceCal->GetDisplay().GetStart1Code()));
}

void TFrameScheduleGroup::btnBackOneYearClick() {
  // A year is 100 in a month code, so taking 100 off keeps the month: a code ending in 07 still
  // ends in 07. Single months go through PrevMonthCode and NextMonthCode, because stepping over a
  // year's end is not a step of 1.
  if (FPriceCal) MoveDisplayStart(FPriceCal->GetDisplay().GetStart1Code() - 100);
}

void TFrameScheduleGroup::btnFwdOneYearClick() {
  if (FPriceCal) MoveDisplayStart(FPriceCal->GetDisplay().GetStart1Code() + 100);
}

void TFrameScheduleGroup::cbxLongTermOnlyClick() {
  if (!FGroup || !FPrice) return;
  const bool on = cbxLongTermOnly->isChecked();
  FGroup->SetLongTermOnly(on);
  TStockPrices& prices = FPrice->GetStockPrices();
  // The setting is made for the whole price set and not just for the group shown. Dairy is
  // included although it has no page of its own.
  for (TStockPriceGroup* group : std::initializer_list<TStockPriceGroup*>{
           &prices.GetBull(), &prices.GetDairy(), &prices.GetDeer(), &prices.GetPrime(), &prices.GetSheep()})
    group->SetLongTermOnly(on);
  Refresh();
}

void TFrameScheduleGroup::FirstMonthClick(bool AIndicators) {
  if (!FGroup) return;
  const int first = AIndicators ? FGroup->GetFirstIndicatorMonth() : FGroup->GetFirstRelativityMonth();
  // Zero or less means that no month has data, and the display stays where it is.
  if (first > 0) MoveDisplayStart(first);
}

void TFrameScheduleGroup::LastMonthClick(bool AIndicators) {
  if (!FGroup) return;
  const int last = AIndicators ? FGroup->GetLastIndicatorMonth() : FGroup->GetLastRelativityMonth();
  // The start is worked back from the month found, so that the last month with data ends the
  // display and the months before it are in view.
  if (last > 0) MoveDisplayStart(TScheduleGroupView::StartEndingOn(last));
}

void TFrameScheduleGroup::ClearBeforeClick(bool AIndicators) {
  // With no month column there is no displayed month to cut at, and DisplayCode(0) would have no
  // column to stand for.
  if (!FGroup || FView.MaxCol() == 0) return;
  // The caption is read and logged before the data is dropped, so that the entry carries the text
  // the user chose.
  LogEdit(WithoutAccelerator(FView.ClearBeforeCaption()));
  // The two flags are opposites: the indicator menu drops only indicators, the other menu only
  // relativities.
  FGroup->DropBefore(FView.DisplayCode(0), AIndicators, !AIndicators);
  Refresh();
}

void TFrameScheduleGroup::ClearAfterClick(bool AIndicators) {
  if (!FGroup || FView.MaxCol() == 0) return;
  LogEdit(WithoutAccelerator(FView.ClearAfterCaption()));
  // Columns count from 0, so the last displayed month of 12 is number 11.
  FGroup->DropAfter(FView.DisplayCode(FView.MaxCol() - 1), AIndicators, !AIndicators);
  Refresh();
}

// The four groups.

namespace {

// Each frame type gets its own instance of this function and so its own static class object, built
// on the first call. Later calls for the same type return that object and ignore the name.
template <class TFrame>
const TViewFrameClass& ScheduleGroupClass(const char* AName) {
  static const TViewFrameClass kClass{AName, [](QWidget* AOwner) -> TViewFrame* { return new TFrame(AOwner); },
                                      &TFrameScheduleGroup::FrameScheduleGroupClass()};
  return kClass;
}

}  // namespace

// Gives the derived pages everything but their group and title. AGroupOf is a plain function
// pointer, so the lambdas passed in must not capture anything.
void TFrameScheduleGroup::RefreshGroup(TStockPriceGroup& (*AGroupOf)(TStockPrices&), const char* APageName) {
  auto* price = dynamic_cast<TPrice*>(GetSelObject());
  // Chosen before the shared Refresh, which reads the group's long-term-only setting and hands the
  // group to the view.
  FGroup = price ? &AGroupOf(price->GetStockPrices()) : nullptr;
  // The qualified name is needed: a plain Refresh() would call the derived page's override, which
  // calls this method again without end.
  TFrameScheduleGroup::Refresh();
  Title().SetPageName(APageName);
  LayoutGrids();
}

const TViewFrameClass& TFrameSheepPrices2::FrameSheepPrices2Class() {
  return ScheduleGroupClass<TFrameSheepPrices2>("TFrameSheepPrices2");
}
const TViewFrameClass& TFrameSheepPrices2::GetFrameClass() const { return FrameSheepPrices2Class(); }
void TFrameSheepPrices2::Refresh() {
  // The return type is spelled out because a lambda left to deduce it would return by value and
  // would not convert to the function pointer RefreshGroup takes.
  RefreshGroup([](TStockPrices& AP) -> TStockPriceGroup& { return AP.GetSheep(); }, "Sheep Prices");
}

const TViewFrameClass& TFramePrimePrices2::FramePrimePrices2Class() {
  return ScheduleGroupClass<TFramePrimePrices2>("TFramePrimePrices2");
}
const TViewFrameClass& TFramePrimePrices2::GetFrameClass() const { return FramePrimePrices2Class(); }
void TFramePrimePrices2::Refresh() {
  RefreshGroup([](TStockPrices& AP) -> TStockPriceGroup& { return AP.GetPrime(); }, "Prime Beef Prices");
}

const TViewFrameClass& TFrameBullPrices2::FrameBullPrices2Class() {
  return ScheduleGroupClass<TFrameBullPrices2>("TFrameBullPrices2");
}
const TViewFrameClass& TFrameBullPrices2::GetFrameClass() const { return FrameBullPrices2Class(); }
void TFrameBullPrices2::Refresh() {
  RefreshGroup([](TStockPrices& AP) -> TStockPriceGroup& { return AP.GetBull(); }, "Bull Beef Prices");
}

const TViewFrameClass& TFrameDeerPrices2::FrameDeerPrices2Class() {
  return ScheduleGroupClass<TFrameDeerPrices2>("TFrameDeerPrices2");
}
const TViewFrameClass& TFrameDeerPrices2::GetFrameClass() const { return FrameDeerPrices2Class(); }
void TFrameDeerPrices2::Refresh() {
  RefreshGroup([](TStockPrices& AP) -> TStockPriceGroup& { return AP.GetDeer(); }, "Deer Prices");
}
