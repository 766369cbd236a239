#pragma once

#include "reports/stock/frames/frame_harvest_events.h"

// The "Velvet" view of a mob: its event list narrowed to velvettings, with the editor of the selected one. New offers
// only a velvetting, as the one command "New Velvet" for a stag mob; for other mobs it is off.
class TFrameVelveting : public TFrameHarvestEvents {
public:
  explicit TFrameVelveting(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameVelvetingClass();

  bool IncludeEvent(const TMobEvent& AEvent) const override;
};
