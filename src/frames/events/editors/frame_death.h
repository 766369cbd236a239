#pragma once

#include "frames/events/editors/frame_dispose.h"

class TDeath;

// The editor of a death: the disposal's rules under "Died" and "Deaths"; the reason is not offered. With the
// diagnostic display on, a reproduction loss made by the model shows how it was worked out below its comment, and
// that combined text is never stored; the comment of any other death shown afterwards is stored as usual.
class TFrameDeath : public TFrameDispose {
public:
  explicit TFrameDeath(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameDeathClass();

  void Refresh() override;
  void ClearSelObject() override;
  void edtCommentExit() override;

private:
  TDeath* FDeath = nullptr;
  bool FCommentDetached = false;  // the comment shows the diagnostic text
};
