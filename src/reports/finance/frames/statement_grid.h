#pragma once

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/base/frame_report.h"

// The grid of a statement page: one group, no paging, read-only, no border, columns at most 100 pixels, no group
// header rows.
inline void SetUpStatementGrid(TQuorReport& AGrid) {
  AGrid.SetGroupCount(1);
  AGrid.SetPaging(rpNone);
  AGrid.SetReadOnly(true);
  AGrid.SetBorder(false);
  AGrid.SetMaxColWidth(100);
  AGrid.GroupHeader().SetRowCount(0);
}

// Binds a statement's column header (one row) and data bands of AColCount columns to its cell rules (ACells, which
// outlive the group's callbacks): headers in the first-level look, the first ACaptionCols data columns in the
// second-level header look and the rest in the data look, all parchment; no total rows.
template <class TCells>
void BindStatementBands(TQuorReportGroup& AGroup, TCells& ACells, int AColCount, int ACaptionCols) {
  AGroup.ColHeader().SetRowCount(1);
  AGroup.ColHeader().SetColCount(AColCount);
  AGroup.ColHeader().Events().OnGetCell = [&ACells](TQuorReport&, TReportCell& ACell) {
    TFrameReport::InitHeader1Cell(ACell, rfParchment);
    ACells.HeaderCell(ACell);
  };
  AGroup.Data().SetColCount(AColCount);
  AGroup.Data().Events().OnGetCell = [&ACells, ACaptionCols](TQuorReport&, TReportCell& ACell) {
    if (ACell.Col() < ACaptionCols)
      TFrameReport::InitHeader2Cell(ACell, rfParchment);
    else
      TFrameReport::InitDataCell(ACell, rfParchment);
    ACells.DataCell(ACell);
  };
  AGroup.Total().SetRowCount(0);
}
