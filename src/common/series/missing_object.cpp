/*
 * Keeps the existence flag as an undoable leaf and hands change notices to one optional handler.
 * The kinds extend the child and stream methods with their value, which follows the flag.
 */
#include "common/series/missing_object.h"

#include "common/persist/memory_stream.h"

TMissingObject::TMissingObject(TUndoObject* AParent)
    : TUndoObject(AParent), FExists(this) {}

void TMissingObject::Assign(const TMissingObject& AOther) { SetExists(AOther.GetExists()); }

void TMissingObject::Change() {
  TUndoObject::Change();
  if (FOnChange) (*FOnChange)(this);
}

const TMissingChangeEvent& TMissingObject::GetOnChange() const {
  static const TMissingChangeEvent kNone;
  return FOnChange ? *FOnChange : kNone;
}

void TMissingObject::SetOnChange(TMissingChangeEvent AEvent) {
  // An empty function drops the holder, so Change tests only the pointer and cannot call an empty
  // std::function, which would throw.
  FOnChange = AEvent ? std::make_unique<TMissingChangeEvent>(std::move(AEvent)) : nullptr;
}

TUndoObject* TMissingObject::GetChild(int AIndex) const {
  // The flag is a part of the object; a caller that holds it const still reaches it to walk the tree.
  return AIndex == 0 ? const_cast<TUndoBoolean*>(&FExists) : nullptr;
}

std::string TMissingObject::GetChildName(int AIndex) const {
  if (AIndex == 0) return "Exists";
  if (AIndex == 1) return "Value";
  return TUndoObject::GetChildName(AIndex);
}

void TMissingObject::ReadStream(TMemoryStream& AStream) { FExists.ReadStream(AStream); }

void TMissingObject::WriteStream(TMemoryStream& AStream) const { FExists.WriteStream(AStream); }

bool TMissingObject::IsBlank(std::string_view AText) {
  // Compared unsigned: where char is signed, bytes from 128 up would be negative and pass for
  // blanks.
  for (const char c : AText)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}
