/*
 * Shows the combined figures of the farm set on tabs that all have the same layout, with a row for
 * each month. Refresh builds FSource from the selected set and fits the row count to its months,
 * and the cell events read FSource at paint time. The grid's own tab strip does the switching, so
 * no button handling is needed here.
 */
#include "reports/summary/frames/frame_combined_annual_report.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/farm_data.h"

namespace {

// Read by the constructor and written by the destructor, so the choice passes from one page to the
// next.
int CombinedAnnualSelGroup = 0;  // the tab last shown on a combined annual report

constexpr int kCombinedStartMonths = 23;
constexpr int kCombinedColCount = 4;

// Both tabs have a row a month: their data rows' values take the month's era.
void CombinedCellLooks(TReportCell& ACell, TAnnualBand ABand, const TCombinedAnnualSource& ASource) {
  // The look depends on the band and the column alone; the row matters just for the era.
  switch (CombinedAnnualCellLook(ABand, ACell.Col())) {
    case alHeader1: TFrameReport::InitHeader1Cell(ACell, rfParchment); break;
    case alHeader2: TFrameReport::InitHeader2Cell(ACell, rfParchment); break;
    default:
      // Header and total cells take no era, because their row numbers do not stand for months.
      TFrameReport::InitDataCell(ACell, rfParchment,
                                 ABand == abData ? MonthRowEra(ASource.MonthEras, ACell.Row()) : meNone);
      break;
  }
}

// With 0 months the two header rows and two total rows remain and the data band is empty.
void SetCombinedShape(TQuorReport& AGrid, int AMonths) {
  for (int i = 0; i < kCombinedAnnualGroupCount; ++i) {
    TQuorReportGroup& group = AGrid.GetGroups(i);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(kCombinedColCount);
    group.Data().SetRowCount(AMonths);
    group.Data().SetColCount(kCombinedColCount);
    group.Total().SetRowCount(2);
    group.Total().SetColCount(kCombinedColCount);
  }
}

}  // namespace

TFrameCombinedAnnualReport::TFrameCombinedAnnualReport(QWidget* AOwner) : TFrameReport(AOwner) {
  Title().SetPageName("Annual Report");
  Title().UID = 217;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(kCombinedAnnualGroupCount);
  grid.SetPaging(rpTab);
  grid.GroupHeader().SetRowCount(0);
  grid.SetReadOnly(true);
  grid.SetMaxColWidth(100);
  // The group count is set earlier so that the remembered tab exists when it is selected.
  grid.SetSelGroup(CombinedAnnualSelGroup);
  for (int i = 0; i < kCombinedAnnualGroupCount; ++i) grid.GetGroups(i).SetCaption(CombinedAnnualCaption(i));
  // A provisional size that holds until Refresh knows the real months.
  SetCombinedShape(grid, kCombinedStartMonths);
  // Each handler reads FSource through the page, so what Refresh assigns is picked up without new
  // handlers.
  grid.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    CombinedCellLooks(ACell, abHeader, FSource);
    CombinedAnnualCell(abHeader, ACell, FSource);
  };
  grid.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    CombinedCellLooks(ACell, abData, FSource);
    CombinedAnnualCell(abData, ACell, FSource);
  };
  grid.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    CombinedCellLooks(ACell, abTotal, FSource);
    CombinedAnnualCell(abTotal, ACell, FSource);
  };
  Loaded();
}

TFrameCombinedAnnualReport::~TFrameCombinedAnnualReport() { CombinedAnnualSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameCombinedAnnualReport::FrameCombinedAnnualReportClass() {
  static const TViewFrameClass kClass{"TFrameCombinedAnnualReport",
                                      [](QWidget* AOwner) { return new TFrameCombinedAnnualReport(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameCombinedAnnualReport::GetFrameClass() const { return FrameCombinedAnnualReportClass(); }

void TFrameCombinedAnnualReport::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  // Anything but a farm set passes null, so no earlier set's figures are carried over.
  FSource = MakeCombinedAnnualSource(object && object->GetCode() == 'A' ? dynamic_cast<TFarmData*>(object) : nullptr);
  // The row count must come from the new source, since the cells index its months by row.
  SetCombinedShape(*QuorReport, static_cast<int>(FSource.MonthCodes.size()));
  QuorReport->Invalidate();
  QuorReport->update();
}
