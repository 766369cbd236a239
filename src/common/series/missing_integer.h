#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_integer.h"
#include "common/series/missing_object.h"

// A whole number (32-bit signed) that may be missing; also a date as a day number. Legacy form: flag byte, then the
// value as 4 bytes. JSON members "exists" and "value".
class TMissingInteger : public TMissingObject {
  UNDO_CLASS(TMissingInteger, TMissingObject)
public:
  explicit TMissingInteger(TUndoObject* AParent);

  // The stored value, whatever the flag.
  int32_t GetValue() const { return FValue.GetValue(); }
  int32_t V() const { return GetValue(); }
  // Stores the value (undoable) and makes the object exist.
  void SetValue(int32_t AValue);
  double GetAsDate() const { return GetValue(); }
  // Stores the whole days of ADate through SetValue.
  void SetAsDate(double ADate);

  // The value in decimal, or empty when missing.
  std::string GetAsString() const override;
  void SetAsString(std::string_view AText) override;
  // Missing, and the value 0.
  virtual void Annul();
  void Assign(const TMissingObject& AOther) override;
  using TMissingObject::Assign;

  // The bare value of older files: a positive number counts as present.
  void ReadValueOnly(TMemoryStream& AStream);
  void WriteValueOnly(TMemoryStream& AStream) const;

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TUndoInteger FValue;
};
