/*
 * Keeps a tree of named fields and nested objects and turns it into the indented text of an
 * Overseer project file. Lookups by name give the first match, and the find-or-create calls append
 * a field only when none matches. GetIntByName and GetStringByName read a field's old value while
 * the writer emits its new one, so a value set through New() shows in the text but not in those
 * two.
 */
#include "export/overseer/overseer_object.h"

#include <cassert>

namespace {

// Folds only A to Z, so the result does not depend on the locale; bytes outside ASCII must be
// equal.
bool SameName(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char a = A[i];
    char b = B[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

}  // namespace

TOverseerField& TOverseerObject::AddField() {
  FFields.push_back(std::make_unique<TOverseerField>());
  return *FFields.back();
}

TOverseerObject& TOverseerObject::AddChild(std::string ACaption) {
  return AdoptChild(std::make_unique<TOverseerObject>(this, std::move(ACaption)));
}

TOverseerObject& TOverseerObject::AdoptChild(std::unique_ptr<TOverseerObject> AChild) {
  // The parent is fixed when the child is constructed, so it must already be this object; builds
  // with NDEBUG do not check it.
  assert(AChild && AChild->GetParent() == this);
  FChildren.push_back(std::move(AChild));
  return *FChildren.back();
}

void TOverseerObject::Clear() {
  FFields.clear();
  FChildren.clear();
}

TOverseerField* TOverseerObject::GetFieldByName(std::string_view AName) const {
  for (const auto& field : FFields)
    if (SameName(field->GetName(), AName)) return field.get();
  return nullptr;
}

TOverseerField& TOverseerObject::FindOrCreateByName(std::string_view AName) {
  if (TOverseerField* field = GetFieldByName(AName)) return *field;
  TOverseerField& field = AddField();
  field.SetName(std::string(AName));
  return field;
}

TOverseerField& TOverseerObject::FindOrCreateByName1(std::string_view AName, const std::string& AFormat) {
  if (TOverseerField* field = GetFieldByName(AName)) return *field;
  // The lookup above failed, so this makes a new field; a field that already exists keeps its own
  // format.
  TOverseerField& field = FindOrCreateByName(AName);
  field.Old().SetFormat(AFormat);
  field.New().SetFormat(AFormat);
  return field;
}

int TOverseerObject::GetIntByName(std::string_view AName) const {
  const TOverseerField* field = GetFieldByName(AName);
  return field ? field->Old().AsInteger() : 0;
}

std::string TOverseerObject::GetStringByName(std::string_view AName) const {
  const TOverseerField* field = GetFieldByName(AName);
  return field ? field->Old().AsString() : std::string();
}

void TOverseerObject::AddToStringList(std::vector<std::string>& ALines, const std::string& AMargin) {
  WritePlain(ALines, AMargin);
}

void TOverseerObject::WritePlain(std::vector<std::string>& ALines, const std::string& AMargin) {
  ALines.push_back(AMargin + "object " + FCaption);
  const std::string inner = AMargin + "  ";
  for (const auto& field : FFields) ALines.push_back(inner + field->New().ValuePair());
  // The call is virtual, so a derived child can write its own form at the deeper margin.
  for (const auto& child : FChildren) child->AddToStringList(ALines, inner);
  ALines.push_back(AMargin + "end");
}
