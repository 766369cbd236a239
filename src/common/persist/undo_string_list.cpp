/*
 * Appends a text by making an item and then setting it; Add and ReadJSON share that path, and
 * conversion to stored bytes is left to the item.
 */
#include "common/persist/undo_string_list.h"

#include "common/code_page.h"

void TUndoStringList::Add(std::string_view AText) { static_cast<TUndoString*>(AddItem())->SetValue(AText); }

std::string TUndoStringList::GetItem(int AIndex) const {
  return static_cast<const TUndoString*>(TUndoList::GetItem(AIndex))->GetValue();
}

int TUndoStringList::IndexOfString(std::string_view AText) const {
  // Compared as stored, so a text matches what setting it would have stored.
  const std::string bytes = Utf8ToCp1252(AText);
  // A character the code page lacks is "?" by now, so it also matches an item holding a question
  // mark.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (const TUndoObject* item = TUndoList::GetItem(i); item && static_cast<const TUndoString*>(item)->GetBytes() == bytes)
      return i;
  return -1;
}

char TUndoStringList::ReadJSON(TMemoryStream& AStream) {
  return ReadJSONValues(AStream, [this](const std::string& AText) { Add(json_text::Unescape(AText)); });
}
