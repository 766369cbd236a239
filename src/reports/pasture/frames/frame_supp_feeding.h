#pragma once

#include "frames/base/frame_report.h"
#include "reports/pasture/supp/supp_feeding_cells.h"

class QAction;
class QMenu;
class TPanelButton;
class TReportCellEdit;

// What the supplements of the selected farm's or plan's plan are fed, month by month or by ten-day part ("Feeding"
// of the supplements page), in feed units, tonnes of DM offered or eaten, or percent of the energy the stock eat. A
// figure typed into a supplement's column sets what the farm is fed of it then; the page's opening undo entry covers
// it. The measure is kept in the setting "suppunits"; freeing the page unmarks the plan's supplements.
class TFrameSuppFeeding : public TFrameReport {
public:
  explicit TFrameSuppFeeding(QWidget* AOwner = nullptr);
  ~TFrameSuppFeeding() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSuppFeedingClass();

  void Refresh() override;

  const TSuppFeedingCells& GetCells() const { return FCells; }
  TSuppUnits GetUnits() const { return FUnits; }

  void mnuUnitsClick(QAction* AItem);
  void mnuUnitsPopup();

  TPanelButton* btnUnits;
  TPanelButton* btnOptions;
  QMenu* mnuUnits;
  QAction* itmUnits;
  QAction* itmDM;
  QAction* itmUtilDM;
  QAction* itmPct;

private:
  void AfterEdit(TReportCellEdit& ACell);

  TSuppFeedingCells FCells;
  TSuppUnits FUnits = suUnits;
};
