#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "model/periods/data_node.h"

// One amount of a production field: kilograms or head over a period. Sums are formed in double and stored as a 32-bit
// float. A value has no children and no per-day or per-area readings: its only column is its name.
class TProdValue : public TDataNode {
public:
  // Not explicit: a field builds its values in place from its own address.
  TProdValue(TDataNodeParent AParent) : TDataNode(AParent) {}

  float GetValue() const { return FValue; }
  void SetValue(float AValue) { FValue = AValue; }
  void Inc(double AAmount) { FValue = static_cast<float>(static_cast<double>(FValue) + AAmount); }
  // The value to the nearest integer, halves to even.
  int GetAsInt() const;

  void Clear() override { FValue = 0; }
  // An empty rest gives the formatted value; anything more is not a column of a value.
  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

private:
  float FValue = 0;
};
