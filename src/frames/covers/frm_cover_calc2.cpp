/*
 * Shows the paddock covers of one measuring occasion in a modal window, a table on one side and a
 * feed wedge plot on the other, and can take back the changes made while it was open. The occasion
 * has to be set before Execute, since FormShow takes the snapshot, the undo time and the title
 * from it. RefreshContent loads the wedge list from the occasion's log, works out the mean, lets
 * ScalePlot sort the list and set the axes, and then refreshes the table. Painting happens later
 * and separately: it rebuilds the bars from that same sorted list, so the list is the state shared
 * by label, axes and plot.
 */
#include "frames/covers/frm_cover_calc2.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_panel.h"
#include "frames/covers/cover_frame_rules.h"
#include "frames/covers/frame_cover_day.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/clock/clock.h"
#include "platform/window/qt/qt_form_window.h"

namespace {

constexpr int kCalcWidth = 900;          // pixels
constexpr int kCalcHeight = 600;         // pixels
constexpr int kCalcPlotWidth = 360;      // pixels, before the stored width is restored
constexpr int kCalcSplitterWidth = 4;    // pixels
constexpr int kCalcMeanHeight = 24;      // pixels
constexpr int kCalcFooterHeight = 44;    // pixels
constexpr TColour kWedgeGreen = RGBColor(192, 220, 192);
constexpr TColour kWedgeRed = RGBColor(255, 0, 0);

const char* const kCoverCalc2Key = "CoverCalc2";

// A QLabel leaves its background unpainted by default, so without the auto-fill the face colour
// set as the Window role would not show.
void PaintCalcLabel(QLabel& ALabel, TColour AFace, TColour AText) {
  ALabel.setAutoFillBackground(true);
  QPalette palette = ALabel.palette();
  palette.setColor(QPalette::Window, ToQColor(AFace));
  palette.setColor(QPalette::WindowText, ToQColor(AText));
  ALabel.setPalette(palette);
}

}  // namespace

TfrmCoverCalc2::TfrmCoverCalc2(QWidget* AParent) : TModalForm("TfrmCoverCalc2", AParent) {
  setWindowTitle(QStringLiteral("CoverMeasurements"));
  setSizeGripEnabled(true);
  resize(kCalcWidth, kCalcHeight);
  const TTovrelPalette palette;

  auto* back = new TCustomPanel(this);
  back->SetBevelOuter(bvNone);
  back->setGeometry(0, 0, kCalcWidth, kCalcHeight - kCalcFooterHeight);
  // The plot holds the right edge, the splitter sits beside it and the table takes what is left.
  // At the starting width of 900 that is 900 - 360 - 4 = 536 pixels for the table.
  pnlCoverPlot = new TCustomPanel(back);
  pnlCoverPlot->SetAlign(alRight);
  pnlCoverPlot->SetBevelOuter(bvNone);
  pnlCoverPlot->resize(kCalcPlotWidth, pnlCoverPlot->height());
  pnlCoverPlot->SetColor(palette.Background().Face());
  Splitter1 = new TSplitterControl(back);
  Splitter1->SetAlign(alRight);
  Splitter1->resize(kCalcSplitterWidth, Splitter1->height());
  Splitter1->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  Splitter1->OnMoved = [this](TSplitterControl&) { Splitter1Moved(); };
  back->AlignLayout().addWidget(Splitter1);
  pnlCoverTable = new TCustomPanel(back);
  pnlCoverTable->SetAlign(alClient);
  pnlCoverTable->SetBevelOuter(bvNone);
  pnlCoverTable->SetColor(palette.Properties().Face());

  Panel3 = new QLabel(pnlCoverPlot);
  TAlignLayout::SetAlign(*Panel3, alTop);
  Panel3->resize(kCalcPlotWidth, kCalcMeanHeight);
  Panel3->setAlignment(Qt::AlignCenter);
  QFont bold(QStringLiteral("Arial"));
  bold.setPixelSize(12);
  bold.setBold(true);
  Panel3->setFont(bold);
  PaintCalcLabel(*Panel3, palette.Header().Face(), palette.Header().Text());
  pnlCoverPlot->AlignLayout().addWidget(Panel3);
  PlotPanel1 = new TPlotPanel(pnlCoverPlot);
  TAlignLayout::SetAlign(*PlotPanel1, alClient);
  pnlCoverPlot->AlignLayout().addWidget(PlotPanel1);
  PlotPanel1->SetColor(palette.Background().Face());
  PlotPanel1->Plot().SetColorBackground(palette.Background().Face());
  PlotPanel1->Plot().AxisBottom().SetCaption1("ha");
  PlotPanel1->Plot().AxisLeft().SetCaption1("kg DM/ha");
  PlotPanel1->OnPaint = [this](const void*, TQtCanvas& ACanvas, const TRect&) { PlotPanel1Paint(ACanvas); };

  auto* footer = new QWidget(this);
  footer->setGeometry(0, kCalcHeight - kCalcFooterHeight, kCalcWidth, kCalcFooterHeight);
  Label2 = new QLabel(QStringLiteral("If every paddock is assigned to a block, block average will be used at "
                                     "farm-level, instead of paddock average."),
                      footer);
  Label2->setGeometry(10, 0, kCalcWidth - 200, kCalcFooterHeight);
  Label2->setWordWrap(true);
  btnOK = new QPushButton(QStringLiteral("OK"), footer);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), footer);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  // The lambda captures the two local widgets by pointer value, so its copy in FLayOut stays
  // usable after the constructor returns. At a width of 900, Cancel runs from 812 to 892 and OK
  // from 724 to 804, which leaves 8 pixels between them and 8 at the edge.
  auto layOut = [this, back, footer] {
    const int w = width(), h = height();
    back->setGeometry(0, 0, w, std::max(0, h - kCalcFooterHeight));
    footer->setGeometry(0, std::max(0, h - kCalcFooterHeight), w, kCalcFooterHeight);
    Label2->setGeometry(10, 0, std::max(0, w - 200), kCalcFooterHeight);
    btnCancel->setGeometry(w - 8 - 80, 10, 80, 25);
    btnOK->setGeometry(w - 16 - 160, 10, 80, 25);
  };
  layOut();
  FLayOut = layOut;

  FWedge.SetSortBy(csCover);
  FTable = new TFrameCoverDay(pnlCoverTable);
  TAlignLayout::SetAlign(*FTable, alClient);
  pnlCoverTable->AlignLayout().addWidget(FTable);
  FTable->Host = this;
  FTable->pnlHeader->hide();
}

