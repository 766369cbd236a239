#pragma once

#include <string>

// The page name of the view last chosen for selections of one code letter (see TSelection). Plain C++.
class TLastView {
public:
  explicit TLastView(char ACode) : FCode(ACode) {}

  char GetCode() const { return FCode; }
  const std::string& GetValue() const { return FValue; }
  const std::string& V() const { return FValue; }
  void SetValue(std::string AValue) { FValue = std::move(AValue); }
  void Clear() { FValue.clear(); }
  // The page name of an object's property page.
  void ToProperties() { FValue = "Properties"; }

private:
  char FCode;
  std::string FValue;
};
