/*
 * Ties the shared feed comparison page to the demand kind and to a memory of its own, which
 * outlives each page.
 */
#include "reports/summary/frames/frame_compare_demand.h"

namespace {
TFrameCompareFeed::TMemory CompareDemandMemory;  // the unit and tab of the last page of this class freed
}  // namespace

TFrameCompareDemand::TFrameCompareDemand(QWidget* AOwner)
    : TFrameCompareFeed(AOwner, kFeedCompareDemand, CompareDemandMemory) {
  // Called here because virtual calls made in the base constructor would not reach this class.
  Loaded();
}

const TViewFrameClass& TFrameCompareDemand::FrameCompareDemandClass() {
  static const TViewFrameClass kClass{"TFrameCompareDemand",
                                      [](QWidget* AOwner) { return new TFrameCompareDemand(AOwner); },
                                      &TFrameCompareFeed::FrameCompareFeedClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareDemand::GetFrameClass() const { return FrameCompareDemandClass(); }
