/*
 * Sets up the product events report for velvet and carries the selected report group from one page
 * to the next through a variable that lasts as long as the program runs.
 */
#include "reports/stock/frames/frame_velvetings.h"

#include "controls/grid/quor_report.h"

namespace {

int VelvetingsSelGroup = 0;  // the report group last selected on a page of this class

}  // namespace

TFrameVelvetings::TFrameVelvetings(QWidget* AOwner) : TFrameProductEvents(AOwner, pkVelvet, true, VelvetingsSelGroup) {
  Title().SetPageName("Velvetings");
  Title().SetHelpPage("velvetings");
  Title().UID = 378;
  Loaded();
}

// The group is read here because the grid still exists until the base is destroyed.
TFrameVelvetings::~TFrameVelvetings() { VelvetingsSelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameVelvetings::FrameVelvetingsClass() {
  static const TViewFrameClass kClass{"TFrameVelvetings",
                                      [](QWidget* AOwner) { return new TFrameVelvetings(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameVelvetings::GetFrameClass() const { return FrameVelvetingsClass(); }
