/*
 * Lays one grid out as a row of plots with a legend at their right, in rows 0 to 14, and two value
 * blocks stacked below. Refresh takes the calendar and the offset flag from the selection, builds
 * both blocks and works out the widths and last indices that the cell handlers later read. All
 * items share one plot frame and one line list: drawing a plot cell refills both for its own item,
 * so afterwards they hold the item drawn last. A new smoothing or denominator choice leads back to
 * Refresh.
 */
#include "reports/summary/frames/frame_compare_sd_summary.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "common/number_format.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/month_plot.h"
#include "frames/plot/smooth_day.h"
#include "frames/plot/smooth_line.h"
#include "frames/plot/smooth_period.h"
#include "frames/plot/smooth_period_list.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/summary/frames/summary_frame_look.h"
#include "reports/summary/modules/report_items.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/panel_select_button.h"
#include "reports/summary/select/select_item.h"
#include "reports/summary/supplydemand/sd_summary_layout.h"

namespace {

constexpr const char* kSDSmoothKey = "smoothsd";
constexpr TColour kSDWhite = 0xFFFFFF;
constexpr TColour kSDSupply = 0x578B2E;  // sea green: red 46, green 139, blue 87
constexpr TColour kSDDemand = 0x8080F0;  // light coral: red 240, green 128, blue 128
constexpr int kSDPlotRows = 15;

TSmoothInterval SDInterval(int ASmooth) {
  switch (ASmooth) {
    case 1: return siTenDaily;
    case 2: return siMonthly;
    default: return siDaily;
  }
}

int SDSmoothOf(TSmoothInterval AInterval) { return AInterval == siTenDaily ? 1 : AInterval == siMonthly ? 2 : 0; }

// The farm context of the set, the farm or the plan.
const TFarmContext* ContextOf(TStoreObject* AData) {
  // The code letter alone decides the static_cast, so it must agree with the real class of the
  // object. Any other code gives a null context, which Refresh passes on to the first block.
  switch (TReportItems(AData).Code()) {
    case 'A': return &static_cast<TFarmData*>(AData)->GetContext();
    case 'F': return &static_cast<TFarm*>(AData)->GetContext();
    case 'P': return static_cast<TPlan*>(AData)->GetContext();
    default: return nullptr;
  }
}

}  // namespace

TFrameCompareSDSummary::TFrameCompareSDSummary(QWidget* AOwner) : TFramePlotReport(AOwner) {
  int smooth = GetPersist().GetAsInt(kSDSmoothKey);
  if (smooth < 0 || smooth > 2) smooth = 0;  // the menu stores nothing else
  FLines.SetInterval(SDInterval(smooth));
  Title().SetHelpPage("sdsummary");
  Title().SetPageName("Supply/Demand");
  Title().UID = 235;

  btnDenom = AddButtonBesidePrint();
  btnDenom->resize(100, btnDenom->height());
  FDenom = std::make_unique<TDenomSelect>("sdsummary");
  SetButton(*FDenom, btnDenom);
  // These two codes are not offered on this page; a code the selector lacks comes back null and is
  // skipped.
  for (const char code : {'T', 'H'})
    if (TSelectItem* item = FDenom->GetByCode(code)) item->SetVisible(false);
  FDenom->SetOnSelChange([this](TButtonSelect&) { Refresh(); });
  btnSmooth1 = AddButtonBesidePrint();
  btnSmooth1->resize(100, btnSmooth1->height());
  btnSmooth1->SetCaption("Smooth");
  btnSmooth1->SetArrow(true);
  btnSmooth1->SetArrowStyle(asMini);
  btnSmooth1->SetArrowDir(adDown);
  btnSmooth1->SetArrowPos(apRight);
  mnuSmooth = new QMenu(this);
  int tag = 0;
  for (const char* caption : {"Daily", "10-Daily", "Monthly"}) {
    QAction* item = mnuSmooth->addAction(QString::fromUtf8(caption));
    item->setCheckable(true);
    item->setData(tag);
    // The tag is captured by value, so each action keeps the number it was made with while the
    // loop counts on. The same number is stored as the action's data, by which CheckSmooth finds
    // the one to tick.
    connect(item, &QAction::triggered, this, [this, tag] { itmSmoothClick(tag); });
    ++tag;
  }
  btnSmooth1->SetPopupMenu(mnuSmooth);
  CheckSmooth();

  TQuorReport& grid = *QuorReport;
  SetUpSummaryGrid(grid, 0, 13, 32);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { DataGetCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DataDrawCell(ACell); };
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  SetUpSummaryPlot(Plot());
  Loaded();
}

// The selector goes first, while the button it was given still exists: the child widgets are
// destroyed later, by the base.
TFrameCompareSDSummary::~TFrameCompareSDSummary() { FDenom.reset(); }

