#pragma once

#include "common/persist/undo_list.h"

class TSubmissionWeek;

// A submission pattern: eight weeks (TSubmissionWeek items) of the percentage of cows submitted for mating and
// whether by artificial insemination. Legacy form: a 4-byte count and each week.
class TSubmission : public TUndoList {
  UNDO_CLASS(TSubmission, TUndoList)
public:
  static constexpr int kWeeks = 8;

  explicit TSubmission(TUndoObject* AParent);

  // std::out_of_range outside the pattern.
  TSubmissionWeek* GetWeek(int AIndex) const;
  float GetMaxPct() const;
  // The weeks' sum, at most 100.
  float GetPctMated() const;
  // The positive percentages of the weeks up to AWeek (those that exist).
  float GetCumPctByWeek(int AWeek) const;
  void ConvertToPercentages(float ATotal);
  // 30 % in weeks 0-2, 15 % in weeks 3-5, 5 % after; insemination in weeks 0-3.
  void SetToDefaultPattern();
};
