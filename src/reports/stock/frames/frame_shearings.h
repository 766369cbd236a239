#pragma once

#include "reports/stock/frames/frame_product_events.h"

// The shearing report ("Shearing Report"): the shearings and crutchings of the selection, of the mobs in the selected
// unit on the shearing day (a farm's lists every unit), with fleece, wool income and shearing cost.
class TFrameShearings : public TFrameProductEvents {
public:
  explicit TFrameShearings(QWidget* AOwner = nullptr);
  ~TFrameShearings() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameShearingsClass();
};
