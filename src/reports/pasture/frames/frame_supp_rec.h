#pragma once

#include "frames/base/frame_report.h"
#include "reports/pasture/supp/supp_rec_cells.h"

class QAction;
class QMenu;
class TPanelButton;

// The supplement summary ("Summary" of the supplements page): every supplement of the plan of the selected farm or
// plan with figures in the display range, opening stock to closing stock, in each feed's units, tonnes DM or tonnes,
// with a total line in tonnes. Read-only. The measure is kept in the setting "supprecunits".
class TFrameSuppRec : public TFrameReport {
public:
  explicit TFrameSuppRec(QWidget* AOwner = nullptr);
  ~TFrameSuppRec() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSuppRecClass();

  void Refresh() override;

  const TSuppRecCells& GetCells() const { return FCells; }
  TFeedMeasure GetMeasure() const { return FMeasure; }

  void mnuUnitsClick(QAction* AItem);
  void mnuUnitsPopup();
  void mnuOptionsClick(QAction* AItem);

  TPanelButton* btnUnits;
  TPanelButton* btnOptions;
  QMenu* mnuUnits;
  QAction* itmUnits;
  QAction* itmWM;
  QAction* itmDM;
  QMenu* mnuOptions;
  QAction* itmExcludeMilk;
  QAction* itmExcludeCalf;

private:
  TSuppRecCells FCells;
  TFeedMeasure FMeasure = fmUnits;
  bool FExcludeMilk = false;
  bool FExcludeCalf = false;
};
