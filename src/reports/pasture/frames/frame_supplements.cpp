/*
 * Assembles the supplements page from four separate report frames and leaves their content to
 * them. The container holds the frames registered in the constructor, and the export walks that
 * same list.
 */
#include "reports/pasture/frames/frame_supplements.h"

#include <ostream>

#include "frames/title/frame_title.h"
#include "reports/pasture/frames/frame_supp_feeding.h"
#include "reports/pasture/frames/frame_supp_financial.h"
#include "reports/pasture/frames/frame_supp_inventories.h"
#include "reports/pasture/frames/frame_supp_rec.h"

TFrameSupplements::TFrameSupplements(QWidget* AOwner) : TFrameContainer(AOwner) {
  Title().SetHelpPage("supplements");
  // The order of these calls is the tab order and the export order. The last tab is remembered by
  // index, so moving an entry would make a saved index open a different tab.
  AddFrame(TFrameSuppInventories::FrameSuppInventoriesClass(), "Inventory");
  AddFrame(TFrameSuppFeeding::FrameSuppFeedingClass(), "Feeding");
  AddFrame(TFrameSuppRec::FrameSuppRecClass(), "Summary");
  AddFrame(TFrameSuppFinancial::FrameSuppFinancialClass(), "Financial");
}

const TViewFrameClass& TFrameSupplements::FrameSupplementsClass() {
  static const TViewFrameClass kClass{"TFrameSupplements",
                                      [](QWidget* AOwner) { return new TFrameSupplements(AOwner); },
                                      &TFrameContainer::FrameContainerClass()};
  return kClass;
}

const TViewFrameClass& TFrameSupplements::GetFrameClass() const { return FrameSupplementsClass(); }

void TFrameSupplements::ExportToFile(std::ostream& AFile, bool ADataOnly) {
  // Each tab writes in turn to the same stream, whichever one is in front.
  for (int i = 0; i < Count(); ++i) GetFrame(i).ExportToFile(AFile, ADataOnly);
}
