#pragma once

#include "platform/canvas/bitmap.h"

// The rules of an event editor's card and header band that need no widget.

// The band's colours: the band in the source's colour, its bevel's shadow 30 % darker and highlight 30 % lighter,
// the captions in the source's text colour.
struct TBandColors {
  TColour Band = 0;
  TColour Shadow = 0;
  TColour Highlight = 0;
  TColour Text = 0;
};
TBandColors HeaderBandColors(TColour ABand, TColour AText);

// The card's left edge, centred in the frame (the lower half of an odd difference).
int CardLeft(int AFrameWidth, int ACardWidth);

// The earliest date an event editor accepts: the run's first day, or for a mating-cycle editor 36 calendar months
// before it (the day kept, or cut to the month's end). The latest is the run's last day.
double EventDateMin(double ARunStart, bool AMatingEvent);

// The event date cannot be changed when the frame is locked, the event cannot be edited (a system event), or the
// event came from an outside record: a Cashmanager RURAL transaction or FarmIQ.
bool EventDateReadOnly(bool ALocked, bool ACanEdit, bool AHasCRS, bool AFromFarmIQ);
