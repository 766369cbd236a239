#pragma once

#include "frames/events/mating/frame_stage_event.h"

class TFrameMate;

// The editor of a scanning (pregnancy-testing) event: the mating stage of the event's mating, with whether and when
// the dams were scanned and the pregnancy result.
class TFrameScanEvent : public TFrameStageEvent {
public:
  explicit TFrameScanEvent(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameScanEventClass();

  TFrameMate& Stage() const;
};
