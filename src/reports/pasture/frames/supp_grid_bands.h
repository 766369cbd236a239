#pragma once

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/base/frame_report.h"

// The cell callbacks of a supplement page's one report group: each band's cells take the report frame's standard
// look in the given format (column 0 of the data and total bands the second-level header look when ALabelColumn),
// then their content from the page's cells object, which must outlive the grid's use of it.
namespace supp_grid_bands {

template <class TCells>
void Wire(TQuorReportGroup& AGroup, const TCells& ACells, TReportFormat AHeader, TReportFormat AData,
          TReportFormat ATotal, bool ALabelColumn) {
  const auto look = [ALabelColumn](TReportCell& ACell, TReportFormat AFormat) {
    if (ALabelColumn && ACell.Col() == 0)
      TFrameReport::InitHeader2Cell(ACell, AFormat);
    else
      TFrameReport::InitDataCell(ACell, AFormat);
  };
  AGroup.ColHeader().Events().OnGetCell = [&ACells, AHeader](TQuorReport&, TReportCell& ACell) {
    TFrameReport::InitHeader1Cell(ACell, AHeader);
    ACells.HeaderCell(ACell);
  };
  AGroup.Data().Events().OnGetCell = [&ACells, look, AData](TQuorReport&, TReportCell& ACell) {
    look(ACell, AData);
    ACells.DataCell(ACell);
  };
  AGroup.Total().Events().OnGetCell = [&ACells, look, ATotal](TQuorReport&, TReportCell& ACell) {
    look(ACell, ATotal);
    ACells.TotalCell(ACell);
  };
}

// The same in one format for a table with a row per display month: the data band's value cells take their month's
// era (ACells.RowEra of the row).
template <class TCells>
void WireMonthRows(TQuorReportGroup& AGroup, const TCells& ACells, TReportFormat AFormat) {
  Wire(AGroup, ACells, AFormat, AFormat, AFormat, true);
  AGroup.Data().Events().OnGetCell = [&ACells, AFormat](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() == 0)
      TFrameReport::InitHeader2Cell(ACell, AFormat);
    else
      TFrameReport::InitDataCell(ACell, AFormat, ACells.RowEra(ACell.Row()));
    ACells.DataCell(ACell);
  };
}

}  // namespace supp_grid_bands
