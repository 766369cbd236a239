#pragma once

#include "frames/base/frame_container.h"

// The summaries of a selection behind four tabs: "Farm", "Pasture", "Stock" and "Supply/Demand", each given the
// container's lock and object on every refresh. The tab last chosen opens again ("summariesindex"); the help page is
// the shown tab's.
class TFrameSummaries : public TFrameContainer {
public:
  explicit TFrameSummaries(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSummariesClass();
};
