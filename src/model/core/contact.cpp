#include "model/core/contact.h"

#include <bit>
#include <memory>
#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_string.h"

namespace {

const char* const kFieldNames[] = {"Address1", "Address2", "Address3", "Address4", "Email",    "Phone",
                                   "Fax",      "Mobile",   "FirstName", "LastName", "Comment", "Position"};

}  // namespace

TContact::TContact(TUndoObject* AParent) : TFarmObject(AParent) {}

TContact::~TContact() {
  // The leaves go before the rest of the contact, the last made first.
  if (FLeaves)
    for (int slot = std::popcount(FMade) - 1; slot >= 0; --slot) FLeaves[slot].reset();
}

void TContact::Clear() {
  for (int i = 0; i < kFieldCount; ++i)
    if (TUndoString* leaf = MadeLeaf(i)) leaf->SetValue("");
}

int TContact::LeafSlot(int AField) const { return std::popcount(static_cast<uint16_t>(FMade & (FieldBit(AField) - 1))); }

TUndoString* TContact::MadeLeaf(int AField) const {
  return (FMade & FieldBit(AField)) ? FLeaves[LeafSlot(AField)].get() : nullptr;
}

TUndoString& TContact::Leaf(int AField) const {
  if (TUndoString* leaf = MadeLeaf(AField)) return *leaf;
  // The held leaves move to a place one longer, the new one at its field's slot.
  const int made = std::popcount(FMade);
  const int slot = LeafSlot(AField);
  auto leaves = std::make_unique<std::unique_ptr<TUndoString>[]>(static_cast<size_t>(made) + 1);
  auto leaf = std::make_unique<TUndoString>(const_cast<TContact*>(this));
  if (FArmed) leaf->SaveSnapshot();
  TUndoString& result = *leaf;
  for (int k = 0; k < slot; ++k) leaves[k] = std::move(FLeaves[k]);
  leaves[slot] = std::move(leaf);
  for (int k = slot; k < made; ++k) leaves[k + 1] = std::move(FLeaves[k]);
  FLeaves = std::move(leaves);
  FMade = static_cast<uint16_t>(FMade | FieldBit(AField));
  return result;
}

std::string TContact::Get(TField AField) const {
  const TUndoString* leaf = MadeLeaf(AField);
  return leaf ? leaf->GetValue() : std::string();
}

void TContact::Set(TField AField, std::string_view AValue) {
  // An empty text set on a leaf not made yet changes nothing.
  if (!MadeLeaf(AField) && AValue.empty()) return;
  Leaf(AField).SetValue(AValue);
}

void TContact::SaveSnapshot() {
  FArmed = true;
  TFarmObject::SaveSnapshot();
}

std::string TContact::GetAddress1() const { return Get(fAddress1); }
void TContact::SetAddress1(std::string_view AValue) { Set(fAddress1, AValue); }
std::string TContact::GetAddress2() const { return Get(fAddress2); }
void TContact::SetAddress2(std::string_view AValue) { Set(fAddress2, AValue); }
std::string TContact::GetAddress3() const { return Get(fAddress3); }
void TContact::SetAddress3(std::string_view AValue) { Set(fAddress3, AValue); }
std::string TContact::GetAddress4() const { return Get(fAddress4); }
void TContact::SetAddress4(std::string_view AValue) { Set(fAddress4, AValue); }
std::string TContact::GetEmail() const { return Get(fEmail); }
void TContact::SetEmail(std::string_view AValue) { Set(fEmail, AValue); }
std::string TContact::GetPhone() const { return Get(fPhone); }
void TContact::SetPhone(std::string_view AValue) { Set(fPhone, AValue); }
std::string TContact::GetFax() const { return Get(fFax); }
void TContact::SetFax(std::string_view AValue) { Set(fFax, AValue); }
std::string TContact::GetMobile() const { return Get(fMobile); }
void TContact::SetMobile(std::string_view AValue) { Set(fMobile, AValue); }
std::string TContact::GetFirstName() const { return Get(fFirstName); }
void TContact::SetFirstName(std::string_view AValue) { Set(fFirstName, AValue); }
std::string TContact::GetLastName() const { return Get(fLastName); }
void TContact::SetLastName(std::string_view AValue) { Set(fLastName, AValue); }
std::string TContact::GetComment() const { return Get(fComment); }
void TContact::SetComment(std::string_view AValue) { Set(fComment, AValue); }
std::string TContact::GetPosition() const { return Get(fPosition); }
void TContact::SetPosition(std::string_view AValue) { Set(fPosition, AValue); }

TUndoObject* TContact::GetChild(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < kFieldCount) return &Leaf(i);
  return TFarmObject::GetChild(AIndex);
}

bool TContact::IsChildUnmade(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < kFieldCount) return !(FMade & FieldBit(i));
  return TFarmObject::IsChildUnmade(AIndex);
}

std::string TContact::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < kFieldCount) return kFieldNames[i];
  return TFarmObject::GetChildName(AIndex);
}

void TContact::ReadStream(TMemoryStream& AStream) {
  for (int i = 0; i < kFieldCount; ++i) Leaf(i).ReadStream(AStream);
}

void TContact::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < kFieldCount; ++i) {
    if (const TUndoString* field = MadeLeaf(i))
      field->WriteStream(AStream);
    else
      AStream.WriteInt32(0);  // an empty text: its length alone
  }
}