// The table is deleted here, while this window's own members still exist, because it points back
// to the window through Host. Left to the Qt parent it would go only after those members. Qt takes
// a deleted child off its parent, so it is not deleted twice.
TfrmCoverCalc2::~TfrmCoverCalc2() {
  delete FTable;
  FTable = nullptr;
}

void TfrmCoverCalc2::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  // FLayOut is empty until the constructor has made all the controls it places, so a resize before
  // that is passed over.
  if (FLayOut) FLayOut();
}

// The wedge is not reloaded here. It follows the new occasion at the next RefreshContent, which
// FormShow calls.
void TfrmCoverCalc2::SetEvent(TCoverPoint* AEvent) {
  FEvent = AEvent;
  FTable->SetSelObject(AEvent);
}

void TfrmCoverCalc2::SetShowHeight(bool AValue) {
  if (FShowHeight == AValue) return;
  FShowHeight = AValue;
  RefreshContent();
}

TModalResult TfrmCoverCalc2::Execute() {
  FormShow();
  const TModalResult result = ShowModal();
  // A window closed without its buttons, for instance with Escape, does not pass through
  // btnCancelClick, so the undo is done here. FUndone tells whether the Cancel button has already
  // done it. FormClose comes after either way, so place and plot width are kept on Cancel too.
  if (result != TModalResult::mrOK && !FUndone) btnCancelClick();
  FormClose();
  return result;
}

void TfrmCoverCalc2::FormShow() {
  TQtFormWindow window(*this);
  if (TTovrelPersist* persist = FindPersist()) {
    persist->LoadForm(window, kCoverCalc2Key);
    persist->LoadPanel(*pnlCoverPlot, kCoverCalc2Key);
  }
  // Read after LoadPanel, so that the restored width is the one RefreshContent puts back on each
  // redraw.
  FPlotWidth = pnlCoverPlot->width();
  FPaddocksFlag = false;
  FUndone = false;
  // The time is taken before the snapshot is saved, so the snapshot is not older than the moment
  // Cancel hands to Undo.
  FOpened = GetClock().Now();
  if (FEvent)
    if (TPlan* plan = TPlan::GetOwnerPlan(FEvent)) plan->SaveSnapshot();
  setWindowTitle(QString::fromStdString("Cover Measurements " + (FEvent ? FEvent->GetDateAsString() : "")));
  RefreshContent();
}

void TfrmCoverCalc2::FormClose() {
  TQtFormWindow window(*this);
  if (TTovrelPersist* persist = FindPersist()) {
    persist->SaveForm(window, kCoverCalc2Key);
    persist->SavePanel(*pnlCoverPlot, kCoverCalc2Key);
  }
}

// A height is converted with the occasion's own cover event, so one calibration applies to all the
// paddocks in the plot. Dividing by 10 turns millimetres into the centimetres of the axis: a
// converted height of 85 is plotted as 8.5.
float TfrmCoverCalc2::ValueOf(const TCoverLog& ALog) const {
  const float mass = ALog.GetMassOn(FWedge.GetDate());
  if (!FShowHeight || !FEvent) return mass;
  return FEvent->GetEvent().MassToHeight(mass) / 10;
}

// Uses MakeFeedWedge as the painting does, so the figure in the label and the red line agree. With
// 2 ha at 2000 and 1 ha at 2600 kg DM/ha the area-weighted mean is 6600 / 3 = 2200, not 2300.
float TfrmCoverCalc2::MeanValue() const {
  std::vector<TWedgePaddock> paddocks;
  for (int i = 0; i < FWedge.GetCount(); ++i) {
    const TCoverLog& log = *FWedge.GetLog(i);
    paddocks.push_back({log.GetAreaOn(FWedge.GetDate()), ValueOf(log)});
  }
  return MakeFeedWedge(paddocks).Mean;
}

