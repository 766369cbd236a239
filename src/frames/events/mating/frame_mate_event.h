#pragma once

#include "frames/events/mating/frame_stage_event.h"

class TFrameMate;

// The editor of a mating event: the mating stage of the event's mating (its date read-only here, as the event list
// moves it), the dams mated and the pregnancy result.
class TFrameMateEvent : public TFrameStageEvent {
public:
  explicit TFrameMateEvent(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameMateEventClass();

  TFrameMate& Stage() const;
};
