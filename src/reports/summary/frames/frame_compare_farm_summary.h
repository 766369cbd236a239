#pragma once

#include "reports/summary/farm/farm_summary_page.h"
#include "reports/summary/frames/frame_summary_plots.h"

// The farm summary page ("Farm Summary") of the set of open farms (the farms taking part in reports side by side), a
// farm or a plan: the cover and growth plots with their legend, and under them block 1 (monthly cover, growth and
// demand) and blocks 2-4 (area, pasture loss and product; gross margin; efficiency).
class TFrameCompareFarmSummary : public TFrameSummaryPlots {
public:
  explicit TFrameCompareFarmSummary(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareFarmSummaryClass();

  const TFarmSummaryPage& Page() const { return FPage; }

private:
  TFarmSummaryPage FPage;
};
