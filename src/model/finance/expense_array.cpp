#include "model/finance/expense_array.h"

#include <cstddef>
#include <new>

#include "common/persist/undo_single.h"

TExpenseArray::TExpenseArray(TUndoObject* AParent, int ACount) : TUndoObject(AParent) {
  if (ACount <= 0) return;
  FValues = static_cast<TUndoSingle*>(::operator new(sizeof(TUndoSingle) * static_cast<std::size_t>(ACount)));
  try {
    for (; FCount < ACount; ++FCount) new (FValues + FCount) TUndoSingle(this);
  } catch (...) {
    DestroyValues();
    throw;
  }
}

TExpenseArray::~TExpenseArray() { DestroyValues(); }

void TExpenseArray::DestroyValues() noexcept {
  while (FCount > 0) FValues[--FCount].~TUndoSingle();
  ::operator delete(FValues);
  FValues = nullptr;
}

float TExpenseArray::GetByIndex(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? FValues[AIndex].GetValue() : 0;
}

void TExpenseArray::SetByIndex(int AIndex, float AValue) {
  if (AIndex < 0 || AIndex >= GetCount()) return;
  TUndoSingle& value = FValues[AIndex];
  if (value.GetValue() != AValue) value.SetValue(AValue);
}

void TExpenseArray::Clear() {
  for (int i = 0; i < GetCount(); ++i) SetByIndex(i, 0);
}

TUndoObject* TExpenseArray::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? &FValues[AIndex] : nullptr;
}

std::string TExpenseArray::GetChildName(int AIndex) const { return "Objects" + std::to_string(AIndex); }

void TExpenseArray::ReadStream(TMemoryStream& AStream) {
  for (int i = 0; i < FCount; ++i) FValues[i].ReadStream(AStream);
}

void TExpenseArray::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < FCount; ++i) FValues[i].WriteStream(AStream);
}
