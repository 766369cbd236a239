/*
 * Holds a text as code page bytes and converts only at the UTF-8 interface. SetValue and the
 * readers all end in SetBytes, which compares, records, stores and notifies; PutBytes beneath it
 * only stores, and serves Undo and SetLength too.
 */
#include "common/persist/undo_string.h"

#include <algorithm>

#include "common/code_page.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/value_text.h"

std::string TUndoString::GetValue() const { return Cp1252ToUtf8(GetBytes()); }

const std::string& TUndoString::GetBytes() const {
  // Gives the empty text something lasting to refer to, since no string exists while FValue is
  // null.
  static const std::string kEmpty;
  return FValue ? *FValue : kEmpty;
}

void TUndoString::PutBytes(std::string&& ABytes) {
  if (ABytes.empty())
    FValue.reset();
  else if (FValue)
    *FValue = std::move(ABytes);
  else
    FValue = std::make_unique<std::string>(std::move(ABytes));
}

void TUndoString::SetValue(std::string_view AText) { SetBytes(Utf8ToCp1252(AText)); }

void TUndoString::SetBytes(std::string_view ABytes) {
  if (ABytes == GetBytes()) return;
  RecordOld(GetBytes());
  // The bytes are copied before the old ones are replaced, so ABytes may be a view into this
  // leaf's own text.
  PutBytes(std::string(ABytes));
  Change();
}

void TUndoString::SetBytes(std::string&& ABytes) {
  if (ABytes == GetBytes()) return;
  RecordOld(GetBytes());
  PutBytes(std::move(ABytes));
  Change();
}

void TUndoString::SetLength(int ALength) {
  std::string bytes = GetBytes();
  // Setting "abc" to length 5 adds two spaces, to length 2 leaves "ab"; a negative length empties
  // the text.
  bytes.resize(ALength < 0 ? 0 : static_cast<size_t>(ALength), ' ');
  PutBytes(std::move(bytes));
}

// Counts the text as WriteStream2 stores it, with a compact count, not the 4-byte count of
// WriteStream.
int TUndoString::GetSize() const { return SizeOfInt(GetLength()) + GetLength(); }

void TUndoString::ReadStream(TMemoryStream& AStream) {
  const int32_t count = AStream.ReadInt32();
  // Must precede the cast, which would turn -1 into an enormous length.
  if (count < 0) throw TReadError("A stored text has a negative length.");
  SetBytes(AStream.ReadString(static_cast<size_t>(count)));
}

void TUndoString::WriteStream(TMemoryStream& AStream) const {
  AStream.WriteInt32(GetLength());
  AStream.WriteString(GetBytes());
}

void TUndoString::ReadStream2(TMemoryStream& AStream) {
  const int count = ReadInt(AStream);
  SetBytes(AStream.ReadString(static_cast<size_t>(count)));
}

void TUndoString::WriteStream2(TMemoryStream& AStream) const {
  WriteInt(AStream, GetLength());
  AStream.WriteString(GetBytes());
}

void TUndoString::Undo(double ABackTo) {
  // This has to be a copy: GetBytes refers to the very string that PutBytes overwrites or frees.
  const std::string before = GetBytes();
  UndoRecords(ABackTo, [this](const TUndoItem& AItem) {
    PutBytes(std::string(static_cast<const TUndoStringItem&>(AItem).Value));
  });
  if (GetBytes() != before) Change();
}

char TUndoString::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  bool quoted = false;
  const char delimiter = ReadJSONItem(AStream, content, quoted);
  // A text that reads "null" in quotes is that text, not a missing value.
  if (!quoted && content == "null") return delimiter;
  // A text can be hundreds of megabytes: it is converted only where it needs to be, and then taken over.
  if (content.find('\\') != std::string::npos) content = json_text::Unescape(content);
  // ASCII bytes are the same in UTF-8 and Windows-1252, so such a text can be moved in without
  // conversion.
  const bool ascii = std::all_of(content.begin(), content.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  SetBytes(ascii ? std::move(content) : Utf8ToCp1252(content));
  return delimiter;
}

std::string TUndoString::XMLContent() const { return json_text::XMLEscape(GetValue()); }

std::string TUndoString::JSONContent() const { return value_text::InQuotes(json_text::Escape(GetValue())); }
