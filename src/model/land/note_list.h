#pragma once

#include <memory>
#include <string>

#include "common/persist/store_list.h"

class TNote;

// The farm's diary, its child "Notes": TNote items in the order they were added, oldest first, owned by the list.
//
// The notes view writes a note in EditBuffer, a note of the list's own that is no item and is never stored, and then
// saves it into the note being edited (BeingEdited), or into a new note when that is none. BeingEdited is an item of
// this list or none: the list forgets it whenever the note leaves the visible list (deleted, undone, read over), so it
// never points at a freed note. Editing tells that the view is writing a note (false when made); the legacy writer
// then saves the buffer first, so that a note being written is kept with the farm.
//
// A new note's author is the signed-in cloud user (TCloudStatus; empty when there is none); dates come from the clock.
class TNoteList : public TStoreList {
  UNDO_CLASS(TNoteList, TStoreList)
public:
  // The farm's bound for lists of its items (FarmListBound).
  TReadBound GetReadBound() const override;
  explicit TNoteList(TUndoObject* AParent);
  ~TNoteList() override;

  // The note at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TNote* GetNote(int AIndex) const;
  // The content, the trimmed author and the stored date-time of the last note; "", "" and 0 for an empty list.
  std::string LastNote() const;
  std::string LastHdr() const;
  double LastDateUTC13() const;

  TNote& GetEditBuffer() const { return *FEditBuffer; }
  TNote* GetBeingEdited() const { return FBeingEdited; }
  // ANote must be a visible item of the list, or nullptr (std::invalid_argument otherwise).
  void SetBeingEdited(TNote* ANote);
  bool GetEditing() const { return FEditing; }
  void SetEditing(bool AValue) { FEditing = AValue; }
  // With a note being edited: its content, author and date into the buffer. Otherwise the buffer is emptied, dated
  // now and signed by the cloud user.
  void LoadEditBuffer();
  // With no note being edited, a new note is appended and becomes the one being edited; then the buffer's content
  // and author (never its date) go into that note.
  void SaveEditBuffer();

  // Appends a new note, dated now, and announces the change.
  TUndoObject* AddItem() override;
  // The paths that hide or free items; each forgets BeingEdited when it goes. (Readers start with Clear.)
  void DeleteItem(int AIndex) override;
  void CloseItem(int AIndex) override;
  void Clear() override;
  void ClearWithoutUndo();
  void Undo(double ABackTo) override;
  // Saves the edit buffer first while Editing (see above); then the list as every list writes it.
  void WriteStream(TMemoryStream& AStream) const override;

private:
  // Forgets BeingEdited once it is no longer a visible item.
  void ForgetHiddenEdit();

  std::unique_ptr<TNote> FEditBuffer;  // no parent: typing in it is no change of the farm
  TNote* FBeingEdited = nullptr;  // an item of the list, or none
  bool FEditing = false;
};
