#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_single.h"
#include "common/series/missing_object.h"

// A quantity (32-bit float) that may be missing. Legacy form: flag byte, then the value as 4 bytes.
//
// JSON: null when missing with the value 0; otherwise an object of two members, "exists" and "value", whose closing
// brace ends its own line, so the separator handed down by the enclosing writer follows on a line of its own. Reading
// takes null as missing with 0, and otherwise the object's first member as the flag and its second as the value,
// whatever their names.
class TMissingSingle : public TMissingObject {
  UNDO_CLASS(TMissingSingle, TMissingObject)
public:
  explicit TMissingSingle(TUndoObject* AParent);

  // The stored value, whatever the flag.
  float GetValue() const { return FValue.GetValue(); }
  float V() const { return GetValue(); }
  // Stores the value (undoable) and makes the object exist.
  void SetValue(float AValue);
  // The number pattern of AsString ("0", "0.0", ...); "0" at creation.
  const std::string& GetFormat() const;
  void SetFormat(std::string AFormat);

  // The value formatted with Format, or empty when missing.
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
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent, const std::string& AComma,
                 const std::string& ACode) const override;

private:
  TUndoSingle FValue;
  std::unique_ptr<std::string> FFormat;  // null while "0", as almost every value's is
};
