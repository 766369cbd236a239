/*
 * Puts the farm summary's page rules into the shared plots frame and sets its title.
 */
#include "reports/summary/frames/frame_compare_farm_summary.h"

#include "frames/title/frame_title.h"

// The base receives FPage before it is constructed, so its constructor may keep the reference but
// not use the object.
TFrameCompareFarmSummary::TFrameCompareFarmSummary(QWidget* AOwner) : TFrameSummaryPlots(AOwner, FPage, true) {
  Title().SetHelpPage("farmsummary");
  Title().SetPageName("Farm Summary");
  Title().UID = 223;
  Loaded();
}

const TViewFrameClass& TFrameCompareFarmSummary::FrameCompareFarmSummaryClass() {
  static const TViewFrameClass kClass{"TFrameCompareFarmSummary",
                                      [](QWidget* AOwner) { return new TFrameCompareFarmSummary(AOwner); },
                                      &TFrameSummaryPlots::FrameSummaryPlotsClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareFarmSummary::GetFrameClass() const { return FrameCompareFarmSummaryClass(); }
