/*
 * Shows a plan's KPIs as cards on a grid, under a header with two logos, and opens a detail window
 * when a card is clicked. Refresh picks the plan and fills FData, which the grid's events then
 * read: DataCell lays out spans and frames, DataDraw paints the cards, and DataClick leads through
 * the window to ShowReport. They find a card by position through GetByPos, so the spans in
 * DataCell must match the layout in FData.
 */
#include "reports/finance/zelk/frame_zelk.h"

#include <QCursor>
#include <QFont>
#include <QLabel>

#include "analysis/tax_value_guard.h"
#include "analysis/zelk_data.h"
#include "analysis/zelk_group.h"
#include "analysis/zelk_kpi.h"
#include "analysis/zk_report.h"
#include "analysis/zk_report_list.h"
#include "common/app/version_info.h"
#include "common/text/date_time_format.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "frames/base/print_drawing.h"
#include "frames/printing/print_logo.h"
#include "frames/printing/print_windows.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "platform/clock/clock.h"
#include "platform/dialog/dialog_runner.h"
#include "reports/finance/selected_plan.h"
#include "reports/finance/zelk/frm_zelk_pop_up.h"
#include "reports/finance/zelk/frame_zelk_detail.h"
#include "reports/finance/zelk/zelk_card_drawing.h"
#include "reports/finance/zelk/zelk_report_target.h"

namespace {

constexpr TColour kZelkGrey = 0x808080;
constexpr TColour kZelkRule = 0xE0E0E0;
constexpr TColour kZelkWhite = 0xFFFFFF;
constexpr TColour kZelkBlack = 0x000000;
constexpr int kCloudZelkActivity = 124;

// The tab the last KPI page showed, for the program run.
int GZelkSelGroup = 0;

}  // namespace

TFrameZELK::TFrameZELK(QWidget* AOwner) : TFrameReport(AOwner), FData(std::make_unique<TZelkData>()) {
  FEditable = false;
  Title().SetPageName("ZELK KPIs");
  Title().SetHelpPage("zelk");
  Title().UID = 355;

  Label1 = new QLabel(QStringLiteral("Click on any KPI to see more detail."), pnlToolBar1);
  QFont italic = Label1->font();
  italic.setItalic(true);
  Label1->setFont(italic);
  Label1->setGeometry(pnlButtons11->geometry().right() + 12, 6, 260, 18);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.SetSelGroup(GZelkSelGroup);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(40);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(3);
  group.ColHeader().SetColCount(kMaxCol + 1);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { HeaderCell(ACell); };
  group.ColHeader().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { HeaderDraw(ACell); };
  // A starting count; Refresh replaces it with the rows the data needs, or 0 without a plan.
  group.Data().SetRowCount(43);
  group.Data().SetColCount(kMaxCol + 1);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { DataCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DataDraw(ACell); };
  group.Data().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { DataClick(ACell.Col(), ACell.Row()); };
  group.Total().SetRowCount(0);
  grid.OnMouseMove = [this](TQuorReport&, TShiftState, int AX, int AY) { GridMouseMove(AX, AY); };
  Loaded();
}

TFrameZELK::~TFrameZELK() {
  GZelkSelGroup = QuorReport->SelGroup();
  QuorReport->PaintPanel().unsetCursor();
}

