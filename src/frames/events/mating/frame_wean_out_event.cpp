/*
 * Places a TFrameWeanOut on the event card; the base class owns it and drives its refresh and
 * tidy-up, and this class only fits the separator line.
 */
#include "frames/events/mating/frame_wean_out_event.h"

#include <QFrame>

#include "frames/events/mating/frame_wean_out.h"

namespace {

constexpr int kWeanEventBackHeight = 224;  // pixels
constexpr int kWeanEventBevelWidth = 317;  // pixels

}  // namespace

TFrameWeanOutEvent::TFrameWeanOutEvent(QWidget* AOwner)
    : TFrameStageEvent(AOwner, new TFrameWeanOut(), kWeanEventBackHeight) {
  // The line is built 380 pixels wide, more than the 334 the card gives the stage frame, so it is
  // shortened.
  Stage().Bevel2->resize(kWeanEventBevelWidth, Stage().Bevel2->height());
}

const TViewFrameClass& TFrameWeanOutEvent::FrameWeanOutEventClass() {
  static const TViewFrameClass kClass{"TFrameWeanOutEvent",
                                      [](QWidget* AOwner) { return new TFrameWeanOutEvent(AOwner); },
                                      &FrameEventPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameWeanOutEvent::GetFrameClass() const { return FrameWeanOutEventClass(); }

// The cast holds because the constructor passes a TFrameWeanOut.
TFrameWeanOut& TFrameWeanOutEvent::Stage() const { return static_cast<TFrameWeanOut&>(Frame()); }
