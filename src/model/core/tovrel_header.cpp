/*
 * Reads and writes a header record whose fields are undoable child objects and whose layout
 * depends on the stream version. The getters and setters pass values to and from those children.
 * ReadStream accepts older layouts by leaving out, skipping or discarding parts according to the
 * version, while WriteStream has just one layout, the newest. A change to the written order
 * therefore needs a new version test in ReadStream.
 */
#include "model/core/tovrel_header.h"

#include "common/persist/memory_stream.h"
#include "common/persist/store_list.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_double.h"
#include "common/persist/undo_string.h"
#include "model/core/audit_item.h"
#include "model/core/ostmere_person.h"

TTovrelHeader::TTovrelHeader(TUndoObject* AParent)
    : TStoreObject(AParent),
      FAuditList(std::make_unique<TStoreList>(this, &TAuditItem::ClassInfo())),
      FOstmereEmail(std::make_unique<TUndoString>(this)),
      FOstmereName(std::make_unique<TUndoString>(this)),
      FLockedUntil(std::make_unique<TUndoDouble>(this)),
      FLockedBy(std::make_unique<TUndoByte>(this)),
      FFarmerID(std::make_unique<TUndoString>(this)),
      FDescription(std::make_unique<TUndoString>(this)),
      FIsArchive(std::make_unique<TUndoBoolean>(this)),
      FIsTovrel(std::make_unique<TUndoBoolean>(this)),
      FLocked(std::make_unique<TUndoBoolean>(this)) {}

// Frees the children explicitly, in the reverse of the order in which the constructor lists them,
// while the base object still exists.
TTovrelHeader::~TTovrelHeader() {
  FLocked.reset();
  FIsTovrel.reset();
  FIsArchive.reset();
  FDescription.reset();
  FFarmerID.reset();
  FLockedBy.reset();
  FLockedUntil.reset();
  FOstmereName.reset();
  FOstmereEmail.reset();
  FAuditList.reset();
}

std::string TTovrelHeader::GetOstmereEmail() const { return FOstmereEmail->GetValue(); }
void TTovrelHeader::SetOstmereEmail(std::string_view AValue) { FOstmereEmail->SetValue(AValue); }
std::string TTovrelHeader::GetOstmereName() const { return FOstmereName->GetValue(); }
void TTovrelHeader::SetOstmereName(std::string_view AValue) { FOstmereName->SetValue(AValue); }
double TTovrelHeader::GetLockedUntil() const { return FLockedUntil->GetValue(); }
void TTovrelHeader::SetLockedUntil(double AValue) { FLockedUntil->SetValue(AValue); }
uint8_t TTovrelHeader::GetLockedBy() const { return FLockedBy->GetValue(); }
void TTovrelHeader::SetLockedBy(uint8_t AValue) { FLockedBy->SetValue(AValue); }
std::string TTovrelHeader::GetFarmerID() const { return FFarmerID->GetValue(); }
void TTovrelHeader::SetFarmerID(std::string_view AValue) { FFarmerID->SetValue(AValue); }
std::string TTovrelHeader::GetDescription() const { return FDescription->GetValue(); }
void TTovrelHeader::SetDescription(std::string_view AValue) { FDescription->SetValue(AValue); }
bool TTovrelHeader::GetIsArchive() const { return FIsArchive->GetValue(); }
void TTovrelHeader::SetIsArchive(bool AValue) { FIsArchive->SetValue(AValue); }
bool TTovrelHeader::GetIsTovrel() const { return FIsTovrel->GetValue(); }
void TTovrelHeader::SetIsTovrel(bool AValue) { FIsTovrel->SetValue(AValue); }
bool TTovrelHeader::GetLocked() const { return FLocked->GetValue(); }
void TTovrelHeader::SetLocked(bool AValue) { FLocked->SetValue(AValue); }

void TTovrelHeader::ReadStream(TMemoryStream& AStream) {
  const int version = GetStreamVersion();
  // Streams up to 5574 hold no header: nothing is consumed and the fields keep their present
  // values.
  if (version <= 5574) return;
  TStoreObject::ReadStream(AStream);
  // The tests follow the record's order, and each must consume exactly the bytes its version
  // wrote, or all later fields are misread. Version 5577, for instance, has the audit list but
  // neither the e-mail and name nor the two persons.
  if (version >= 5576) FAuditList->ReadStream(AStream);
  if (version >= 5602) {
    FOstmereEmail->ReadStream(AStream);
    FOstmereName->ReadStream(AStream);
  }
  if (version >= 5601 && version <= 5605) {
    // The consultant and the farmer of these files are read past into one throw-away person.
    TOstmerePerson person(nullptr);
    // Both calls are needed although the first result is overwritten: each moves the stream past
    // one stored person. Version 5601 has these two but not the e-mail and name read above.
    person.ReadStream(AStream);
    person.ReadStream(AStream);
  }
  if (version <= 5606) {
    // Passes over nine bytes, one and then eight, that streams up to 5606 hold before the lock
    // fields; their content is not used.
    AStream.Seek(1);
    AStream.Seek(8);
  }
  FLockedBy->ReadStream(AStream);
  FLockedUntil->ReadStream(AStream);
  FFarmerID->ReadStream(AStream);
  FDescription->ReadStream(AStream);
  // Up to 5577 the byte at this place is skipped, so the locked flag keeps the value it had before
  // the read.
  if (version <= 5577)
    AStream.Seek(1);
  else
    FLocked->ReadStream(AStream);
  FIsTovrel->ReadStream(AStream);
}

// Must match the path that ReadStream takes for the newest version, with no persons and no skipped
// bytes. The locker is written before the time limit, unlike their order in the constructor.
void TTovrelHeader::WriteStream(TMemoryStream& AStream) const {
  TStoreObject::WriteStream(AStream);
  FAuditList->WriteStream(AStream);
  FOstmereEmail->WriteStream(AStream);
  FOstmereName->WriteStream(AStream);
  FLockedBy->WriteStream(AStream);
  FLockedUntil->WriteStream(AStream);
  FFarmerID->WriteStream(AStream);
  FDescription->WriteStream(AStream);
  FLocked->WriteStream(AStream);
  FIsTovrel->WriteStream(AStream);
}
