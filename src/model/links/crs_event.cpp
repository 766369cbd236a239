/*
 * Keeps one imported transaction line as two undoable child texts, the identifier and the whole
 * line, and parses the line only when its fields are asked for. SetFieldList and ReadStream drop
 * the parsed copy, and GetFields builds it again from the current text.
 */
#include "model/links/crs_event.h"

#include "common/persist/stream_version.h"
#include "common/persist/undo_string.h"

TCRSEvent::TCRSEvent(TUndoObject* AParent)
    : TUndoObject(AParent), FID(std::make_unique<TUndoString>(this)), FFieldList(std::make_unique<TUndoString>(this)) {}

TCRSEvent::~TCRSEvent() = default;

// Looks at the identifier alone, so a line stored without an identifier counts as none.
bool TCRSEvent::GetAny() const { return !FID->GetBytes().empty(); }

void TCRSEvent::Clear() {
  FID->SetValue("");
  SetFieldList("");
}

std::string TCRSEvent::GetFieldList() const { return FFieldList->GetValue(); }

void TCRSEvent::SetFieldList(std::string_view AValue) {
  FFieldList->SetValue(AValue);
  FFields.reset();
}

const TCRSFields& TCRSEvent::GetFields() const {
  // Compared with the text parsed, so that a read or an undo of the line is seen as well as a write.
  if (!FFields || FParsedText != FFieldList->GetValue()) {
    FFields = std::make_unique<TCRSFields>();
    FParsedText = FFieldList->GetValue();
    FFields->Parse(FParsedText);
  }
  // The reference points into the cache: a SetFieldList, a ReadStream or a later GetFields that
  // finds other text destroys the object behind it.
  return *FFields;
}

TUndoObject* TCRSEvent::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return FID.get();
    case 1:
      return FFieldList.get();
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TCRSEvent::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return "ID";
    case 1:
      return "FieldList";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

void TCRSEvent::ReadStream(TMemoryStream& AStream) {
  FID->ReadStream(AStream);
  // Streams of version 6407 or below end after the identifier, so nothing is read here and the
  // line keeps its value.
  if (GetStreamVersion() > 6407) FFieldList->ReadStream(AStream);
  FFields.reset();
}

void TCRSEvent::WriteStream(TMemoryStream& AStream) const {
  FID->WriteStream(AStream);
  // The record's fields came after 6.4.6.
  if (!GetLegacyLayout646()) FFieldList->WriteStream(AStream);
}
