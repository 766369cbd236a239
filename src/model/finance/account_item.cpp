/*
 * Holds one account line and decides at each GetValue whether the typed value or the model value
 * counts. The model value is fetched from the handler every time and kept nowhere, so it is
 * neither stored nor undoable.
 */
#include "model/finance/account_item.h"

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_single.h"

TAccountItem::TAccountItem(TUndoObject* AParent)
    : TUndoObject(AParent),
      FAccountValue(std::make_unique<TUndoSingle>(this)),
      FUseParvolin(std::make_unique<TUndoBoolean>(this)) {
  FUseParvolin->SetValue(true);
}

TAccountItem::~TAccountItem() = default;

float TAccountItem::GetAccountValue() const { return FAccountValue->GetValue(); }

void TAccountItem::SetAccountValue(float AValue) { FAccountValue->SetValue(AValue); }

bool TAccountItem::GetUseParvolin() const { return FUseParvolin->GetValue(); }

void TAccountItem::SetUseParvolin(bool AValue) { FUseParvolin->SetValue(AValue); }

float TAccountItem::GetParvolinValue() const { return FOnGetParvolin ? FOnGetParvolin(*this) : 0.0f; }

// Switching the flag leaves the typed value alone: with 500 typed in and a model value of 320, the
// line reads 320 while the flag is true and 500 once it is false.
float TAccountItem::GetValue() const { return GetUseParvolin() ? GetParvolinValue() : GetAccountValue(); }

TUndoObject* TAccountItem::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FAccountValue.get();
    case 1:
      return FUseParvolin.get();
    default:
      return nullptr;
  }
}

std::string TAccountItem::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0:
      return "AccountValue";
    case 1:
      return "UseParvolin";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

// The order must match WriteStream, as no names are written here to tell the two values apart.
void TAccountItem::ReadStream(TMemoryStream& AStream) {
  FAccountValue->ReadStream(AStream);
  FUseParvolin->ReadStream(AStream);
}

void TAccountItem::WriteStream(TMemoryStream& AStream) const {
  FAccountValue->WriteStream(AStream);
  FUseParvolin->WriteStream(AStream);
}
