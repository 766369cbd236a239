#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/pasture/pgr_targets_report.h"

// The growth-rate targets page ("Pasture Targets") of a pastoral block, a farm or a plan for the selected management
// unit (pgr_targets_report.h): a read-only table, one row per model period of the run, of the sward shares the
// pasture model aimed for beside those it started the period with, and the decay. The page has no plot.
class TFramePGRTargets : public TFramePlotReport {
public:
  explicit TFramePGRTargets(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePGRTargetsClass();

  void Refresh() override;
  const TPGRTargetsReport& Report() const { return FReport; }

private:
  TPGRTargetsReport FReport;
};
