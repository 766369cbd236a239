/*
 * Joins a pasture summary page object to the shared summary plots frame, adding just the titles,
 * the help page and the class entry.
 */
#include "reports/summary/frames/frame_compare_pasture_summary.h"

#include "frames/title/frame_title.h"

// FPage is constructed after the base, which may therefore keep the reference but not use it yet.
TFrameComparePastureSummary::TFrameComparePastureSummary(QWidget* AOwner)
    : TFrameSummaryPlots(AOwner, FPage, false) {
  Title().SetHelpPage("pastsummary");
  Title().SetPageName("Pasture Summary");
  Title().UID = 228;
  Loaded();
}

const TViewFrameClass& TFrameComparePastureSummary::FrameComparePastureSummaryClass() {
  static const TViewFrameClass kClass{"TFrameComparePastureSummary",
                                      [](QWidget* AOwner) { return new TFrameComparePastureSummary(AOwner); },
                                      &TFrameSummaryPlots::FrameSummaryPlotsClass()};
  return kClass;
}

const TViewFrameClass& TFrameComparePastureSummary::GetFrameClass() const {
  return FrameComparePastureSummaryClass();
}
