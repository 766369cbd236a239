#pragma once

#include <memory>
#include <string>
#include <vector>

// One observation of a number list.
class TNumListItem {
public:
  explicit TNumListItem(float AValue) : FValue(AValue) {}
  float GetValue() const { return FValue; }
  void SetValue(float AValue) { FValue = AValue; }

private:
  float FValue;
};

// A list of observations (weights, say) in insertion order, with the statistics a live-weight distribution needs to
// choose its bins. The list owns its items.
class TNumList {
public:
  void Add(float AValue);
  // Appends copies of AList's observations in order.
  void Append(const TNumList& AList);
  // Clear, then AList's header, units and observations.
  void Assign(const TNumList& AList);
  void Clear() { FList.clear(); }
  float GetData(int AIndex) const { return FList.at(static_cast<size_t>(AIndex))->GetValue(); }
  void SetData(int AIndex, float AValue) { FList.at(static_cast<size_t>(AIndex))->SetValue(AValue); }
  int Count() const { return static_cast<int>(FList.size()); }
  bool NotEmpty() const { return !FList.empty(); }

  // Single-precision running sum.
  float Total() const;
  // The statistics below are 0 for an empty list.
  float Mean() const;
  float Min() const;
  float Max() const;
  // Max - Min, 0 when not positive.
  float Range() const;
  float Variance() const;
  float StDev() const;
  // Sample variance and deviation: 0 with fewer than two observations.
  float VarianceS() const;
  float StDevS() const;
  // Decimals for showing the observations: 0 for a range of 10 or more, one more for every tenth below.
  int DefaultDps() const;
  // A bin width of 1, 2 or 5 times a power of ten that gives between about 5 and 30 bins over the range.
  float DefaultBinSize() const { return DefaultBinSizeFor(Range()); }
  void Sort();

  const std::string& GetHeader() const { return FHeader; }
  void SetHeader(const std::string& AValue) { FHeader = AValue; }
  const std::string& GetUnits() const { return FUnits; }
  void SetUnits(const std::string& AValue) { FUnits = AValue; }

  // The bin width rule, shared with the weighted list.
  static float DefaultBinSizeFor(float ARange);

private:
  double SumOfSquares() const;

  std::vector<std::unique_ptr<TNumListItem>> FList;
  std::string FHeader;
  std::string FUnits;
};
