/*
 * Shows live weights as a single grid whose plot row and table rows share FTable's columns, so
 * each month in the plot stands above its own figures. Refresh works out the mob, plan, calendar
 * and farm, passes them to FTable and FDrawer, and sets the axis range and the row counts. On
 * screen pltLwt floats over the plot cell and DrawPlotCell places it; for other canvases the same
 * panel is drawn into the cell. The show switches, the unit colours and month expansion each
 * change a piece of state and then call Refresh. Print, queue and image copy run inside
 * WithPrintAxisFonts, which changes the axis fonts and sets FPrinting for that time.
 */
#include "reports/stock/frames/frame_live_weights2.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <functional>

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/palette/report_colors.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/printing/print_info.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/allocation.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/periods/period_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/stock/frames/frame_live_weights3.h"
#include "reports/stock/lwt/live_weight_plot_model.h"

namespace {

constexpr TColour kLwtWhite = 0xFFFFFF;
constexpr TColour kLwtConceptus = 0x0000FF;  // red
// Rows 0 to 2: the clickable month headings and two rows of figures. Refresh gives the total band
// either this count or 0.
constexpr int kLwtTableRows = 3;
constexpr int kLwtRowHeight = 20;  // pixels a table row takes in the page's layout
constexpr int kLwtPrintAxisFont = 7;  // points
constexpr int kLwtExpandGlyph = 16;  // pixels
constexpr int kLwtShowPanelWidth = 81;
constexpr int kLwtBlankPanelWidth = 41;

// The blank tool-bar panel that switches the unit colours on a double-click.
class TLwtBlankPanel : public TCustomPanel {
public:
  using TCustomPanel::TCustomPanel;
  std::function<void()> OnDblClick;

protected:
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override {
    // The handler may be unset, and calling an empty std::function throws.
    if (OnDblClick) OnDblClick();
    // Accepting the event keeps the double-click from passing on to the tool bar behind the panel.
    AEvent->accept();
  }
};

}  // namespace

TFrameLiveWeights2::TFrameLiveWeights2(QWidget* AOwner) : TFrameReport(AOwner) {
  FShow.LoadFromPersist("lwts");
  // True when the owner is the other live-weights frame; a null owner gives false.
  FHosted = dynamic_cast<TFrameLiveWeights3*>(AOwner) != nullptr;
  FEditable = true;
  Title().SetPageName("Live Weights");
  Title().SetHelpPage("liveweights");

  auto* blank = new TLwtBlankPanel(pnlToolBar1);
  blank->SetAlign(alRight);
  blank->resize(kLwtBlankPanelWidth, 30);
  blank->OnDblClick = [this] { Panel1DblClick(); };
  Panel1 = blank;
  pnlShow = AddAlignedPanel(*pnlToolBar1, alRight, kLwtShowPanelWidth, 30);
  auto* btnShow = new TPanelButton(pnlShow);
  btnShow->SetCaption("Show");
  btnShow->setToolTip(QStringLiteral("Print"));
  btnShow->setGeometry(2, 2, kLwtShowPanelWidth - 4, 26);
  mnuShow = new QMenu(this);
  itmShowPlot = mnuShow->addAction(QStringLiteral("Plot"), [this] { itmShowPlotClick(); });
  itmShowTable = mnuShow->addAction(QStringLiteral("Table"), [this] { itmShowTableClick(); });
  mnuShow->addSeparator();
  itmShowAll = mnuShow->addAction(QStringLiteral("Show All"), [this] { itmShowAllClick(); });
  itmHideAll = mnuShow->addAction(QStringLiteral("Hide All"), [this] { itmHideAllClick(); });
  // Clicking a checkable item flips its tick by itself, but Refresh sets the ticks again from
  // FShow, which is what decides.
  for (QAction* item : {itmShowPlot, itmShowTable}) item->setCheckable(true);
  btnShow->SetPopupMenu(mnuShow);

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetPaging(rpNone);
  grid.SetMaxColWidth(60);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.SetIsPlot(true);
  group.SetCaption("Table");
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.ColHeader(), &group.FootNote()}) band->SetRowCount(0);
  // The data band (plot) and the total band (table) must have the same number of columns, or the
  // months would not line up. Refresh sets both again when a month is expanded.
  group.Data().SetColCount(FTable.GetColCount());
  group.Data().SetRowCount(1);
  group.Total().SetColCount(FTable.GetColCount());
  group.Total().SetRowCount(kLwtTableRows);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); };
  group.Total().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawTableCell(ACell); };
  group.Total().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { TableAfterEdit(ACell); };
  group.Total().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { TableClick(ACell); };
  FPrintPlotScaler = 0.7f;

  // The plot panel lies over the plot cell; the paint of the cell places it.
  pltLwt = new TDragPanel(QuorReport);
  TLiveWeightPlotDrawer::StyleRowPlot(*pltLwt, -1, false);
  pltLwt->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) {
    // Worked out afresh at each paint, so it follows edits made to the model since the last
    // refresh.
    FCanEditInitial = TLiveWeightPlotModel(FMob, FCal, false).GetCanEditInitial();
    // The second flag goes off while FPrinting is set, and the third carries the unit colours
    // switched by Panel1DblClick.
    FDrawer->Paint(pltLwt->Plot(), ACanvas, {false, !FPrinting, FShowUnitColors, true});
  };
  FDrawer = std::make_unique<TLiveWeightPlotDrawer>(*pltLwt, false);
  pltLwt->OnDragStart = [this](TDragPanel* ASender) { FDrawer->DragStart(ASender, GetLocked()); };
  pltLwt->OnDragMove = [this](TDragPanel* ASender) { FDrawer->DragMove(ASender, GetLocked()); };
  pltLwt->OnDragEnd = [this](TDragPanel* ASender) { FDrawer->DragEnd(ASender, GetLocked()); };
  pltLwt->OnDragClick = [this](TDragPanel* ASender) { FDrawer->DragClick(ASender, GetLocked()); };
  Loaded();
}

