#pragma once

class TDecayList;

// What decay lists ask of the plan above them: the plan's own list and, for each of its pastoral blocks in order, the
// block's list and area (ha). The plan answers it; a list finds it as the nearest object on its parent chain that
// implements it, and without one a block's edits reach no plan list and the plan's list has no blocks. Tests use a
// fake plan.
class TDecayOwnerQuery {
public:
  virtual ~TDecayOwnerQuery() = default;
  virtual TDecayList* GetPlanDecay() = 0;
  virtual int GetDecayBlockCount() = 0;
  virtual TDecayList& GetBlockDecay(int AIndex) = 0;
  virtual float GetDecayBlockArea(int AIndex) = 0;  // ha
};
