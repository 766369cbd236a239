#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "frames/base/frame_plot_report.h"
#include "reports/stock/intake/intake_cells.h"

class QAction;
class QMenu;
class TDenomSelect;
class TPanelButton;
class TReportCellDraw;

// The intake report ("Intake"): what the stock of the selected farm set, pastoral block, enterprise, farm, species
// group, mob or plan ate, as a layered plot per stock period (group "Plot": supplement, pasture and, for the whole
// farm, the deficit on top) and a monthly table with average and total rows (group "Table"), in the unit, eaten or
// removed, per the denominator chosen. It follows the selected management unit. The choices are kept in the setting
// "intakefilter" (a filter tag), the denominator under "intakeDenom", and the group last shown opens on the next page
// of this class. The housing button shows for United Kingdom farms only; the lactation, location and factor buttons
// never show, the factor coming from the stored tag.
class TFrameIntake2 : public TFramePlotReport {
public:
  explicit TFrameIntake2(QWidget* AOwner = nullptr);
  ~TFrameIntake2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameIntake2Class();

  void Refresh() override;

  const TIntakeCells& GetCells() const { return FCells; }
  TDenomSelect& Denom() { return *FDenom; }

  // Each menu's items, tagged with the filter value they choose; the click sets it, keeps the tag and refreshes.
  void itmUnitsClick(QAction* AItem);
  void itmUtilClick(QAction* AItem);
  void itmFactorClick(QAction* AItem);
  void itmLocationClick(QAction* AItem);
  void itmHousingClick(QAction* AItem);
  void itmLactClick(QAction* AItem);

  TPanelButton* btnLact;
  TPanelButton* btnLocation;
  TPanelButton* btnHousing;
  TPanelButton* btnFactor;
  TPanelButton* btnUnits;
  TPanelButton* btnUtil;
  TPanelButton* btnDenom;
  QMenu* mnuUnits;
  QMenu* mnuUtil;
  QMenu* mnuHousing;
  QMenu* mnuFactor;
  QMenu* mnuLocation;
  QMenu* mnuLact;

private:
  // A drop-down button after the ones before it; with a menu of checkable items (caption and filter value).
  TPanelButton* NewToolButton();
  TPanelButton* AddMenuButton(QMenu*& AMenu, std::initializer_list<std::pair<const char*, int>> AItems,
                              void (TFrameIntake2::*AClick)(QAction*));
  void CheckItems(QMenu& AMenu, int AValue);
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);
  void Choose(const std::function<void(TIntakeFilter&)>& AChange);

  TIntakeCells FCells;
  std::unique_ptr<TDenomSelect> FDenom;
  int FNextButtonLeft = 101;
};
