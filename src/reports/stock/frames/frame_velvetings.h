#pragma once

#include "reports/stock/frames/frame_product_events.h"

// The velvet report ("Velvetings"): the velvettings of the selection in every unit, with velvet weight, income and
// cost.
class TFrameVelvetings : public TFrameProductEvents {
public:
  explicit TFrameVelvetings(QWidget* AOwner = nullptr);
  ~TFrameVelvetings() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameVelvetingsClass();
};
