/*
 * Keeps a farm's import settings: the accounts used, the last import's date, source and serial,
 * and a start and end date. Current picks the account of the signed-in cloud user, adding it when
 * needed. The legacy record grew by versions: ReadStream tests the stream version for each later
 * part, while WriteStream puts out the full layout.
 */
#include "model/links/import_farm_id.h"

#include "model/links/import_user_id.h"
#include "model/links/import_user_id_list.h"
#include "common/app/cloud_status.h"
#include "common/persist/stream_version.h"
#include "common/persist/suppressed_notices.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_string.h"

namespace {

// The legacy record's gates: what streams above each version hold after the accounts.
constexpr int kUnusedFlagAfter = 7005;
// Lower than the flag's gate although the flag comes first in the record: a version 7005 stream
// holds date and source but no flag, and a version 7006 stream holds all three.
constexpr int kDateAndSourceAfter = 7004;
constexpr int kSerialAfter = 7007;

// In the order of the cases in GetChild. FAutoImportNotUsed is not among these children and is
// stored through the legacy record.
const char* const kImportFarmIDChildNames[TImportFarmID::kChildren] = {"UserIDs",    "LastDate",  "LastSource",
                                                           "LastSerial", "StartDate", "EndDate"};

}  // namespace

TImportFarmID::TImportFarmID(TUndoObject* AParent)
    : TUndoObject(AParent),
      FLastDate(std::make_unique<TUndoDate13>(this)),
      FLastSource(std::make_unique<TUndoByte>(this)),
      FAutoImportNotUsed(std::make_unique<TUndoBoolean>(this)),
      FLastSerial(std::make_unique<TUndoString>(this)),
      FStartDate(std::make_unique<TUndoDate>(this)),
      FEndDate(std::make_unique<TUndoDate>(this)),
      FUserIDs(std::make_unique<TImportUserIDList>(this)) {}

TImportFarmID::~TImportFarmID() = default;

// Looks up the account by user number and adds one if there is none, so a second call for the same
// user finds the account made by the first. The account returned belongs to FUserIDs.
TImportUserID& TImportFarmID::Current() {
  const TCloudStatus* status = GetCloudStatus();
  // Without a cloud status the user number is 0, so work done then shares one account under that
  // number.
  const int32_t user = status ? status->GetUserID() : 0;
  for (int i = 0; i < FUserIDs->GetCount(); ++i)
    if (TImportUserID* account = FUserIDs->GetID(i); account->GetUserID() == user) return *account;
  // Stays in force to the end of the method, so it covers both adding the account and setting its
  // user number.
  const TSuppressedNotices quiet(*this);
  TImportUserID* account = FUserIDs->AddID();
  account->SetUserID(user);
  return *account;
}

uint8_t TImportFarmID::GetLastSource() const { return FLastSource->GetValue(); }

void TImportFarmID::SetLastSource(uint8_t AValue) { FLastSource->SetValue(AValue); }

// A source byte other than the two named gives empty text.
std::string TImportFarmID::GetLastSourceAsString() const {
  switch (GetLastSource()) {
    case kSourceCRS: return "CRS";
    case kSourceFarmIQ: return "FarmIQ";
    default: return std::string();
  }
}

std::string TImportFarmID::GetLastSerial() const { return FLastSerial->GetValue(); }

void TImportFarmID::SetLastSerial(std::string_view AValue) { FLastSerial->SetValue(AValue); }

double TImportFarmID::GetStartDate() const { return FStartDate->GetValue(); }

void TImportFarmID::SetStartDate(double AValue) { FStartDate->SetValue(AValue); }

double TImportFarmID::GetEndDate() const { return FEndDate->GetValue(); }

void TImportFarmID::SetEndDate(double AValue) { FEndDate->SetValue(AValue); }

bool TImportFarmID::GetAutoImportNotUsed() const { return FAutoImportNotUsed->GetValue(); }

TUndoObject* TImportFarmID::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FUserIDs.get();
    case 1: return FLastDate.get();
    case 2: return FLastSource.get();
    case 3: return FLastSerial.get();
    case 4: return FStartDate.get();
    case 5: return FEndDate.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TImportFarmID::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kImportFarmIDChildNames[own] : TUndoObject::GetChildName(AIndex);
}

// Every part is read in its fixed place or skipped whole; a skipped value keeps what it held. The
// start and end dates are not in this record.
void TImportFarmID::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  FUserIDs->ReadStream(AStream);
  if (v > kUnusedFlagAfter) FAutoImportNotUsed->ReadStream(AStream);
  if (v > kDateAndSourceAfter) {
    FLastDate->ReadStream(AStream);
    FLastSource->ReadStream(AStream);
  }
  if (v > kSerialAfter) FLastSerial->ReadStream(AStream);
}

// Tests no version: it writes the layout that ReadStream expects above version 7007, so the stream
// must be marked with such a version to be read back.
void TImportFarmID::WriteStream(TMemoryStream& AStream) const {
  FUserIDs->WriteStream(AStream);
  FAutoImportNotUsed->WriteStream(AStream);
  FLastDate->WriteStream(AStream);
  FLastSource->WriteStream(AStream);
  FLastSerial->WriteStream(AStream);
}
