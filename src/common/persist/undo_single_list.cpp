/*
 * Wraps each number in an item of its own, so comparing, recording and notifying on SetItem happen
 * in that item.
 */
#include "common/persist/undo_single_list.h"

#include "common/persist/value_text.h"

void TUndoSingleList::Add(float AValue) { static_cast<TUndoSingle*>(AddItem())->SetValue(AValue); }

float TUndoSingleList::GetItem(int AIndex) const { return ItemAt(AIndex)->GetValue(); }

void TUndoSingleList::SetItem(int AIndex, float AValue) { ItemAt(AIndex)->SetValue(AValue); }

// Equality is plain ==, so 0.0 also finds a stored -0.0, and NaN is never found.
int TUndoSingleList::IndexOf(float AValue) const {
  for (int i = 0; i < GetCount(); ++i)
    if (const TUndoObject* item = TUndoList::GetItem(i); item && static_cast<const TUndoSingle*>(item)->GetValue() == AValue)
      return i;
  return -1;
}

char TUndoSingleList::ReadJSON(TMemoryStream& AStream) {
  return ReadJSONValues(AStream,
                        [this](const std::string& AText) { Add(static_cast<float>(value_text::ParseNumber(AText))); });
}
