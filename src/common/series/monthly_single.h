#pragma once

#include "common/series/monthly_single_item.h"
#include "common/series/undo_monthly.h"

class TDailySingle;

// Quantities (32-bit floats) by month code and sub-code, read and written according to DataType:
// - dtRate: a split month reads the mean of its positive parts; a part of an unsplit month reads the whole month;
//   setting a part splits the month first (the other parts take the whole month's value, which itself stays);
// - dtMaxRate: as dtRate, but a split month reads its largest part (0 at least);
// - dtTotal: a split month reads the sum of its parts; a part of an unsplit month reads a third of the whole month;
// - dtEndPoint: a month without its own entry reads its part 3, and part 3 without its own entry the whole month;
// - dtSimple: each entry reads only itself.
// A month is split when one of its parts 1..SubCount has a valid entry. An absent or invalid entry reads 0.
class TMonthlySingle : public TUndoMonthly {
  UNDO_CLASS(TMonthlySingle, TUndoMonthly)
public:
  explicit TMonthlySingle(TUndoObject* AParent);

  float GetByCode(int AMonthCode) const { return GetByCode1(AMonthCode, 0); }
  float GetByCode1(int AMonthCode, int ASubCode) const;
  void SetByCode(int AMonthCode, float AValue) { SetByCode1(AMonthCode, 0, AValue); }
  // Rates ignore sub-codes outside 0-3.
  void SetByCode1(int AMonthCode, int ASubCode, float AValue);

  // Clears ADaily, then writes every valid entry with a month code above 99999 in list order: rates and simple values
  // as daily values of the month part; totals spread over the part (ACode 0), on its first day (1) or on its last day
  // (2), any other ACode writing nothing; end points and maximum rates write nothing.
  void CopyToDaily(TDailySingle& ADaily, int ACode) const;
  // From the first entry in list order with a month code of at least AMonthCode, valid or not: multiplies (sets) the
  // value of each such entry by (to) AValue while it equals AWhile exactly, and stops at the first that does not.
  void ScaleWhile(int AMonthCode, float AWhile, float AValue);
  void SetWhile(int AMonthCode, float AWhile, float AValue);

private:
  // The value of a valid entry, else 0.
  float EntryValue(int AMonthCode, int ASubCode) const;
};
