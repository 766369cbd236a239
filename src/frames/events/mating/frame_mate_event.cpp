/*
 * Hosts a TFrameMate as the stage of an event editor: the constructor hands the new frame to the
 * base, and Stage can cast Frame() back unchecked only because it passes that type.
 */
#include "frames/events/mating/frame_mate_event.h"

#include "frames/events/mating/frame_mate.h"

TFrameMateEvent::TFrameMateEvent(QWidget* AOwner) : TFrameStageEvent(AOwner, new TFrameMate(), 159) {}

const TViewFrameClass& TFrameMateEvent::FrameMateEventClass() {
  static const TViewFrameClass kClass{"TFrameMateEvent", [](QWidget* AOwner) { return new TFrameMateEvent(AOwner); },
                                      &FrameEventPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameMateEvent::GetFrameClass() const { return FrameMateEventClass(); }

TFrameMate& TFrameMateEvent::Stage() const { return static_cast<TFrameMate&>(Frame()); }
