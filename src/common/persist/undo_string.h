#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/persist/undo_property.h"

// A text. UTF-8 at the interface, one Windows-1252 byte per character inside and in the streams; a character the
// code page lacks is stored as "?". Legacy form: 4-byte signed byte count and the bytes; tagged form: the count as a
// compact integer and the bytes. A count larger than the bytes left raises TReadError before anything is allocated.
// Most texts of a farm's objects stay empty, and an empty text allocates nothing: the bytes live apart from the leaf
// only while there are any.
class TUndoString : public TUndoProperty {
  UNDO_CLASS(TUndoString, TUndoProperty)
public:
  explicit TUndoString(TUndoObject* AParent) : TUndoProperty(AParent) {}

  std::string GetValue() const;  // UTF-8
  std::string V() const { return GetValue(); }
  void SetValue(std::string_view AText);  // UTF-8
  // The stored Windows-1252 bytes; SetBytes records and notifies like SetValue.
  const std::string& GetBytes() const;
  void SetBytes(std::string_view ABytes);
  void SetBytes(std::string&& ABytes);  // the same, taking the bytes over
  bool IsBlank() const { return !FValue; }
  // The bytes of a leaf just made for a value its owner kept until then: taken over without a record and without a
  // notice.
  void TakeKeptBytes(std::string&& ABytes) { PutBytes(std::move(ABytes)); }
  // Stored bytes. Setting cuts the text or pads it with spaces, without a record and without a notice.
  int GetLength() const { return FValue ? static_cast<int>(FValue->size()) : 0; }
  void SetLength(int ALength);

  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  void Undo(double ABackTo) override;
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override;
  std::string JSONContent() const override;

private:
  // Replaces the bytes, without a record and without a notice.
  void PutBytes(std::string&& ABytes);

  std::unique_ptr<std::string> FValue;  // Windows-1252; null while empty
};
