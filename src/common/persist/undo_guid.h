#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/persist/undo_property.h"

// A globally unique identifier: 16 bytes, in the layout of a Windows GUID in memory. Not undoable: a changed byte
// sends a notice but is never recorded; Clear, MakeUnique, AsString and stream reading store bytes directly, with no
// notice. Text form: the 16 bytes in stored order as lower-case hexadecimal, grouped 4-2-2-2-6 with "-".
class TUndoGUID : public TUndoProperty {
  UNDO_CLASS(TUndoGUID, TUndoProperty)
public:
  explicit TUndoGUID(TUndoObject* AParent, bool ANewGUID = false);

  uint8_t GetValue(int AIndex) const { return FValue.at(static_cast<size_t>(AIndex)); }
  void SetValue(int AIndex, uint8_t AByte);
  const std::array<uint8_t, 16>& GetBytes() const { return FValue; }
  void Clear() { FValue.fill(0); }
  // Stores a new random version-4 identifier; on failure the bytes stay as they were.
  void MakeUnique();
  bool Any() const;
  std::string GetAsString() const;
  // Needs at least 36 characters with hexadecimal pairs at the byte positions; else TConvertError and no change.
  void SetAsString(std::string_view AText);

  int GetSize() const override { return 16; }
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void Undo(double ABackTo) override;
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override { return GetAsString(); }
  std::string JSONContent() const override;

protected:
  std::array<uint8_t, 16> FValue{};
};
