#pragma once

#include "frames/events/editors/frame_acquire.h"

// The editor of animals found again: the acquisition's fields, the "before" histogram drawn first.
class TFrameFound : public TFrameAcquire {
public:
  explicit TFrameFound(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameFoundClass();
};
