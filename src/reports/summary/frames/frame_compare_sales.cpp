/*
 * Fills a read-only grid with the sales of a farm set's included farms. Each refresh empties the
 * sales data, fills it farm by farm, aggregates it and hands it with the farm names to FCells,
 * whose column and row counts then size the bands. The grid asks for its cells through the
 * handlers set in the constructor, which apply the classic look first and then let FCells finish
 * the cell. A selection that is not a farm set takes the same path with no farms in the data.
 */
#include "reports/summary/frames/frame_compare_sales.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/compare_name.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"

TFrameCompareSales::TFrameCompareSales(QWidget* AOwner)
    : TFrameReport(AOwner), FData(std::make_unique<TSalesData>()) {
  FEditable = false;
  FUnitAware = true;
  Title().SetPageName("Sales");
  Title().SetCompare(true);
  Title().SetHelpPage("comparesales");
  Title().UID = 233;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(80);
  TQuorReportGroup& group = grid.GetGroups(0);
  // The three header rows stay; the six columns last only until a refresh asks FCells for the real
  // count.
  group.ColHeader().SetRowCount(3);
  group.ColHeader().SetColCount(6);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfClassic);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetColCount(6);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() <= 1)
      InitHeader2Cell(ACell, rfClassic);
    else
      InitDataCell(ACell, rfClassic);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(0);
  group.FootNote().SetColCount(1);
  group.FootNote().SetRowCount(1);
  group.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  Loaded();
}

TFrameCompareSales::~TFrameCompareSales() = default;

const TViewFrameClass& TFrameCompareSales::FrameCompareSalesClass() {
  static const TViewFrameClass kClass{"TFrameCompareSales",
                                      [](QWidget* AOwner) { return new TFrameCompareSales(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareSales::GetFrameClass() const { return FrameCompareSalesClass(); }

void TFrameCompareSales::Refresh() {
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  auto* set = dynamic_cast<TFarmData*>(GetSelObject());
  FData->Clear();
  std::vector<std::pair<std::string, std::string>> names;
  bool rangeWarning = false;
  if (set) {
    set->BuildCompareNames();
    FData->SetContext(&set->GetContext());
    const TOpenFarmList& farms = set->GetFarms();
    // GetIncluded ends the loop with a null. A farm without a plan still gets its entry, left
    // unfilled, so the names and the sales entries keep the same index.
    for (int i = 0; TFarm* farm = farms.GetIncluded(i); ++i) {
      TSalesFarm& sales = FData->Add();
      if (farm->GetPlan()) sales.FillFromPlan(set->GetCal(), *farm->GetPlan(), true, GetSelUnit());
      names.emplace_back(farm->GetCompareName().GetFarmName(), farm->GetCompareName().GetScenarioName());
    }
    rangeWarning = set->RangeWarning();
  }
  FData->Aggregate();
  FData->All().ReplicateRows();
  // FData is created once and only cleared by a refresh, so this pointer stays good for the life
  // of the page. FCells is declared after it and so is destroyed before it.
  FCells.Update(FData.get(), std::move(names),
                set ? set->GetContext().GetLabelWorks() : std::string("Works"));
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.ColHeader().SetColCount(FCells.ColCount());
  group.Data().SetColCount(FCells.ColCount());
  group.Data().SetRowCount(FCells.RowCount());
  group.FootNote().SetRowCount(rangeWarning ? 1 : 0);
  // The counts above may have changed, so spans worked out for the previous farms must not be
  // kept.
  group.ColHeader().ResetSpanInfo();
  group.Data().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
