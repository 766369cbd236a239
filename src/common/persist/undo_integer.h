#pragma once

#include <cstdint>
#include <string>

#include "common/persist/undo_property.h"

// A whole number (32-bit signed); 4 bytes in the streams. Its JSON value carries the label of OnGetLabel, when set,
// as "3 (Ewes)"; reading takes the leading run of "-" and digits, and -1 when there is none (so null gives -1).
class TUndoInteger : public TUndoProperty {
  UNDO_CLASS(TUndoInteger, TUndoProperty)
public:
  explicit TUndoInteger(TUndoObject* AParent) : TUndoProperty(AParent) {}
  // Made holding AValue, which is no change: no notice, no record.
  TUndoInteger(TUndoObject* AParent, int32_t AValue) : TUndoProperty(AParent), FValue(AValue) {}

  int32_t GetValue() const { return FValue; }
  int32_t V() const { return FValue; }
  void SetValue(int32_t AValue);
  bool Any() const { return FValue != 0; }
  // The value is at least 0, or some recorded earlier value is.
  bool AnyPositive() const;
  std::string AsString() const { return std::to_string(FValue); }
  const TGetLabelEvent& GetOnGetLabel() const { return GetLabelEvent(); }
  void SetOnGetLabel(TGetLabelEvent AEvent) { SetLabelEvent(std::move(AEvent)); }

  std::string GetAltLabel() const override { return LabelFromEvent(); }
  int GetSize() const override { return 4; }
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // A notice per restored record, and one more when the value ends up different.
  void Undo(double ABackTo) override;
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override { return AsString(); }
  std::string JSONContent() const override;

protected:
  int32_t FValue = 0;
};
