/*
 * Small calculations for an event editor's colours, card position, earliest date and date lock,
 * each made from its arguments alone.
 */
#include "frames/events/rules/event_header_rules.h"

#include "common/draw/color_utils.h"
#include "common/month_code.h"

TBandColors HeaderBandColors(TColour ABand, TColour AText) {
  return {ABand, DarkenColor(ABand, 30), LightenColor(ABand, 30), AText};
}

int CardLeft(int AFrameWidth, int ACardWidth) {
  // A frame of 401 and a card of 300 give 50.
  return (AFrameWidth - ACardWidth) / 2;
}

double EventDateMin(double ARunStart, bool AMatingEvent) { return AMatingEvent ? IncMonth(ARunStart, -36) : ARunStart; }

bool EventDateReadOnly(bool ALocked, bool ACanEdit, bool AHasCRS, bool AFromFarmIQ) {
  return ALocked || !ACanEdit || AHasCRS || AFromFarmIQ;
}
