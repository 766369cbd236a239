/*
 * Picks the plan to show from a selected object and lays a grid out as one group whose header and
 * data cells come from callbacks.
 */
#include "reports/analysis/frames/analysis_page.h"

#include <utility>

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "frames/base/frame_report.h"
#include "model/core/farm.h"
#include "model/core/plan.h"

namespace analysis_page {

TPlan* FarmOrPlanOf(TUndoObject* AObject) {
  // A null object gets a blank as its code, which matches neither test, so the result is null.
  const char code = AObject ? AObject->GetCode() : ' ';
  if (auto* farm = code == 'F' ? dynamic_cast<TFarm*>(AObject) : nullptr) return farm->GetPlan();
  return code == 'P' ? dynamic_cast<TPlan*>(AObject) : nullptr;
}

TQuorReportGroup& SetupTable(TFrameReport& AFrame, int ASelGroup, int AHeaderRows, int ADataRows, int ACols,
                             TCellEvent AHeader, TCellEvent AData) {
  TQuorReport& grid = *AFrame.QuorReport;
  // The group has to exist before GetGroups(0) fetches it below.
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(ASelGroup);
  grid.SetBorder(false);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(AHeaderRows);
  group.ColHeader().SetColCount(ACols);
  // The callback moves into the band, so what it captures must live as long as the grid.
  group.ColHeader().Events().OnGetCell = std::move(AHeader);
  group.Data().SetRowCount(ADataRows);
  group.Data().SetColCount(ACols);
  group.Data().Events().OnGetCell = std::move(AData);
  group.Total().SetRowCount(0);
  return group;
}

}  // namespace analysis_page
