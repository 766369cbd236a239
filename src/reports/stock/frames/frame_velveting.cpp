/*
 * Sets up the harvest event list for velvet and filters the mob's events by their class.
 */
#include "reports/stock/frames/frame_velveting.h"

#include "model/stock/velvet.h"

TFrameVelveting::TFrameVelveting(QWidget* AOwner) : TFrameHarvestEvents(AOwner, niVelvet) {
  Title().SetPageName("Velvet");
  Title().SetHelpPage("velveting");
  Title().UID = 377;
}

const TViewFrameClass& TFrameVelveting::FrameVelvetingClass() {
  static const TViewFrameClass kClass{"TFrameVelveting", [](QWidget* AOwner) { return new TFrameVelveting(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameVelveting::GetFrameClass() const { return FrameVelvetingClass(); }

// The cast gives null, and so false, for an event that is not a TVelvet; classes derived from it
// pass too.
bool TFrameVelveting::IncludeEvent(const TMobEvent& AEvent) const { return dynamic_cast<const TVelvet*>(&AEvent); }