void TfrmCoverCalc2::RefreshContent() {
  TCoverLog* log = FEvent ? FEvent->GetLog() : nullptr;
  if (log) {
    FWedge.FillFromLogList(log->GetPaddocks());
    // Has to come before MeanValue and ScalePlot, as both read areas and masses on the wedge's
    // date.
    FWedge.SetDate(FEvent->GetDate());
  } else {
    FWedge.Clear();
  }
  // FPlotWidth is 0 until FormShow has read the panel; until then the panel keeps the width it
  // has.
  if (FPlotWidth > 0) pnlCoverPlot->resize(FPlotWidth, pnlCoverPlot->height());
  const float mean = MeanValue();
  if (FShowHeight) {
    PlotPanel1->Plot().AxisLeft().SetCaption1("cm");
    Panel3->setText(QString::fromStdString("Mean Height: " + FormatPattern(mean, "0.0") + " cm"));
  } else {
    PlotPanel1->Plot().AxisLeft().SetCaption1("kg DM/ha");
    Panel3->setText(QString::fromStdString("Mean Cover: " + FormatPattern(mean, "0") + " kg DM/ha"));
  }
  ScalePlot();
  FTable->FarmLevel = FFarmLevel;
  FTable->Refresh();
}

void TfrmCoverCalc2::ScalePlot() {
  TPlotFrame& plot = PlotPanel1->Plot();
  plot.AxisBottom().SetMaxValue(0);
  plot.AxisLeft().SetMaxValue(0);
  // PlotPanel1Paint takes the logs in the list's order and does not sort them, so the rising order
  // of the bars depends on this sort having run after the list was filled.
  FWedge.Sort();
  // The wedge sorts ascending whatever the last sort's direction was.
  if (FWedge.GetReverse()) {
    FWedge.SetSortBy(csCover);
    FWedge.Sort();
  }
  std::vector<TWedgePaddock> paddocks;
  for (int i = 0; i < FWedge.GetCount(); ++i) {
    const TCoverLog& log = *FWedge.GetLog(i);
    paddocks.push_back({log.GetAreaOn(FWedge.GetDate()), ValueOf(log)});
  }
  const TFeedWedge wedge = MakeFeedWedge(paddocks);
  plot.AxisBottom().SetMaxValue(wedge.BottomMax);
  plot.AxisLeft().SetMaxValue(wedge.LeftMax);
  PlotPanel1->Invalidate();
}

void TfrmCoverCalc2::PlotPanel1Paint(TQtCanvas& ACanvas) {
  if (!FEvent) return;
  TPlotFrame& plot = PlotPanel1->Plot();
  std::vector<TWedgePaddock> paddocks;
  for (int i = 0; i < FWedge.GetCount(); ++i) {
    const TCoverLog& log = *FWedge.GetLog(i);
    paddocks.push_back({log.GetAreaOn(FWedge.GetDate()), ValueOf(log)});
  }
  const TFeedWedge wedge = MakeFeedWedge(paddocks);
  int previous = 0;
  for (size_t i = 0; i < wedge.Bars.size(); ++i) {
    const TWedgeBar& bar = wedge.Bars[i];
    // The two flags mark the first and the last bar. A wedge of a single paddock has both set on
    // the same bar.
    plot.DrawBar(bar.Left, bar.Right, bar.Height, kWedgeGreen, TBrushStyle::bsClear, i == 0,
                 i + 1 == wedge.Bars.size(), previous);
  }
  // The grid is redrawn after the bars and the mean line comes last, so neither is covered by a
  // bar. A mean of 0, as when nothing was measured, draws no line.
  plot.RedrawGrid();
  if (wedge.Mean > 0) {
    const int y = plot.AxisLeft().Position(wedge.Mean);
    ACanvas.SetPenColour(kWedgeRed);
    ACanvas.SetPenWidth(1);
    ACanvas.MoveTo(plot.PlotRect().Left, y);
    ACanvas.LineTo(plot.PlotRect().Right, y);
  }
}

void TfrmCoverCalc2::btnOKClick() { done(static_cast<int>(TModalResult::mrOK)); }

void TfrmCoverCalc2::btnCancelClick() {
  if (FEvent && !FUndone)
    if (TPlan* plan = TPlan::GetOwnerPlan(FEvent)) plan->Undo(FOpened);
  // Set even when there is no occasion, so that Execute, on seeing a result other than OK, does
  // not come here a second time.
  FUndone = true;
  done(static_cast<int>(TModalResult::mrCancel));
}

void TfrmCoverCalc2::btnCoverClick() {
  FPaddocksFlag = false;
  RefreshContent();
}

void TfrmCoverCalc2::btnPaddocksClick() {
  FPaddocksFlag = true;
  RefreshContent();
}

void TfrmCoverCalc2::Splitter1Moved() {
  // Without taking over the new width, the next RefreshContent would set the panel back to the old
  // one and lose the user's drag.
  FPlotWidth = pnlCoverPlot->width();
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlCoverPlot, kCoverCalc2Key);
}
