/*
 * Assembles a tabbed page from four comparison frames by handing their class descriptors and tab
 * captions to the container. No frame is constructed here by name; refreshing and switching tabs
 * are left to TFrameContainer, as this class overrides nothing but GetFrameClass.
 */
#include "reports/summary/frames/frame_summaries.h"

#include "frames/title/frame_title.h"
#include "reports/summary/frames/frame_compare_farm_summary.h"
#include "reports/summary/frames/frame_compare_pasture_summary.h"
#include "reports/summary/frames/frame_compare_sd_summary.h"
#include "reports/summary/frames/frame_compare_stock.h"

TFrameSummaries::TFrameSummaries(QWidget* AOwner) : TFrameContainer(AOwner) {
  Title().SetHelpPage("summaries");
  AddFrame(TFrameCompareFarmSummary::FrameCompareFarmSummaryClass(), "Farm");
  AddFrame(TFrameComparePastureSummary::FrameComparePastureSummaryClass(), "Pasture");
  AddFrame(TFrameCompareStock::FrameCompareStockClass(), "Stock");
  AddFrame(TFrameCompareSDSummary::FrameCompareSDSummaryClass(), "Supply/Demand");
}

const TViewFrameClass& TFrameSummaries::FrameSummariesClass() {
  // Built once, on the first call, and returned by reference, so each caller gets the same
  // descriptor object.
  static const TViewFrameClass kClass{"TFrameSummaries", [](QWidget* AOwner) { return new TFrameSummaries(AOwner); },
                                      &TFrameContainer::FrameContainerClass()};
  return kClass;
}

const TViewFrameClass& TFrameSummaries::GetFrameClass() const { return FrameSummariesClass(); }
