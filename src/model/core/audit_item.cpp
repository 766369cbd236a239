/*
 * Keeps the values of one audit entry in undo leaves that have the item as their parent. The
 * getters and setters pass straight through to the leaves, so no second copy of a value has to be
 * kept in step. Reading and writing visit the base and then the leaves in the same order.
 */
#include "model/core/audit_item.h"

#include "common/persist/undo_double.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"

TAuditItem::TAuditItem(TUndoObject* AParent)
    : TStoreObject(AParent),
      FItemApp(std::make_unique<TUndoString>(this)),
      FAction(std::make_unique<TUndoString>(this)),
      FItemDate(std::make_unique<TUndoDouble>(this)),
      FItemVersion(std::make_unique<TUndoInteger>(this)) {}

// Frees the leaves last made first, while the item they were given as parent still stands.
TAuditItem::~TAuditItem() {
  FItemVersion.reset();
  FItemDate.reset();
  FAction.reset();
  FItemApp.reset();
}

std::string TAuditItem::GetItemApp() const { return FItemApp->GetValue(); }
void TAuditItem::SetItemApp(std::string_view AValue) { FItemApp->SetValue(AValue); }
std::string TAuditItem::GetAction() const { return FAction->GetValue(); }
void TAuditItem::SetAction(std::string_view AValue) { FAction->SetValue(AValue); }
double TAuditItem::GetItemDate() const { return FItemDate->GetValue(); }
void TAuditItem::SetItemDate(double AValue) { FItemDate->SetValue(AValue); }
int32_t TAuditItem::GetItemVersion() const { return FItemVersion->GetValue(); }
void TAuditItem::SetItemVersion(int32_t AValue) { FItemVersion->SetValue(AValue); }

// A value is known by its position alone, so any change of order here must be made in WriteStream
// too.
void TAuditItem::ReadStream(TMemoryStream& AStream) {
  TStoreObject::ReadStream(AStream);
  FItemApp->ReadStream(AStream);
  FAction->ReadStream(AStream);
  FItemDate->ReadStream(AStream);
  FItemVersion->ReadStream(AStream);
}

void TAuditItem::WriteStream(TMemoryStream& AStream) const {
  TStoreObject::WriteStream(AStream);
  FItemApp->WriteStream(AStream);
  FAction->WriteStream(AStream);
  FItemDate->WriteStream(AStream);
  FItemVersion->WriteStream(AStream);
}
