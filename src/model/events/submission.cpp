/*
 * Keeps the pattern in week objects and works out each figure from their percentages on every
 * call, so no total can go stale.
 */
#include "model/events/submission.h"

#include <algorithm>

#include "model/events/submission_week.h"

TSubmission::TSubmission(TUndoObject* AParent) : TUndoList(AParent, &TSubmissionWeek::ClassInfo()) {
  for (int i = 0; i < kWeeks; ++i) AddItem();
}

TSubmissionWeek* TSubmission::GetWeek(int AIndex) const { return static_cast<TSubmissionWeek*>(GetItem(AIndex)); }

float TSubmission::GetMaxPct() const {
  float result = 0;
  for (int i = 0; i < GetCount(); ++i) result = std::max(result, GetWeek(i)->GetPct());
  return result;
}

float TSubmission::GetPctMated() const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetWeek(i)->GetPct();
  return static_cast<float>(std::min(sum, 100.0));
}

// AWeek counts from 0 and is included. Unlike GetPctMated, the sum has no ceiling: the default
// pattern gives 30 + 30 + 30 + 15 = 105 for week 3.
float TSubmission::GetCumPctByWeek(int AWeek) const {
  double sum = 0;
  for (int i = 0; i <= AWeek && i < GetCount(); ++i)
    if (GetWeek(i)->GetPct() > 0) sum += GetWeek(i)->GetPct();
  return static_cast<float>(sum);
}

// Turns counts into shares of ATotal: 50 of 200 becomes 25. A second call would scale the results
// again.
void TSubmission::ConvertToPercentages(float ATotal) {
  if (ATotal <= 0) return;
  for (int i = 0; i < GetCount(); ++i) GetWeek(i)->SetPct(GetWeek(i)->GetPct() * 100 / ATotal);
}

void TSubmission::SetToDefaultPattern() {
  for (int i = 0; i < GetCount(); ++i) {
    GetWeek(i)->SetPct(i <= 2 ? 30 : (i <= 5 ? 15 : 5));
    GetWeek(i)->SetAI(i <= 3);
  }
}
