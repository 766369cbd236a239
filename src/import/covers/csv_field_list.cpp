/*
 * Keeps the columns and tells which kinds are assigned. The drop-down entries and the kind set
 * from them meet through the same texts, so both sides depend on TovrelFieldCaption.
 */
#include "import/covers/csv_field_list.h"

TCSVField& TCSVFieldList::Add() {
  // Each field is its own heap object, so the reference returned stays valid while more fields are
  // added, until Clear.
  FFields.push_back(std::make_unique<TCSVField>());
  return *FFields.back();
}

bool TCSVFieldList::FieldUsed(TTovrelField AKind) const {
  for (const auto& field : FFields)
    if (field->GetTovrelField() == AKind) return true;
  return false;
}

bool TCSVFieldList::Ready(bool AFixedDate) const {
  return FieldUsed(ffPaddock) && FieldUsed(ffCover) && (AFixedDate || FieldUsed(ffDate));
}

std::vector<std::string> TCSVFieldList::KindItems(int AIndex, bool AFixedDate) const {
  const TTovrelField own = GetField(AIndex).GetTovrelField();
  std::vector<std::string> items{TovrelFieldCaption(ffNone)};
  for (TTovrelField kind : {ffPaddock, ffDate, ffCover}) {
    if (kind == ffDate && AFixedDate) continue;
    bool taken = false;
    for (int i = 0; i < GetCount(); ++i)
      if (i != AIndex && GetField(i).GetTovrelField() == kind) taken = true;
    if (kind == own || !taken) items.push_back(TovrelFieldCaption(kind));
  }
  return items;
}

void TCSVFieldList::SetKindByCaption(int AIndex, const std::string& AText) {
  for (TTovrelField kind : {ffNone, ffPaddock, ffDate, ffCover})
    if (TovrelFieldCaption(kind) == AText) GetField(AIndex).SetTovrelField(kind);
}
