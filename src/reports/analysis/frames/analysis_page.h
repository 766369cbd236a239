#pragma once

#include "controls/grid/grid_events.h"
#include "frames/base/frame_report.h"

class TPlan;
class TQuorReportGroup;
class TUndoObject;

// What the single-table analysis pages share.
namespace analysis_page {

// The plan such a page shows: a farm's plan (code "F") or a plan itself (code "P"); none for any other object.
TPlan* FarmOrPlanOf(TUndoObject* AObject);

// The page's grid as one read-only group on a tab, without a border or group header, its tab the one remembered
// (ASelGroup), at most 100 pixels a unit of column width: a column header of AHeaderRows rows and a data band of
// ADataRows (until the first refresh) of ACols columns each, filled by the callbacks, and no total rows.
TQuorReportGroup& SetupTable(TFrameReport& AFrame, int ASelGroup, int AHeaderRows, int ADataRows, int ACols,
                             TCellEvent AHeader, TCellEvent AData);

// SetupTable with a table's cell rules (HeaderCell and DataCell of ACells, which outlive the grid), each cell given
// the standard parchment header or data look first.
template <class TCells>
TQuorReportGroup& SetupCellsTable(TFrameReport& AFrame, const TCells& ACells, int ASelGroup, int AHeaderRows,
                                  int ADataRows) {
  return SetupTable(
      AFrame, ASelGroup, AHeaderRows, ADataRows, TCells::kMaxCol + 1,
      [&ACells](TQuorReport&, TReportCell& ACell) {
        TFrameReport::InitHeader1Cell(ACell, rfParchment);
        ACells.HeaderCell(ACell);
      },
      [&ACells](TQuorReport&, TReportCell& ACell) {
        TFrameReport::InitDataCell(ACell, rfParchment);
        ACells.DataCell(ACell);
      });
}

}  // namespace analysis_page
