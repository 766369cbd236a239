/*
 * Keeps an undoable list whose items are created from TImportField's class info, which the typed
 * accessors' downcasts rely on.
 */
#include "import/import_field_list.h"

#include "import/import_field.h"

TImportFieldList::TImportFieldList(TUndoObject* AParent) : TUndoList(AParent, &TImportField::ClassInfo()) {}

TImportField* TImportFieldList::Add() { return static_cast<TImportField*>(AddItem()); }

TImportField* TImportFieldList::GetField(int AIndex) const { return static_cast<TImportField*>(GetItem(AIndex)); }
