#include "model/finance/expense_array.h"

#include "common/persist/undo_single.h"

TExpenseArray::TExpenseArray(TUndoObject* AParent, int ACount) : TUndoObject(AParent) {
  for (int i = 0; i < ACount; ++i) FValues.push_back(std::make_unique<TUndoSingle>(this));
}

TExpenseArray::~TExpenseArray() = default;

float TExpenseArray::GetByIndex(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? FValues[static_cast<size_t>(AIndex)]->GetValue() : 0;
}

void TExpenseArray::SetByIndex(int AIndex, float AValue) {
  if (AIndex < 0 || AIndex >= GetCount()) return;
  TUndoSingle& value = *FValues[static_cast<size_t>(AIndex)];
  if (value.GetValue() != AValue) value.SetValue(AValue);
}

void TExpenseArray::Clear() {
  for (int i = 0; i < GetCount(); ++i) SetByIndex(i, 0);
}

TUndoObject* TExpenseArray::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < GetCount() ? FValues[static_cast<size_t>(AIndex)].get() : nullptr;
}

std::string TExpenseArray::GetChildName(int AIndex) const { return "Objects" + std::to_string(AIndex); }

void TExpenseArray::ReadStream(TMemoryStream& AStream) {
  for (const auto& value : FValues) value->ReadStream(AStream);
}

void TExpenseArray::WriteStream(TMemoryStream& AStream) const {
  for (const auto& value : FValues) value->WriteStream(AStream);
}
