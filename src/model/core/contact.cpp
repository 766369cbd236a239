/*
 * Holds a contact's texts in one of two forms: packed as raw bytes in FKept, or in an undo leaf
 * made when a field is first edited or asked for as a child. FKeptFields and FMade tell by one bit
 * per field which form is in use. Leaf moves a text from the first form to the second, so that it
 * never stands in both. The unmade-child methods and WriteStream serve fields straight from the
 * packed bytes, without making leaves. Once SaveSnapshot has run, changes go through leaves, so
 * that undo has an earlier text to return to.
 */
#include "model/core/contact.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "common/code_page.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_string.h"

namespace {

// A name's place is its field number, which also sets the field's bit, its child index and its
// place in the stream, so the order must stay as it is.
const char* const kFieldNames[] = {"Address1", "Address2", "Address3", "Address4", "Email",    "Phone",
                                   "Fax",      "Mobile",   "FirstName", "LastName", "Comment", "Position"};

}  // namespace

TContact::TContact(TUndoObject* AParent) : TFarmObject(AParent) {}

TContact::~TContact() {
  // The leaves go before the rest of the contact, the last made first.
  if (FLeaves)
    for (int slot = std::popcount(FMade) - 1; slot >= 0; --slot) FLeaves[slot].reset();
}

// A field with neither a leaf nor a kept text is already empty and is skipped, so clearing makes
// no needless leaves. The others are emptied through their leaf, as an edit.
void TContact::Clear() {
  for (int i = 0; i < kFieldCount; ++i)
    if (MadeLeaf(i) || !KeptBytes(i).empty()) Leaf(i).SetValue("");
}

// The slot is the number of made fields with a lower number. With fields 1, 4 and 7 made, field 4
// has slot 1; for field 5, not made yet, the result 2 is where its leaf would go.
int TContact::LeafSlot(int AField) const { return std::popcount(static_cast<uint16_t>(FMade & (FieldBit(AField) - 1))); }

TUndoString* TContact::MadeLeaf(int AField) const {
  return (FMade & FieldBit(AField)) ? FLeaves[LeafSlot(AField)].get() : nullptr;
}

// Returns the field's leaf, making it first if needed. Only the owning pointers move when the
// array grows, so references to other leaves stay valid. With fields 1 and 7 made, making 4 puts
// it in slot 1 and moves 7 to slot 2.
TUndoString& TContact::Leaf(int AField) const {
  if (TUndoString* leaf = MadeLeaf(AField)) return *leaf;
  // The held leaves move to a place one longer, the new one at its field's slot.
  const int made = std::popcount(FMade);
  const int slot = LeafSlot(AField);
  auto leaves = std::make_unique<std::unique_ptr<TUndoString>[]>(static_cast<size_t>(made) + 1);
  auto leaf = std::make_unique<TUndoString>(const_cast<TContact*>(this));
  // The kept text goes in before the snapshot is taken, so that the snapshot holds the text as it
  // was before the coming edit.
  leaf->TakeKeptBytes(TakeKept(AField));
  if (FArmed) leaf->SaveSnapshot();
  TUndoString& result = *leaf;
  for (int k = 0; k < slot; ++k) leaves[k] = std::move(FLeaves[k]);
  leaves[slot] = std::move(leaf);
  for (int k = slot; k < made; ++k) leaves[k + 1] = std::move(FLeaves[k]);
  FLeaves = std::move(leaves);
  FMade = static_cast<uint16_t>(FMade | FieldBit(AField));
  return result;
}

// The kept texts.

namespace {
constexpr size_t kKeptHead = 1 + sizeof(uint32_t);  // the field's number and the byte count

// The count follows a one-byte field number and so may be unaligned, hence the memcpy.
uint32_t KeptCount(const std::string& AKept, size_t AAt) {
  uint32_t count = 0;
  std::memcpy(&count, AKept.data() + AAt + 1, sizeof count);
  return count;
}

// Where the field's entry starts in the kept buffer; npos when there is none.
size_t FindKept(const std::string& AKept, int AField) {
  // Steps from entry to entry by their lengths: a text of 3 bytes takes 5 + 3 = 8, so the next
  // entry starts 8 bytes on.
  for (size_t at = 0; at < AKept.size(); at += kKeptHead + KeptCount(AKept, at))
    if (static_cast<uint8_t>(AKept[at]) == AField) return at;
  return std::string::npos;
}
}  // namespace

// The view points into FKept and holds only until the next SetKept or TakeKept. Its bytes are in
// code page 1252, not UTF-8.
std::string_view TContact::KeptBytes(int AField) const {
  if (!(FKeptFields & FieldBit(AField))) return {};
  const size_t at = FindKept(FKept, AField);
  if (at == std::string::npos) return {};
  return std::string_view(FKept).substr(at + kKeptHead, KeptCount(FKept, at));
}

