#pragma once

#include <cstdint>

#include "frames/events/list/frame_events.h"

// The event list of every event type, or of the types of a filter (bit n for type code n; 0 for every type), whose
// New menu offers the items of those types. It shows the mini tool bar and names its page "Events".
class TFrameAllEvents : public TFrameEvents {
public:
  explicit TFrameAllEvents(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameAllEventsClass();

  // TFrameEvents's, then New and Delete as the filter and the shown month allow (see AllEventsCommandState).
  void Refresh() override;
  void mnuNewPopup() override;
  bool IncludeEvent(const TMobEvent& AEvent) const override;

  uint64_t GetFilter() const { return FFilter; }
  void SetFilter(uint64_t AValue) { FFilter = AValue; }
  // An event is selected, it can be deleted and the list is not locked.
  bool GetCanDelete() const;

protected:
  uint64_t FFilter = 0;
};
