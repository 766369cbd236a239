#include "model/land/note_list.h"

#include <stdexcept>
#include <typeinfo>

#include "common/app/cloud_status.h"
#include "common/persist/undo_date13.h"
#include "common/text/text_utils.h"
#include "model/core/farm_list.h"
#include "model/land/note.h"

TNoteList::TNoteList(TUndoObject* AParent)
    : TStoreList(AParent, &TNote::ClassInfo()), FEditBuffer(std::make_unique<TNote>(nullptr)) {}

TNoteList::~TNoteList() = default;

TNote* TNoteList::GetNote(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TNote::ClassInfo())) throw std::bad_cast();
  return static_cast<TNote*>(item);
}

std::string TNoteList::LastNote() const { return GetAny() ? GetNote(GetCount() - 1)->GetContent() : std::string(); }

std::string TNoteList::LastHdr() const {
  return GetAny() ? TrimBlanks(GetNote(GetCount() - 1)->GetAuthor()) : std::string();
}

double TNoteList::LastDateUTC13() const {
  return GetAny() ? GetNote(GetCount() - 1)->GetNoteDate().GetValue() : 0;
}

void TNoteList::SetBeingEdited(TNote* ANote) {
  if (ANote && IndexOf(ANote) < 0) throw std::invalid_argument("The note being edited is not a note of the list.");
  FBeingEdited = ANote;
}

void TNoteList::LoadEditBuffer() {
  TNote& buffer = *FEditBuffer;
  if (FBeingEdited) {
    buffer.SetContent(FBeingEdited->GetContent());
    buffer.SetAuthor(FBeingEdited->GetAuthor());
    buffer.GetNoteDate().SetValue(FBeingEdited->GetNoteDate().GetValue());
    return;
  }
  buffer.Clear();
  buffer.GetNoteDate().SetToNow();
  const TCloudStatus* cloud = GetCloudStatus();
  buffer.SetAuthor(cloud ? cloud->GetUserName() : std::string());
}

void TNoteList::SaveEditBuffer() {
  if (!FBeingEdited) FBeingEdited = static_cast<TNote*>(AddItem());
  FBeingEdited->SetContent(FEditBuffer->GetContent());
  FBeingEdited->SetAuthor(FEditBuffer->GetAuthor());
}

TUndoObject* TNoteList::AddItem() {
  TUndoObject* note = TStoreList::AddItem();
  Change();
  return note;
}

void TNoteList::DeleteItem(int AIndex) {
  TStoreList::DeleteItem(AIndex);
  ForgetHiddenEdit();
}

void TNoteList::CloseItem(int AIndex) {
  // Forgotten first: the note may be freed, and a freed note's address may be given to the next new note.
  if (FBeingEdited && IndexOf(FBeingEdited) == AIndex) FBeingEdited = nullptr;
  TStoreList::CloseItem(AIndex);
}

void TNoteList::Clear() {
  FBeingEdited = nullptr;
  TStoreList::Clear();
}

void TNoteList::ClearWithoutUndo() {
  FBeingEdited = nullptr;
  TStoreList::ClearWithoutUndo();
}

void TNoteList::Undo(double ABackTo) {
  // Undo frees notes but makes none, so comparing with a note it freed cannot meet a new one.
  TStoreList::Undo(ABackTo);
  ForgetHiddenEdit();
}

void TNoteList::WriteStream(TMemoryStream& AStream) const {
  // The legacy save keeps a note that is still being written: writing changes the list, as it always has.
  if (FEditing) const_cast<TNoteList*>(this)->SaveEditBuffer();
  TStoreList::WriteStream(AStream);
}

void TNoteList::ForgetHiddenEdit() {
  if (FBeingEdited && IndexOf(FBeingEdited) < 0) FBeingEdited = nullptr;
}

TUndoList::TReadBound TNoteList::GetReadBound() const { return FarmListBound(GetItemClass()); }
