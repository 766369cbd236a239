#include "reports/summary/frames/frame_compare_sd.h"

namespace {
TFrameCompareFeed::TMemory CompareSDMemory;  // the unit and tab of the last page of this class freed
}  // namespace

TFrameCompareSD::TFrameCompareSD(QWidget* AOwner)
    : TFrameCompareFeed(AOwner, kFeedCompareSD, CompareSDMemory) {
  Loaded();
}

const TViewFrameClass& TFrameCompareSD::FrameCompareSDClass() {
  static const TViewFrameClass kClass{"TFrameCompareSD",
                                      [](QWidget* AOwner) { return new TFrameCompareSD(AOwner); },
                                      &TFrameCompareFeed::FrameCompareFeedClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareSD::GetFrameClass() const { return FrameCompareSDClass(); }
