/*
 * Builds a one-group report whose cells are filled on demand from FRows, the row set that the
 * grid's callbacks read. Refresh finds the plan behind the selected object, refills FRows with the
 * unit and the two selector choices, then sizes the data band to match. A change in either
 * selector runs Refresh again, so rows and band stay in step. The callbacks dereference FRows
 * unchecked, which holds because it is created in the initializer list and is only ever refilled,
 * not replaced.
 */
#include "reports/summary/frames/frame_plan_summ.h"

#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/summary/frames/plan_summ_frame_setup.h"
#include "reports/summary/plansumm/plan_summ_cells.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/dm_select.h"

namespace {

constexpr int kColCount = 3;
constexpr int kFootNoteLeft = 7;  // pixels from the cell's left
constexpr int kFootNoteTop = 2;   // pixels from the cell's top

}  // namespace

TFramePlanSumm::TFramePlanSumm(QWidget* AOwner)
    : TFrameReport(AOwner),
      FRows(std::make_unique<TPlanSummFarm>()),
      FDM(std::make_unique<TDMSelect>("plansumm")),
      FDenom(std::make_unique<TDenomSelect>("plansumm")) {
  FEditable = false;
  FUnitAware = true;
  Title().SetPageName("Physical Summary");
  Title().SetHelpPage("plansumm");
  Title().UID = 344;

  btnDM = plan_summ_frame::AddSelectorButton(*this);
  btnDenom = plan_summ_frame::AddSelectorButton(*this);
  // Both selectors and both buttons must exist before this call, which ties them together and
  // hands over Refresh as the action to run on a new choice.
  plan_summ_frame::BindSelectors(FDM.get(), btnDM, *FDenom, btnDenom, [this] { Refresh(); });

  TQuorReport& grid = *QuorReport;
  plan_summ_frame::SetUpGrid(grid);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(kColCount);
  group.ColHeader().Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    plan_summ_cells::SingleHeaderCell(ACell);
  };
  // A starting size only: Refresh replaces the 20 with the real row count.
  group.Data().SetRowCount(20);
  group.Data().SetColCount(kColCount);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // Columns 0 and 1 take the heading look; column 2, the last of the three, takes the data look.
    if (ACell.Col() < 2)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    // Worked out anew for each cell, so it follows whatever the latest Refresh put in FRows.
    const bool diagnostic = FRows->CategoryCount(5) > 0;
    plan_summ_cells::DataCell(ACell, *FRows, FRows.get(), kColCount - 1, diagnostic, false);
  };
  group.FootNote().SetRowCount(1);
  group.FootNote().SetColCount(1);
  group.FootNote().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitBasicCell(ACell);
    ACell.Frame().SetVisible(false);
    ACell.SetOpaque(true);
    ACell.SetOwnerDraw(true);
    ACell.SetColor(Palette().Background().Face());
  };
  group.FootNote().Events().OnDrawCell = [](TQuorReport&, TReportCellDraw& ACell) {
    // The plain cell is painted first and made transparent after, so that the two texts drawn next
    // lie on its background without wiping it or each other.
    ACell.Draw();
    ACell.SetOpaque(false);
    ACell.SetAlignment(caLeft);
    ACell.SetShrinkText(false);
    const std::string text = plan_summ_cells::FootNoteText();
    TRect rect{ACell.Left() + kFootNoteLeft, ACell.Top() + kFootNoteTop, ACell.Right(), ACell.Bottom()};
    ACell.DrawText1(text, rect);
    // Moves the left edge past the plain text so the underlined link continues on the same line:
    // with the cell at 0 and a text 200 pixels wide, the link starts at 7 + 200 = 207.
    if (TQtCanvas* canvas = ACell.Canvas()) rect.Left += canvas->TextWidth(text);
    ACell.SetTextColor(plan_summ_cells::kLinkColor);
    ACell.SetUnderline(true);
    ACell.DrawText1(plan_summ_cells::FootNoteLink(), rect);
  };
  group.FootNote().Events().OnClick = [this](TQuorReport&, TReportCellID&) { FootNoteClick(); };
  Loaded();
}

TFramePlanSumm::~TFramePlanSumm() = default;

const TViewFrameClass& TFramePlanSumm::FramePlanSummClass() {
  static const TViewFrameClass kClass{"TFramePlanSumm", [](QWidget* AOwner) { return new TFramePlanSumm(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFramePlanSumm::GetFrameClass() const { return FramePlanSummClass(); }

void TFramePlanSumm::FootNoteClick() {
  if (OnHelp) OnHelp(*this, plan_summ_cells::FootNoteHelpKey());
}

void TFramePlanSumm::Refresh() {
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  FPlan = plan_summ_frame::PlanOf(GetSelObject());
  FCal = FPlan ? FPlan->GetCal() : nullptr;
  // Cleared before the test below, because without a plan or calendar Fill is skipped and the
  // previous selection's figures must not stay.
  FRows->Clear();
  FRows->SetCal(FCal);
  if (FPlan && FCal)
    FRows->Fill(*FPlan, GetSelUnit(), false, FDM->GetSelCode(), FDenom->GetSelCode(), FDM->GetCaption(),
                FDenom->GetCaption());
  // Empty rows have to go before Count is read, or the band would be sized for rows that no longer
  // exist.
  FRows->RemoveEmptyRows();
  FMaxRow = FRows->Count() - 1;
  TQuorReportBand& data = QuorReport->GetGroups(0).Data();
  data.SetRowCount(FRows->Count());
  // The rows may differ from the last refresh, so cell spans worked out for the old ones are
  // dropped before repainting.
  data.ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
