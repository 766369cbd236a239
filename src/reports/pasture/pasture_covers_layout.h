#pragma once

#include <string>

// Where the pasture covers page puts its parts: the cover part always in the upper area; the growth part above it
// (taking half the upper area) while "AlwaysShowPGR" is on, else in the lower area when the "Growth Rate" button is
// down; the cover measurements in the lower area otherwise. The two buttons show only without "AlwaysShowPGR".
struct TPastureCoversLayout {
  bool ShowButtons = true;     // the lower area's tool bar with "Cover Measurements" and "Growth Rate"
  bool GrowthOnTop = false;    // the growth part in the upper area, above the cover part
  bool GrowthVisible = false;  // the growth part shows (above or below)
  bool MeasureVisible = true;  // the cover measurements show in the lower area
  bool LowerVisible = true;    // the lower area (below the splitter) shows
};

// The layout for the setting and the button state. "AlwaysShowPGR" forces the measurements below.
TPastureCoversLayout PastureCoversLayout(bool AAlwaysShowPGR, bool AShowGrowthRate);

// The height of the growth part above the cover part while "AlwaysShowPGR" is on: half the upper area, whole pixels.
inline int PastureGrowthTopHeight(int ATopHeight) { return ATopHeight / 2; }

// The name the page's export proposes: the caption without the characters file names cannot hold and without
// blanks, then ".csv" ("Pasture Cover: Hill/Farm?" gives "PastureCoverHillFarm.csv").
std::string PastureExportFileName(const std::string& ACaption);
