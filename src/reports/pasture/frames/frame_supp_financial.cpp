/*
 * Shows the money side of a plan's supplements in a read-only grid. The constructor fixes the
 * columns and connects the bands to FCells; Refresh then updates FCells from the selected object's
 * plan and fits the page name and the number of data rows to it. The column count stays as it was
 * built, unlike the rows.
 */
#include "reports/pasture/frames/frame_supp_financial.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "reports/pasture/frames/supp_grid_bands.h"
#include "reports/pasture/supp/supp_rows.h"

TFrameSuppFinancial::TFrameSuppFinancial(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = false;
  Title().SetPageName("Supplement Financial");
  Title().SetHelpPage("suppfin");
  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpNone);
  grid.SetMaxColWidth(80);
  grid.SetResizeColumns(false);
  grid.SetReadOnly(true);
  TQuorReportGroup& group = grid.GetGroups(0);
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.FootNote()}) band->SetRowCount(0);
  const int cols = TSuppFinancialCells::kColCount;
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(cols);
  // A starting size; Refresh replaces it with the real number of rows.
  group.Data().SetRowCount(12);
  group.Data().SetColCount(cols);
  group.Total().SetRowCount(1);
  group.Total().SetColCount(cols);
  supp_grid_bands::Wire(group, FCells, rfParchment, rfEdit, rfParchment, true);
  Loaded();
}

const TViewFrameClass& TFrameSuppFinancial::FrameSuppFinancialClass() {
  static const TViewFrameClass kClass{"TFrameSuppFinancial",
                                      [](QWidget* AOwner) { return new TFrameSuppFinancial(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameSuppFinancial::GetFrameClass() const { return FrameSuppFinancialClass(); }

void TFrameSuppFinancial::Refresh() {
  TFrameReport::Refresh();
  // A frame a container holds unparented is shown when the container parents it.
  if (parentWidget()) show();
  EnableOutputs(true, true);
  // Must come before PageName() and MaxRow() are read, or the title and the row count would belong
  // to the former selection.
  FCells.Update(supp_rows::PlanOf(GetSelObject()));
  Title().SetPageName(FCells.PageName());
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // MaxRow is the last row's index: 11 gives 12 rows.
  group.Data().SetRowCount(FCells.MaxRow() + 1);
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
