#pragma once

#include "frames/base/frame_container.h"

// The pasture reports (view "pasture"): the tabs "Growth" (net pasture growth), "Cover" (the pasture cover report),
// "Quality" and "Compare Growth" (growth comparison); the tab last chosen opens again, also after a restart
// ("pastureindex").
class TFramePastureReports : public TFrameContainer {
public:
  explicit TFramePastureReports(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePastureReportsClass();
};
