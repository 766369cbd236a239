#pragma once

#include "model/land/cover_point_b.h"

// The point of the farm log: without a supplied value its cover is the mean of the paddock logs below it or of the
// block covers (BlockAvg, written by the multi-block pasture model). The paddock mean comes first when the plan holds
// paddocks of its own, the block mean first when it does not.
class TCoverPointP : public TCoverPointB {
  UNDO_CLASS(TCoverPointP, TCoverPointB)
public:
  explicit TCoverPointP(TUndoObject* AParent) : TCoverPointB(AParent) {}

  float GetBlockAvg() const { return FBlockAvg; }
  void SetBlockAvg(float AValue) { FBlockAvg = AValue; }

protected:
  float GetMassV() const override;
  TCoverFrom GetFromV() const override;

private:
  bool HasOwnPaddocks() const;

  float FBlockAvg = 0;  // kg DM/ha
};
