#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One observation with its weight.
class TNumListPair {
public:
  TNumListPair(float AObs, float AWeight) : FObs(AObs), FWeight(AWeight) {}
  float GetObs() const { return FObs; }
  float GetWeight() const { return FWeight; }
  float Product() const { return static_cast<float>(static_cast<double>(FObs) * FWeight); }

private:
  float FObs;
  float FWeight;
};

// A list of weighted observations in insertion order (until sorted); it owns its pairs.
class TWeightedNumList {
public:
  void Add(float AObs, float AWeight);
  void Clear() { FList.clear(); }
  const TNumListPair& GetItem(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(FList.size()); }
  bool Any() const { return !FList.empty(); }

  // Over the observations; 0 when empty.
  float Min() const;
  float Max() const;
  float Range() const;
  float TotalWeight() const;
  float TotalProduct() const;
  // TotalProduct / TotalWeight; 0 when the weight is not positive.
  float Mean() const;
  float DefaultBinSize() const;
  // By observation, ascending.
  void Sort();
  // AValue in the pattern AFormat ("0.0"), or "-" when the list is empty.
  std::string Format(std::string_view AFormat, double AValue) const;
  // The weighted mean of the heaviest (ATop) or lightest observations that make up APct percent of the weight: pairs
  // are taken until their weight first exceeds that share. Sorts the list.
  float GetPercentileMean(bool ATop, float APct);

private:
  std::vector<std::unique_ptr<TNumListPair>> FList;
};
