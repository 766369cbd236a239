/*
 * Shows weekly stock movements across the open farms, one frame class serving both sales and
 * purchases through a flag. A choice of week, count or farmlets ends in Refresh, which rebuilds
 * the lines and weeks, refills the two fields and then the rows that the grid's cell callback
 * reads while painting. The week choice outlives the frame in two file-level arrays: the
 * constructor reads them, and Remember writes them back after a choice and on destruction.
 */
#include "reports/finance/frames/frame_calderhay.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <cmath>

#include "common/draw/color_utils.h"
#include "common/text/date_time_format.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/list_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "frames/title/frame_title.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "platform/clock/clock.h"

namespace {

constexpr int kColumns = 10;
constexpr int kDateFieldWidth = 120;  // pixels
constexpr int kWeeksFieldWidth = 70;  // pixels

// Kept for the program run, for sales [0] and purchases [1].
int gFirstWeek[2] = {-1, -1};
// Both arrays are indexed by kind; a first week of -1 means that none has been chosen.
int gWeekCount[2] = {3, 3};

}  // namespace

TFrameCalderhay::TFrameCalderhay(QWidget* AOwner, bool APurchases)
    : TFrameReport(AOwner), FData(std::make_unique<TCalderhayData>()), FPurchases(APurchases) {
  FEditable = false;
  FPrintWithLogo2 = true;

  btnFarmlets = AddButtonBesidePrint();
  btnFarmlets->SetArrow(true);
  btnFarmlets->SetArrowStyle(asMini);
  btnFarmlets->SetArrowDir(adDown);
  btnFarmlets->SetArrowPos(apRight);
  mnuFarmlets = new QMenu(this);
  itmFarms = mnuFarmlets->addAction(QStringLiteral("Farms"));
  itmFarmlets = mnuFarmlets->addAction(QStringLiteral("Farmlets"));
  // Triggering a checkable action flips its own mark, so a click on the ticked item would untick
  // it. SetFarmlets ends in Refresh, which sets both marks again from FFarmlets.
  for (QAction* item : {itmFarms, itmFarmlets}) {
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item] { SetFarmlets(item == itmFarmlets); });
  }
  btnFarmlets->SetPopupMenu(mnuFarmlets);

  edtDate1 = new TListPanel(pnlToolBar1);
  edtDate1->SetCaption("From");
  edtDate1->SetFieldWidth(kDateFieldWidth);
  edtDate1->setGeometry(320, 2, kDateFieldWidth + 50, 26);
  edtDate1->SetOnValidate([this](QWidget&) { edtDate1Validate(); });
  edtWeeks = new TListPanel(pnlToolBar1);
  edtWeeks->SetCaption("Weeks");
  edtWeeks->SetFieldWidth(kWeeksFieldWidth);
  edtWeeks->setGeometry(500, 2, kWeeksFieldWidth + 55, 26);
  edtWeeks->SetOnValidate([this](QWidget&) { edtWeeksValidate(); });
  lblEndDate = new QLabel(pnlToolBar1);
  lblEndDate->setGeometry(640, 2, 160, 26);

  const int kind = FPurchases ? 1 : 0;
  // The remembered choice goes in before Loaded and the first Refresh, so the fields are filled
  // from it.
  FData->Weeks.SetSelIndex(gFirstWeek[kind], Today());
  FData->Weeks.SetSelCount(gWeekCount[kind]);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(0);
  group.Data().SetColCount(kColumns);
  group.Data().SetRowCount(1);
  group.Total().SetRowCount(0);
  // The callback reads the rows at paint time, so Refresh only has to replace the data, set the
  // new counts and invalidate the grid.
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfClassic);
    const int r = ACell.Row();
    const int c = ACell.Col();
    const TCalderhayRowList& rows = FData->Rows;
    if (r < 0 || r >= rows.GetCount()) return;
    const TCalderhayRow& row = rows.Get(r);
    const int cols = rows.ColCount();
    // The caption column and the last column are not weeks; the floor of 1 covers a list with
    // fewer than three columns.
    const int weeks = std::max(1, cols - 2);
    TCellFrame& frame = ACell.Frame();
    frame.Hide();
    if (row.LineAbove || r == 0) frame.Top().Show();
    if (row.LineBelow) frame.Bottom().Show();
    if (r == rows.GetCount() - 1) frame.Bottom().Shadow();
    frame.Left().Show();
    frame.Right().Show();
    if (c == cols - 1) frame.Right().Shadow();
    ACell.SetColor(r % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
    // Above 20 weeks the first two columns grow with the week count to hold their share of the
    // page: 40 weeks give 1.5 * 40 / 20 = 3 here and 2 for column 1.
    if (c == 0) ACell.SetColWidth(weeks <= 20 ? 1.5 : 1.5 * weeks / 20.0);
    if (c == 1) ACell.SetColWidth(weeks <= 20 ? 1 : weeks / 20.0);
    ACell.SetBold(row.Bold || c == cols - 1);
    // The wide string is the same for the whole column whatever a row shows: the longest farm name
    // for captions, a five-digit number for figures. Bold captions and header rows are left out.
    if (c == 0 && !row.Bold) {
      ACell.SetAlignment(caCenterLeft);
      ACell.SetWideStr(FWideName);
    } else if (c > 0 && !row.Header) {
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("10000");
    }
    ACell.SetText(row.GetCell(c));
  };
  Loaded();
}

// The members are destroyed after this body has run, so FData can still be read here.
TFrameCalderhay::~TFrameCalderhay() { Remember(); }

