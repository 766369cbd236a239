/*
 * Ties an undo list to TImportUserID items through their class info, which the unchecked casts in
 * both accessors rely on.
 */
#include "model/links/import_user_id_list.h"

#include "model/links/import_user_id.h"

TImportUserIDList::TImportUserIDList(TUndoObject* AParent) : TUndoList(AParent, &TImportUserID::ClassInfo()) {}

TImportUserID* TImportUserIDList::GetID(int AIndex) const { return static_cast<TImportUserID*>(GetItem(AIndex)); }

TImportUserID* TImportUserIDList::AddID() { return static_cast<TImportUserID*>(AddItem()); }
