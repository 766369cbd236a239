#pragma once

#include "frames/base/frame_report.h"
#include "reports/stock/modeldays/model_days_cells.h"

class TPlan;

// The diagnostic table of the whole-farm pasture model ("Model Days Report"): one row per simulated day of the
// selected plan, or of the selected farm's current plan, with the base and fitted growth and the fitted decay. Any
// other selection shows the header only.
class TFrameModelDays : public TFrameReport {
public:
  explicit TFrameModelDays(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameModelDaysClass();

  void Refresh() override;

  TPlan* GetPlan() const { return FPlan; }
  const TModelDaysCells& GetCells() const { return FCells; }

private:
  TPlan* FPlan = nullptr;  // the plan shown, the model's
  TModelDaysCells FCells;
};