const TViewFrameClass& TFrameCalderhay::FrameCalderhayClass() {
  // The shared base has no factory, because its constructor also needs the sales or purchases
  // flag; the two derived classes supply theirs.
  static const TViewFrameClass kClass{"TFrameCalderhay", nullptr, &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCalderhay::GetFrameClass() const { return FrameCalderhayClass(); }

void TFrameCalderhay::ResetRemembered() {
  for (int kind = 0; kind < 2; ++kind) {
    gFirstWeek[kind] = -1;
    gWeekCount[kind] = 3;
  }
}

// Drops the time of day from the clock's value, so that 45000.75 becomes day 45000.
int TFrameCalderhay::Today() const { return static_cast<int>(std::floor(GetClock().Now())); }

void TFrameCalderhay::Remember() {
  const int kind = FPurchases ? 1 : 0;
  // An unset first week is stored as -1 and not as the index worked out for today, so a default
  // does not turn into a choice.
  gFirstWeek[kind] = FData->Weeks.GetStoredSelIndex() < 0 ? -1 : FData->Weeks.GetSelIndex(Today());
  gWeekCount[kind] = std::max(1, FData->Weeks.GetSelCount(Today()));
}

void TFrameCalderhay::SetFarmlets(bool AValue) {
  FFarmlets = AValue;
  Refresh();
}

void TFrameCalderhay::edtDate1Validate() {
  if (FFilling) return;
  // The field's items are filled in week order, so the item index is also the week index.
  FData->Weeks.SetSelIndex(edtDate1->GetItemIndex(), Today());
  Refresh();
  // Remember comes after Refresh, so it reads the selection against the rebuilt weeks.
  Remember();
}

void TFrameCalderhay::edtWeeksValidate() {
  if (FFilling) return;
  // The items count from 1, so item 0 stands for one week and item 2 for three.
  FData->Weeks.SetSelCount(edtWeeks->GetItemIndex() + 1);
  Refresh();
  Remember();
}

void TFrameCalderhay::Refresh() {
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  btnFarmlets->SetCaption(FFarmlets ? "Farmlets" : "Farms");
  itmFarms->setChecked(!FFarmlets);
  itmFarmlets->setChecked(FFarmlets);

  const int today = Today();
  // The order matters from here on: the farm lines and the weeks must both be built before the
  // fields and the rows are filled from them.
  if (const TFarmData* set = FindFarmData()) FData->BuildLines(set->GetFarms(), FFarmlets);
  else FData->Farms.Clear();
  FData->BuildWeeks();
  TCalderhayWeekList& weeks = FData->Weeks;

  // While this is set both validate handlers return at once; otherwise a change reported during
  // filling would start another Refresh from inside this one.
  FFilling = true;
  std::vector<std::string> firstDays;
  for (int i = 0; i < weeks.GetCount(); ++i) firstDays.push_back(FormatDateTime("ddd d mmm yy", weeks.GetWeek(i).Date1));
  edtDate1->SetItems(firstDays);
  edtDate1->SetItemIndex(weeks.GetSelIndex(today));
  std::vector<std::string> counts;
  // Offers only counts that fit after the first week: with 10 weeks and first index 7 the choices
  // are 1, 2 and 3.
  for (int i = 1; i <= weeks.GetCount() - weeks.GetSelIndex(today); ++i) counts.push_back(std::to_string(i));
  edtWeeks->SetItems(counts);
  edtWeeks->SetItemIndex(weeks.GetSelCount(today) - 1);
  FFilling = false;

  FData->FillFromFarms(FPurchases, today);
  FWideName = FData->Farms.LongestName();
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // At least one column is kept even when the row list has none.
  group.Data().SetColCount(std::max(1, FData->Rows.ColCount()));
  group.Data().SetRowCount(FData->Rows.GetCount());
  group.Data().ResetSpanInfo();
  lblEndDate->setText(QString::fromStdString("to " + weeks.GetEndDateAsString(today)));
  Title().SetDateRange(weeks.GetRangeAsString(today));
  QuorReport->Invalidate();
  QuorReport->update();
}

// Passing false selects the sales side, and with it slot 0 of the remembered weeks.
TFrameCalderhaySales::TFrameCalderhaySales(QWidget* AOwner) : TFrameCalderhay(AOwner, false) {
  Title().SetPageName("Weekly Sales");
  Title().SetHelpPage("calderhaysales");
  Title().UID = 210;
}

const TViewFrameClass& TFrameCalderhaySales::FrameCalderhaySalesClass() {
  static const TViewFrameClass kClass{"TFrameCalderhaySales",
                                      [](QWidget* AOwner) { return new TFrameCalderhaySales(AOwner); },
                                      &TFrameCalderhay::FrameCalderhayClass()};
  return kClass;
}

const TViewFrameClass& TFrameCalderhaySales::GetFrameClass() const { return FrameCalderhaySalesClass(); }

// Passing true selects the purchases side, and with it slot 1, so its weeks are remembered apart
// from those of sales.
TFrameCalderhayPurchases::TFrameCalderhayPurchases(QWidget* AOwner) : TFrameCalderhay(AOwner, true) {
  Title().SetPageName("Weekly Purchases");
  Title().SetHelpPage("calderhaypurchases");
  Title().UID = 209;
}

const TViewFrameClass& TFrameCalderhayPurchases::FrameCalderhayPurchasesClass() {
  static const TViewFrameClass kClass{"TFrameCalderhayPurchases",
                                      [](QWidget* AOwner) { return new TFrameCalderhayPurchases(AOwner); },
                                      &TFrameCalderhay::FrameCalderhayClass()};
  return kClass;
}

const TViewFrameClass& TFrameCalderhayPurchases::GetFrameClass() const { return FrameCalderhayPurchasesClass(); }
