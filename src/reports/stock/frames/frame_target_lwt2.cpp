/*
 * Edits a mob's target live weights in a small table under a plot row that shares its columns.
 * Refresh points FTable at the mob and its calendar, and the grid's handlers then draw the cells
 * from FTable. The plot is a separate panel that DrawPlotCell fits to the grid cell, while
 * PaintPlot draws the month lines. An edit goes back through TableAfterEdit to FTable, followed by
 * another Refresh. Open wraps all this in a modal window.
 */
#include "reports/stock/frames/frame_target_lwt2.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "common/app/undo_log.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/small/modal_form.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/stock/frames/live_weight_plot_drawer.h"

namespace {

constexpr TColour kTargetWhite = 0xFFFFFF;
constexpr TColour kTargetGrid = 0x808080;
constexpr TColour kTargetCoverGreen = 0x578B2E;
constexpr TColour kTargetRangeGreen = 0xB9D7C5;
constexpr int kTargetRows = 4;
constexpr int kTargetRowHeight = 20;  // pixels
constexpr int kTargetFormWidth = 800;
constexpr int kTargetFormHeight = 600;

}  // namespace

TFrameTargetLwt2::TFrameTargetLwt2(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("Target Live Weight");
  Title().SetHelpPage("targetlwt");
  Title().UID = 401;

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpNone);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.SetIsPlot(true);
  group.SetCaption("Table");
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.ColHeader(), &group.FootNote()}) band->SetRowCount(0);
  // The single data row holds the plot and the total band holds the editable table. Fourteen
  // columns are only a start; Refresh sets the number FTable gives.
  group.Data().SetColCount(14);
  group.Data().SetRowCount(1);
  group.Total().SetColCount(14);
  group.Total().SetRowCount(kTargetRows);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); };
  group.Total().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { TableAfterEdit(ACell); };
  FPrintPlotScaler = 0.7f;

  // The panel is a child of the grid, so its position is set in grid coordinates when DrawPlotCell
  // moves it over the plot row.
  pltCover = new TDragPanel(QuorReport);
  TLiveWeightPlotDrawer::StyleRowPlot(*pltCover, 0, true);
  TPlotAxis& left = pltCover->Plot().AxisLeft();
  left.SetCaption1("Cover");
  left.SetCaption2("(kgDM/ha)");
  pltCover->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PaintPlot(ACanvas); };
  Loaded();
}

TFrameTargetLwt2::~TFrameTargetLwt2() = default;

