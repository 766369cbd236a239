/*
 * Hosts a TFrameBirth inside the stage event editor, which receives it at construction; this class
 * adds only its class record and typed access to the stage.
 */
#include "frames/events/mating/frame_birth_event.h"

#include "frames/events/mating/frame_birth.h"

TFrameBirthEvent::TFrameBirthEvent(QWidget* AOwner) : TFrameStageEvent(AOwner, new TFrameBirth(), 135) {}

const TViewFrameClass& TFrameBirthEvent::FrameBirthEventClass() {
  static const TViewFrameClass kClass{"TFrameBirthEvent", [](QWidget* AOwner) { return new TFrameBirthEvent(AOwner); },
                                      &FrameEventPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameBirthEvent::GetFrameClass() const { return FrameBirthEventClass(); }

// The cast is unchecked and relies on the constructor having passed a TFrameBirth to the base.
TFrameBirth& TFrameBirthEvent::Stage() const { return static_cast<TFrameBirth&>(Frame()); }
