/*
 * Turns six switches into one comma text and back, which Load and Save exchange with the settings
 * store. GetByIndex fixes the order for both directions, so a switch's index is also its place in
 * the saved text.
 */
#include "common/app/feature_set.h"

#include <algorithm>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/comma_text.h"

TFeatureSet::TFeatureSet()
    : FDiagnostic(std::make_unique<TFeature>()),
      FDgnReports(std::make_unique<TFeature>()),
      FScience(std::make_unique<TFeature>()),
      FCorporate(std::make_unique<TFeature>()),
      FUK(std::make_unique<TFeature>()),
      FTraining(std::make_unique<TFeature>()) {}

TFeatureSet::~TFeatureSet() = default;

// Reordering the cases would make stored texts set the wrong switches. The loops below dereference
// the result unchecked, so each index below GetCount needs a case.
TFeature* TFeatureSet::GetByIndex(int i) const {
  switch (i) {
    case 0: return FDiagnostic.get();
    case 1: return FDgnReports.get();
    case 2: return FScience.get();
    case 3: return FCorporate.get();
    case 4: return FUK.get();
    case 5: return FTraining.get();
    default: return nullptr;
  }
}

bool TFeatureSet::GetAnyVisible() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetByIndex(i)->Available() && GetByIndex(i)->Visible()) return true;
  return false;
}

std::string TFeatureSet::GetAsString() const {
  std::vector<std::string> items;
  for (int i = 0; i < GetCount(); ++i) items.push_back(GetByIndex(i)->GetActiveAsString());
  return JoinCommaText(items);
}

void TFeatureSet::SetAsString(const std::string& AText) {
  const std::vector<std::string> items = SplitCommaText(AText);
  // Surplus items are ignored and switches without an item stay untouched: "1,0,1" sets the first
  // three and keeps the other three.
  const int count = std::min(GetCount(), static_cast<int>(items.size()));
  for (int i = 0; i < count; ++i) GetByIndex(i)->SetActiveAsString(items[static_cast<size_t>(i)]);
}

void TFeatureSet::Load(TTovrelPersist& AStore) { SetAsString(AStore.GetAsString(GetIniKey())); }

void TFeatureSet::Save(TTovrelPersist& AStore) const { AStore.SetAsString(GetIniKey(), GetAsString()); }
