/*
 * Judges whether expected and produced figures agree, and combines the verdicts of five aspects of
 * a run. A comparison sets an item's level, the group queries read those levels, and the text form
 * names the unsettled items.
 */
#include "model/stock/stability.h"

#include <cmath>

void TStableItem::AnalyseDifference(const TFarmObject*, double, const std::string&, float AA, float AB) {
  const float x = std::fabs(AA);
  const float y = std::fabs(AB);
  const float hi = x > y ? x : y;
  const float lo = x > y ? y : x;
  FLevel = slStable;
  // 100 against 100.5 is stable, 100 against 101 is not. The equality test also settles two
  // infinities, whose difference is NaN; a NaN input ends unstable.
  if (hi == lo || hi - lo < 1.0f) return;
  FLevel = slUnstable;
}

void TStability::MakeStable() {
  for (TStableItem* item : {&FAgeing, &FTransfers, &FWeaning, &FSales, &FWeights}) item->MakeStable();
}

void TStability::MakeUnstable() {
  for (TStableItem* item : {&FAgeing, &FTransfers, &FWeaning, &FSales, &FWeights}) item->MakeUnstable();
}

bool TStability::Stable() const {
  return FAgeing.Stable() && FTransfers.Stable() && FWeaning.Stable() && FSales.Stable() && FWeights.Stable();
}

bool TStability::Unstable() const { return UnstableApartFromWeights() || FWeights.Unstable(); }

bool TStability::UnstableApartFromWeights() const {
  return FAgeing.Unstable() || FTransfers.Unstable() || FWeaning.Unstable() || FSales.Unstable();
}

std::string TStability::AsString() const {
  std::string result;
  if (!FAgeing.Stable()) result += 'A';
  if (!FTransfers.Stable()) result += 'T';
  if (!FWeaning.Stable()) result += 'W';
  if (!FSales.Stable()) result += 'S';
  if (!FWeights.Stable()) result += 'K';
  return result;
}
