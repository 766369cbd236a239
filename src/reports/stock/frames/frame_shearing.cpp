/*
 * Sets up the harvest event page for shearings and supplies the test that decides which of a mob's
 * events it lists.
 */
#include "reports/stock/frames/frame_shearing.h"

#include "model/events/shear.h"

TFrameShearing::TFrameShearing(QWidget* AOwner) : TFrameHarvestEvents(AOwner, niShear) {
  Title().SetPageName("Shearing");
  Title().SetHelpPage("shearing");
  Title().UID = 358;
}

const TViewFrameClass& TFrameShearing::FrameShearingClass() {
  static const TViewFrameClass kClass{"TFrameShearing", [](QWidget* AOwner) { return new TFrameShearing(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameShearing::GetFrameClass() const { return FrameShearingClass(); }

// The cast yields null, and so false, for an event that is not a TShear.
bool TFrameShearing::IncludeEvent(const TMobEvent& AEvent) const { return dynamic_cast<const TShear*>(&AEvent); }
