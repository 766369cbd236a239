#pragma once

#include <map>

#include "model/land/target_cover_query.h"

// The covers of a plan's pastoral blocks from fields the test sets: one initial cover and an end cover by month code
// (0 for a month not in the map).
class TFakeTargetCoverQuery : public TTargetCoverQuery {
public:
  float GetInitialCover() const override { return InitialCover; }
  float GetEndCover(int AMonthCode) const override {
    const auto it = EndCovers.find(AMonthCode);
    return it == EndCovers.end() ? 0 : it->second;
  }

  float InitialCover = 0;  // kg DM/ha
  std::map<int, float> EndCovers;  // kg DM/ha by month code
};
