#include "cloud/cloud_file.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "cloud/cloud_cache.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_text.h"
#include "cloud/sync_date.h"
#include "common/day_number.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"
#include "common/text/date_time_format.h"

namespace {

const char* const kFileChildNames[TCloudFile::kChildren] = {
    "FileDate", "FileName", "LongTerm", "ModifiedDate", "ModifiedName", "MonthCode",
    "NoteContent", "NoteHeader", "NoteDate", "StatusID", "StatusChanged", "PriceDate"};

constexpr double kNativeHours = 13.0 / 24.0;  // native time is UTC + 13 hours
constexpr double kUnixEpoch = 25569.0;     // 1 January 1970 as a day number

std::string TrimBlanksOfNote(const std::string& AText) {
  const size_t first = AText.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return AText.substr(first, AText.find_last_not_of(' ') - first + 1);
}

std::string MonthTextOfCode(int32_t ACode, const char* AFormat) {
  double date = 0;
  if (ACode == 0 || !TryEncodeDate(ACode / 100, ACode % 100, 1, date)) return std::string();
  return FormatDateTime(AFormat, date);
}

}  // namespace

TCloudFile::TCloudFile(TUndoObject* AParent)
    : TUndoObject(AParent),
      FFileDate(std::make_unique<TSyncDate>(this)),
      FFileName(std::make_unique<TUndoString>(this)),
      FLongTerm(std::make_unique<TUndoBoolean>(this)),
      FModifiedDate(std::make_unique<TUndoDate13>(this)),
      FModifiedName(std::make_unique<TUndoString>(this)),
      FMonthCode(std::make_unique<TUndoInteger>(this)),
      FNoteContent(std::make_unique<TUndoString>(this)),
      FNoteHeader(std::make_unique<TUndoString>(this)),
      FNoteDate(std::make_unique<TUndoDate13>(this)),
      FStatusID(std::make_unique<TUndoInteger>(this)),
      FStatusChanged(std::make_unique<TUndoBoolean>(this)),
      FPriceDate(std::make_unique<TSyncDate>(this)) {}

TCloudFile::~TCloudFile() = default;

std::string TCloudFile::GetFileName() const { return FFileName->GetValue(); }
void TCloudFile::SetFileName(const std::string& AValue) { FFileName->SetValue(AValue); }
bool TCloudFile::GetLongTerm() const { return FLongTerm->GetValue(); }
void TCloudFile::SetLongTerm(bool AValue) { FLongTerm->SetValue(AValue); }
std::string TCloudFile::GetModifiedName() const { return FModifiedName->GetValue(); }
void TCloudFile::SetModifiedName(const std::string& AValue) { FModifiedName->SetValue(AValue); }
int32_t TCloudFile::GetMonthCode() const { return FMonthCode->GetValue(); }
void TCloudFile::SetMonthCode(int32_t AValue) { FMonthCode->SetValue(AValue); }
std::string TCloudFile::GetNoteContent() const { return FNoteContent->GetValue(); }
void TCloudFile::SetNoteContent(const std::string& AValue) { FNoteContent->SetValue(AValue); }
std::string TCloudFile::GetNoteHeader() const { return FNoteHeader->GetValue(); }
void TCloudFile::SetNoteHeader(const std::string& AValue) { FNoteHeader->SetValue(AValue); }
int32_t TCloudFile::GetStatusID() const { return FStatusID->GetValue(); }
void TCloudFile::SetStatusID(int32_t AValue) { FStatusID->SetValue(AValue); }
bool TCloudFile::GetStatusChanged() const { return FStatusChanged->GetValue(); }
void TCloudFile::SetStatusChanged(bool AValue) { FStatusChanged->SetValue(AValue); }

TCloudData* TCloudFile::GetData() const { return const_cast<TCloudFile*>(this)->GetAncestor<TCloudData>(); }
TCloudModel* TCloudFile::GetModel() const { return const_cast<TCloudFile*>(this)->GetAncestor<TCloudModel>(); }
TCloudFarm* TCloudFile::GetFarm() const { return const_cast<TCloudFile*>(this)->GetAncestor<TCloudFarm>(); }

TCloudCache* TCloudFile::GetCache() const {
  TCloudData* data = GetData();
  return data ? &data->GetCache() : nullptr;
}

TCloudConnect* TCloudFile::GetConnect() const {
  TCloudData* data = GetData();
  return data ? data->GetConnect() : nullptr;
}

std::string TCloudFile::GetFarmName() const {
  const TCloudFarm* farm = GetFarm();
  return farm ? farm->GetName() : std::string();
}

std::string TCloudFile::GetModelName() const {
  const TCloudModel* model = GetModel();
  return model ? model->GetName() : std::string();
}

