#pragma once

#include <memory>

#include "frames/base/frame_report.h"

class TPlotFrame;

// A report frame with one plot engine object in the program's standard plot look, for report views that draw a plot
// beside or instead of the table. The plot is not a control: descendants configure its axes and, in a cell-draw
// callback of their report's plot group, hand it the cell's canvas and rectangle and draw it there. Its fonts follow
// the screen text size as the frame's controls do.
class TFramePlotReport : public TFrameReport {
public:
  explicit TFramePlotReport(QWidget* AOwner = nullptr);
  ~TFramePlotReport() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePlotReportClass();

  TPlotFrame& Plot() { return *FPlot; }

  // The plot's fonts grow by the change of the screen text size, then the report frame's scaling.
  void RefreshScale() override;

private:
  std::unique_ptr<TPlotFrame> FPlot;
};
