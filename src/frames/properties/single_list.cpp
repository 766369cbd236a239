#include "frames/properties/single_list.h"

#include <algorithm>
#include <cmath>

void TSingleList::AddIfNew(float AValue) {
  if (IndexOf(AValue) < 0) Add(AValue);
}

int TSingleList::IndexOf(float AValue) const {
  const auto it = std::find(FList.begin(), FList.end(), AValue);
  return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}

// NaNs go last, apart: they compare with nothing, and a sort needs an order among everything it compares.
void TSingleList::Sort() {
  const auto numbers = std::stable_partition(FList.begin(), FList.end(), [](float AValue) { return !std::isnan(AValue); });
  std::sort(FList.begin(), numbers);
}
