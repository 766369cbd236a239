/*
 * Keeps numbers as TUndoInteger items, casting what the base list stores untyped.
 */
#include "common/persist/undo_integer_list.h"

#include "common/persist/value_text.h"

void TUndoIntegerList::Add(int32_t AValue) { static_cast<TUndoInteger*>(AddItem())->SetValue(AValue); }

int32_t TUndoIntegerList::GetItem(int AIndex) const { return ItemAt(AIndex)->GetValue(); }

void TUndoIntegerList::SetItem(int AIndex, int32_t AValue) { ItemAt(AIndex)->SetValue(AValue); }

int TUndoIntegerList::IndexOf(int32_t AValue) const {
  // The base GetItem is named because this class's own returns the number.
  for (int i = 0; i < GetCount(); ++i)
    if (const TUndoObject* item = TUndoList::GetItem(i); item && static_cast<const TUndoInteger*>(item)->GetValue() == AValue)
      return i;
  return -1;
}

char TUndoIntegerList::ReadJSON(TMemoryStream& AStream) {
  // The list is cleared first, so a bad text in "[1, x]" leaves just 1.
  return ReadJSONValues(AStream, [this](const std::string& AText) { Add(value_text::ParseInteger(AText)); });
}
