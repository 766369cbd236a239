#pragma once

#include "frames/events/editors/frame_acquire.h"

// The closing state of a mob in a month: shown, never edited.
class TFrameFinal : public TFrameAcquire {
public:
  explicit TFrameFinal(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameFinalClass();

  void Refresh() override;
  void RefreshValues() override;

private:
  void ShowReadOnly();
};
