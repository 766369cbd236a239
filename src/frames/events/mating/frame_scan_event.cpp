/*
 * Pairs the event card with a TFrameMate stage, handed to the base together with the card height;
 * building, refreshing and tidying up all run in TFrameStageEvent.
 */
#include "frames/events/mating/frame_scan_event.h"

#include "frames/events/mating/frame_mate.h"

TFrameScanEvent::TFrameScanEvent(QWidget* AOwner) : TFrameStageEvent(AOwner, new TFrameMate(), 159) {}

const TViewFrameClass& TFrameScanEvent::FrameScanEventClass() {
  static const TViewFrameClass kClass{"TFrameScanEvent", [](QWidget* AOwner) { return new TFrameScanEvent(AOwner); },
                                      &FrameEventPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameScanEvent::GetFrameClass() const { return FrameScanEventClass(); }

// The cast holds because the constructor passes a TFrameMate.
TFrameMate& TFrameScanEvent::Stage() const { return static_cast<TFrameMate&>(Frame()); }
