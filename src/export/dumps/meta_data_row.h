#pragma once

#include <string>

// One item of a metadata dump: a key, its value as text, and whether the value is a text (quoted in JSON) rather
// than a number.
class TMetaDataRow {
public:
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(std::string AValue) { FCaption = std::move(AValue); }
  const std::string& GetValue() const { return FValue; }
  void SetValue(std::string AValue) { FValue = std::move(AValue); }
  bool GetIsString() const { return FIsString; }
  void SetIsString(bool AValue) { FIsString = AValue; }

  // The value as a JSON value: every double quote dropped; a text is then enclosed in double quotes, with its
  // backslashes and control characters escaped, so that a name holding them still gives valid JSON.
  std::string GetJSONValue() const;

private:
  std::string FCaption;
  std::string FValue;
  bool FIsString = false;
};
