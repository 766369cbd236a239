#pragma once

// What a period list asks of its owner for the per-area and per-head values of its results: the denominator of a
// letter ("A" total area, "F" farm area, "E" effective area, "G" grazed area, "H" all head, "S" sheep, "B" beef
// cattle, "D" deer, "M" milkers, "N" net milkers, "X" maximum milkers; "T" is 1) over the days ADate1 to ADate2 for a
// unit (−1 the whole farm). An owner gives 0 for a letter it does not answer. The farm objects and the aggregate plan
// implement it; a list whose owner does not cannot answer denominators.
class TDenomSource {
public:
  virtual ~TDenomSource() = default;
  virtual float GetDenom(char ACode, int ADate1, int ADate2, int AUnit) = 0;
};
