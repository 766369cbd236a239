/*
 * Specialises the shared feed comparison page for supply: the constructor hands the base the
 * supply kind and a memory kept for this class alone, and the class record ties the page's name,
 * factory and parent class together.
 */
#include "reports/summary/frames/frame_compare_supply.h"

namespace {
TFrameCompareFeed::TMemory CompareSupplyMemory;  // the unit and tab of the last page of this class freed
}  // namespace

TFrameCompareSupply::TFrameCompareSupply(QWidget* AOwner)
    : TFrameCompareFeed(AOwner, kFeedCompareSupply, CompareSupplyMemory) {
  Loaded();
}

const TViewFrameClass& TFrameCompareSupply::FrameCompareSupplyClass() {
  static const TViewFrameClass kClass{"TFrameCompareSupply",
                                      [](QWidget* AOwner) { return new TFrameCompareSupply(AOwner); },
                                      &TFrameCompareFeed::FrameCompareFeedClass()};
  return kClass;
}

const TViewFrameClass& TFrameCompareSupply::GetFrameClass() const { return FrameCompareSupplyClass(); }
