#pragma once

#include "frames/base/frame_report.h"
#include "reports/pasture/supp/supp_inventory_cells.h"

class QAction;
class QMenu;
class TPanelButton;
class TReportCellEdit;

// The inventory of one supplement (the selected object): opening stock, purchases, production, sales, feeding and
// closing stock month by month or by ten-day part, with a total row, in the feed's units, tonnes of DM or tonnes of
// utilised DM; the measure is shared by every page of this class while the program runs. Opening stock, purchases,
// sales and feeding can be typed in, each edit under an undo entry; "Clear" wipes the purchases, sales, feeding to
// the farm and the opening stock in one undoable step. It has no title of its own: the supplement inventories tab
// and the monthly planning view host it.
class TFrameSuppInventory : public TFrameReport {
public:
  explicit TFrameSuppInventory(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSuppInventoryClass();

  void Refresh() override;

  const TSuppInventoryCells& GetCells() const { return FCells; }
  // The measure of every inventory page.
  static TFeedMeasure GetMeasure();

  void itmUnitsClick(QAction* AItem);
  void mnuUnitsPopup();
  void btnClearClick();

  TPanelButton* btnUnits1;
  TPanelButton* btnClear1;
  QMenu* mnuUnits;
  QAction* itmUnits;
  QAction* itmDM;
  QAction* itmUtilisedDM;

private:
  void AfterEdit(TReportCellEdit& ACell);

  TSuppInventoryCells FCells;
};
