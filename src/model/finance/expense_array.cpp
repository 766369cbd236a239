/*
 * Bounds-checked access to a run of undoable values whose number is settled in the constructor;
 * reads, writes, clearing and both stream directions then rely on that number.
 */
#include "model/finance/expense_array.h"

#include <cstddef>

#include "common/persist/undo_single.h"

TExpenseArray::TExpenseArray(TUndoObject* AParent, int ACount)
    : TUndoObject(AParent), FValues(static_cast<std::size_t>(ACount > 0 ? ACount : 0)) {
  // A negative count reserves no room and skips this loop, leaving an empty array.
  for (int i = 0; i < ACount; ++i) FValues.Emplace(this);
}

TExpenseArray::~TExpenseArray() = default;

float TExpenseArray::GetByIndex(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? FValues[static_cast<std::size_t>(AIndex)].GetValue() : 0;
}

void TExpenseArray::SetByIndex(int AIndex, float AValue) {
  if (AIndex < 0 || AIndex >= GetCount()) return;
  TUndoSingle& value = FValues[static_cast<std::size_t>(AIndex)];
  if (value.GetValue() != AValue) value.SetValue(AValue);
}

void TExpenseArray::Clear() {
  // Going through SetByIndex leaves values already at 0 unwritten.
  for (int i = 0; i < GetCount(); ++i) SetByIndex(i, 0);
}

TUndoObject* TExpenseArray::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? &FValues[static_cast<std::size_t>(AIndex)] : nullptr;
}

std::string TExpenseArray::GetChildName(int AIndex) const { return "Objects" + std::to_string(AIndex); }

void TExpenseArray::ReadStream(TMemoryStream& AStream) {
  // The stream carries no count, so the array must be built with the size that was written, or
  // later reads start at the wrong place.
  for (std::size_t i = 0; i < FValues.Count(); ++i) FValues[i].ReadStream(AStream);
}

void TExpenseArray::WriteStream(TMemoryStream& AStream) const {
  for (std::size_t i = 0; i < FValues.Count(); ++i) FValues[i].WriteStream(AStream);
}
