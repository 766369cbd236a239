/*
 * Stacks three parts from the top down: with height 400 and tables of 60, 60 and 100, spare is 60,
 * the cover part starts at 240 and gets 160.
 */
#include "reports/pasture/perf/performance_layout.h"

TPerformanceLayout PerformanceLayout(int AClientHeight, int AIntakeTable, int AProdTable, int ACoverTable) {
  const int spare = (AClientHeight - AIntakeTable - AProdTable - ACoverTable) / 3;
  TPerformanceLayout layout;
  layout.IntakeHeight = AIntakeTable + spare;
  layout.ProdTop = layout.IntakeHeight;
  layout.ProdHeight = AProdTable + spare;
  layout.CoverTop = layout.ProdTop + layout.ProdHeight;
  layout.CoverHeight = AClientHeight - layout.CoverTop;
  return layout;
}
