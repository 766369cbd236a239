/*
 * Gives a list of named fields lookup and assignment by name, where several fields may share a
 * name and an empty value stands for no field.
 */
#include "model/links/import_field_list.h"

#include "model/links/import_field.h"

TImportFieldList::TImportFieldList(TUndoObject* AParent) : TUndoList(AParent, &TImportField::ClassInfo()) {}

TImportField* TImportFieldList::Add() { return static_cast<TImportField*>(AddItem()); }

TImportField* TImportFieldList::GetField(int AIndex) const { return static_cast<TImportField*>(GetItem(AIndex)); }

// A missing field and one holding empty text look alike to the caller.
std::string TImportFieldList::GetByName(std::string_view AName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetField(i)->GetName() == AName) return GetField(i)->GetValue();
  return {};
}

void TImportFieldList::SetByName(std::string_view AName, std::string_view AValue) {
  if (AValue.empty()) {
    DeleteItemsWhere([&](const TUndoObject& AItem) { return static_cast<const TImportField&>(AItem).GetName() == AName; });
    return;
  }
  bool found = false;
  // Runs on after a match so that duplicates of the name do not end up with different values.
  for (int i = 0; i < GetCount(); ++i)
    if (GetField(i)->GetName() == AName) {
      GetField(i)->SetValue(AValue);
      found = true;
    }
  if (found) return;
  TImportField* field = Add();
  field->SetName(AName);
  field->SetValue(AValue);
}