// The old entry is dropped first, so a field has at most one, and an empty text leaves no entry
// and a clear bit. ABytes must not be a view into FKept, which changes before the bytes are
// appended.
void TContact::SetKept(int AField, std::string_view ABytes) {
  TakeKept(AField);
  if (ABytes.empty()) return;
  const auto count = static_cast<uint32_t>(ABytes.size());
  char head[kKeptHead];
  head[0] = static_cast<char>(AField);
  std::memcpy(head + 1, &count, sizeof count);
  FKept.reserve(FKept.size() + kKeptHead + ABytes.size());
  FKept.append(head, kKeptHead).append(ABytes);
  FKeptFields = static_cast<uint16_t>(FKeptFields | FieldBit(AField));
}

std::string TContact::TakeKept(int AField) const {
  if (!(FKeptFields & FieldBit(AField))) return std::string();
  const size_t at = FindKept(FKept, AField);
  const size_t count = KeptCount(FKept, at);
  std::string bytes = FKept.substr(at + kKeptHead, count);
  FKept.erase(at, kKeptHead + count);
  FKeptFields = static_cast<uint16_t>(FKeptFields & ~FieldBit(AField));
  // Swapping with a fresh string gives the buffer's memory back once the last text has left; erase
  // alone would keep the capacity.
  if (FKept.empty()) std::string().swap(FKept);
  return bytes;
}

// The fields follow the base's children in the index order, so an index outside their range goes
// to the base, here and in the other child methods.
bool TContact::KeepsUnmadeChild(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i < 0 || i >= kFieldCount) return TFarmObject::KeepsUnmadeChild(AIndex);
  return (FKeptFields & FieldBit(i)) != 0;
}

bool TContact::ReadUnmadeChild2(int AIndex, TMemoryStream& AStream) {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i < 0 || i >= kFieldCount) return TFarmObject::ReadUnmadeChild2(AIndex, AStream);
  // After a snapshot a read changes the field as an edit would, through its leaf, so that undo can restore the text.
  if (FArmed) {
    // With no kept text, false is returned before anything is read, so the stream stays where it
    // was.
    if (KeptBytes(i).empty()) return false;
    Leaf(i).ReadStream2(AStream);
    return true;
  }
  // As the leaf would read it: the count, then the bytes; a notice when the text changes.
  const int count = ReadInt(AStream);
  const std::string bytes = AStream.ReadString(static_cast<size_t>(count));
  if (bytes == KeptBytes(i)) return true;
  SetKept(i, bytes);
  Change();
  return true;
}

// Must agree with what WriteUnmadeChild2 writes; an empty text still takes the space of its count.
int TContact::GetUnmadeChildSize(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i < 0 || i >= kFieldCount) return TFarmObject::GetUnmadeChildSize(AIndex);
  const int count = static_cast<int>(KeptBytes(i).size());
  return SizeOfInt(count) + count;
}

void TContact::WriteUnmadeChild2(int AIndex, TMemoryStream& AStream) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i < 0 || i >= kFieldCount) return TFarmObject::WriteUnmadeChild2(AIndex, AStream);
  const std::string_view bytes = KeptBytes(i);
  WriteInt(AStream, static_cast<int>(bytes.size()));
  AStream.WriteString(bytes);
}

// The texts.

std::string TContact::Get(TField AField) const {
  // Reading makes no leaf: a kept text is converted to UTF-8 afresh on each call.
  const TUndoString* leaf = MadeLeaf(AField);
  return leaf ? leaf->GetValue() : Cp1252ToUtf8(KeptBytes(AField));
}

void TContact::Set(TField AField, std::string_view AValue) {
  // An empty text set on a leaf not made yet, and with no text kept, changes nothing.
  if (!MadeLeaf(AField) && AValue.empty() && KeptBytes(AField).empty()) return;
  Leaf(AField).SetValue(AValue);
}

// From here on, Leaf gives each newly made leaf a snapshot of its own, since it did not exist when
// this one was taken.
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

// Asking for a field's child makes its leaf; IsChildUnmade tells beforehand whether that would
// happen.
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

// Makes the leaf of every field, which also empties the packed buffer, as each kept text moves
// into its leaf before being read over.
void TContact::ReadStream(TMemoryStream& AStream) {
  for (int i = 0; i < kFieldCount; ++i) Leaf(i).ReadStream(AStream);
}

// The count is a fixed 32-bit integer here, whereas WriteUnmadeChild2 uses WriteInt, so the two
// forms must not be swapped.
void TContact::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < kFieldCount; ++i) {
    if (const TUndoString* field = MadeLeaf(i)) {
      field->WriteStream(AStream);
    } else {
      // As the leaf would write it: the count, then the bytes.
      const std::string_view bytes = KeptBytes(i);
      AStream.WriteInt32(static_cast<int32_t>(bytes.size()));
      AStream.WriteString(bytes);
    }
  }
}
