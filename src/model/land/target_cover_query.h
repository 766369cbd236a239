#pragma once

// What the conversion of an old farm's targets asks of the pastoral blocks of its plan: their initial cover weighted
// by pasture area, and their cover at the end of a month (the plan's recorded farm cover when there is one, else the
// model's finishing cover), in kg DM/ha. The pastoral block list answers it; with no blocks both are 0.
class TTargetCoverQuery {
public:
  virtual ~TTargetCoverQuery() = default;
  virtual float GetInitialCover() const = 0;
  virtual float GetEndCover(int AMonthCode) const = 0;
};
