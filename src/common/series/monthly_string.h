#pragma once

#include <string>
#include <string_view>

#include "common/series/monthly_string_item.h"
#include "common/series/undo_monthly.h"

// Texts by month code, such as a mob's name, which may change from one month to the next. The own value of a month is
// the text of its valid entry (code, 0), or empty. The value in force at a month is the latest non-empty text at or
// before it. Comparisons are exact and case-sensitive. Month ranges are walked a month at a time.
class TMonthlyString : public TUndoMonthly {
  UNDO_CLASS(TMonthlyString, TUndoMonthly)
public:
  explicit TMonthlyString(TUndoObject* AParent);

  // The own value of the month.
  std::string GetByCode(int AMonthCode) const;
  // An existing entry (AMonthCode, 0) takes the text (also an empty one) and becomes valid; a new entry is made only
  // for a non-empty text.
  void SetByCode(int AMonthCode, std::string_view AValue);

  // Among the valid non-empty entries with a month code from 1 to AMonthCode, the text of the latest (the first in
  // list order on a tie); empty when none.
  std::string GetMostRecent(int AMonthCode) const;
  // GetMostRecent, falling back to the first valid non-empty text in list order.
  std::string GetMostRecent1(int AMonthCode) const;
  // The earliest valid non-empty text (the later in list order on a tie).
  std::string GetInitial() const;
  // The text in force at AFrom, then " -> " and each own value of a later month up to ATo that differs from the text
  // built so far (so after a first change every later own value is appended, even one equal to the last).
  std::string GetComboString(int AFrom, int ATo) const;
  // True when a month after AFrom up to ATo has an own value that differs from the text in force at AFrom.
  bool GetHasMultipleValues(int AFrom, int ATo) const;
  // The number of months from AFrom, counted up to ATo at most, over which the text in force at AFrom lasts; 1 at
  // least.
  int GetDuration(int AFrom, int ATo) const;
  // From AFrom to ATo: an own value equal to the previous own value in the range is emptied (its entry stays valid).
  void RemoveDuplicates(int AFrom, int ATo);

  // Drops the entries before ACode, carrying the text in force at ACode into ACode's own entry when it has no own
  // text, so that GetMostRecent(ACode) reads the same before and after.
  void DropBefore(int ACode) override;
};
