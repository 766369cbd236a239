#pragma once

#include "reports/summary/frames/frame_compare_feed.h"

// The supply less demand comparison ("Supply-Demand") of the farm set's farms or a plan's farmlets: no "Total"
// and no tick boxes, a zero line on the plot.
class TFrameCompareSD : public TFrameCompareFeed {
public:
  explicit TFrameCompareSD(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareSDClass();
};
