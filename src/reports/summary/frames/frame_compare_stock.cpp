/*
 * Shows one stock class of the selected object as a live weight plot, an intake plot, a legend and
 * the cells FPage supplies. FPage holds the choice, the layout counts and the cell contents, so
 * Refresh updates it first and then takes the menu, the captions and the band sizes from it. A
 * menu click only writes the choice into FPage and refreshes, which also rebuilds the menu with
 * its ticks. The two plots share one plot frame, set up afresh for each as it is drawn.
 */
#include "reports/summary/frames/frame_compare_stock.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "common/draw/color_utils.h"
#include "common/number_format.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/base/month_plot.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/summary/frames/summary_frame_look.h"

namespace {

constexpr TColour kStockWhite = 0xFFFFFF;
constexpr int kStockPlotRows = 15;

}  // namespace

// One value shared by all pages of this class while the program runs, -1 until a page has written
// it. A new page starts from it; each refresh and the destructor write it back, so the last writer
// decides what the next page opens with.
int& TFrameCompareStock::RememberedChoice() {
  static int choice = -1;
  return choice;
}

TFrameCompareStock::TFrameCompareStock(QWidget* AOwner) : TFramePlotReport(AOwner) {
  FPage.FSelIndex = RememberedChoice();
  Title().SetPageName("Stock Report");
  Title().SetHelpPage("farmstock");
  Title().UID = 236;

  TQuorReport& grid = *QuorReport;
  SetUpSummaryGrid(grid, 2, 8, 14);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { HeaderGetCell(ACell); };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { DataGetCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DataDrawCell(ACell); };
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  SetUpSummaryPlot(Plot());

  btnStockClass = AddButtonBesidePrint();
  btnStockClass->resize(180, btnStockClass->height());
  btnStockClass->SetCaption("Stock Class");
  btnStockClass->SetArrow(true);
  btnStockClass->SetArrowStyle(asMini);
  btnStockClass->SetArrowDir(adDown);
  btnStockClass->SetArrowPos(apRight);
  // Left empty here, since the entries depend on the selected object; RebuildMenu fills it on each
  // refresh.
  mnuStockClass = new QMenu(this);
  btnStockClass->SetPopupMenu(mnuStockClass);
  Loaded();
}

TFrameCompareStock::~TFrameCompareStock() { RememberedChoice() = FPage.FSelIndex; }

