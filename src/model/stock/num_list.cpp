/*
 * Keeps a list of single-precision observations and derives its statistics on demand, with no
 * stored results to go stale after a change. Mean rests on Total, both variances on SumOfSquares,
 * and the default decimals and bin width on the range.
 */
#include "model/stock/num_list.h"

#include <algorithm>
#include <cmath>

void TNumList::Add(float AValue) { FList.push_back(std::make_unique<TNumListItem>(AValue)); }

// The count is fixed before the loop because Add lengthens the list; appending a list to itself
// would otherwise never reach the end.
void TNumList::Append(const TNumList& AList) {
  const int count = AList.Count();  // AList may be this list
  for (int i = 0; i < count; ++i) Add(AList.GetData(i));
}

void TNumList::Assign(const TNumList& AList) {
  // Without this test, Clear would empty the source before it is copied.
  if (&AList == this) return;
  Clear();
  FHeader = AList.FHeader;
  FUnits = AList.FUnits;
  Append(AList);
}

float TNumList::Total() const {
  float sum = 0;
  for (const auto& item : FList) sum += item->GetValue();
  return sum;
}

float TNumList::Mean() const {
  if (FList.empty()) return 0;
  return static_cast<float>(static_cast<double>(Total()) / static_cast<double>(FList.size()));
}

float TNumList::Min() const {
  if (FList.empty()) return 0;
  float result = FList.front()->GetValue();
  for (const auto& item : FList) result = std::min(result, item->GetValue());
  return result;
}

float TNumList::Max() const {
  if (FList.empty()) return 0;
  float result = FList.front()->GetValue();
  for (const auto& item : FList) result = std::max(result, item->GetValue());
  return result;
}

float TNumList::Range() const {
  const float max = Max();
  const float min = Min();
  return max > min ? static_cast<float>(static_cast<double>(max) - min) : 0.0f;
}

// The mean is already rounded to single, and each difference is rounded again before it is squared
// in double.
double TNumList::SumOfSquares() const {
  const double mean = Mean();
  double sum = 0;
  for (const auto& item : FList) {
    const float d = static_cast<float>(mean - item->GetValue());
    sum += static_cast<double>(d) * d;
  }
  return sum;
}

float TNumList::Variance() const {
  if (FList.empty()) return 0;
  return static_cast<float>(SumOfSquares() / static_cast<double>(FList.size()));
}

float TNumList::StDev() const { return static_cast<float>(std::sqrt(static_cast<double>(Variance()))); }

float TNumList::VarianceS() const {
  if (FList.size() < 2) return 0;
  return static_cast<float>(SumOfSquares() / static_cast<double>(FList.size() - 1));
}

float TNumList::StDevS() const { return static_cast<float>(std::sqrt(static_cast<double>(VarianceS()))); }

// A range of 3 takes 10 down to 1 in one step and gives 1 decimal; 0.5 needs two steps and gives
// 2. A zero range counts as 1, giving 1.
int TNumList::DefaultDps() const {
  double r = Range();
  if (r <= 0) r = 1;
  double a = 10;
  int n = 0;
  while (a > r) {
    ++n;
    a /= 10;
  }
  return n;
}

// Steps alternate between 2 and 5, so two of them make a factor of ten. A range of 120 goes to 60
// and then 12 bins, with width 10; a range of 3 goes to 6 bins of 0.5. At most one loop runs,
// since dividing a value above 30 by 5 still leaves more than 6.
float TNumList::DefaultBinSizeFor(float ARange) {
  double c = ARange > 0 ? ARange : 1;
  double size = 1;
  double step = 2;
  const auto next = [&step] { step = step == 2 ? 5 : 2; };
  while (c > 30) {
    c /= step;
    size *= step;
    next();
  }
  while (c < 5) {
    c *= step;
    size /= step;
    next();
  }
  return static_cast<float>(size);
}

// Moves the owning pointers, not the values inside the items; equal observations keep their order.
void TNumList::Sort() {
  std::stable_sort(FList.begin(), FList.end(),
                   [](const auto& a, const auto& b) { return a->GetValue() < b->GetValue(); });
}
