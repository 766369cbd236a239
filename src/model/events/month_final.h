#pragma once

#include <cstdint>
#include <string>

#include "model/events/acquire.h"

// The mob's numbers at the close of a month, made by the run's system events. Type 17, sort order 2000. Carries six
// counts for the closing-event view, which the mob's run fills: the female and male young, then the pregnancy
// tally's dries, singles, twins and triplets. They are not stored.
class TMonthFinal : public TAcquire {
  UNDO_CLASS(TMonthFinal, TAcquire)
public:
  static constexpr int kCounts = 6;

  explicit TMonthFinal(TUndoObject* AParent) : TAcquire(AParent) {}

  int32_t GetCount(int AIndex) const { return AIndex >= 0 && AIndex < kCounts ? FCounts[AIndex] : 0; }
  int32_t GetFemale() const { return FCounts[0]; }
  // Ignores an index outside 0 to kCounts − 1.
  void SetCount(int AIndex, int32_t AValue) {
    if (AIndex >= 0 && AIndex < kCounts) FCounts[AIndex] = AValue;
  }

  TMobEventType GetEventType() const override { return etMonthFinal; }
  std::string GetCaption() const override { return "Close " + std::to_string(GetAdult().GetNumber()); }
  std::string GetDescription() const override { return "Close"; }
  int GetSortOrder() const override { return 2000; }

private:
  int32_t FCounts[kCounts] = {};
};
