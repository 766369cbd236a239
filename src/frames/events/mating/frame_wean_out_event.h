#pragma once

#include "frames/events/mating/frame_stage_event.h"

class TFrameWeanOut;

// The editor of a weaning event: the weaning stage of the event's mating, whose weaning date can be moved here, with
// the weaning result, the weights and the mobs the young go into.
class TFrameWeanOutEvent : public TFrameStageEvent {
public:
  explicit TFrameWeanOutEvent(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameWeanOutEventClass();

  TFrameWeanOut& Stage() const;
};
