#pragma once

#include <cstdint>
#include <string>

#include "common/persist/undo_property.h"

// A small number, usually an enumeration; one byte in the streams. Setting keeps the low 8 bits. The JSON value
// carries the label of OnGetLabel, when set, as TUndoInteger does; reading takes the leading digits, 0 when none.
class TUndoByte : public TUndoProperty {
  UNDO_CLASS(TUndoByte, TUndoProperty)
public:
  explicit TUndoByte(TUndoObject* AParent) : TUndoProperty(AParent) {}
  // Made holding AValue, which is no change: no notice, no record.
  TUndoByte(TUndoObject* AParent, uint8_t AValue) : TUndoProperty(AParent), FValue(AValue) {}

  uint8_t GetValue() const { return FValue; }
  uint8_t V() const { return FValue; }
  void SetValue(int64_t AValue);
  const TGetLabelEvent& GetOnGetLabel() const { return GetLabelEvent(); }
  void SetOnGetLabel(TGetLabelEvent AEvent) { SetLabelEvent(std::move(AEvent)); }

  std::string GetAltLabel() const override { return LabelFromEvent(); }
  int GetSize() const override { return 1; }
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void Undo(double ABackTo) override;
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override { return std::to_string(FValue); }
  std::string JSONContent() const override;

protected:
  uint8_t FValue = 0;
};
