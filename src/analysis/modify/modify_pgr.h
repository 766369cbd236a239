#pragma once

#include "analysis/modify/modify.h"

// One pastoral block in the growth tool; its axis top is always 110 kg DM/ha/day.
class TModifyPGRBlock : public TModifyObject {
public:
  float GetRangeMax() const override { return 110; }
};

// The growth tool: an infeasible plan gets more pasture growth on the ticked blocks (each pass raises every month
// found infeasible, read after the pass's earlier changes, and the two months before it, by 1 kg DM/ha/day over the
// month, at most 100 passes); a feasible plan (also one just made so) then gets less: the ticked blocks' growth over
// the display range is made flat and lowered by 100, 20, 5 and 1 kg DM/ha in turn, each as long as the range stays
// feasible, the pass that made it infeasible taken back. Items: the pastoral blocks in block order, all ticked;
// profiles the daily growth of each display month.
class TModifyPGR : public TModify {
public:
  using TModify::TModify;
  ~TModifyPGR() override { StopAndJoin(); }

  void FillObjectList() override;
  void UpdateDisplayData() override;

protected:
  void Execute() override;

private:
  // False when stopped.
  bool IncreaseGrowth();
  bool ReduceGrowthBy(float AAmount);
  void GrowthInto(bool ABefore);
};
