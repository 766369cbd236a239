#pragma once

class TCoverLog;

// What a paddock list asks of its owner (a pastoral block, or the plan for its own paddocks): the cover log that a
// change of the list touches, which is also the parent log of its paddocks' logs, and the block's daily pasture growth
// rate (kg DM/ha/day) of a month code and part (1-3 the thirds of the month). Tests use fakes.
class TPaddockListOwner {
public:
  virtual ~TPaddockListOwner() = default;
  virtual TCoverLog* GetPaddockOwnerLog() const = 0;
  virtual float GetPaddockGrowthRate(int ACode, int APart) const = 0;
};