const TViewFrameClass& TFrameZELK::FrameZELKClass() {
  static const TViewFrameClass kClass{"TFrameZELK", [](QWidget* AOwner) { return new TFrameZELK(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameZELK::GetFrameClass() const { return FrameZELKClass(); }

// The activity is logged when an object is selected, not on a refresh, and for the current farm of
// the farm data, which is looked up apart from AObject.
void TFrameZELK::SetSelObject(TUndoObject* AObject) {
  TFrameReport::SetSelObject(AObject);
  TFarmData* farms = FindFarmData();
  TFarm* farm = farms ? farms->GetCurrent() : nullptr;
  if (farm && FarmCloudHasModel(*farm)) FarmCloudLogActivity(*farm, kCloudZelkActivity);
}

void TFrameZELK::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, false);
  FPrintWithHeader = false;
  FPlan = SelectedPlan(GetSelObject());
  FCal = FPlan ? FPlan->GetCal() : nullptr;
  FContext = FPlan ? FPlan->GetContext() : nullptr;
  // Cleared before the plan is tested, so the cards of an earlier plan do not stay when none is
  // selected.
  FData->Clear();
  if (FPlan) {
    // The cards value the capital at tax values; the plan's own method is put back also when the fill fails.
    const TTaxValueGuard taxValues(*FPlan);
    FData->Fill(*FPlan, false);
  }
  TQuorReportBand& data = QuorReport->GetGroups(0).Data();
  data.SetRowCount(FPlan ? FData->GetMaxRow() : 0);
  // Where cells span depends on where the cards lie, and a fill can change that, so spans kept
  // from before are dropped.
  QuorReport->GetGroups(0).ColHeader().ResetSpanInfo();
  data.ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

// Each branch sets up the first cell of a block. In row 0 the blocks span 3, 14 and 3 columns
// (0-2, 3-16 and 17-19); in row 2 they start at columns 0 and 5. The right-hand block is three
// rows high, so row 2 has no branch for it. Other cells get no text and no frame.
void TFrameZELK::HeaderCell(TReportCell& ACell) {
  InitDataCell(ACell, rfParchment);
  ACell.Frame().Hide();
  const int c = ACell.Col();
  const int r = ACell.Row();
  TCellFrame& frame = ACell.Frame();
  if (r == 0 && c == 0) {
    ACell.SetColSpan(3);
    ACell.SetRowSpan(2);
    ACell.SetOwnerDraw(true);
    frame.Left().Show();
    frame.Top().Show();
  } else if (r == 0 && c == 3) {
    ACell.SetColSpan(14);
    ACell.SetRowSpan(2);
    const TUserItem& user = Title().UserMain();
    TFarm* farm = FPlan ? FPlan->GetOwnerFarm() : nullptr;
    ACell.SetText(user.GetExists() ? user.GetValue()
                                   : "Key Performance Indicators for " + (farm ? farm->GetName() : std::string()));
    ACell.SetSize(12);
    frame.Top().Show();
  } else if (r == 0 && c == 17) {
    ACell.SetColSpan(3);
    ACell.SetRowSpan(3);
    ACell.SetOwnerDraw(true);
    frame.Top().Show();
    frame.Right().Shadow();
  } else if (r == 2 && c == 0) {
    ACell.SetColSpan(4);
    frame.Left().Show();
    if (!ACell.Preview()) {
      // Read once, so the date and the time cannot come from different sides of midnight.
      const double now = GetClock().Now();
      ACell.SetText("Orvan " + GetVersionString() + "/" + FormatDateTime("dd mmm yy ", now) +
                    FormatDateTime("hh:nn", now));
      ACell.SetSize(6);
      ACell.SetBold(false);
      ACell.SetAlignment(caLeft);
      ACell.SetTextColor(kZelkGrey);
    }
  } else if (r == 2 && c == 5) {
    ACell.SetColSpan(10);
    if (!ACell.Preview()) {
      ACell.SetText(Title().GetPrintSubCaption());
      ACell.SetSize(8);
      ACell.SetItalic(true);
      ACell.SetBold(false);
      ACell.SetAlignment(caCenter);
      ACell.SetTextColor(kZelkBlack);
    }
  }
}

// HeaderCell marks two cells as owner-drawn, at columns 0 and 17, so a column other than 0 means
// the right-hand logo. The frame is drawn last, to lie over the picture.
void TFrameZELK::HeaderDraw(TReportCellDraw& ACell) {
  ACell.Draw();
  const QImage& logo = ACell.Col() == 0 ? GetLogoWindow().Logo() : ZelkLogo();
  DrawPictureFitted(*ACell.Canvas(), ACell.AsRect(), 0.05, true, true, logo);
  ACell.DrawFrame();
}

// Tells four kinds of cell apart, in this order: the group caption in column 0, the top left cell
// of a card, the gap column left of a card and the gap row below it. A card covers 4 columns by 5
// rows: one at column 2, row 1 fills columns 2-5 and rows 1-5, its left gap is column 1 over the
// same rows, and its lower gap is row 6 under the same columns.
void TFrameZELK::DataCell(TReportCell& ACell) {
  InitDataCell(ACell, rfParchment);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (!FPlan) return;
  const int c = ACell.Col();
  const int r = ACell.Row();
  const int lastRow = FData->GetMaxRow() - 1;
  const TZelkGroup* group = FData->GetGroupByRow(r);
  ACell.SetColor(ACell.Preview() && group ? group->Color : kZelkWhite);
  const auto rule = [](TFrameSide& ASide) {
    ASide.Show();
    ASide.SetColor(kZelkRule);
  };
  // A rule is drawn where the group changes from one row to the next. The first and last row are
  // tested before the lookup, so GetGroupByRow is not asked here for a row outside the data.
  if (r == 0 || FData->GetGroupByRow(r - 1) != group) rule(frame.Top());
  if (r == lastRow || FData->GetGroupByRow(r + 1) != group) rule(frame.Bottom());

  // The last column and row the cell covers, spans included. The closing edge tests need them: a
  // card that starts at column 16 reaches column 19.
  int endCol = c, endRow = r;
  if (c == 0) {
    if (group && r == group->MinRow) {
      ACell.SetRowSpan(group->RowCount());
      endRow = r + group->RowCount() - 1;
      ACell.SetText(group->Caption);
    }
    ACell.SetSize(14);
    ACell.SetBold(true);
    ACell.SetTextColor(kZelkGrey);
    ACell.SetRotateText(true);
    frame.Left().Show();
  } else if (FData->GetByPos(c, r)) {
    ACell.SetColSpan(4);
    ACell.SetRowSpan(5);
    endCol = c + 3;
    endRow = r + 4;
    ACell.SetColor(kZelkWhite);
    ACell.SetOwnerDraw(true);
    frame.Show();
    frame.Right().Shadow();
    frame.Bottom().Shadow();
  } else if (FData->GetByPos(c + 1, r)) {
    ACell.SetRowSpan(5);
    endRow = r + 4;
    frame.Right().Show();
  } else if (r >= 5 && FData->GetByPos(c, r - 5)) {
    ACell.SetColSpan(4);
    endCol = c + 3;
    frame.Top().Shadow();
  }
  if (endCol >= kMaxCol) frame.Right().Shadow();
  if (endRow >= lastRow) frame.Bottom().Shadow();
}

void TFrameZELK::DataDraw(TReportCellDraw& ACell) {
  ACell.Draw();
  if (const TZelkKpi* kpi = FData->GetByPos(ACell.Col(), ACell.Row()))
    DrawCard(*kpi, *ACell.Canvas(), ACell.AsRect(), false);
  ACell.DrawFrame();
}

void TFrameZELK::GridMouseMove(int AX, int AY) {
  int col = -1, row = -1;
  // The order matters: CellAtPos sets col and row before GetByPos reads them.
  const bool overCard =
      FPlan && QuorReport->CellAtPos(AX, AY, col, row) && FData->GetByPos(col, row) != nullptr;
  // The grid's own cursor: leaving the page cannot leave the hand behind.
  QuorReport->PaintPanel().setCursor(overCard ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TFrameZELK::DataClick(int ACol, int ARow) {
  const TZelkKpi* kpi = FPlan ? FData->GetByPos(ACol, ARow) : nullptr;
  if (!kpi) return;
  int chosen = -1;
  {
    TfrmZELKPopUp window(*kpi, FPlan, ZelkLogo(), GetLogoWindow().Logo(), this);
    FPopUp = &window;
    window.ShowModal();
    // The choice is read while the window still exists; it is destroyed at the closing brace,
    // before the report is shown.
    chosen = window.Detail().ReportIndex();
    FPopUp = nullptr;
  }
  // The position is passed on, not kpi: ShowReport looks the card up again, as a refresh in
  // between would have cleared FData.
  if (chosen >= 0) ShowReport(ACol, ARow, chosen);
}

// Does nothing unless the position holds a card, the index is in its list, a view handler is set
// and the report has a target.
void TFrameZELK::ShowReport(int ACol, int ARow, int AIndex) {
  const TZelkKpi* kpi = FPlan ? FData->GetByPos(ACol, ARow) : nullptr;
  if (!kpi || AIndex < 0 || AIndex >= kpi->Reports.Count() || !OnShowView) return;
  const TZkReport& report = kpi->Reports.GetReport(AIndex);
  if (TUndoObject* target = ZelkReportTarget(report, *FPlan)) OnShowView(target, report.Title);
}
