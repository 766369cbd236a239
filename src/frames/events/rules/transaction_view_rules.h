#pragma once

#include "model/stock/livestock_species.h"
#include "platform/canvas/bitmap.h"

// The rules of a transaction editor's right column that need no widget: its two view tabs (adults and offspring) and
// the display of the before and after means and counts.

inline constexpr int kAdultsView = 0;
inline constexpr int kOffspringView = 1;

// One view tab: a selected tab is flat, bold and light grey; an unselected one raised, regular and button-face
// coloured; an impossible one disabled with its text in the inactive caption colour.
struct TViewTabStyle {
  bool Enabled = false;
  bool Raised = false;
  bool Bold = false;
  TColour Color = 0;
  TColour FontColor = 0;
};
TViewTabStyle StyleViewTab(bool APossible, bool ASelected);
inline constexpr TColour kSelectedTabColor = 0xE0E0E0;

// The view shown when the remembered one is impossible for the event: adults without the adults view become
// offspring, offspring without offspring become adults.
int CorrectViewOption(int AOption, bool ACanShowAdults, bool ACanShowOffspring);

// The tabs' captions by species: sheep "Ewes" and "Lambs", beef "Cows" and "Calves", deer "Hinds" and "Fawns"; other
// species keep the sheep captions.
struct TViewTabCaptions {
  const char* Adults;
  const char* Offspring;
};
TViewTabCaptions ViewTabCaptions(TSpecies ASpecies);

// A mean field: the adults' mean in the mob's live-weight decimals with the suffix "kg", the offspring's with one
// decimal and none; a mean over an empty histogram is 0, and a 0 mean has no suffix.
struct TMeanDisplay {
  double Value = 0;
  int Decimals = 0;
  bool Suffix = false;  // "kg"
};
TMeanDisplay MeanDisplay(bool AAdults, double AMean, double ACount, int ALiveWtDecimals);

// Which of the before and after fields show: the before mean and count always; the after ones and both column
// labels unless the means are hidden.
struct TMeanFieldsShown {
  bool Before = true;
  bool After = true;
  bool Labels = true;
};
TMeanFieldsShown MeanFieldsShown(bool AHideMeans);
