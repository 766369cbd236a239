/*
 * Shows gross margin statements in a grid whose cells are filled on request. Refresh is the
 * centre: a new denominator or a toggled tick box leads there, and it empties FData, fills it from
 * the farm set or the plan, and hands it to FCells, which the grid's callbacks then ask. FPlan is
 * set on the way and decides whether a tick box edit has any effect. Export runs with FCells
 * switched to its exporting state and switches it back afterwards.
 */
#include "reports/summary/frames/frame_compare_gross_margin.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "reports/summary/frames/plan_summ_frame_setup.h"
#include "reports/summary/select/denom_select.h"

TFrameCompareGrossMargin::TFrameCompareGrossMargin(QWidget* AOwner)
    : TFrameReport(AOwner),
      FData(std::make_unique<TGrossMarginCompare>()),
      FDenom(std::make_unique<TDenomSelect>("grossmargin")) {
  FEditable = false;
  Title().SetPageName("Gross Margin");
  Title().SetCompare(true);
  Title().SetHelpPage("grossmargin");
  Title().UID = 225;

  btnDenom = plan_summ_frame::AddSelectorButton(*this);
  FDenom->SetDefault("F");
  // The two nulls stand where the physical summary page passes its feed measure selector and
  // button; this page has none.
  plan_summ_frame::BindSelectors(nullptr, nullptr, *FDenom, btnDenom, [this] { Refresh(); });

  TQuorReport& grid = *QuorReport;
  plan_summ_frame::SetUpGrid(grid);
  TQuorReportGroup& group = grid.GetGroups(0);
  // The row and column counts given here and below last until Refresh sizes the bands from the
  // data.
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(6);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.ColHeader().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    HeaderAfterEdit(ACell.Col(), ACell.Row());
  };
  group.Data().SetRowCount(20);
  group.Data().SetColCount(6);
  // Not drawn fast: fast drawing asks no cell for its spans, and the captions and the margin line span rows.
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // Columns 0 to 2 hold captions and values start at 3, the same offset HeaderAfterEdit takes
    // off to find a farmlet.
    if (ACell.Col() < 3)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.FootNote().SetRowCount(1);
  plan_summ_frame::BindCoverageFootNote(*this, group.FootNote());
  Loaded();
}

TFrameCompareGrossMargin::~TFrameCompareGrossMargin() = default;

const TViewFrameClass& TFrameCompareGrossMargin::FrameCompareGrossMarginClass() {
  static const TViewFrameClass kClass{"TFrameCompareGrossMargin",
                                      [](QWidget* AOwner) { return new TFrameCompareGrossMargin(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareGrossMargin::GetFrameClass() const { return FrameCompareGrossMarginClass(); }

void TFrameCompareGrossMargin::Refresh() {
  TFrameReport::Refresh();
  // In Qt, showing a widget without a parent would open it as a window of its own.
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  const char denom = FDenom->GetSelCode();
  bool warning = false;
  // Reset before the branch, so a farm set leaves it null and header edits are ignored.
  FPlan = nullptr;
  FData->Clear();
  if (auto* set = code == 'A' ? dynamic_cast<TFarmData*>(object) : nullptr) {
    FData->FillWithFarms(*set, denom);
    warning = set->RangeWarning();
  } else {
    FPlan = plan_summ_frame::PlanOf(object);
    if (FPlan) FData->FillWithUnits(*FPlan, denom);
  }
  // Two data columns give no tick boxes and three do, but only for a plan.
  FShowTickBoxes = FPlan && FData->DataCount() > 2;
  // FCells must be updated before its column and header row counts are used to size the bands.
  FCells.Update(FData.get(), FShowTickBoxes);
  QuorReport->SetHideSelection(true);
  FColCount = FCells.ColCount();
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  plan_summ_frame::SizeBands(group, FColCount, FCells.HeaderRowCount(), FData->RowCount());
  group.FootNote().SetRowCount(code == 'A' && warning ? 1 : 0);
  QuorReport->Invalidate();
  QuorReport->update();
}

// Row 2 holds the tick boxes. With three farmlets, columns 3 to 5 give indexes 0 to 2, while
// column 6 gives 3 and changes no flag. Refresh still runs in that case, so the header is drawn
// again from the stored flags.
void TFrameCompareGrossMargin::HeaderAfterEdit(int ACol, int ARow) {
  if (!FPlan || ARow != 2 || ACol <= 2) return;
  // A column past the farmlets (the total, the difference) has no tick box; GetUnit would answer the whole farm.
  TFarmletData& farmlets = FPlan->GetFarmlets();
  if (ACol - 3 < farmlets.Count())
    if (TFarmlet* farmlet = farmlets.GetUnit(ACol - 3)) farmlet->SetIncludeInReport(!farmlet->GetIncludeInReport());
  Refresh();
}

void TFrameCompareGrossMargin::ExportToFile(std::ostream& AFile, bool ADataOnly) {
  // The grid asks the widths as for the screen when it writes text, so the page says what it is writing.
  FCells.SetExporting(true);
  // Column widths differ between screen and export, so what the grid has kept about spans is
  // dropped once the flag is set and before anything is written.
  QuorReport->GetGroups(0).ColHeader().ResetSpanInfo();
  QuorReport->GetGroups(0).Data().ResetSpanInfo();
  try {
    TFrameReport::ExportToFile(AFile, ADataOnly);
  } catch (...) {
    // The flag is cleared on failure as well, or the screen would go on being laid out as an
    // export; the caller still gets the exception.
    FCells.SetExporting(false);
    QuorReport->GetGroups(0).ColHeader().ResetSpanInfo();
    throw;
  }
  FCells.SetExporting(false);
  QuorReport->GetGroups(0).ColHeader().ResetSpanInfo();
  QuorReport->GetGroups(0).Data().ResetSpanInfo();
}
