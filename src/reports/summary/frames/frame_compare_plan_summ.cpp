/*
 * Lays physical summaries next to each other in a grid that reads them cell by cell. A change of
 * feed measure or denominator runs Refresh, which empties FData and adds one filled column per
 * included farm or per farmlet, plus a difference column when there are exactly two. It then sizes
 * the bands and sets FMaxCol, which the header and data callbacks use along with FData. Those
 * callbacks may run while FData is still empty, so they have to cope with having no columns.
 */
#include "reports/summary/frames/frame_compare_plan_summ.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "reports/summary/frames/plan_summ_frame_setup.h"
#include "reports/summary/plansumm/plan_summ_cells.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/dm_select.h"

TFrameComparePlanSumm::TFrameComparePlanSumm(QWidget* AOwner)
    : TFrameReport(AOwner),
      FData(std::make_unique<TPlanSummCompare>()),
      FDM(std::make_unique<TDMSelect>("physsumm")),
      FDenom(std::make_unique<TDenomSelect>("physsumm")) {
  FEditable = false;
  Title().SetPageName("Physical Summary");
  Title().SetCompare(true);
  Title().SetHelpPage("physsumm");
  Title().UID = 229;

  btnDM = plan_summ_frame::AddSelectorButton(*this);
  btnDenom = plan_summ_frame::AddSelectorButton(*this);
  plan_summ_frame::BindSelectors(FDM.get(), btnDM, *FDenom, btnDenom, [this] { Refresh(); });

  TQuorReport& grid = *QuorReport;
  plan_summ_frame::SetUpGrid(grid);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(6);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    plan_summ_cells::CompareHeaderCell(ACell, *FData, FMaxCol);
  };
  group.Data().SetRowCount(20);
  group.Data().SetColCount(6);
  // Not drawn fast: fast drawing asks no cell for its spans, and the category captions span rows.
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // Columns 0 and 1 are captions; column c from 2 on shows entry c - 2 of FData.
    if (ACell.Col() < 2)
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    // Without this, GetFarm(0) below would be asked for an entry that does not exist.
    if (FData->Count() == 0) return;
    const TPlanSummFarm& first = FData->GetFarm(0);
    const int c = ACell.Col();
    // Null for the caption columns and for a column past the data. The captions come from the
    // first entry, whichever column is asked for.
    const TReportFarm* values = c >= 2 && c - 2 < FData->Count() ? &FData->GetFarm(c - 2) : nullptr;
    plan_summ_cells::DataCell(ACell, first, values, FMaxCol, first.CategoryCount(5) > 0, true);
  };
  group.FootNote().SetRowCount(0);
  plan_summ_frame::BindCoverageFootNote(*this, group.FootNote());
  Loaded();
}

TFrameComparePlanSumm::~TFrameComparePlanSumm() = default;

const TViewFrameClass& TFrameComparePlanSumm::FrameComparePlanSummClass() {
  static const TViewFrameClass kClass{"TFrameComparePlanSumm",
                                      [](QWidget* AOwner) { return new TFrameComparePlanSumm(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameComparePlanSumm::GetFrameClass() const { return FrameComparePlanSummClass(); }

void TFrameComparePlanSumm::Refresh() {
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  FData->Clear();
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  // The selections and their captions are read once, before the loops, so all columns are filled
  // on the same basis.
  const char dm = FDM->GetSelCode();
  const char denom = FDenom->GetSelCode();
  const std::string dmCaption = FDM->GetCaption();
  const std::string denomCaption = FDenom->GetCaption();
  bool warning = false;
  FPlan = nullptr;
  if (auto* set = code == 'A' ? dynamic_cast<TFarmData*>(object) : nullptr) {
    // The comparison names are built before the first column is filled.
    set->BuildCompareNames();
    TOpenFarmList& farms = set->GetFarms();
    for (int i = 0; i < farms.IncludedCount(); ++i) {
      TFarm* farm = farms.GetIncluded(i);
      if (!farm) break;
      TPlanSummFarm& column = FData->Add();
      column.SetCal(&set->GetCal());
      // The -1 stands for the whole plan of the farm; the plan branch passes a farmlet index
      // instead. In both branches the column gets its calendar before it is filled.
      column.Fill(*farm->GetPlan(), -1, true, dm, denom, dmCaption, denomCaption);
    }
    warning = set->RangeWarning();
  } else {
    FPlan = plan_summ_frame::PlanOf(object);
    // A plan without a calendar adds no columns, and the page then shows its two caption columns
    // only.
    if (FPlan && FPlan->GetCal()) {
      const TFarmletData& farmlets = FPlan->GetFarmlets();
      for (int i = 0; i < farmlets.Count(); ++i) {
        TPlanSummFarm& column = FData->Add();
        column.SetCal(FPlan->GetCal());
        column.Fill(*FPlan, i, true, dm, denom, dmCaption, denomCaption);
        if (const TFarmlet* farmlet = farmlets.GetUnit(i)) column.SetColor(farmlet->TreeColor());
      }
    }
  }
  // Tested after all columns are in and before they are counted for the layout. The difference is
  // itself an entry of FData, so two farms make three entries.
  if (FData->Count() == 2) {
    TPlanSummFarm& difference = FData->Add();
    FData->FillDifference(difference);
  }
  const int count = FData->Count();
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // Two caption columns come on top of the entries. Two farms and their difference give a count of
  // 3, so 5 columns, and FMaxCol is 4, the index of the last.
  plan_summ_frame::SizeBands(group, count + 2, 2, FData->RowCount());
  FMaxCol = count + 1;
  FMaxRow = FData->RowCount() - 1;
  // Only the farm set can ask for the warning row; for a plan the footnote is taken away again.
  group.FootNote().SetRowCount(code == 'A' && warning ? 1 : 0);
  QuorReport->Invalidate();
  QuorReport->update();
}
