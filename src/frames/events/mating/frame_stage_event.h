#pragma once

#include "frames/events/base/frame_event_properties.h"

class TFrameMatingEvent;
class TMatingEvent;

// The base of the editors of the system events of a mating cycle (mating, scanning, birth): the event's card holds
// one stage frame of the event's mating in its two-column form under the headings "Predicted" and "Actual". The
// mating is taken from the event's link at every refresh; once it is gone the stage frame shows nothing. Every
// field writes into the mating as it is validated, and the tidy-up before another event is shown commits the field
// still being typed in.
class TFrameStageEvent : public TFrameEventProperties {
public:
  // Takes ownership of AFrame, a stage frame without owner, and sizes the card by the back panel's and the frame's
  // heights (pixels).
  TFrameStageEvent(QWidget* AOwner, TFrameMatingEvent* AFrame, int ABackHeight);
  ~TFrameStageEvent() override;

  void Refresh() override;
  void TidyUp() override;
  void ClearSelObject() override;

  TFrameMatingEvent& Frame() const { return *FFrame; }
  // The event shown; none without a selected mating-cycle event.
  TMatingEvent* GetMatingEvent() const { return FStageEvent; }

  QLabel* FLabelForecast;
  QLabel* FLabelActual;

protected:
  TFrameMatingEvent* FFrame;  // owned through PanelFront
  TMatingEvent* FStageEvent = nullptr;
};
