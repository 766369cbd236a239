#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"

class TUndoString;

// A named extra field of a staged import transaction: name and value, both texts, empty when created. Children:
// 0 "Name", 1 "Value". Legacy record: name, value.
class TImportField : public TUndoObject {
  UNDO_CLASS(TImportField, TUndoObject)
public:
  explicit TImportField(TUndoObject* AParent);
  ~TImportField() override;

  std::string GetName() const;
  void SetName(std::string_view AValue);
  std::string GetValue() const;
  void SetValue(std::string_view AValue);
  std::string GetAsString() const { return GetValue(); }
  // The value as a decimal number ("." as the point) or a whole 32-bit number; other text raises TConvertError.
  double GetAsFloat() const;
  int32_t GetAsInt() const;

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoString> FName;
  std::unique_ptr<TUndoString> FValue;
};
