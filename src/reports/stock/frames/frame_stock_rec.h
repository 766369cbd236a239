#pragma once

#include <array>

#include "frames/base/frame_plot_report.h"
#include "reports/stock/rec/rec_stock_class_list.h"
#include "reports/stock/rec/stock_rec_cells.h"
#include "reports/stock/rec/stock_rec_row_list.h"

class QAction;
class QMenu;
class TCalendar;
class TPlan;

// The stock reconciliation ("Stock Reconciliation") of all open farms, a farm, a plan, an enterprise or a species
// group: per species every stock class's head from opening to closing over the display range ("Reconciliation") and
// at the end of each display month ("Numbers by Month"). It follows the selected management unit; a unit selected in
// the tree itself shows no rows. The three options are the settings "SRAgeing", "SROffFarm" and "SRPreWean", written
// as soon as they are toggled. Read-only.
class TFrameStockRec : public TFramePlotReport {
public:
  explicit TFrameStockRec(QWidget* AOwner = nullptr);
  // Remembers the selected table for the next page of this class.
  ~TFrameStockRec() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameStockRecClass();

  void Refresh() override;
  void itmAgeingClick();
  void itmOffFarmClick();
  void itmPreWeanClick();

  const TStockRecRowList& GetRows() const { return FRows; }
  const TStockRecCells& GetCells() const { return FCells; }
  bool GetInitialAgeing() const { return FInitialAgeing; }
  bool GetIncludeOffFarm() const { return FIncludeOffFarm; }
  bool GetIncludePreWean() const { return FIncludePreWean; }

  TPanelButton* btnOptions = nullptr;
  QMenu* mnuOptions = nullptr;
  QAction* itmAgeing = nullptr;
  QAction* itmOffFarm = nullptr;
  QAction* itmPreWean = nullptr;

private:
  void ToggleOption(QAction& AItem, bool& AField, const char* AKey);

  std::array<TRecStockClassList, 3> FData;  // sheep, beef, deer
  std::array<TStockRecRowList, 3> FSpeciesRows;
  TStockRecRowList FRows;
  TStockRecCells FCells;
  bool FInitialAgeing = false;
  bool FIncludeOffFarm = false;
  bool FIncludePreWean = false;
  const TCalendar* FCal = nullptr;
  TPlan* FPlan = nullptr;
  int FMaxRow = -1;
  int FMaxCol = 0;
};
