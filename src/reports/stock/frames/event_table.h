#pragma once

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/base/frame_report.h"

// The one table of a stock event report: tabbed, read-only and borderless, columns at most 100 pixels wide, a header
// row, the data rows that each fill sets and, when the cells have a total, one total row. Every cell takes the
// parchment look first and is then handed to ACells, which the frame keeps for as long as the grid. ASelGroup is the
// group last selected on a page of the frame's class.
template <class TCells>
void SetUpEventTable(TQuorReport& AGrid, const TCells& ACells, int AColCount, int ASelGroup) {
  AGrid.SetGroupCount(1);
  AGrid.SetPaging(rpTab);
  AGrid.GroupHeader().SetRowCount(0);
  AGrid.SetSelGroup(ASelGroup);
  AGrid.SetReadOnly(true);
  AGrid.SetBorder(false);
  AGrid.SetMaxColWidth(100);
  TQuorReportGroup& group = AGrid.GetGroups(0);
  group.FootNote().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(AColCount);
  group.ColHeader().Events().OnGetCell = [&ACells](TQuorReport&, TReportCell& ACell) {
    TFrameReport::InitHeader1Cell(ACell, rfParchment);
    ACells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(0);
  group.Data().SetColCount(AColCount);
  group.Data().Events().OnGetCell = [&ACells](TQuorReport&, TReportCell& ACell) {
    TFrameReport::InitDataCell(ACell, rfParchment);
    ACells.DataCell(ACell);
  };
  if constexpr (requires(TReportCell& ACell) { ACells.TotalCell(ACell); }) {
    group.Total().SetRowCount(1);
    group.Total().SetColCount(AColCount);
    group.Total().Events().OnGetCell = [&ACells](TQuorReport&, TReportCell& ACell) {
      TFrameReport::InitDataCell(ACell, rfParchment);
      ACells.TotalCell(ACell);
    };
  } else {
    group.Total().SetRowCount(0);
  }
}

// After a fill: ARowCount data rows, the spans worked out again and the grid painted anew.
inline void ShowEventRows(TQuorReport& AGrid, int ARowCount) {
  TQuorReportGroup& group = AGrid.GetGroups(0);
  group.Data().SetRowCount(ARowCount);
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->ResetSpanInfo();
  AGrid.Invalidate();
  AGrid.update();
}
