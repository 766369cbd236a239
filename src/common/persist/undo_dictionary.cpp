/*
 * Implements text pairs and a list that finds them by key. Reading and setting a value share Find,
 * a linear search from the front, so with duplicate keys both reach the same pair and later ones
 * stay hidden.
 */
#include "common/persist/undo_dictionary.h"

#include "common/code_page.h"

TUndoDictionaryItem::TUndoDictionaryItem(TUndoObject* AParent)
    : TUndoObject(AParent), FKey(std::make_unique<TUndoString>(this)), FValue(std::make_unique<TUndoString>(this)) {}

TUndoDictionaryItem::~TUndoDictionaryItem() = default;

TUndoObject* TUndoDictionaryItem::GetChild(int AIndex) const {
  // The base class's children come first in the numbering, so its count is taken off before
  // choosing; GetChildCount and GetChildName must keep the same order.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FKey.get();
    case 1: return FValue.get();
    default: return nullptr;
  }
}

std::string TUndoDictionaryItem::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return "Key";
    case 1: return "Value";
    default: return TUndoObject::GetChildName(AIndex);
  }
}

TUndoDictionaryItem* TUndoDictionary::Find(std::string_view AKey) const {
  // Keys compare as stored, so a key matches what setting it would have stored.
  const std::string key = Utf8ToCp1252(AKey);
  for (int i = 0; i < GetCount(); ++i) {
    auto* item = GetDictItem(i);
    // Child 0 is the key only as long as TUndoObject has no children of its own.
    if (item && static_cast<const TUndoString*>(item->GetChild(0))->GetBytes() == key) return item;
  }
  return nullptr;
}

std::string TUndoDictionary::GetValueFor(std::string_view AKey) const {
  const TUndoDictionaryItem* item = Find(AKey);
  // A missing key and a key with an empty value give the same result; callers cannot tell them
  // apart.
  return item ? item->GetValue() : std::string();
}

void TUndoDictionary::SetValueFor(std::string_view AKey, std::string_view AValue) {
  TUndoDictionaryItem* item = Find(AKey);
  if (!item) {
    item = static_cast<TUndoDictionaryItem*>(AddItem());
    item->SetKey(AKey);
  }
  item->SetValue(AValue);
}
