/*
 * Adds a plot object with a fixed look to the report frame. The constructor sets colours, axis
 * fonts, grid lines and aspect ratio once, and nothing here draws the plot. After that only
 * RefreshScale touches it, to keep its fonts at the screen text size.
 */
#include "frames/base/frame_plot_report.h"

#include "common/app/tovrel_persist.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"

namespace {

constexpr TColour kPlotReportBackground = 0xE8E8E8;  // red, green and blue 232
constexpr TColour kPlotReportArea = 0xFFFFFF;
constexpr TColour kPlotReportGrid = 0x808080;
constexpr float kPlotReportAspect = 1.618f;

}  // namespace

TFramePlotReport::TFramePlotReport(QWidget* AOwner) : TFrameReport(AOwner), FPlot(std::make_unique<TPlotFrame>()) {
  TPlotFrame& plot = *FPlot;
  plot.SetColorBackground(kPlotReportBackground);
  plot.SetColorPlot(kPlotReportArea);
  plot.SetColorGrid(kPlotReportGrid);
  for (TPlotAxis* axis : {&plot.AxisLeft(), &plot.AxisRight(), &plot.AxisTop(), &plot.AxisBottom()}) axis->InitFonts();
  plot.AxisLeft().SetRotateCaptions(true);
  plot.AxisLeft().SetShowGrid(true);
  plot.AxisBottom().SetShowGrid(true);
  plot.SetAspectRatio(kPlotReportAspect);
}

// Defined here because the header only declares TPlotFrame, and the unique_ptr needs the complete
// type to delete it.
TFramePlotReport::~TFramePlotReport() = default;

const TViewFrameClass& TFramePlotReport::FramePlotReportClass() {
  static const TViewFrameClass kClass{"TFramePlotReport",
                                      [](QWidget* AOwner) { return new TFramePlotReport(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFramePlotReport::GetFrameClass() const { return FramePlotReportClass(); }

void TFramePlotReport::RefreshScale() {
  TTovrelPersist* persist = FindPersist();
  const int size = persist ? persist->GetScreenText() : 8;
  // ScaleFonts takes a difference, not a size: going from 8 to 10 passes 2, and going back passes
  // -2. It is worked out before the inherited scaling, which may move FLastScale on to the new
  // size. Without settings the size counts as 8.
  if (size != FLastScale) FPlot->ScaleFonts(size - FLastScale);
  TFrameReport::RefreshScale();
}
