#pragma once

#include <memory>
#include <vector>

#include "controls/fields/cal_month.h"

// The months the date field's calendar steps through, in order, with the one on show (SelIndex). Only SelIndex outlives
// a rebuild: Build replaces the months on every opening.
class TCalMonthList {
public:
  int Count() const { return static_cast<int>(FMonths.size()); }
  const TCalMonth& GetMonth(int AIndex) const { return *FMonths.at(static_cast<size_t>(AIndex)); }
  int SelIndex() const { return FSelIndex; }
  void SetSelIndex(int AIndex) { FSelIndex = AIndex; }
  // The month at SelIndex, after SelIndex is clamped into the list (and kept so); std::logic_error on an empty list.
  const TCalMonth& Sel();
  void Add(int AYear, int AMonth);
  // Frees the months; SelIndex stays.
  void Clear() { FMonths.clear(); }
  // The months from that of AFirst to the last that starts on or before ALast, SelIndex on ASelected's month when it is
  // among them (else SelIndex stays as it was). Without a range (AFirst 0, or ALast before AFirst) only ASelected's
  // month, SelIndex 0. Whole-day numbers; the list never runs past December 9999.
  void Build(int AFirst, int ALast, int ASelected);

private:
  std::vector<std::unique_ptr<TCalMonth>> FMonths;
  int FSelIndex = 0;
};
