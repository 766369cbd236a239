/*
 * Adds and fetches staged transactions through the general list; the casts rely on the constructor
 * naming TImportEvent as item class.
 */
#include "model/links/import_event_list.h"

#include "model/links/import_event.h"

TImportEventList::TImportEventList(TUndoObject* AParent) : TUndoList(AParent, &TImportEvent::ClassInfo()) {}

TImportEvent* TImportEventList::Add() { return static_cast<TImportEvent*>(AddItem()); }

TImportEvent* TImportEventList::GetEvent(int AIndex) const { return static_cast<TImportEvent*>(GetItem(AIndex)); }
