#pragma once

#include <cstdint>
#include <string>

#include "common/persist/undo_property.h"

// A whole number from 0 to 65535; 2 bytes in the streams. Setting keeps the low 16 bits.
class TUndoWord : public TUndoProperty {
  UNDO_CLASS(TUndoWord, TUndoProperty)
public:
  explicit TUndoWord(TUndoObject* AParent) : TUndoProperty(AParent) {}

  uint16_t GetValue() const { return FValue; }
  uint16_t V() const { return FValue; }
  void SetValue(int64_t AValue);
  bool Any() const { return FValue != 0; }
  std::string AsString() const { return std::to_string(FValue); }

  int GetSize() const override { return 2; }
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // A notice per restored record, and one more when the value ends up different.
  void Undo(double ABackTo) override;
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override { return AsString(); }

protected:
  uint16_t FValue = 0;
};
