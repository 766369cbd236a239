/*
 * Sets up the product event report for shearings and carries the selected group from one page to
 * the next through a file-level variable.
 */
#include "reports/stock/frames/frame_shearings.h"

#include "controls/grid/quor_report.h"

namespace {

int ShearingsSelGroup = 0;  // the report group last selected on a page of this class

}  // namespace

TFrameShearings::TFrameShearings(QWidget* AOwner) : TFrameProductEvents(AOwner, pkShearing, false, ShearingsSelGroup) {
  Title().SetPageName("Shearing Report");
  Title().SetHelpPage("shearings");
  Title().UID = 359;
  FUnitAware = true;
  Loaded();
}

// This body runs before the base class is destroyed, so the grid can still be asked for its
// selection.
TFrameShearings::~TFrameShearings() { ShearingsSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameShearings::FrameShearingsClass() {
  static const TViewFrameClass kClass{"TFrameShearings", [](QWidget* AOwner) { return new TFrameShearings(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameShearings::GetFrameClass() const { return FrameShearingsClass(); }
