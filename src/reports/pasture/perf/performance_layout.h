#pragma once

// Where the performance page puts its three parts, top to bottom (pixels in the page's back panel).
struct TPerformanceLayout {
  int IntakeTop = 0;
  int IntakeHeight = 0;
  int ProdTop = 0;
  int ProdHeight = 0;
  int CoverTop = 0;
  int CoverHeight = 0;
  bool operator==(const TPerformanceLayout&) const = default;
};

// The intake part and the live-weight part each take their table's height and a third of what the three tables
// leave of AClientHeight (truncated toward zero, so a shortfall shrinks both by the same amount); the cover part
// takes whatever height is left below them.
TPerformanceLayout PerformanceLayout(int AClientHeight, int AIntakeTable, int AProdTable, int ACoverTable);
