/*
 * Connects the report grid to FCells, which fills the heading and the day rows through the
 * OnGetCell callbacks set in the constructor. Refresh picks a plan from the selection, has FCells
 * update itself for that plan and only then takes the row count from it, so the grid asks for rows
 * that FCells has.
 */
#include "reports/stock/frames/frame_model_days.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/plan.h"

TFrameModelDays::TFrameModelDays(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Model Days Report");
  Title().SetHelpPage("modeldays");
  Title().UID = 304;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(0);
  grid.SetReadOnly(true);
  TQuorReportGroup& table = grid.GetGroups(0);
  const int cols = TModelDaysCells::kMaxCol + 1;
  table.ColHeader().SetRowCount(2);
  table.ColHeader().SetColCount(cols);
  table.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfClassic);
    FCells.HeaderCell(ACell);
  };
  table.Data().SetColCount(cols);
  table.Data().SetRowCount(0);
  table.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfClassic);
    FCells.DataCell(ACell);
  };
  Loaded();
}

const TViewFrameClass& TFrameModelDays::FrameModelDaysClass() {
  static const TViewFrameClass kClass{"TFrameModelDays", [](QWidget* AOwner) { return new TFrameModelDays(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameModelDays::GetFrameClass() const { return FrameModelDaysClass(); }

void TFrameModelDays::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  const char code = object ? object->GetCode() : ' ';
  FPlan = nullptr;
  // Class and one-letter code must both match. Any other selection keeps the null set just above,
  // so the plan of an earlier selection does not stay on the page.
  if (auto* farm = dynamic_cast<TFarm*>(object); farm && code == 'F')
    FPlan = farm->FindPlan();
  else if (auto* plan = dynamic_cast<TPlan*>(object); plan && code == 'P')
    FPlan = plan;
  FCells.Update(FPlan);
  TQuorReportBand& data = QuorReport->GetGroups(0).Data();
  data.SetRowCount(FCells.RowCount());
  // Called after the row count changes, so that no cell spans are kept from the previous plan's
  // table.
  data.ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