const TViewFrameClass& TFrameTargetLwt2::FrameTargetLwt2Class() {
  static const TViewFrameClass kClass{"TFrameTargetLwt2",
                                      [](QWidget* AOwner) { return new TFrameTargetLwt2(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameTargetLwt2::GetFrameClass() const { return FrameTargetLwt2Class(); }

// Four rows of 20 pixels make 80.
int TFrameTargetLwt2::GetTableHeight() const {
  return QuorReport->GetGroups(0).Total().RowCount() * kTargetRowHeight;
}

void TFrameTargetLwt2::Open(TMob& AMob, QWidget* AParent, bool ALocked) {
  // The undo entry and the snapshot come before the editor exists, so they hold the state before
  // the first change.
  if (TUndoLog* log = FindUndoLog()) log->Add("Edit Target Lwts", AMob.GetName(), "");
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  TModalForm form("TfrmTargetLwt", AParent);
  form.setWindowTitle(QStringLiteral("Target Live Weight"));
  form.resize(kTargetFormWidth, kTargetFormHeight);
  auto* layout = new QVBoxLayout(&form);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* editor = new TFrameTargetLwt2(nullptr);
  // The form becomes the editor's parent and deletes it when this method returns.
  editor->setParent(&form);
  layout->addWidget(editor);
  // The lock and the mob must be set before Refresh, which loads the table for the selected
  // object.
  editor->SetLocked(ALocked);
  editor->SetSelObject(&AMob);
  editor->Refresh();
  form.ShowModal();
}

void TFrameTargetLwt2::Refresh() {
  TFrameReport::Refresh();
  FMob = dynamic_cast<TMob*>(GetSelObject());
  FCal = FMob ? FMob->GetCal() : nullptr;
  // The source has to be set first, because the column count used below comes from the table.
  // Without a mob both pointers passed are null.
  FTable.SetSource(FMob, FCal, GetMiniature());
  if (GetMiniature()) pltCover->Plot().AxisLeft().SetCaption1("Cover");
  show();
  EnableOutputs(true, true);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // Both bands get the same number of columns so that the months of plot and table line up.
  for (TQuorReportBand* band : {&group.Data(), &group.Total()}) {
    band->SetColCount(FTable.GetColCount());
    band->ResetSpanInfo();
  }
  // Clearing first keeps the entries from piling up with each refresh.
  FLegend.Clear();
  FLegend.Add("Target Cover", kTargetCoverGreen);
  FLegend.Add("Target Range", kTargetRangeGreen);
  QuorReport->Invalidate();
  QuorReport->update();
  // The plot panel is a widget of its own, so repainting the grid is not enough.
  pltCover->Invalidate();
  pltCover->update();
}

void TFrameTargetLwt2::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetColWidth(FTable.GetColWidth(ACell.Col()));
  ACell.Frame().Left().Show();
  ACell.Frame().Top().Show();
  if (ACell.Preview()) ACell.Frame().Right().Shadow();
  if (ACell.Col() == 0) {
    ACell.SetColor(kHeaderCellColor);
    ACell.SetOwnerDraw(true);
    // Column 0 spans the whole row, so the plot is drawn as one cell: with a last column of 13 the
    // span is 14.
    ACell.SetColSpan(FTable.GetMaxCol() + 1);
    ACell.SetText("(kg)");
  }
}

void TFrameTargetLwt2::DrawPlotCell(TReportCellDraw& ACell) {
  ACell.SetText("");
  ACell.SetColor(kHeaderCellColor);
  ACell.Draw();
  TPlotFrame& chart = pltCover->Plot();
  const float total = FTable.GetTotWidth();
  // Converts a width in the table's units to pixels of this cell. In a cell 700 pixels wide with a
  // total of 14, a margin of 2 becomes 100 pixels. A total of zero gives 0 and avoids the
  // division.
  const auto pixels = [&](float AWidth) {
    return total > 0 ? static_cast<int>(std::nearbyint(ACell.Width() * AWidth / total)) : 0;
  };
  // The axis space is taken off so that the axis labels reach into the left margin and the plot
  // area itself begins at the first column after it. A margin of 100 pixels and an axis space of
  // 40 put the panel 60 pixels into the cell.
  const int left = ACell.Left() + pixels(FTable.GetLeftMarginWidth()) - chart.AxisLeft().AxisSpace();
  const int right = ACell.Right() - pixels(FTable.GetRightMarginWidth());
  // In preview the live panel is laid over the cell, at least one pixel in size however narrow the
  // grid gets; otherwise the plot is drawn straight onto the cell's canvas.
  if (ACell.Preview()) {
    pltCover->setGeometry(left - 1, ACell.Top(), std::max(1, right - left + 2), std::max(1, ACell.Height() - 1));
    pltCover->show();
    pltCover->raise();
  } else if (TQtCanvas* canvas = ACell.Canvas()) {
    TRect area{left, ACell.Top(), right, ACell.Bottom()};
    pltCover->DrawToExternalCanvas(*canvas, area, true);
    pltCover->DrawToExternalCanvas(*canvas, area, false);
  }
  ACell.DrawFrame();
  FLegend.SetColorBackground(kHeaderCellColor);
  FLegend.SetColorFrame(kHeaderCellColor);
  // The legend is drawn in the right margin, so it is left out when the table has none.
  if (TQtCanvas* canvas = ACell.Canvas(); canvas && FTable.GetRightMarginWidth() > 0)
    FLegend.PrintToCanvas(*canvas, TRect{right, ACell.Top() + 1, ACell.Right() - 1, ACell.Bottom()});
}

void TFrameTargetLwt2::PaintPlot(TQtCanvas& ACanvas) {
  TPlotFrame& chart = pltCover->Plot();
  if (!FCal) return;
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  TPlotAxis& bottom = chart.AxisBottom();
  // The bottom axis runs from 0 to the months' total width. It must be set before the grid is
  // redrawn and before Position is used.
  bottom.SetStartMonth(0);
  bottom.SetMinValue(0);
  bottom.SetMaxValue(static_cast<float>(months.GetTotalWidth()));
  chart.RedrawGrid();
  const TPlotAxis& left = chart.AxisLeft();
  ACanvas.SetPenColour(chart.ProcessColor(kTargetGrid));
  double width = 0;
  for (int i = 0; i < months.GetCount(); ++i) {
    // The widths are summed, so each line stands at the end of its month: widths of 2, 1 and 1
    // give lines at 2, 3 and 4, the last on the right edge.
    width += months.GetMonth(i)->GetWidth();
    const int x = bottom.Position(static_cast<float>(width));
    ACanvas.MoveTo(x, left.Position(left.GetMaxValue()));
    ACanvas.LineTo(x, left.Position(left.GetMinValue()));
  }
}

void TFrameTargetLwt2::GetTableCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetBold(false);
  // The frame is switched off whole and only the outer edges are shown again, which draws a box
  // around the table without inner lines.
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  const int col = ACell.Col();
  ACell.SetColWidth(FTable.GetColWidth(col));
  if (row == 0) ACell.Frame().Top().Show();
  if (row == TTargetLwtTable::kMaxRow) ACell.Frame().Bottom().Shadow();
  if (col == 0) ACell.Frame().Left().Show();
  // Without a right margin the column before the last must carry the right edge as well, since the
  // last one has no width to show it.
  if (ACell.Preview() && (col == FTable.GetMaxCol() || (FTable.GetRightMarginWidth() == 0 && col == FTable.GetMaxCol() - 1)))
    ACell.Frame().Right().Shadow();
  const TLiveWeightCell cell = FTable.GetCell(row, col, GetLocked());
  if (cell.Header) {
    ACell.SetColor(kHeaderCellColor);
    ACell.SetText(cell.Text);
    if (row == 0 && col >= 2) ACell.SetAlignment(caCenter);
    return;
  }
  // A cell that is neither a header nor has a value stays blank and cannot be edited.
  if (!cell.HasValue) return;
  InitDataCell(ACell, rfEdit);
  // A target of zero is shown as 0 and not as an empty cell.
  ACell.SetBlankZero(false);
  ACell.SetDecimals(0);
  ACell.SetAsFloat(cell.Value);
  if (cell.Editable) {
    ACell.SetColor(kTargetWhite);
    ACell.SetState(csEditable);
  }
}

void TFrameTargetLwt2::TableAfterEdit(TReportCellEdit& ACell) {
  QuorReport->SetFocus();
  // The lock is passed on so that the table can refuse the edit; the page is redrawn only if
  // SetCell reports true.
  if (FTable.SetCell(ACell.Row(), ACell.Col(), static_cast<float>(ACell.AsFloat()), GetLocked())) Refresh();
}