bool TCloudFile::GetIsMonitoring() const {
  const TCloudModel* model = GetModel();
  return model && model->GetIsMonitoring();
}

bool TCloudFile::IsPlainFileName(const std::string& AName) {
  return !AName.empty() && AName != "." && AName != ".." && AName.find_first_of("/\\") == std::string::npos &&
         AName.find('\0') == std::string::npos;
}

std::string TCloudFile::GetFilePath() const {
  const TCloudCache* cache = GetCache();
  const std::string name = GetFileName();
  if (!cache || !IsPlainFileName(name)) return std::string();
  return cache->Dir() + "/" + name;
}

std::string TCloudFile::GetArchivePath() const {
  const TCloudCache* cache = GetCache();
  const std::string name = GetFileName();
  if (!cache || !IsPlainFileName(name)) return std::string();
  return cache->ArchiveDir() + "/" + name;
}

double TCloudFile::GetFileModDateUTC13() const {
  const std::string path = GetFilePath();
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return 0;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return 0;
  const auto utc = std::chrono::file_clock::to_sys(written);
  const double seconds = std::chrono::duration<double>(utc.time_since_epoch()).count();
  return kUnixEpoch + seconds / 86400.0 + kNativeHours;
}

bool TCloudFile::GetNoFile() const {
  const std::string path = GetFilePath();
  std::error_code error;
  return path.empty() || !std::filesystem::exists(path, error);
}

bool TCloudFile::GetUpdated() const { return FFileDate->Changed() || GetStatusChanged(); }

std::string TCloudFile::StatusText(int32_t AStatusID) {
  switch (AStatusID) {
    case 0: case 10: return "Farmer";
    case 1: case 11: return "Consultant";
    case 2: case 12: return "Reviewed";
    default: return std::string();
  }
}

std::string TCloudFile::GetStatusAsString1() const {
  if (GetMonthCode() == 0) return std::string();
  switch (GetStatusID()) {
    case 0: case 10: return "Ready for update.";
    case 1: case 11: return "Ready for review.";
    case 2: case 12: return "Reviewed.";
    default: return std::string();
  }
}

std::string TCloudFile::GetMonthAsString() const { return MonthTextOfCode(GetMonthCode(), "mmmm yyyy"); }
std::string TCloudFile::GetMonthAsString1() const { return MonthTextOfCode(GetMonthCode(), "mmm yy"); }
std::string TCloudFile::GetModifiedInitials() const { return InitialsOf(GetModifiedName()); }

std::string TCloudFile::GetModifiedAsString() const {
  if (FModifiedDate->IsZero()) return GetModifiedInitials();
  return FModifiedDate->Local().DateAsString(dsFormal) + " " + GetModifiedInitials();
}

std::string TCloudFile::GetModifiedAsString1() const {
  if (FModifiedDate->IsZero()) return std::string();
  return "Last modified " + FModifiedDate->Local().DateTimeAsString(dsFriendly);
}

std::string TCloudFile::GetModifiedName1() const { return DoubleAmpersands(GetModifiedName()); }

std::string TCloudFile::GetNoteCaption() const {
  const std::string author = TrimBlanksOfNote(GetNoteHeader());
  const std::string date = FNoteDate->Local().DateAsString(dsFriendly);
  if (!author.empty() && !date.empty()) return author + "  (" + date + ")";
  return author.empty() ? date : author;
}

void TCloudFile::ArchiveFile(const std::string& AReason) {
  const std::string from = GetFilePath();
  const std::string archive = GetArchivePath();
  if (from.empty() || archive.empty()) return;
  TCloudCache* cache = GetCache();
  cache->PurgeArchive();
  std::error_code error;
  std::filesystem::create_directories(cache->ArchiveDir(), error);
  std::string target = archive + "." + AReason;
  for (int count = 1; std::filesystem::exists(target, error); ++count)
    target = archive + "-" + std::to_string(count) + "." + AReason;
  std::filesystem::rename(from, target, error);
}

TUndoObject* TCloudFile::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FFileDate.get();
    case 1: return FFileName.get();
    case 2: return FLongTerm.get();
    case 3: return FModifiedDate.get();
    case 4: return FModifiedName.get();
    case 5: return FMonthCode.get();
    case 6: return FNoteContent.get();
    case 7: return FNoteHeader.get();
    case 8: return FNoteDate.get();
    case 9: return FStatusID.get();
    case 10: return FStatusChanged.get();
    case 11: return FPriceDate.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudFile::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kFileChildNames[own] : TUndoObject::GetChildName(AIndex);
}

void TCloudFile::ReadStream(TMemoryStream& AStream) {
  for (int i = 0; i < kChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->ReadStream(AStream);
}

void TCloudFile::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < kChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->WriteStream(AStream);
}
