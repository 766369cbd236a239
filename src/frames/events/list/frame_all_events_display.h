#pragma once

#include "frames/events/list/frame_all_events.h"

// The "Events" view of a mob: the list of all its events over the display range (only the opening balance of its
// first day and the closing balance of its last), or over one month, and the monthly planning grid's embedded list
// (Corvith), which leaves out the recorded births and the ten-day balances. The first refresh with a mob counts the
// view's opening (activity 119) for the farm's cloud model, and every new event's date counts activity 120.
class TFrameAllEventsDisplay : public TFrameAllEvents {
public:
  explicit TFrameAllEventsDisplay(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameAllEventsDisplayClass();

  void Refresh() override;
  bool IncludeEvent(const TMobEvent& AEvent) const override;
  void NoteNewEvent() override;

  bool GetCorvith() const { return FCorvith; }
  void SetCorvith(bool AValue) override { FCorvith = AValue; }

private:
  bool FCorvith = false;
  bool FLogged = false;
};
