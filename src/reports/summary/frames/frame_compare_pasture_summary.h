#pragma once

#include "reports/summary/farm/pasture_summary_page.h"
#include "reports/summary/frames/frame_summary_plots.h"

// The pasture summary page ("Pasture Summary") of the set of open farms, a farm or a plan: the farm summary's cover
// and growth plots with their legend, and under them the monthly table of land use, nitrogen, growth and cover.
class TFrameComparePastureSummary : public TFrameSummaryPlots {
public:
  explicit TFrameComparePastureSummary(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameComparePastureSummaryClass();

  const TPastureSummaryPage& Page() const { return FPage; }

private:
  TPastureSummaryPage FPage;
};
