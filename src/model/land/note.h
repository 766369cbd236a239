#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/persist/store_object.h"

class TTextMeasurer;
class TUndoDate13;
class TUndoString;

// One dated note of the farm's diary: who wrote it and its text. Line breaks in the text are carriage returns, each
// optionally followed by a line feed.
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0 (left out of JSON while
// empty), Author 1, Content 2, NoteDate 3. NoteDate is set once, to the clock's now, when the note is made, and is
// kept in the stored zone of TUndoDate13 (the universal time of the program's date-times); editing never changes it.
// Legacy record: the name, Author, Content, NoteDate (8 bytes). A tagged stream of a file older than 7102 held the
// date in local time: the tagged reader converts it. Lines, the display lines of BuildLines, are not stored.
// Notes are deleted by the notes view itself, never by the generic delete command (CanDelete is false).
class TNote : public TStoreObject {
  UNDO_CLASS(TNote, TStoreObject)
public:
  explicit TNote(TUndoObject* AParent);
  ~TNote() override;

  std::string GetAuthor() const;
  void SetAuthor(std::string_view AValue);
  std::string GetContent() const;
  void SetContent(std::string_view AValue);
  TUndoDate13& GetNoteDate() const { return *FNoteDate; }
  // The content is empty once spaces and control characters are trimmed from its ends.
  bool GetIsEmpty() const;
  // Empties the content and the author.
  void Clear();

  // Rebuilds Lines for drawing within AWidth pixels of the measurer's font: each paragraph (the text between
  // carriage returns, trimmed) gives its words, joined by single blanks, in lines narrower than AWidth; an empty
  // paragraph gives an empty line; a word too wide on its own gets a line of its own. No lines for an empty note.
  void BuildLines(const TTextMeasurer& AMeasurer, int AWidth);
  const std::vector<std::string>& GetLines() const { return FLines; }
  // Frees the display lines once they were drawn.
  void ClearLines() { FLines.clear(); }

  char GetCode() const override { return 'T'; }
  bool GetCanDelete() const override { return false; }
  int GetChildCount() const override { return TStoreObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;

private:
  std::unique_ptr<TUndoString> FAuthor;
  std::unique_ptr<TUndoString> FContent;
  std::unique_ptr<TUndoDate13> FNoteDate;
  std::vector<std::string> FLines;
};
