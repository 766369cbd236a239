#pragma once

#include "common/persist/undo_property.h"

// An undoable link to another object; never stored. It has no stream forms (streaming it is a programming error,
// std::logic_error), writes null in JSON, an empty XML element, and passes over its JSON value when read.
class TUndoPointer : public TUndoProperty {
  UNDO_CLASS(TUndoPointer, TUndoProperty)
public:
  explicit TUndoPointer(TUndoObject* AParent) : TUndoProperty(AParent) {}

  void* GetValue() const { return FValue; }
  void* V() const { return FValue; }
  void SetValue(void* AValue);

  int GetSize() const override { return 8; }
  void Undo(double ABackTo) override;
  char ReadJSON(TMemoryStream& AStream) override;

protected:
  void* FValue = nullptr;
};
