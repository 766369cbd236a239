#pragma once

#include "model/land/smooth_interval.h"

// The smoothing choice of the pasture pages as the settings "smoothmincov", "smoothpgr" and "smoothsd" store it and
// as their "Smooth" menus tag it: 0 Daily, 1 10-Daily, 2 Monthly, 3 Hide. TSmoothInterval numbers the same steps the
// other way round, so a stored number or tag always goes through these two and is never cast. A stored number outside
// 0-3 (an old or damaged settings file) reads as Daily.
TSmoothInterval SmoothIntervalFromStored(int AStored);
int SmoothStoredFromInterval(TSmoothInterval AInterval);