TFrameLiveWeights2::~TFrameLiveWeights2() = default;

const TViewFrameClass& TFrameLiveWeights2::FrameLiveWeights2Class() {
  static const TViewFrameClass kClass{"TFrameLiveWeights2",
                                      [](QWidget* AOwner) { return new TFrameLiveWeights2(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameLiveWeights2::GetFrameClass() const { return FrameLiveWeights2Class(); }

int TFrameLiveWeights2::GetTableHeight() const {
  // Follows the rows now in the band: 3 rows of 20 give 60 pixels, and a hidden table gives 0.
  return QuorReport->GetGroups(0).Total().RowCount() * kLwtRowHeight;
}

void TFrameLiveWeights2::Refresh() {
  TFrameReport::Refresh();
  // The grid disappears only when both plot and table are off. The plot panel has its own switch,
  // since the grid may be showing the table alone.
  QuorReport->setVisible(FShow.Any());
  pltLwt->setVisible(FShow.Plot().GetVisible());
  itmShowPlot->setChecked(FShow.Plot().GetVisible());
  itmShowTable->setChecked(FShow.Table().GetVisible());
  // One of the two items shows at a time. With just the plot visible, something is shown, so the
  // menu offers "Hide All".
  itmHideAll->setVisible(FShow.Any());
  itmShowAll->setVisible(!FShow.Any());
  pnlShow->setVisible(FShow.GetActive() && !GetFaded());

  TUndoObject* selected = GetSelObject();
  // A mob sets both the mob and its plan. A farm or a plan sets only FPlan, so FMob keeps the mob
  // selected before and the page goes on showing it against the new plan's calendar.
  if (auto* mob = dynamic_cast<TMob*>(selected)) {
    FMob = mob;
    FPlan = mob->GetAncestor<TPlan>();
  } else if (auto* farm = dynamic_cast<TFarm*>(selected)) {
    FPlan = farm->GetPlan();
  } else if (auto* plan = dynamic_cast<TPlan*>(selected)) {
    FPlan = plan;
  }
  // The plan's calendar comes first, then the mob's own when there is no plan, and null when there
  // is neither. The farm is found in the same order.
  FCal = FPlan ? FPlan->GetCal() : FMob ? FMob->GetCal() : nullptr;
  FFarm = FPlan ? FPlan->GetAncestor<TFarm>() : FMob ? FMob->GetAncestor<TFarm>() : nullptr;
  FTable.SetSource(FMob, FCal);
  FDrawer->SetSource(FMob, FCal, FFarm);

  show();
  EnableOutputs(true, true);
  const TLiveWeightPlotModel model(FMob, FCal, false);
  TPlotFrame& chart = pltLwt->Plot();
  chart.AxisLeft().SetMaxValue(model.GetMaxLwt());
  // The bottom axis runs in month widths, so an expanded month widens; it shows no labels of its own.
  TPlotAxis& bottom = chart.AxisBottom();
  bottom.SetStartMonth(0);
  bottom.SetMinValue(0);
  bottom.SetMaxValue(static_cast<float>(model.GetMaxX()));

  TQuorReportGroup& group = QuorReport->GetGroups(0);
  // Expanding a month changes the number of columns, and spans are held by column, so those set
  // for the old layout have to go.
  for (TQuorReportBand* band : {&group.Data(), &group.Total()}) {
    band->SetColCount(FTable.GetColCount());
    band->ResetSpanInfo();
  }
  // The legend is a member that outlives the refresh; without clearing it, each refresh would add
  // the captions again.
  FLegend.Clear();
  for (const std::string& caption : model.LegendCaptions())
    FLegend.Add(caption, caption == "Fleece" ? kLwtWhite : kLwtConceptus);
  // A part is hidden by giving its band no rows, which leaves its handlers in place for when it
  // returns.
  group.Data().SetRowCount(FShow.Plot().GetVisible() ? 1 : 0);
  group.Total().SetRowCount(FShow.Table().GetVisible() ? kLwtTableRows : 0);
  QuorReport->Invalidate();
  QuorReport->update();
  pltLwt->Invalidate();
  pltLwt->update();
}

// The show and hide switches.

void TFrameLiveWeights2::itmShowPlotClick() {
  // The new state is the opposite of the one in FShow, not the tick of the menu item, so the two
  // cannot drift apart.
  FShow.Plot().SetVisible(!FShow.Plot().GetVisible());
  Refresh();
}

void TFrameLiveWeights2::itmShowTableClick() {
  FShow.Table().SetVisible(!FShow.Table().GetVisible());
  Refresh();
}

void TFrameLiveWeights2::itmShowAllClick() {
  FShow.ShowAll();
  Refresh();
}

void TFrameLiveWeights2::itmHideAllClick() {
  FShow.HideAll();
  Refresh();
}

void TFrameLiveWeights2::Panel1DblClick() {
  FShowUnitColors = !FShowUnitColors;
  Refresh();
}

// Printing: the left axis at 7 points for the print only.

void TFrameLiveWeights2::WithPrintAxisFonts(const std::function<void()>& AWork) {
  TPlotAxis& left = pltLwt->Plot().AxisLeft();
  // One size is remembered and later put back on the labels and both captions, so the three are
  // expected to share a size on screen.
  const int remembered = left.GetLabelFont().Size;
  const auto setSize = [&left](int ASize) {
    // Each font is copied, resized and set back, which keeps its other properties.
    TFont label = left.GetLabelFont();
    TFont caption1 = left.GetCaption1Font();
    TFont caption2 = left.GetCaption2Font();
    label.Size = caption1.Size = caption2.Size = ASize;
    left.SetLabelFont(label);
    left.SetCaption1Font(caption1);
    left.SetCaption2Font(caption2);
  };
  setSize(kLwtPrintAxisFont);
  // Set for the length of the work so that paints of pltLwt leave out what belongs to the screen.
  FPrinting = true;
  try {
    AWork();
  } catch (...) {
    FPrinting = false;
    setSize(remembered);
    throw;
  }
  FPrinting = false;
  setSize(remembered);
}

void TFrameLiveWeights2::btnPrintClick() {
  // The qualified name runs the base class's version. A plain call would come back to this method
  // and never end.
  WithPrintAxisFonts([this] { TFrameReport::btnPrintClick(); });
  // Reached only when printing returned without an exception.
  printing::GetPrintInfo().Ready = true;
}

void TFrameLiveWeights2::AddToPrintQueue(bool ANewItem) {
  WithPrintAxisFonts([this, ANewItem] { TFrameReport::AddToPrintQueue(ANewItem); });
}

void TFrameLiveWeights2::itmCopyImageClick() {
  WithPrintAxisFonts([this] { TFrameReport::itmCopyImageClick(); });
}

// The plot row.

void TFrameLiveWeights2::GetPlotCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.Frame().Left().Show();
  ACell.Frame().Top().Show();
  ACell.Frame().Right().Shadow();
  // With the table below, the plot needs a dividing line; on its own its bottom is the outer edge
  // and takes the shadow.
  if (FShow.Table().GetVisible())
    ACell.Frame().Bottom().Show();
  else
    ACell.Frame().Bottom().Shadow();
  // Set for each column, including those the plot cell covers, because the table rows below use
  // the same columns.
  ACell.SetColWidth(FTable.GetColWidth(ACell.Col()));
  if (ACell.Col() == 0) {
    ACell.SetColor(kHeaderCellColor);
    ACell.SetOwnerDraw(true);
    // The first cell is merged across the full width, so the plot is drawn once. With a highest
    // column of 13 it spans 14.
    ACell.SetColSpan(FTable.GetMaxCol() + 1);
  }
}

void TFrameLiveWeights2::DrawPlotCell(TReportCellDraw& ACell) {
  ACell.SetText("");
  ACell.SetColor(kHeaderCellColor);
  ACell.Draw();
  TPlotFrame& chart = pltLwt->Plot();
  const float totWidth = FTable.GetTotWidth();
  // Turns the width of the heading columns into pixels in this cell. A cell 600 wide with a left
  // margin of 10 out of a total of 60 gives 600 * 10 / 60 = 100. The test keeps a total of zero
  // from being divided by.
  const int margin = totWidth > 0 ? static_cast<int>(std::nearbyint(ACell.Width() * FTable.GetLeftMarginWidth() /
                                                                    totWidth))
                                  : ACell.Width();
  // The space for the axis labels is taken off, so it is the axis line, not its labels, that
  // stands at the start of the first month.
  int left = ACell.Left() + margin - chart.AxisLeft().AxisSpace();
  FLegend.SetColorBackground(kHeaderCellColor);
  FLegend.SetColorFrame(kHeaderCellColor);
  chart.AxisLeft().SetCaption1("kg");
  chart.SetColorBackground(kHeaderCellColor);
  if (ACell.Preview()) {
    // The panel is a child of the grid, so cell coordinates can be used as they are. The few
    // pixels taken off leave the cell's right and bottom borders uncovered, and the size is held
    // to at least 1 in a very small cell.
    pltLwt->setGeometry(left, ACell.Top(), std::max(1, ACell.Right() - left - 2), std::max(1, ACell.Height() - 1));
    pltLwt->show();
    pltLwt->raise();
  } else if (TQtCanvas* canvas = ACell.Canvas()) {
    // The flag may already be set by WithPrintAxisFonts, so its earlier value is kept and put back
    // rather than simply cleared.
    const bool printing = FPrinting;
    FPrinting = true;
    TRect area = ACell.AsRect();
    area.Left = left;
    pltLwt->DrawToExternalCanvas(*canvas, area, true);
    // The axis space is read again after the first drawing call, since it can differ once the
    // panel has been laid out for this canvas. The second call and the legend use the new edge.
    area.Left = ACell.Left() + margin - chart.AxisLeft().AxisSpace();
    left = area.Left;
    pltLwt->DrawToExternalCanvas(*canvas, area, false);
    FPrinting = printing;
  }
  ACell.DrawFrame();
  // The legend fills the strip between the cell's left border and the plot, so it has to come
  // after the left edge is final.
  if (TQtCanvas* canvas = ACell.Canvas(); canvas && FLegend.Any())
    FLegend.PrintToCanvas(*canvas, TRect{ACell.Left() + 1, ACell.Top() + 1, left, ACell.Bottom()});
}

// The table.

void TFrameLiveWeights2::GetTableCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetBold(false);
  ACell.SetBlankZero(true);
  ACell.Frame().SetVisible(false);
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (row == 0) ACell.Frame().Top().Show();
  if (row == TLiveWeightTable::kMaxRow) ACell.Frame().Bottom().Shadow();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == FTable.GetMaxCol() && ACell.Preview()) ACell.Frame().Right().Shadow();
  ACell.SetColWidth(FTable.GetColWidth(col));
  const TLiveWeightCell cell = FTable.GetCell(row, col, GetLocked());
  if (col <= 1) {
    ACell.SetColor(kHeaderCellColor);
    ACell.Frame().SetVisible(true);
    // The border between the first two cells of the top row is hidden on both sides so they look
    // like one, while in the bottom row they really are merged.
    if (row == 0 && col == 0) ACell.Frame().Right().Hide();
    if (row == 0 && col == 1) ACell.Frame().Left().Hide();
    if (row == 2 && col == 0) ACell.SetColSpan(2);
    ACell.SetText(cell.Text);
    if (cell.HasValue) {
      ACell.SetDecimals(cell.Decimals);
      ACell.SetAsFloat(cell.Value);
    }
    return;
  }
  const TMonth* month = FTable.GetSubMonth(col);
  // A column without a month stays blank and without a frame.
  if (!month) return;
  if (row == 0) {
    ACell.SetColor(kHeaderCellColor);
    ACell.SetOwnerDraw(true);
    ACell.SetAlignment(caCenter);
    ACell.SetText(cell.Text);
    // The heading of an expanded month stretches over its parts: a span of 3 centres the caption
    // above three columns.
    ACell.SetColSpan(FTable.GetColSpan(col));
    return;
  }
  if (!cell.HasValue && !cell.Shaded) return;
  InitDataCell(ACell, rfEdit, month->GetEra());
  ACell.SetShaded(month->GetIsPast());
  if (row == 1 && FShowPGR) ACell.Frame().Bottom().Shadow();
  // The cell is greyed and gets no number, unlike a past month, which is shaded but still shows
  // its figure.
  if (cell.Shaded) {
    ACell.SetShaded(true);
    return;
  }
  // Undoes the setting made at the top, so a true zero, such as no gain, is shown and not left
  // blank.
  ACell.SetBlankZero(false);
  ACell.SetDecimals(cell.Decimals);
  ACell.SetAsFloat(cell.Value);
  if (cell.Editable) {
    ACell.SetColor(kLwtWhite);
    ACell.SetState(csEditable);
  }
}

void TFrameLiveWeights2::DrawTableCell(TReportCellDraw& ACell) {
  ACell.Draw();
  if (ACell.Row() == 0 && ACell.Preview() && ACell.Canvas()) {
    // A heading over a single column gets image 3, one spread over several columns image 2, so the
    // picture tells whether the month is expanded.
    const int glyph = FTable.GetColSpan(ACell.Col()) == 1 ? 3 : 2;
    // In a cell narrower than the image, the image starts at the left edge and does not run into
    // the month before.
    const int x = std::max(ACell.Right() - kLwtExpandGlyph, ACell.Left());
    // Centres the image one pixel low: a height of 20 gives 4 / 2 + 1 = 3. A height of 14 gives 0,
    // which is raised to 1 to clear the top border.
    int offset = (ACell.Height() - kLwtExpandGlyph) / 2 + 1;
    if (offset == 0) offset = 1;
    ACell.Canvas()->DrawImageListImage(ImageListExpand, glyph, x, ACell.Top() + offset, true);
  }
  // The frame comes last so that the image cannot cover it.
  ACell.DrawFrame();
}

void TFrameLiveWeights2::TableAfterEdit(TReportCellEdit& ACell) {
  QuorReport->SetFocus();
  // A false result means nothing was changed, so the grid is left as it is.
  if (FTable.SetCell(ACell.Row(), ACell.Col(), static_cast<float>(ACell.AsFloat()), GetLocked())) {
    QuorReport->Invalidate();
    QuorReport->update();
  }
}

void TFrameLiveWeights2::TableClick(TReportCellID& ACell) {
  if (ACell.Row() != 0 || !FTable.GetSubMonth(ACell.Col())) return;
  // An open editor is closed while its column number still holds; expanding a month shifts the
  // columns after it. The Refresh that follows sets the new column count and the axis width.
  QuorReport->FinishEditing();
  FTable.ToggleExpanded(ACell.Col());
  Refresh();
}

// Dragging a month's opening weight.

void TFrameLiveWeights2::DrawXORLine() { FDrawer->DrawXORLine(); }
