/*
 * Keeps weighted observations and works out their spread, totals and weighted means afresh from
 * the pairs on each call. Sums run in double and are narrowed to single on return, so Mean divides
 * two figures that are already rounded. GetPercentileMean sorts the list as a side effect, so
 * GetItem indexes may mean other pairs after it.
 */
#include "model/stock/weighted_num_list.h"

#include <algorithm>

#include "common/number_format.h"
#include "model/stock/num_list.h"

void TWeightedNumList::Add(float AObs, float AWeight) { FList.push_back(std::make_unique<TNumListPair>(AObs, AWeight)); }

float TWeightedNumList::Min() const {
  if (FList.empty()) return 0;
  float result = FList.front()->GetObs();
  for (const auto& pair : FList) result = std::min(result, pair->GetObs());
  return result;
}

float TWeightedNumList::Max() const {
  if (FList.empty()) return 0;
  float result = FList.front()->GetObs();
  for (const auto& pair : FList) result = std::max(result, pair->GetObs());
  return result;
}

float TWeightedNumList::Range() const {
  const float max = Max();
  const float min = Min();
  return max > min ? static_cast<float>(static_cast<double>(max) - min) : 0.0f;
}

float TWeightedNumList::TotalWeight() const {
  double sum = 0;
  for (const auto& pair : FList) sum += pair->GetWeight();
  return static_cast<float>(sum);
}

float TWeightedNumList::TotalProduct() const {
  double sum = 0;
  for (const auto& pair : FList) sum += pair->Product();
  return static_cast<float>(sum);
}

float TWeightedNumList::Mean() const {
  const float weight = TotalWeight();
  return weight > 0 ? static_cast<float>(static_cast<double>(TotalProduct()) / weight) : 0.0f;
}

float TWeightedNumList::DefaultBinSize() const { return TNumList::DefaultBinSizeFor(Range()); }

void TWeightedNumList::Sort() {
  // Stable, so pairs with equal observations keep their insertion order.
  std::stable_sort(FList.begin(), FList.end(), [](const auto& a, const auto& b) { return a->GetObs() < b->GetObs(); });
}

std::string TWeightedNumList::Format(std::string_view AFormat, double AValue) const {
  // The dash depends on the list alone; AValue is not looked at.
  if (FList.empty()) return "-";
  return FormatPattern(AValue, AFormat);
}

float TWeightedNumList::GetPercentileMean(bool ATop, float APct) {
  Sort();
  if (FList.empty()) return 0;
  const double share = static_cast<double>(TotalWeight()) * APct / 100;
  if (share == 0) return 0;
  double products = 0;
  double weights = 0;
  const size_t n = FList.size();
  for (size_t k = 0; k < n; ++k) {
    // After the ascending sort the top share is read from the back and the bottom share from the
    // front.
    const TNumListPair& pair = *FList[ATop ? n - 1 - k : k];
    products += pair.Product();
    weights += pair.GetWeight();
    // The pair that crosses the share counts in full. With four pairs of weight 10 and APct 25 the
    // share is 10: the first pair only equals it, so a second is taken.
    if (weights > share) break;
  }
  return weights > 0 ? static_cast<float>(products / weights) : 0.0f;
}
