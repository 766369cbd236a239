#pragma once

#include <cstddef>
#include <vector>

// An ordered list of single-precision values (the area snap targets of the crop and nitrogen editors), in insertion
// order unless sorted. Equality is exact: a NaN never equals anything, so it is added every time. Never stored.
class TSingleList {
public:
  int GetCount() const { return static_cast<int>(FList.size()); }
  bool Any() const { return !FList.empty(); }

  void Add(float AValue) { FList.push_back(AValue); }
  void AddIfNew(float AValue);
  // First index holding AValue exactly, or -1.
  int IndexOf(float AValue) const;
  float GetValue(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)); }

  void Clear() { FList.clear(); }
  // Ascending, any NaNs last; the order of equal values is not defined.
  void Sort();

private:
  std::vector<float> FList;
};
