#pragma once

#include "frames/base/frame_properties.h"
#include "reports/pasture/exclusions_cells.h"

class TFarm;
class TQuorReport;

// The farm's exclusions ("Farm Exclusions"): a grid of tick boxes, one column per July-June year of the display range,
// with which whole years are left out of the farm's supply, demand and financial results and of each species'
// financial results. Each tick is written into the farm at once. Nothing to print.
class TFrameFarmExclusions : public TFrameProperties {
public:
  explicit TFrameFarmExclusions(QWidget* AOwner = nullptr);
  ~TFrameFarmExclusions() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameFarmExclusionsClass();

  void Refresh() override;

  TFarm* GetFarm() const { return FFarm; }
  const TExclusionsCells& GetCells() const { return FCells; }

  TCustomPanel* pnlExclusions;
  TQuorReport* rptExclusions;

private:
  TFarm* FFarm = nullptr;  // not owned
  TExclusionsCells FCells;
};
