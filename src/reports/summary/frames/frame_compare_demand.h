#pragma once

#include "reports/summary/frames/frame_compare_feed.h"

// The feed demand comparison ("Demand") of the farm set's farms or a plan's farmlets.
class TFrameCompareDemand : public TFrameCompareFeed {
public:
  explicit TFrameCompareDemand(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareDemandClass();
};
