#pragma once

#include "frames/events/editors/frame_acquire.h"

class TFarm;

// The editor of a mob's opening state (also shown, half height and without the reproduction rows, on the mob's
// property page): editable only when the mob's opening state is entered rather than derived from a linked mob of a
// long-term model, and never its date, pregnancy or lactation shares.
class TFrameInitial : public TFrameAcquire {
public:
  explicit TFrameInitial(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameInitialClass();

  void ClearSelObject() override;
  void Refresh() override;
  void RefreshValues() override;
  void SetInitialEditing();

  // Set by an embedding page before the first refresh; never cleared.
  bool GetHideRepro() const { return FHideRepro; }
  void SetHideRepro(bool AValue) { FHideRepro = AValue; }

private:
  TAcquire* FInitial = nullptr;
  TFarm* FFarm = nullptr;
  bool FLongTerm = false;
  bool FHideRepro = false;
};
