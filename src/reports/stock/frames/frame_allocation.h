#pragma once

#include <memory>

#include "frames/base/frame_plot_report.h"
#include "reports/stock/allocation/allocation_cells.h"

class QAction;
class QMenu;
class TDenomSelect;
class TPanelButton;
class TReportCellDraw;

// The feed allocation report ("Allocation"): how the feed eaten on the farm is shared among the members of the
// selected enterprise, species group, farm or plan, as a stacked plot per period (group "Plot") and a monthly table
// with a column per member (group "Table"), in daily intake of standard dry matter per the chosen area or as
// percentages of the selection's intake. It follows the selected management unit. The view ("Intake" or "Percent") is
// kept in the setting "AllocFilter", the denominator (per farm ha unless chosen) under "allocationDenom", and the
// group last shown opens on the next page of this class.
class TFrameAllocation : public TFramePlotReport {
public:
  explicit TFrameAllocation(QWidget* AOwner = nullptr);
  ~TFrameAllocation() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameAllocationClass();

  void Refresh() override;

  const TAllocationCells& GetCells() const { return FCells; }
  TAllocationType GetType() const { return FType; }
  TDenomSelect& Denom() { return *FDenom; }
  void itmAllocationClick(QAction* AItem);

  TPanelButton* btnView;
  TPanelButton* btnDenom;
  QMenu* mnuAllocation;
  QAction* itmIntake;
  QAction* itmPercent;

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);

  TAllocationCells FCells;
  TAllocationType FType = atIntake;
  std::unique_ptr<TDenomSelect> FDenom;
};
