/*
 * Fills a read-only grid with the sales of one plan, taken from a farm or selected directly.
 * Refresh empties FData, refills its overall sales farm from the plan and passes that to FCells,
 * which supplies the row count and the cell contents. The grid's cell events then ask FCells while
 * drawing, so FCells must be updated before the grid is repainted.
 */
#include "reports/finance/frames/frame_farm_sales.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"

namespace {

int gFarmSalesGroup = 0;  // kept for the program run

}  // namespace

TFrameFarmSales::TFrameFarmSales(QWidget* AOwner) : TFramePlotReport(AOwner), FData(std::make_unique<TSalesData>()) {
  FEditable = false;
  FUnitAware = true;
  Title().SetPageName("Sales");
  Title().SetHelpPage("farmsales");
  Title().UID = 268;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  grid.SetSelGroup(gFarmSalesGroup);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.FootNote().SetColCount(1);
  group.FootNote().SetRowCount(1);
  group.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(TFarmSalesCells::kColCount);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfClassic);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetColCount(TFarmSalesCells::kColCount);
  // The style is applied first and FCells writes last, so DataCell can override what the style
  // set. Column 0 gets the header look.
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() == 0)
      InitHeader2Cell(ACell, rfClassic);
    else
      InitDataCell(ACell, rfClassic);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(0);
  Loaded();
}

TFrameFarmSales::~TFrameFarmSales() {
  // Saves the selected group for the constructor of the next such frame, which passes it to
  // SetSelGroup.
  if (QuorReport) gFarmSalesGroup = QuorReport->SelGroup();
}

const TViewFrameClass& TFrameFarmSales::FrameFarmSalesClass() {
  static const TViewFrameClass kClass{"TFrameFarmSales",
                                      [](QWidget* AOwner) { return new TFrameFarmSales(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameFarmSales::GetFrameClass() const { return FrameFarmSalesClass(); }

void TFrameFarmSales::Refresh() {
  TFramePlotReport::Refresh();
  // Showing a Qt widget that has no parent would open it as a window of its own.
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.FootNote().SetRowCount(0);

  TUndoObject* object = GetSelObject();
  // Reset first, so that an object that is neither farm nor plan gives an empty table and not the
  // previous plan's sales.
  FPlan = nullptr;
  if (auto* farm = dynamic_cast<TFarm*>(object))
    FPlan = farm->GetPlan();
  else if (auto* plan = dynamic_cast<TPlan*>(object))
    FPlan = plan;
  FContext = FPlan ? FPlan->GetContext() : nullptr;

  FData->Clear();
  FData->SetContext(FContext);
  TSalesFarm& all = FData->All();
  all.Clear();
  if (FPlan && FPlan->GetCal()) {
    all.FillFromPlan(*FPlan->GetCal(), *FPlan, false, GetSelUnit());
    // Totals come after the fill, as they are made from the rows it leaves.
    all.AddTotals();
  }
  FCells.Update(&all, FContext ? FContext->GetDollarSign() : std::string("$"),
                FContext ? FContext->GetLabelWorks() : std::string("Works"));
  group.ColHeader().ResetSpanInfo();
  // RowCount reflects the data given to Update just above, so the two calls must keep this order.
  group.Data().SetRowCount(FCells.RowCount());
  group.Data().ResetSpanInfo();
  group.Total().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
