#pragma once

#include "reports/stock/frames/frame_harvest_events.h"

// The "Shearing" view of a mob: its event list narrowed to shearings and crutchings, with the editor of the selected
// one. New offers only a shearing, as the one command "New Shear" for a sheep mob; for cattle and deer it is off.
class TFrameShearing : public TFrameHarvestEvents {
public:
  explicit TFrameShearing(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameShearingClass();

  bool IncludeEvent(const TMobEvent& AEvent) const override;
};
