/*
 * Keeps a name and a value as two child text objects of the field, so that edits, child lookup and
 * the stored record all go through the same pair.
 */
#include "model/links/import_field.h"

#include "common/persist/undo_string.h"
#include "common/persist/value_text.h"

TImportField::TImportField(TUndoObject* AParent)
    : TUndoObject(AParent), FName(std::make_unique<TUndoString>(this)), FValue(std::make_unique<TUndoString>(this)) {}

TImportField::~TImportField() = default;

std::string TImportField::GetName() const { return FName->GetValue(); }

void TImportField::SetName(std::string_view AValue) { FName->SetValue(AValue); }

std::string TImportField::GetValue() const { return FValue->GetValue(); }

void TImportField::SetValue(std::string_view AValue) { FValue->SetValue(AValue); }

// Parsed anew from the text at each call, so the result follows the last SetValue or ReadStream.
double TImportField::GetAsFloat() const { return value_text::ParseNumber(GetValue()); }

int32_t TImportField::GetAsInt() const { return value_text::ParseInteger(GetValue()); }

// The base class's children come first; subtracting their count gives this class's own index, and
// an index that is not 0 or 1 after that goes back to the base.
TUndoObject* TImportField::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FName.get();
    case 1: return FValue.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TImportField::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return "Name";
    case 1: return "Value";
    default: return TUndoObject::GetChildName(AIndex);
  }
}

// Name before value, as WriteStream puts them; change both together or the two texts swap.
void TImportField::ReadStream(TMemoryStream& AStream) {
  FName->ReadStream(AStream);
  FValue->ReadStream(AStream);
}

void TImportField::WriteStream(TMemoryStream& AStream) const {
  FName->WriteStream(AStream);
  FValue->WriteStream(AStream);
}
