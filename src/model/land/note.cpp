/*
 * Keeps a diary note's author, text and date as undoable children and breaks the text into display
 * lines. The setters or readers fill the content, BuildLines cuts it into paragraphs, and
 * AddParagraphLines wraps each of them into FLines. The lines are a snapshot of the content, so
 * BuildLines must run again after an edit.
 */
#include "model/land/note.h"

#include <algorithm>

#include "common/persist/stream_version.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_string.h"
#include "common/text/text_utils.h"
#include "platform/canvas/text_measurer.h"

namespace {

// The first tagged version whose notes hold their dates in universal time.
constexpr int kUniversalNoteDates = 7102;

// Lays out one trimmed, non-empty paragraph into ALines.
void AddParagraphLines(std::string_view AParagraph, const TTextMeasurer& AMeasurer, int AWidth,
                       std::vector<std::string>& ALines) {
  std::string line;
  size_t pos = 0;
  while (pos < AParagraph.size()) {
    const size_t end = std::min(AParagraph.find(' ', pos), AParagraph.size());
    const std::string_view word = AParagraph.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    // The test is strict, so a line exactly AWidth wide breaks. With 10 pixels per character and
    // AWidth 60, "ab cd ef" gives "ab cd" (50), as the whole would take 80, and then "ef".
    if (AMeasurer.TextWidth(candidate) < AWidth) {
      line = std::move(candidate);
    } else {
      // The line is still empty when the paragraph's first word is too wide; pushing it would put
      // a blank line above that word.
      if (!line.empty()) ALines.push_back(line);
      line = std::string(word);
    }
  }
  line = TrimBlanks(line);
  if (!line.empty()) ALines.push_back(line);
}

}  // namespace

TNote::TNote(TUndoObject* AParent)
    : TStoreObject(AParent),
      FAuthor(std::make_unique<TUndoString>(this)),
      FContent(std::make_unique<TUndoString>(this)),
      FNoteDate(std::make_unique<TUndoDate13>(this)) {
  FNoteDate->SetToNow();
}

TNote::~TNote() = default;

std::string TNote::GetAuthor() const { return FAuthor->GetValue(); }

void TNote::SetAuthor(std::string_view AValue) { FAuthor->SetValue(AValue); }

std::string TNote::GetContent() const { return FContent->GetValue(); }

void TNote::SetContent(std::string_view AValue) { FContent->SetValue(AValue); }

bool TNote::GetIsEmpty() const { return TrimBlanks(GetContent()).empty(); }

// The date stays as it was; LoadEditBuffer of the note list resets it separately.
void TNote::Clear() {
  FContent->SetValue("");
  FAuthor->SetValue("");
}

void TNote::BuildLines(const TTextMeasurer& AMeasurer, int AWidth) {
  FLines.clear();
  // Trimming the whole text first drops blank paragraphs at its ends, while inner ones stay:
  // "a\r\n\r\nb" gives "a", an empty line and "b".
  const std::string text = TrimBlanks(GetContent());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t end = std::min(text.find('\r', pos), text.size());
    // Trimming the paragraph also drops the line feed that may follow its carriage return.
    const std::string paragraph = TrimBlanks(std::string_view(text).substr(pos, end - pos));
    pos = end + 1;
    if (paragraph.empty())
      FLines.emplace_back();
    else
      AddParagraphLines(paragraph, AMeasurer, AWidth, FLines);
  }
}

TUndoObject* TNote::GetChild(int AIndex) const {
  // Inherited children come first, so an index below their count turns negative here and falls
  // through to the base class.
  switch (AIndex - TStoreObject::GetChildCount()) {
    case 0:
      return FAuthor.get();
    case 1:
      return FContent.get();
    case 2:
      return FNoteDate.get();
    default:
      return TStoreObject::GetChild(AIndex);
  }
}

std::string TNote::GetChildName(int AIndex) const {
  switch (AIndex - TStoreObject::GetChildCount()) {
    case 0:
      return "Author";
    case 1:
      return "Content";
    case 2:
      return "NoteDate";
    default:
      return TStoreObject::GetChildName(AIndex);
  }
}

void TNote::ReadStream(TMemoryStream& AStream) {
  TStoreObject::ReadStream(AStream);
  FAuthor->ReadStream(AStream);
  FContent->ReadStream(AStream);
  FNoteDate->ReadStream(AStream);
}

void TNote::WriteStream(TMemoryStream& AStream) const {
  TStoreObject::WriteStream(AStream);
  FAuthor->WriteStream(AStream);
  FContent->WriteStream(AStream);
  FNoteDate->WriteStream(AStream);
}

void TNote::ReadStream2(TMemoryStream& AStream) {
  // The date must be loaded before it can be converted. A 7101 stream is converted, a 7102 one is
  // not, since a second conversion would shift a universal time.
  TStoreObject::ReadStream2(AStream);
  // 0 is no date at all, in any zone.
  if (static_cast<int>(GetStreamVersion()) < kUniversalNoteDates && !FNoteDate->GetIsZero())
    FNoteDate->ConvertFromLocal();
}
