#pragma once

#include "frames/base/frame_report.h"

class TDragPanel;

// A report part whose plot panel lies over its plot row: printing, queueing and copying its picture draw the plot
// with the left axis's fonts at 7 points, given back their size afterwards.
class TPlotRowReport : public TFrameReport {
public:
  using TFrameReport::TFrameReport;

  void btnPrintClick() override;
  void AddToPrintQueue(bool ANewItem) override;
  void itmCopyImageClick() override;

protected:
  virtual TDragPanel& RowPlot() = 0;
};
