/*
 * Appends curve points to the last polyline, starting a new one after a break.
 */
#include "model/land/site_plot.h"

void TSitePlot::AddPoint(double AX, double AY) {
  if (!FOpen || Lines.empty()) Lines.emplace_back();
  FOpen = true;
  Lines.back().push_back({AX, AY});
}
