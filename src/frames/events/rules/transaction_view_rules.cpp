/*
 * Stateless display rules for a transaction editor's right column: the style, captions and choice
 * of its two view tabs, and how the mean fields are formatted and which of them show.
 */
#include "frames/events/rules/transaction_view_rules.h"

#include "platform/canvas/system_colors.h"

TViewTabStyle StyleViewTab(bool APossible, bool ASelected) {
  TViewTabStyle style;
  style.Enabled = APossible;
  style.Raised = !ASelected;
  style.Bold = ASelected;
  style.Color = ASelected ? kSelectedTabColor : clBtnFace;
  style.FontColor = APossible ? clBlack : clInactiveCaption;
  return style;
}

int CorrectViewOption(int AOption, bool ACanShowAdults, bool ACanShowOffspring) {
  // The first correction returns at once, so the next test cannot turn offspring back into adults.
  if (AOption == kAdultsView && !ACanShowAdults) return kOffspringView;
  if (AOption == kOffspringView && !ACanShowOffspring) return kAdultsView;
  return AOption;
}

TViewTabCaptions ViewTabCaptions(TSpecies ASpecies) {
  switch (ASpecies) {
    case spBeef:
      return {"Cows", "Calves"};
    case spDeer:
      return {"Hinds", "Fawns"};
    default:
      return {"Ewes", "Lambs"};
  }
}

TMeanDisplay MeanDisplay(bool AAdults, double AMean, double ACount, int ALiveWtDecimals) {
  TMeanDisplay display;
  // The count decides, whatever mean is passed in. The suffix is derived from this corrected
  // value, so an empty adults group shows 0 without a unit.
  display.Value = ACount == 0 ? 0 : AMean;
  display.Decimals = AAdults ? ALiveWtDecimals : 1;
  display.Suffix = AAdults && display.Value != 0;
  return display;
}

TMeanFieldsShown MeanFieldsShown(bool AHideMeans) { return {true, !AHideMeans, !AHideMeans}; }
