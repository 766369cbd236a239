#pragma once

#include "frames/events/editors/frame_dispose.h"

// The editor of animals lost: the disposal's rules under "Lost"; no reason is offered.
class TFrameLost : public TFrameDispose {
public:
  explicit TFrameLost(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameLostClass();

  void Refresh() override;
};