const TViewFrameClass& TFrameCompareStock::FrameCompareStockClass() {
  static const TViewFrameClass kClass{"TFrameCompareStock",
                                      [](QWidget* AOwner) { return new TFrameCompareStock(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareStock::GetFrameClass() const { return FrameCompareStockClass(); }

void TFrameCompareStock::Refresh() {
  TFramePlotReport::Refresh();
  EnableOutputs(true, true);
  TQuorReport& grid = *QuorReport;
  TQuorReportGroup& group = grid.GetGroups(0);
  FPage.Refresh(GetSelObject() ? dynamic_cast<TStoreObject*>(GetSelObject()) : nullptr);
  Title().SetCompare(FPage.IsFarmSet());
  group.FootNote().SetRowCount(FPage.RangeWarning() ? 1 : 0);
  RebuildMenu();
  // Taken after FPage has refreshed, so what is remembered is the choice as FPage left it.
  RememberedChoice() = FPage.FSelIndex;
  if (const TFarmSC* item = FPage.SelItem()) {
    Title().SetPageName(item->FullName());
    btnStockClass->SetCaption(item->FullName());
  }
  group.ColHeader().SetColCount(FPage.FMaxCol + 1);
  group.Data().SetColCount(FPage.FMaxCol + 1);
  group.Data().SetRowCount(FPage.FMaxRow + 1);
  group.Data().ResetSpanInfo();
  grid.Invalidate();
  grid.update();
}

void TFrameCompareStock::RebuildMenu() {
  mnuStockClass->clear();
  // A lambda cannot name itself, so it is passed to itself as ASelf to fill submenus of any depth.
  // The return type has to be written out, because the body calls itself before one could be
  // deduced.
  const auto addEntries = [this](QMenu& AMenu, const std::vector<TStockMenuEntry>& AEntries, auto& ASelf) -> void {
    for (const TStockMenuEntry& entry : AEntries) {
      if (entry.Separator) {
        AMenu.addSeparator();
        continue;
      }
      if (!entry.Items.empty()) {
        QMenu* sub = AMenu.addMenu(QString::fromStdString(entry.Caption));
        ASelf(*sub, entry.Items, ASelf);
        continue;
      }
      QAction* action = AMenu.addAction(QString::fromStdString(entry.Caption));
      action->setEnabled(entry.Enabled);
      action->setData(entry.Tag);
      // An entry with a negative tag is a caption only: it gets no tick mark and no click handler.
      if (entry.Tag < 0) continue;
      action->setCheckable(true);
      action->setChecked(entry.Checked);
      // The tag is copied because entry refers into a list that need not outlive this call, while
      // the handler runs much later.
      const int tag = entry.Tag;
      connect(action, &QAction::triggered, this, [this, tag] { ItemClick(tag); });
    }
  };
  addEntries(*mnuStockClass, FPage.Menu(), addEntries);
}

void TFrameCompareStock::ItemClick(int ATag) {
  FPage.FSelIndex = ATag;
  Refresh();
}

void TFrameCompareStock::AddToPrintQueue(bool ANewItem) {
  PrintWithSmallHeader(*QuorReport, Plot(), [&] { TFramePlotReport::AddToPrintQueue(ANewItem); });
}

TRenderedBlock TFrameCompareStock::RenderGroupToFile(TQuorReport& AReport, const std::string& ACaption,
                                                     const std::string& ASubCaption, int AGroup, bool ANoVersion) {
  // The two title rows are taken out while the text is rendered and put back on both ways out. If
  // an exception skipped that, the screen would lose its title. The 2 must match the row span in
  // HeaderGetCell.
  TQuorReportBand& header = QuorReport->GetGroups(0).ColHeader();
  header.SetRowCount(0);
  try {
    TRenderedBlock block = TFramePlotReport::RenderGroupToFile(AReport, ACaption, ASubCaption, AGroup, ANoVersion);
    header.SetRowCount(2);
    return block;
  } catch (...) {
    header.SetRowCount(2);
    throw;
  }
}

void TFrameCompareStock::HeaderGetCell(TReportCell& ACell) {
  const TFarmSC* item = FPage.SelItem();
  if (!item) return;
  InitBasicCell(ACell);
  ACell.SetText("");
  ACell.SetColor(kStockWhite);
  ACell.SetShaded(false);
  ACell.SetBold(false);
  ACell.Frame().Hide();
  // One cell covers the whole header band, so the class name runs across both plots and the
  // legend; its open bottom edge joins it to the plots below.
  if (ACell.Col() == 0 && ACell.Row() == 0) {
    ACell.SetColSpan(FPage.FMaxCol + 1);
    ACell.SetRowSpan(2);
    ACell.SetBold(true);
    ACell.SetSize(12);
    ACell.SetText(item->FullName());
    ACell.Frame().Show();
    ACell.Frame().Bottom().Hide();
    ACell.Frame().Right().Shadow();
  }
}

void TFrameCompareStock::DataGetCell(TReportCell& ACell) {
  // With no class selected the cell is left as the grid handed it over, and FPage is not asked.
  if (!FPage.SelItem()) return;
  InitBasicCell(ACell);
  FPage.GetCell(ACell);
}

void TFrameCompareStock::DataDrawCell(TReportCellDraw& ACell) {
  const int col = ACell.Col();
  if (col == 0) DrawPlot(ACell, false);
  if (col == FPage.FGraphW) DrawPlot(ACell, true);
  // With a graph width of 4 the plots start at columns 0 and 4 and the legend at 8. The legend is
  // drawn a row at a time, so it needs the row limit to stay out of the rows below the plots.
  if (col == 2 * FPage.FGraphW && ACell.Row() < kStockPlotRows) DrawLegend(ACell);
}

void TFrameCompareStock::DrawPlot(TReportCellDraw& ACell, bool AIntake) {
  const TFarmSC* item = FPage.SelItem();
  const int n = FPage.Items().GetItemCount();
  ACell.SetShaded(false);
  if (!AIntake) ACell.Frame().Left().Show();
  ACell.Frame().Bottom().Hide();
  TPlotFrame& chart = Plot();
  ACell.SetColor(chart.GetColorBackground());
  ACell.SetText("");
  ACell.Draw();
  if (!item || n == 0 || !ACell.Canvas() || !FPage.FCal) return;
  // The scale is taken once from the whole stock class, before the loop over the items, so every
  // line in the plot is read against the same axis.
  const TStockScale scale = AIntake ? IntakeScale(*item) : LiveWeightScale(*item);
  TFont top = chart.AxisTop().GetCaption1Font();
  top.Bold = true;
  chart.AxisTop().SetCaption1Font(top);
  chart.AxisTop().SetCaption1(AIntake ? "Intake" : "Live Weight");
  TPlotAxis& y = chart.AxisLeft();
  y.SetCaption1(AIntake ? "kgDM/hd/d" : "kg");
  y.SetMinValue(static_cast<float>(scale.Min));
  y.SetMaxValue(static_cast<float>(scale.Max));
  const TMonthRange& display = FPage.FCal->GetDisplay();
  TQtCanvas& canvas = StartSummaryPlot(chart, ACell, display);
  TPlotAxis& x = chart.AxisBottom();
  const double start = display.GetStartDateInt();
  for (int i = 0; i < n; ++i) {
    const TFarmSCPlan* plan = item->FindPlan(i);
    if (!plan) continue;
    // The colour follows the item's index, counting items skipped for having no such class,
    // because the legend colours by the same index. Numbering only the drawn lines would shift the
    // colours away from their names.
    canvas.SetPenColour(IndexToColor(i));
    canvas.SetPenStyle(TPenStyle::psSolid);
    const TFarmSCPeriodList& periods = plan->GetPeriods();
    for (int k = 0; k < periods.Count(); ++k) {
      const TFarmSCPeriod& p = periods.GetPeriod(k);
      const auto x1 = static_cast<float>(p.FDay1 - start);
      // The last day counts in full, hence the + 1: with the display starting at day 1000, a
      // period of days 1000 to 1009 runs from 0 to 10, and one starting on day 1010 continues at
      // 10.
      const auto x2 = static_cast<float>(p.FDay2 + 1 - start);
      const float y1 = AIntake ? p.Intake1() : p.Lwt1();
      const float y2 = AIntake ? p.Intake2() : p.Lwt2();
      if (k == 0) canvas.MoveTo(x.Position(x1), y.Position(y1));
      else canvas.LineTo(x.Position(x1), y.Position(y1));
      canvas.LineTo(x.Position(x2), y.Position(y2));
    }
  }
  chart.ClearClippingRegion(canvas);
  chart.RedrawGrid();
}

void TFrameCompareStock::DrawLegend(TReportCellDraw& ACell) {
  ACell.SetColor(kStockWhite);
  ACell.Frame().Left().Hide();
  const TReportItems items = FPage.Items();
  const int row = ACell.Row();
  // Item i stands in row i + 2, below two blank rows, so the 15 legend rows hold items 0 to 12.
  // The other rows are painted blank.
  if (FPage.SelItem() && row >= 2 && row - 2 < items.GetItemCount()) {
    ACell.SetText(items.GetItemName(row - 2));
    ACell.DrawLegendItem(IndexToColor(row - 2));
    return;
  }
  ACell.SetText("");
  ACell.Draw();
}
