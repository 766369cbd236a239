#pragma once

#include <cstdint>
#include <string>

class TOverseerField;

// One value of a property of an Overseer project file: the text as read or as last set, and the number pattern a
// number is stored with ("0.0" unless the field was made with another). Numbers are read and written with "." as the
// decimal separator whatever the locale; a text that is not a number (or, for AsInteger, not a whole number in
// digits) reads as 0.
class TOverseerSubField {
public:
  explicit TOverseerSubField(TOverseerField* AParent) : FParent(AParent) {}

  TOverseerField* GetParent() const { return FParent; }
  const std::string& GetValue() const { return FValue; }
  void SetValue(std::string AValue) { FValue = std::move(AValue); }
  const std::string& GetFormat() const { return FFormat; }
  void SetFormat(std::string AFormat) { FFormat = std::move(AFormat); }

  // The value without one leading and one trailing apostrophe where present.
  std::string AsString() const;
  void SetAsString(std::string AValue) { FValue = std::move(AValue); }
  int32_t AsInteger() const;
  void SetAsInteger(int32_t AValue);
  double AsFloat() const;
  // The number in the value's pattern; halves round away from zero.
  void SetAsFloat(double AValue);
  bool AsBoolean() const;
  void SetAsBoolean(bool AValue);

  // The property line without its indentation: "  " + value for a field without a name, else name " = " value; the
  // value between apostrophes when the field is quoted, nothing inside escaped.
  std::string ValuePair() const;

  // Captions of the value read as a code: topography 1-4 ("?" for any other), and the long class captions of the
  // stock reconciliation by the written class number (index + 1; empty outside the list).
  std::string TopographyString() const;
  std::string SheepBreedString() const;
  std::string BeefBreedString() const;
  std::string DeerBreedString() const;

private:
  TOverseerField* FParent;
  std::string FValue;
  std::string FFormat = "0.0";
};
