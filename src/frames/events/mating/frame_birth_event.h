#pragma once

#include "frames/events/mating/frame_stage_event.h"

class TFrameBirth;

// The editor of a birth event: the birth stage of the event's mating, whose birth mid-point can be moved here, with
// the tailing date and the tailing result.
class TFrameBirthEvent : public TFrameStageEvent {
public:
  explicit TFrameBirthEvent(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameBirthEventClass();

  TFrameBirth& Stage() const;
};
