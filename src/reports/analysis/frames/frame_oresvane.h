#pragma once

#include "analysis/ovn_data.h"
#include "frames/base/frame_report.h"
#include "reports/analysis/oresvane_cells.h"

class TPlan;

// The Oresvane indicators ("Oresvane") of a farm's plan or of a plan, worked out afresh on every refresh over the
// display range: one row per indicator with its number, name, value, units and formula hint. Another kind of object
// keeps the indicators of the last fill on show (none on a new page). A new page opens on the tab of the last one
// freed.
class TFrameOresvane : public TFrameReport {
public:
  explicit TFrameOresvane(QWidget* AOwner = nullptr);
  ~TFrameOresvane() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameOresvaneClass();

  void Refresh() override;

  const TOvnData& GetData() const { return FData; }
  // The plan of the refresh that filled the set; nullptr before the first such refresh and after another kind of
  // object was selected (the set keeps no reference to it).
  TPlan* GetPlan() const { return FPlan; }

private:
  TOvnData FData;
  TPlan* FPlan = nullptr;
  TOresvaneCells FCells;
};
