#pragma once

#include "analysis/modify/modify.h"

// One enterprise in the numbers tool; the axis top is 1.2 × its largest monthly head count (0 without animals).
class TModifyNumbersEnterprise : public TModifyRangeObject {};

// The numbers tool: scales the head counts of the ticked enterprises' mobs (opening numbers, purchases, weaning-ins
// and transfers in, fixed-number sales, deaths and transfers out, and the matings) by one common factor. A plan whose
// whole run is feasible is doubled while its display range stays feasible (at most 21 times); then, or for an
// infeasible plan at once, a bisection finds the largest factor below 1 (a multiple of 1/256) that makes the display
// range feasible, relative to the numbers it starts from, and applies it (0 when none does). Items: the enterprises
// in order, all ticked; profiles the summed start numbers of their mobs in each display month.
class TModifyNumbers : public TModify {
public:
  using TModify::TModify;
  ~TModifyNumbers() override { StopAndJoin(); }

  void FillObjectList() override;
  void UpdateDisplayData() override;

protected:
  void Execute() override;

private:
  bool ScaleNumbers(double AFactor);
  void FindBestScale();
  // Each enterprise's summed start numbers by display month.
  std::vector<std::vector<float>> Numbers() const;
};
