#pragma once

#include <string>

#include "common/persist/undo_property.h"

// A flag; one byte in the streams (1 or 0; any non-zero byte reads as true). Text "true" or "false"; reading JSON
// takes exactly "true" as true.
class TUndoBoolean : public TUndoProperty {
  UNDO_CLASS(TUndoBoolean, TUndoProperty)
public:
  explicit TUndoBoolean(TUndoObject* AParent) : TUndoProperty(AParent) {}

  bool GetValue() const { return FValue; }
  bool V() const { return FValue; }
  void SetValue(bool AValue);
  void Toggle() { SetValue(!FValue); }
  void Mark() { SetValue(true); }
  void Touch() { SetValue(true); }
  void Clear() { SetValue(false); }
  int AsInteger() const { return FValue ? 1 : 0; }
  std::string AsString() const { return FValue ? "true" : "false"; }

  int GetSize() const override { return 1; }
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void Undo(double ABackTo) override;
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override { return AsString(); }

protected:
  bool FValue = false;
};
