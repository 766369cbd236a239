#pragma once

#include "frames/base/frame_report.h"
#include "reports/pasture/unit_supp_cells.h"

class QAction;
class QMenu;
class TReportCellDraw;

// The supplements fed to one management unit ("Supplements"): the unit selected on the page, of the selected plan or
// of the selected farm's current plan, with a column per feed it is fed and a row per display month. A feed is added
// from the header's drop-down and removed with its close box, each under an undo step; figures are typed per month in
// feed units, tonnes of DM or tonnes of utilised DM (the "Units" button's menu, one choice for every unit page of the
// run). A footnote says this feeding is on top of the farm's.
class TFrameUnitSupp : public TFrameReport {
public:
  explicit TFrameUnitSupp(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameUnitSuppClass();

  void Refresh() override;
  // Sets the shared measure and refreshes.
  void SetMeasure(TUnitFeedMeasure AMeasure);

  const TUnitSuppCells& GetCells() const { return FCells; }
  TUnitSuppCells& GetCells() { return FCells; }

  TPanelButton* btnUnits1;
  QMenu* mnuUnits;
  QAction* itmUnits;
  QAction* itmDM;
  QAction* itmUtilisedDM;

private:
  void DrawHeaderCell(TReportCellDraw& ACell);

  TUnitSuppCells FCells;
};
