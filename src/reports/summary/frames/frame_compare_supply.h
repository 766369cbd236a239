#pragma once

#include "reports/summary/frames/frame_compare_feed.h"

// The feed supply comparison ("Supply") of the farm set's farms or a plan's farmlets.
class TFrameCompareSupply : public TFrameCompareFeed {
public:
  explicit TFrameCompareSupply(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareSupplyClass();
};
