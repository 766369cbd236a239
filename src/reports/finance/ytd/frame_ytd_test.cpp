/*
 * Shows the year-to-date indicators in a single read-only grid. The constructor sets up the grid
 * and hooks its cell events to FCells; Refresh then picks the plan, fills FData and points FCells
 * at it. Cells are worked out when the grid asks for them, so the row count has to be set again
 * after each fill.
 */
#include "reports/finance/ytd/frame_ytd_test.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/plan.h"
#include "reports/finance/selected_plan.h"

namespace {

// The tab the last page of this class showed, for the program run.
int GYTDSelGroup = 0;

}  // namespace

TFrameYTDTest::TFrameYTDTest(QWidget* AOwner) : TFrameReport(AOwner), FData(std::make_unique<TYTDData>()) {
  FEditable = false;
  Title().SetPageName("YTD Test");
  Title().SetHelpPage("ytdtest");
  Title().UID = 397;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetSelGroup(GYTDSelGroup);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(TYTDCells::kColCount);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetColCount(TYTDCells::kColCount);
  // A starting count; Refresh sets the real one. Until then FCells has no data, and DataCell
  // leaves the cell with its parchment look.
  group.Data().SetRowCount(23);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell);
  };
  group.Total().SetRowCount(0);
  Loaded();
}

// QuorReport can still be read here, as the base part of the page is destroyed after this body.
TFrameYTDTest::~TFrameYTDTest() { GYTDSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameYTDTest::FrameYTDTestClass() {
  static const TViewFrameClass kClass{"TFrameYTDTest", [](QWidget* AOwner) { return new TFrameYTDTest(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameYTDTest::GetFrameClass() const { return FrameYTDTestClass(); }

void TFrameYTDTest::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  FPlan = SelectedPlan(GetSelObject());
  // Without a plan the old indicators are dropped, so the grid ends up with no rows.
  if (FPlan)
    FData->Fill(*FPlan);
  else
    FData->Clear();
  FCells.Update(FData.get());
  TQuorReportBand& data = QuorReport->GetGroups(0).Data();
  data.SetRowCount(FData->GetCount());
  data.ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}
