/*
 * Builds the tabbed pasture page by giving the container a class descriptor and a caption for each
 * tab, in the order the tabs are added.
 */
#include "reports/pasture/frames/frame_pasture_reports.h"

#include "frames/pages/frame_quality.h"
#include "frames/title/frame_title.h"
#include "reports/pasture/frames/frame_cover_report.h"
#include "reports/pasture/frames/frame_net_growth1.h"
#include "reports/pasture/frames/frame_pasture_history.h"

TFramePastureReports::TFramePastureReports(QWidget* AOwner) : TFrameContainer(AOwner) {
  Title().SetHelpPage("pasture");
  AddFrame(TFrameNetGrowth1::FrameNetGrowth1Class(), "Growth");
  AddFrame(TFrameCoverReportA::FrameCoverReportAClass(), "Cover");
  AddFrame(TFrameQuality::FrameQualityClass(), "Quality");
  AddFrame(TFramePastureHistory::FramePastureHistoryClass(), "Compare Growth");
}

const TViewFrameClass& TFramePastureReports::FramePastureReportsClass() {
  // Built on the first call and then shared, so every caller gets the same descriptor object;
  // asking for the parent's descriptor here makes sure that one exists first.
  static const TViewFrameClass kClass{"TFramePastureReports",
                                      [](QWidget* AOwner) { return new TFramePastureReports(AOwner); },
                                      &TFrameContainer::FrameContainerClass()};
  return kClass;
}

const TViewFrameClass& TFramePastureReports::GetFrameClass() const { return FramePastureReportsClass(); }
