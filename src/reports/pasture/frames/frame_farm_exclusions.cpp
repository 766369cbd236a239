/*
 * Lets the user leave whole years out of a farm's results through a grid of tick boxes on a single
 * card. The constructor builds the panel and grid once and routes the cell callbacks to FCells,
 * which supplies the contents and takes the edits. Refresh binds FCells to the selected farm, and
 * only then sizes the columns and the card, because the column count comes from FCells.
 */
#include "reports/pasture/frames/frame_farm_exclusions.h"

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"

namespace {

constexpr int kRowHeight = 14;     // pixels, at the design text size
constexpr int kYearWidth = 80;     // pixels: one year column, and the label column (the group column half of it)
constexpr int kGridMargin = 8;     // pixels around the grid on its card

}  // namespace

TFrameFarmExclusions::TFrameFarmExclusions(QWidget* AOwner) : TFrameProperties(AOwner) {
  FEditable = true;
  Title().SetPageName("Exclusions");
  Title().SetHelpPage("farmexclusions");
  Title().UID = 264;

  pnlExclusions = new TCustomPanel(PanelFront);
  pnlExclusions->SetBevelOuter(bvNone);
  rptExclusions = new TQuorReport(pnlExclusions);
  rptExclusions->SetBorder(false);
  rptExclusions->SetReadOnly(false);
  pnlExclusions->SetBorderWidth(kGridMargin);
  TAlignLayout::SetAlign(*rptExclusions, alClient);
  pnlExclusions->AlignLayout().addWidget(rptExclusions);
  rptExclusions->SetPaging(rpButton);
  rptExclusions->SetTabAction(taDown);
  rptExclusions->SetRowHeight(kRowHeight);
  rptExclusions->SetGroupCount(1);
  rptExclusions->GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = rptExclusions->GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  // Two columns are enough until Refresh sets the count from FCells, here and for the data band.
  group.ColHeader().SetColCount(2);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitBasicCell1(ACell);
    FCells.HeaderCell(ACell);
  };
  group.Data().SetRowCount(TExclusionsCells::kRowCount);
  group.Data().SetColCount(2);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitBasicCell1(ACell);
    FCells.DataCell(ACell);
  };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    // DataEdited takes the tick first; the grid is refreshed only when it returns true.
    if (FCells.DataEdited(ACell.Col(), ACell.Row(), ACell.AsBoolean())) rptExclusions->Refresh(true);
  };
  for (TQuorReportBand* band : {&group.Total(), &group.FootNote()}) band->SetRowCount(0);
  Loaded();
}

TFrameFarmExclusions::~TFrameFarmExclusions() { FFarm = nullptr; }

const TViewFrameClass& TFrameFarmExclusions::FrameFarmExclusionsClass() {
  static const TViewFrameClass kClass{"TFrameFarmExclusions",
                                      [](QWidget* AOwner) { return new TFrameFarmExclusions(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameFarmExclusions::GetFrameClass() const { return FrameFarmExclusionsClass(); }

void TFrameFarmExclusions::Refresh() {
  TFrameProperties::Refresh();
  // Null when the selection is not a farm; FCells.Update is then called with null.
  FFarm = dynamic_cast<TFarm*>(GetSelObject());
  show();
  EnableOutputs(false, false);
  Title().SetPageName("Farm Exclusions");
  FCells.Update(FFarm, GetLocked());
  TQuorReportGroup& group = rptExclusions->GetGroups(0);
  group.ColHeader().SetColCount(FCells.ColCount());
  group.Data().SetColCount(FCells.ColCount());
  group.ColHeader().ResetSpanInfo();
  group.Data().ResetSpanInfo();
  const int scale = ScreenTextSize();
  // At text size 8 a row is 14 * 8 / 8 + 4 = 18 pixels; at size 10 it is 17 + 4 = 21, as the
  // division drops the half.
  const int rowHeight = kRowHeight * scale / 8 + 4;
  // One half column and the rest full: 5 columns at text size 8 give 80 * 9 / 2 = 360 pixels, that
  // is 40 + 4 * 80. Multiplying before halving keeps the half column exact.
  const int width = kYearWidth * (2 * FCells.ColCount() - 1) / 2 * scale / 8;
  // The added row is the column header.
  const int height = rowHeight * (TExclusionsCells::kRowCount + 1) + 4;
  // The margin counts on both sides, and the size must be set before ArrangeCards places the card.
  pnlExclusions->resize(width + 2 * kGridMargin, height + 2 * kGridMargin);
  ArrangeCards({pnlExclusions});
  rptExclusions->Refresh(true);
}
