/*
 * Stores one import account as five child fields and maps it to the legacy stream and to XML. The
 * accessors pass straight through to the children, so the children hold the only copy of each
 * value. Stream reading depends on the version, while writing has one fixed layout. XML output
 * walks the children by index and treats the password apart from the others.
 */
#include "model/links/import_user_id.h"

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"

namespace {

constexpr int kAutoImportAfter = 7006;  // legacy streams above it hold AutoImport
constexpr int kOwnLastImportUpTo = 7007;  // legacy streams up to it hold a last-import date and serial per account

// The order must match the cases in GetChild, since an index picks the name here and the object
// there independently.
const char* const kImportUserIDChildNames[TImportUserID::kChildren] = {"AutoImport", "UserID", "UserName", "Password", "FarmRef"};

}  // namespace

TImportUserID::TImportUserID(TUndoObject* AParent)
    : TUndoObject(AParent),
      FAutoImport(std::make_unique<TUndoBoolean>(this)),
      FUserID(std::make_unique<TUndoInteger>(this)),
      FUserName(std::make_unique<TUndoString>(this)),
      FPassword(std::make_unique<TUndoString>(this)),
      FFarmRef(std::make_unique<TUndoString>(this)) {}

TImportUserID::~TImportUserID() = default;

bool TImportUserID::GetAutoImport() const { return FAutoImport->GetValue(); }

void TImportUserID::SetAutoImport(bool AValue) { FAutoImport->SetValue(AValue); }

int32_t TImportUserID::GetUserID() const { return FUserID->GetValue(); }

void TImportUserID::SetUserID(int32_t AValue) { FUserID->SetValue(AValue); }

std::string TImportUserID::GetUserName() const { return FUserName->GetValue(); }

void TImportUserID::SetUserName(std::string_view AValue) { FUserName->SetValue(AValue); }

std::string TImportUserID::GetPassword() const { return FPassword->GetValue(); }

void TImportUserID::SetPassword(std::string_view AValue) { FPassword->SetValue(AValue); }

std::string TImportUserID::GetFarmRef() const { return FFarmRef->GetValue(); }

void TImportUserID::SetFarmRef(std::string_view AValue) { FFarmRef->SetValue(AValue); }

TUndoObject* TImportUserID::GetChild(int AIndex) const {
  // Inherited children come first, so the difference is negative for them and the default case
  // passes the full index on to the base class.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FAutoImport.get();
    case 1: return FUserID.get();
    case 2: return FUserName.get();
    case 3: return FPassword.get();
    case 4: return FFarmRef.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TImportUserID::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kImportUserIDChildNames[own] : TUndoObject::GetChildName(AIndex);
}

void TImportUserID::ReadStream(TMemoryStream& AStream) {
  // The version decides both ends of the record: 7006 has no AutoImport but a trailing date and
  // serial, 7007 has both, and 7008 has only AutoImport.
  const int v = GetStreamVersion();
  // When the flag is absent from the stream, the field keeps the value it had before the read.
  if (v > kAutoImportAfter) FAutoImport->ReadStream(AStream);
  FUserID->ReadStream(AStream);
  FUserName->ReadStream(AStream);
  FPassword->ReadStream(AStream);
  FFarmRef->ReadStream(AStream);
  if (v <= kOwnLastImportUpTo) {
    // The farm-wide record replaced them.
    TUndoDate13 lastDate(nullptr);
    // The values are dropped, but they must still be read in this order to leave the stream at the
    // start of the next account.
    lastDate.ReadStream(AStream);
    TUndoString lastSerial(nullptr);
    lastSerial.ReadStream(AStream);
  }
}

// Writes AutoImport and no trailing date or serial whatever the version, so the record reads back
// correctly only as a stream above 7007.
void TImportUserID::WriteStream(TMemoryStream& AStream) const {
  FAutoImport->WriteStream(AStream);
  FUserID->WriteStream(AStream);
  FUserName->WriteStream(AStream);
  FPassword->WriteStream(AStream);
  FFarmRef->WriteStream(AStream);
}

// The children's elements, the password's left empty: the export is read by other tools, never by this program.
void TImportUserID::WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                             const std::string& AHeader) const {
  // Children are given an empty header, so header text appears once, ahead of the outer element.
  if (!AHeader.empty()) AStream.WriteString(AHeader + "\r\n");
  AStream.WriteString(AIndent + "<" + ATag + ">\r\n");
  const std::string inner = AIndent + "  ";
  for (int i = 0; i < GetChildCount(); ++i) {
    const TUndoObject* child = GetChild(i);
    // Comparing the pointer rather than an index keeps this right if the number of inherited
    // children changes. A temporary empty string writes the element under the usual name, so the
    // tag remains and the field itself is untouched.
    if (child == FPassword.get())
      TUndoString(nullptr).WriteXML(AStream, GetChildNameLCC(i), inner, "");
    else if (child)
      child->WriteXML(AStream, GetChildNameLCC(i), inner, "");
  }
  AStream.WriteString(AIndent + "</" + ATag + ">\r\n");
}
