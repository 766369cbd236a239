/*
 * Derives a named object's texts from its own name and its parent chain, and presents the name as
 * child 0 to the JSON and stream code. Derived classes' children fall through to TUndoObject here.
 */
#include "common/persist/store_object.h"

TStoreObject::TStoreObject(TUndoObject* AParent) : TUndoObject(AParent), FName(this) {}

TStoreObject::~TStoreObject() = default;

std::string TStoreObject::GetCaption() const {
  // Stops at the nearest named ancestor, whose own GetCaption adds those above it: "Mob 1" under
  // "Farm" gives "Farm Mob 1".
  for (const TUndoObject* o = GetParent(); o; o = o->GetParent())
    if (o->InheritsFrom(ClassInfo())) return static_cast<const TStoreObject*>(o)->GetCaption() + " " + GetName();
  return GetName();
}

std::string TStoreObject::GetDisplayName() const {
  std::string out;
  for (char c : GetName()) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

std::string TStoreObject::GetAncestry() const {
  std::string result;
  const TUndoObject* current = GetParent();
  if (!current) return result;
  // Tests for a further parent before stepping, so the direct parent is skipped and the topmost
  // object is still looked at.
  while (current->GetParent()) {
    current = current->GetParent();
    if (!current->InheritsFrom(ClassInfo())) continue;
    const auto* named = static_cast<const TStoreObject*>(current);
    const std::string name = named->GetName();
    if (name.find_first_not_of(' ') == std::string::npos || named->GetCode() == 'P') continue;
    // The walk goes outward, so each name goes in front: "B", then "A", gives "A : B".
    result = result.empty() ? name : name + " : " + result;
  }
  return result;
}

std::string TStoreObject::GetChildName(int AIndex) const {
  return AIndex == 0 ? std::string("Name") : TUndoObject::GetChildName(AIndex);
}

bool TStoreObject::GetIncludeChildInJSON(int AIndex) const {
  return AIndex == 0 ? !FName.IsBlank() : TUndoObject::GetIncludeChildInJSON(AIndex);
}

void TStoreObject::ReadStream(TMemoryStream& AStream) { FName.ReadStream(AStream); }

void TStoreObject::WriteStream(TMemoryStream& AStream) const { FName.WriteStream(AStream); }
