#pragma once

#include "model/land/cover_point.h"

// The point of a block log: without a supplied value its cover is the area-weighted mean of the paddock logs below it
// on its day (PaddockAvg), cached until Touch (-1 marks it stale).
class TCoverPointB : public TCoverPoint {
  UNDO_CLASS(TCoverPointB, TCoverPoint)
public:
  explicit TCoverPointB(TUndoObject* AParent) : TCoverPoint(AParent) {}

  float GetPaddockAvg() const;
  void Touch() override { FPaddockAvg = -1; }

protected:
  float GetMassV() const override;
  TCoverFrom GetFromV() const override;
  std::string GetCaptionV() const override;

private:
  mutable float FPaddockAvg = -1;  // kg DM/ha; -1: stale
};
