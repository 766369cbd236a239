#pragma once

class TLandPeriodList;

// The object whose areas give a stock period list its per-hectare figures: a pastoral block (code "B"), an aggregate
// plan of several farms ("L") or a plan ("P"). The stock list reads the code letter from the object itself
// (TUndoObject::GetCode); any other object gives areas of 0.
class TAreaSource {
public:
  virtual ~TAreaSource() = default;
  // Farm and total area (ha) for the stock list of unit AUnit: a block's farm area and area, an aggregate plan's farm
  // and total area, a plan's area of that unit in its pastoral blocks (both).
  virtual float GetSourceFarmArea(int AUnit) = 0;
  virtual float GetSourceTotalArea(int AUnit) = 0;
  // The land list whose grazed area the stock list of unit AUnit takes: a block's or plan's land list of that unit,
  // the aggregate plan's own land list; null when there is none.
  virtual TLandPeriodList* GetSourceLandList(int AUnit) = 0;
};
