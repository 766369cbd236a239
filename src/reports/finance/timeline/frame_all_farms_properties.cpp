/*
 * Draws the runs of the open farms as bars, one row per farm, under a header of year columns.
 * Refresh gathers each run, works out the first and last year and hands them to FCells, which then
 * supplies the row and column counts, cell contents and colours. It must therefore be updated
 * before the grid is given its counts. The grid's get-cell callbacks go to FCells, and its draw
 * callbacks go through DrawYearCell and DrawBar to the shared DrawParts. Clicking the align box
 * changes the farm data and refreshes the page.
 */
#include "reports/finance/timeline/frame_all_farms_properties.h"

#include <QCheckBox>

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr TColour kTimelineBlack = 0x000000;

}  // namespace

TFrameAllFarmsProperties::TFrameAllFarmsProperties(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = false;
  Title().SetPageName("All Farms");
  Title().SetIncludeObject(false);
  Title().SetHelpPage("allfarmsproperties");
  Title().UID = 202;

  edtAlignYears = new QCheckBox(QString::fromUtf8("Align years for reporting"), pnlButtons11);
  edtAlignYears->hide();
  // Qt emits clicked for a user's click but not for setChecked, so Refresh can set the box without
  // ending up in this handler.
  connect(edtAlignYears, &QCheckBox::clicked, this, [this] { edtAlignYearsClick(); });

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.GroupHeader().SetRowCount(0);
  grid.SetMaxColWidth(20);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(2);
  // Starting counts only; Refresh replaces them with those of FCells.
  group.ColHeader().SetColCount(12);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitBasicCell(ACell);
    FCells.HeaderCell(ACell);
  };
  group.ColHeader().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawYearCell(ACell); };
  group.Data().SetColCount(12);
  group.Data().SetRowCount(0);
  group.Data().SetRowHeight(18);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitBasicCell(ACell);
    FCells.DataCell(ACell);
  };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawBar(ACell); };
  group.Total().SetRowCount(0);
  group.FootNote().SetColCount(1);
  group.FootNote().SetRowCount(0);
  group.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  Loaded();
}

TFrameAllFarmsProperties::~TFrameAllFarmsProperties() = default;