const TViewFrameClass& TFrameCompareSDSummary::FrameCompareSDSummaryClass() {
  static const TViewFrameClass kClass{"TFrameCompareSDSummary",
                                      [](QWidget* AOwner) { return new TFrameCompareSDSummary(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareSDSummary::GetFrameClass() const { return FrameCompareSDSummaryClass(); }

TStoreObject* TFrameCompareSDSummary::SelObject() const {
  return GetSelObject() ? dynamic_cast<TStoreObject*>(GetSelObject()) : nullptr;
}

int TFrameCompareSDSummary::ItemCount() const { return TReportItems(SelObject()).GetItemCount(); }

void TFrameCompareSDSummary::CheckSmooth() {
  const int smooth = SDSmoothOf(FLines.GetInterval());
  for (QAction* item : mnuSmooth->actions()) item->setChecked(item->data().toInt() == smooth);
}

void TFrameCompareSDSummary::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& group = grid.GetGroups(0);
  // Cleared before the early return below, so a selection without items shows no footnote; the row
  // comes back only when a farm set warns about its range.
  group.FootNote().SetRowCount(0);
  CheckSmooth();
  TStoreObject* sel = SelObject();
  const TReportItems items(sel);
  Title().SetCompare(items.IsFarmSet());
  if (items.IsFarmSet()) static_cast<TFarmData*>(sel)->BuildCompareNames();
  FCal = items.GetCal();
  FIsOffset = items.IsOffset();
  const char denom = FDenom->GetSelCode();
  const std::string caption = FDenom->GetCaption();
  FBlock1.SetData(sel);
  FBlock1.Build(FIsOffset, ContextOf(sel), denom, caption);
  FBlock1.SetOrigin(0, 15);
  FBlock2.SetData(sel);
  FBlock2.Build(FIsOffset, denom, caption);
  // The second block starts right under the first, so the first must be built before its row count
  // is read: with 10 rows in it, they start at rows 15 and 25.
  FBlock2.SetOrigin(0, 15 + FBlock1.RowCount());
  const int n = items.GetItemCount();
  if (n == 0) return;
  FGraphW = SDGraphWidth(FBlock1.ColCount(), n);
  if (items.IsFarmSet() && static_cast<TFarmData*>(sel)->RangeWarning()) group.FootNote().SetRowCount(1);
  FMaxCol = FBlock1.ColCount() - 1;
  // FMaxCol and FMaxRow are last indices, not counts. Blocks of 10 and 8 rows under the 15 plot
  // rows end at row 10 + 8 + 14 = 32, and the band gets 33 rows.
  FMaxRow = FBlock1.RowCount() + FBlock2.RowCount() + 14;
  group.Data().SetColCount(FMaxCol + 1);
  group.Data().SetRowCount(FMaxRow + 1);
  group.Data().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}

void TFrameCompareSDSummary::itmSmoothClick(int ATag) {
  FLines.SetInterval(SDInterval(ATag));
  // Stored from the interval now in use and not from the tag, so a tag outside 0 to 2, which
  // SDInterval turns into daily, is saved as 0.
  GetPersist().SetAsInt(kSDSmoothKey, SDSmoothOf(FLines.GetInterval()));
  CheckSmooth();
  Refresh();
}

void TFrameCompareSDSummary::AddToPrintQueue(bool ANewItem) {
  PrintWithSmallHeader(*QuorReport, Plot(), [&] { TFramePlotReport::AddToPrintQueue(ANewItem); });
}

void TFrameCompareSDSummary::DataGetCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  const int col = ACell.Col();
  const int row = ACell.Row();
  const int n = ItemCount();
  // A plot starts in row 0 of every column that is a multiple of FGraphW, as long as there is an
  // item for it. With a width of 6 and two items, columns 0 and 6 start plots, while column 12
  // gives 12 / 6 = 2 and fails the last test. The test on FGraphW comes before the remainder and
  // keeps it from dividing by zero.
  if (n > 0 && FGraphW > 0 && row == 0 && col % FGraphW == 0 && col / FGraphW < n) {
    ACell.SetColSpan(FGraphW);
    ACell.SetRowSpan(kSDPlotRows);
    ACell.SetOwnerDraw(true);
  }
  // The legend is one cell per plot row, over the columns left of the band: with the plots ending
  // at column 11 and FMaxCol 14, it spans 14 - 12 + 1 = 3.
  if (n > 0 && col == n * FGraphW && row < kSDPlotRows) {
    ACell.SetColSpan(FMaxCol - n * FGraphW + 1);
    ACell.SetOwnerDraw(true);
  }
  ACell.Frame().Hide();
  ACell.SetColor(GetRowShadingColor(ACell.Preview()));
  ApplyModules(ACell, col, row, {&FBlock1, &FBlock2});
  // The edges are found from the spans, so these two lines must come after everything that sets
  // one. A legend cell at column 12 spanning 3 reaches FMaxCol 14 and gets the right edge, though
  // its own column is not the last.
  if (row + ACell.RowSpan() == FMaxRow + 1) ACell.Frame().Bottom().Shadow();
  if (col + ACell.ColSpan() == FMaxCol + 1) ACell.Frame().Right().Shadow();
}

void TFrameCompareSDSummary::DataDrawCell(TReportCellDraw& ACell) {
  const int n = ItemCount();
  const int col = ACell.Col();
  // These tests repeat those of DataGetCell, so a change to the layout has to be made in both
  // places.
  if (n > 0 && col == n * FGraphW && ACell.Row() < kSDPlotRows) {
    DrawLegend(ACell);
    return;
  }
  if (FGraphW > 0 && ACell.Row() == 0 && col % FGraphW == 0 && col / FGraphW < n) DrawPlot(ACell, col / FGraphW);
}

void TFrameCompareSDSummary::DrawPlot(TReportCellDraw& ACell, int AItem) {
  ACell.SetShaded(false);
  ACell.Frame().Hide();
  ACell.Frame().Top().Show();
  if (ACell.Col() == 0) ACell.Frame().Left().Show();
  ACell.SetColor(kSDWhite);
  ACell.SetText("");
  // The empty white cell is drawn before the checks, so an item without a plan still leaves a
  // blank plot area and not what was painted there before.
  ACell.Draw();
  const TReportItems items(SelObject());
  TPlan* plan = items.GetPlan(AItem);
  if (!ACell.Canvas() || !FCal || !plan) return;
  const char denom = FDenom->GetSelCode();
  FLines.Clear();
  // Both references stay in use after the second Add, so the list must not move its earlier lines
  // when it grows.
  TSmoothLine& supply = FLines.Add();
  TSmoothLine& demand = FLines.Add();
  ForEachSDDay(*plan, FIsOffset, denom, [&](int ADay, float ASupply, float ADemand) {
    TSmoothDay& s = supply.Days().Add();
    s.DateInt = ADay;
    s.Value = ASupply;
    TSmoothDay& d = demand.Days().Add();
    d.DateInt = ADay;
    d.Value = ADemand;
  });
  // The days went straight into the lines, so the list is told of the change before MaxValue1 and
  // Output read it.
  FLines.Touch();

  TPlotFrame& chart = Plot();
  TFont top = chart.AxisTop().GetCaption1Font();
  top.Bold = true;
  chart.AxisTop().SetCaption1Font(top);
  chart.AxisTop().SetCaption1(items.GetItemName(AItem));
  TPlotAxis& y = chart.AxisLeft();
  y.SetCaption1("kgDM" + FDenom->GetCaption() + "/d");
  y.SetMinValue(0);
  // The axis leaves a tenth of headroom: a highest value of 50 gives 55. A negative maximum gives
  // 0, so the top never falls below the minimum set above.
  y.SetMaxValue(std::max(0.0f, 1.1f * FLines.MaxValue1(*FCal)));
  const TMonthRange& display = FCal->GetDisplay();
  TQtCanvas& canvas = StartSummaryPlot(chart, ACell, display);
  TPlotAxis& x = chart.AxisBottom();
  const int start = display.GetStartDateInt();
  const TColour colours[2] = {kSDSupply, kSDDemand};
  for (int line = 0; line < 2; ++line) {
    // Output is the smoothed form of the line, and it may be null, in which case that line is
    // skipped and the other is still drawn.
    const TSmoothPeriodList* output = FLines.GetLine(line).Output();
    if (!output) continue;
    canvas.SetPenColour(colours[line]);
    canvas.SetPenStyle(TPenStyle::psSolid);
    float px = 0, py = 0;
    for (int k = 0; k < output->Count(); ++k) {
      const TSmoothPeriod& period = output->GetPeriod(k);
      px = static_cast<float>(period.DateInt() - start);
      py = period.Value();
      if (k == 0)
        canvas.MoveTo(x.Position(px), y.Position(py));
      else
        canvas.LineTo(x.Position(px), y.Position(py));
    }
    // A point sits at the start of its day, so the last value is carried on for one more day: a
    // final point at 364 is drawn through to 365.
    if (output->Count() > 0) canvas.LineTo(x.Position(px + 1), y.Position(py));
  }
  // The clipping has to end before the grid is redrawn, which comes last so that the grid lies
  // over the lines.
  chart.ClearClippingRegion(canvas);
  chart.RedrawGrid();
}

void TFrameCompareSDSummary::DrawLegend(TReportCellDraw& ACell) {
  ACell.SetColor(kSDWhite);
  ACell.Frame().Left().Hide();
  ACell.Frame().Right().Shadow();
  // Without top edges from row 1 down, the separate legend cells read as one box.
  if (ACell.Row() != 0) ACell.Frame().Top().Hide();
  if (ACell.Row() == 1 || ACell.Row() == 2) {
    ACell.SetText(ACell.Row() == 1 ? "Supply" : "Demand");
    // DrawLegendItem paints the cell itself, hence the return before the plain Draw.
    ACell.DrawLegendItem(ACell.Row() == 1 ? kSDSupply : kSDDemand);
    return;
  }
  ACell.SetText("");
  ACell.Draw();
}
