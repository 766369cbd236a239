#pragma once

#include "frames/events/list/frame_events.h"

// A mob's event list narrowed to one kind of harvest (shearing or velvetting): its New menu keeps only that kind's
// item, shown as the base's rules allow, so New becomes that one command or, where the mob cannot have it, is off.
class TFrameHarvestEvents : public TFrameEvents {
public:
  void mnuNewPopup() override;

protected:
  TFrameHarvestEvents(QWidget* AOwner, TNewEventItem AItem);

private:
  TNewEventItem FItem;
};