const TViewFrameClass& TFrameAllFarmsProperties::FrameAllFarmsPropertiesClass() {
  static const TViewFrameClass kClass{"TFrameAllFarmsProperties",
                                      [](QWidget* AOwner) { return new TFrameAllFarmsProperties(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameAllFarmsProperties::GetFrameClass() const { return FrameAllFarmsPropertiesClass(); }

void TFrameAllFarmsProperties::Refresh() {
  TFrameReport::Refresh();
  EnableOutputs(true, true);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // Taken away first and put back below only on a range warning, so a footnote from an earlier
  // refresh does not linger.
  group.FootNote().SetRowCount(0);
  auto* set = dynamic_cast<TFarmData*>(GetSelObject());
  if (!set) set = FindFarmData();
  std::vector<TTimelineCells::TFarmRun> runs;
  int year1 = 0, year2 = -1, report1 = 0, report2 = 0;
  if (set) {
    // Signals are held back while the box follows the data, and the earlier blocking state is
    // restored afterwards rather than simply switched off.
    const bool blocked = edtAlignYears->blockSignals(true);
    edtAlignYears->setChecked(set->GetAlignYears());
    edtAlignYears->blockSignals(blocked);
    set->BuildCompareNames();
    const TMonthRange& display = set->GetCal().GetDisplay();
    report1 = display.GetStart1Code();
    // With no display months the range ends at its start code, which avoids asking an empty list
    // for its last month.
    report2 = display.GetMonths().GetCount() > 0 ? display.GetMonths().GetLast()->GetCode() : report1;
    TOpenFarmList& farms = set->GetFarms();
    for (int i = 0; i < farms.GetCount(); ++i) {
      TFarm& farm = *farms.GetFarm(i);
      const TMonthList& months = farm.GetCalendar().GetRun().GetMonths();
      // Farms without run months get no row, so a grid row is an index into the collected runs and
      // not into the open farm list.
      if (months.GetCount() == 0) continue;
      // The run in the years of the columns (year offsets, when the set aligns years).
      const int first = months.GetFirst()->GetYearOffset();
      const int last = months.GetLast()->GetYearOffset();
      // An empty list marks the first farm, whose years are taken as they are, so this has to come
      // before push_back. Runs over offsets 0 to 2 and -1 to 1 give year1 = -1 and year2 = 2.
      year1 = runs.empty() ? first : std::min(year1, first);
      year2 = runs.empty() ? last : std::max(year2, last);
      runs.push_back({farm.GetNamePlusScenario(), farm.GetRunCode1(), farm.GetRunCode2(), months.GetCount()});
    }
    if (set->RangeWarning()) group.FootNote().SetRowCount(1);
  }
  // Both end years count: -1 to 2 makes 4 columns. Worked out before the runs are moved into
  // FCells, as the list must not be relied on after that.
  const int years = runs.empty() ? 0 : year2 - year1 + 1;
  FCells.Update(std::move(runs), year1, years, report1, report2);
  group.ColHeader().ResetSpanInfo();
  group.Data().ResetSpanInfo();
  // At least one column is kept even when no farm has a run; the rows may drop to none.
  group.ColHeader().SetColCount(std::max(FCells.ColCount(), 1));
  group.Data().SetColCount(std::max(FCells.ColCount(), 1));
  group.Data().SetRowCount(FCells.RowCount());
  group.ColHeader().ResetSpanInfo();
  group.Data().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameAllFarmsProperties::edtAlignYearsClick() {
  TFarmData* set = FindFarmData();
  if (!set) return;
  // The setting is stored before the combined plan is touched and the page refreshed, so both work
  // from the new value.
  set->SetAlignYears(edtAlignYears->isChecked());
  set->GetCombined().TouchAll();
  Refresh();
}

// Splits the cell into ACount equal month parts from AFirst on, each filled in its own colour with
// a rule at its left edge, then puts text and frame on top. ACount must be above 0, or nothing is
// filled.
void TFrameAllFarmsProperties::DrawParts(TReportCellDraw& ACell, int AFirst, int ACount, bool AIsBar,
                                         TColour ARule) {
  TQtCanvas& canvas = *ACell.Canvas();
  const int left = ACell.Left();
  const int width = ACell.Width();
  for (int i = 0; i < ACount; ++i) {
    // Edges are computed from the part number and not by adding up a rounded width, so errors do
    // not build up. Each part ends where the next begins and the last ends at the cell's right
    // edge. A width of 100 in 12 parts gives edges 0, 8, 17, 25, so parts of 8, 9 and 8 pixels.
    const int x1 = left + static_cast<int>(std::nearbyint(static_cast<double>(i) * width / ACount));
    const int x2 = left + static_cast<int>(std::nearbyint(static_cast<double>(i + 1) * width / ACount));
    const int code = TTimelineCells::PartMonth(AFirst, i);
    canvas.SetBrushColour(FCells.PartColor(code, AIsBar));
    canvas.FillRect(x1, ACell.Top(), x2, ACell.Bottom());
    const bool mark = FCells.IsRangeStart(code);
    // The first part has no rule of its own at the cell's edge unless a range starts in that
    // month.
    if (i > 0 || mark) {
      canvas.SetPenColour(mark && !AIsBar ? TTimelineCells::kSilver : ARule);
      canvas.SetPenWidth(1);
      canvas.MoveTo(x1, ACell.Top());
      canvas.LineTo(x1, ACell.Bottom());
    }
  }
  // The text must not paint a background, or it would cover the month colours just filled in.
  ACell.SetOpaque(false);
  ACell.DrawText();
  // The side rules' visibility is read before the frame's colour is changed and written back
  // afterwards, so the sides are drawn just as the cell set them.
  const bool leftSide = ACell.Frame().Left().Visible();
  const bool rightSide = ACell.Frame().Right().Visible();
  ACell.Frame().SetColor(kTimelineBlack);
  ACell.Frame().Left().SetVisible(leftSide);
  ACell.Frame().Right().SetVisible(rightSide);
  ACell.DrawFrame();
}

void TFrameAllFarmsProperties::DrawYearCell(TReportCellDraw& ACell) {
  // A header cell is one year, so it is split into 12 months starting from its column's month
  // code.
  DrawParts(ACell, FCells.MonthCode(ACell.Col()), 12, false, TTimelineCells::kSilver);
}

void TFrameAllFarmsProperties::DrawBar(TReportCellDraw& ACell) {
  const TTimelineCells::TFarmRun& farm = FCells.Farm(ACell.Row());
  // The whole cell is the bar, divided by the run's months: 30 months over 300 pixels are 10
  // pixels each. The lower limit of 1 keeps at least one part to fill.
  DrawParts(ACell, farm.RunCode1, std::max(farm.Months, 1), true, TTimelineCells::kBarRule);
}
