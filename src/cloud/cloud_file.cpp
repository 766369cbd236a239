/*
 * Moves one version of a farm between the open TFarm, its copy in the cache folder and the
 * service. SaveToCache and LoadFromCache work between the farm and the copy, while UploadToServer
 * sends the farm in two requests, the first giving the file id that the second needs. The state
 * lives in twelve persistent child objects; two date pairs among them tell what is out of date,
 * the file date for uploads and the price date for UpdatePrices. LoadFromCache takes the price
 * stamp out of the farm, so for a cached farm it has to run before UpdatePrices. Cache,
 * connection, model and farm are looked up through the owner chain on every call, never stored.
 */
#include "cloud/cloud_file.h"

#include "cloud/cloud_cover.h"
#include "cloud/cloud_paddock.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "cloud/cache_file.h"
#include "cloud/cloud_cache.h"
#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_price.h"
#include "cloud/cloud_price_list.h"
#include "cloud/cloud_xml_body.h"
#include "model/links/import_farm_id.h"
#include "cloud/location_id.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_text.h"
#include "cloud/sync_date.h"
#include "common/day_number.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"
#include "common/app/version_info.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/text/date_time_format.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/feed/feed_list.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/price_list.h"
#include "model/land/note_list.h"
#include "model/stock/tax_year_list.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"
#include "platform/prompt/message_prompt.h"

namespace {

// Indexed by a child's own id, so the order must match the switch in GetChild. A name out of place
// would label another child's value.
const char* const kFileChildNames[TCloudFile::kChildren] = {
    "FileDate", "FileName", "LongTerm", "ModifiedDate", "ModifiedName", "MonthCode",
    "NoteContent", "NoteHeader", "NoteDate", "StatusID", "StatusChanged", "PriceDate"};

constexpr double kNativeHours = 13.0 / 24.0;  // native time is UTC + 13 hours
constexpr double kFileUnixEpochDay = 25569.0;     // 1 January 1970 as a day number

// Strips spaces only; tabs and line breaks stay. The early return for blank or empty text is
// needed because substr throws when its start is npos.
std::string TrimBlanksOfNote(const std::string& AText) {
  const size_t first = AText.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return AText.substr(first, AText.find_last_not_of(' ') - first + 1);
}

// Splits a yyyymm code and formats the first day of that month: 202402 gives year 2024 and month
// 2. Code 0, or one that TryEncodeDate refuses, gives an empty text.
std::string MonthTextOfCode(int32_t ACode, const char* AFormat) {
  double date = 0;
  if (ACode == 0 || !TryEncodeDate(ACode / 100, ACode % 100, 1, date)) return std::string();
  return FormatDateTime(AFormat, date);
}

}  // namespace

// Each child is created with this object as its parent and is owned by its unique_ptr, so it lives
// exactly as long as the version.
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

// Defined here because the header only forward-declares the child types, and unique_ptr needs the
// complete types to delete them.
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

// The cast lets const getters search the owner chain; the ancestor comes back non-const, so a
// const version can still lead to changes in its manifest. Callers have to allow for null, as a
// version may stand outside a manifest, model or farm.
TCloudData* TCloudFile::GetData() const { return const_cast<TCloudFile*>(this)->GetAncestor<TCloudData>(); }
TCloudModel* TCloudFile::GetModel() const { return const_cast<TCloudFile*>(this)->GetAncestor<TCloudModel>(); }
TCloudFarm* TCloudFile::GetFarm() const { return const_cast<TCloudFile*>(this)->GetAncestor<TCloudFarm>(); }

// The cache is part of the manifest root, so the pointer is valid only while that root lives and
// is null only when there is no root.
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

bool TCloudFile::LoadPaddocksFromDatalinker(TFarm& AFarm) {
  TCloudData* data = GetData();
  if (!data) return false;
  TCloudPaddockList& list = data->GetPaddocks();
  // Reset before the monitoring test, so a call that asks for nothing does not leave the count of
  // an earlier load behind.
  list.Added = 0;
  if (!GetIsMonitoring()) return false;
  // The list must know its farm before LoadFromServer runs; a version without a cloud farm passes
  // 0.
  list.FarmID = GetFarm() ? GetFarm()->GetID() : 0;
  return list.LoadFromServer(AFarm);
}

// Follows the same steps as LoadPaddocksFromDatalinker on the root's other list, so a change to
// one probably belongs in both.
bool TCloudFile::LoadCoversFromDatalinker(TFarm& AFarm) {
  TCloudData* data = GetData();
  if (!data) return false;
  TCloudCoverList& list = data->GetCovers();
  list.Added = 0;
  if (!GetIsMonitoring()) return false;
  list.FarmID = GetFarm() ? GetFarm()->GetID() : 0;
  return list.LoadFromServer(AFarm);
}

// Without a model the answer is false, so a detached version loads no paddocks or covers and
// leaves its month alone in SaveToCache.
bool TCloudFile::GetIsMonitoring() const {
  const TCloudModel* model = GetModel();
  return model && model->GetIsMonitoring();
}

// Only the exact names "." and ".." are refused, so "a..b" passes. Both separators are refused on
// every platform, and so is an embedded NUL, which would cut the name short in a system call that
// takes a C string.
bool TCloudFile::IsPlainFileName(const std::string& AName) {
  return !AName.empty() && AName != "." && AName != ".." && AName.find_first_of("/\\") == std::string::npos &&
         AName.find('\0') == std::string::npos;
}

// The name is checked on each call rather than when it is set, since ReadStream fills the child
// directly and bypasses SetFileName. An empty result means there is no usable path.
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
  // The error_code overloads keep file system failures from throwing; a missing file, a folder or
  // an unreadable date all end as 0.
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return 0;
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return 0;
  // The epoch of file_clock depends on the library, so the time is first converted to the system
  // clock, which counts from 1970.
  const auto utc = std::chrono::file_clock::to_sys(written);
  const double seconds = std::chrono::duration<double>(utc.time_since_epoch()).count();
  // A file written 86400 seconds after the epoch gives 25569 + 1 + 0.5417 = 25570.5417, which is
  // 13:00 on 2 January 1970 in native time.
  return kFileUnixEpochDay + seconds / 86400.0 + kNativeHours;
}

bool TCloudFile::GetNoFile() const {
  const std::string path = GetFilePath();
  std::error_code error;
  return path.empty() || !std::filesystem::exists(path, error);
}

// Either cause is enough. UploadToServer clears the status flag but does not touch the file date
// pair, so a changed copy still counts here until that pair is brought into step elsewhere.
bool TCloudFile::GetUpdated() const { return FFileDate->Changed() || GetStatusChanged(); }

// Codes 10 to 12 read the same as 0 to 2, so the text does not change when UploadContent takes 10
// off after a successful upload.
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

// The header is trimmed first, so one made only of spaces counts as no author and the caption
// falls back to the date alone.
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
  // Purging before the search for a free name means that names it releases can be used again.
  cache->PurgeArchive();
  std::error_code error;
  // The rename below does not create folders, so the archive folder has to exist by then.
  std::filesystem::create_directories(cache->ArchiveDir(), error);
  std::string target = archive + "." + AReason;
  // The counter keeps earlier archived copies from being replaced by the rename. If exists fails
  // it returns false, so an error ends the loop instead of running it forever.
  for (int count = 1; std::filesystem::exists(target, error); ++count)
    target = archive + "-" + std::to_string(count) + "." + AReason;
  std::filesystem::rename(from, target, error);
}

namespace {

constexpr const char* kLongTermMessage = "Can't save a long-term file into Monitoring.";
constexpr const char* kPriceFileMessage =
    "There was a problem updating prices for this farm. \rTry closing all files and resetting the cache (from the "
    "Tools menu) to fix this error.";

}  // namespace

bool TCloudFile::SaveToCache(TFarm& AFarm, bool AModified) {
  try {
    // Tested before anything is changed, so a refused save leaves both the farm and this version
    // as they were.
    if (GetIsMonitoring() && AFarm.GetLongTerm()) {
      GetMessagePrompt().Show(kLongTermMessage, TPromptKind::Information, {TPromptButton::OK});
      return false;
    }
    TCloudCache* cache = GetCache();
    if (!cache) return false;
    // Has to come before GetFilePath below, which is empty while there is no name. Later saves
    // keep the name and so write to the same path.
    if (GetFileName().empty()) SetFileName(DrawCacheFileName(*cache));
    if (GetIsMonitoring()) {
      if (TCalendar* cal = AFarm.GetCal()) {
        // The month is made valid first because its code is read on the next line; a code of 0 or
        // less leaves the version's month unchanged.
        cal->EnsureValidCurrentMonth();
        if (cal->GetCurrent1Code() > 0) SetMonthCode(cal->GetCurrent1Code());
      }
    }
    // Matches "New Farm" and longer names such as "New Farm 2". A name under eight characters
    // simply compares unequal.
    if (AFarm.GetName().compare(0, 8, "New Farm") == 0) AFarm.SetName(GetFarmName());
    AFarm.SetScenarioName(GetModelName());
    AFarm.SetSavedBy(GetVersionString());
    const std::string path = GetFilePath();
    std::error_code error;
    // Noted before the write, so a first save has nothing to archive and the callback does
    // nothing.
    const bool had = std::filesystem::exists(path, error);
    // A failed write leaves here, before the modified stamp, the note fields and the file date are
    // touched.
    if (!WriteCacheFarm(AFarm, path, [&] { if (had) ArchiveFile("updated"); }, GetConnect())) return false;
    if (AModified) {
      TCloudModel* model = GetModel();
      // The stamp goes to the model's current version, which need not be this one; this version
      // takes it only when it has no model.
      TCloudFile* current = model ? model->GetFiles().GetCurrent() : this;
      current->GetModifiedDate().SetToNow();
      if (TCloudData* data = GetData()) current->SetModifiedName(data->GetUserName());
    }
    const TNoteList& notes = AFarm.GetNotes();
    SetNoteContent(notes.LastNote());
    SetNoteHeader(notes.LastHdr());
    FNoteDate->SetValue(notes.LastDateUTC13());
    SetLongTerm(AFarm.GetLongTerm());
    // Read back from the file just written, so it must follow the write. Only Source moves, and
    // its difference from Current is what makes GetUpdated report the version.
    FFileDate->Source().SetValue(GetFileModDateUTC13());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TCloudFile::LoadFromCache(TFarm& AFarm, bool ALock) {
  try {
    if (GetNoFile()) return false;
    TCloudModel* model = GetModel();
    // The last argument matches the single padding word with which SaveToCache writes the file.
    AFarm.LoadFromFileWithPadding(GetFilePath(), GetFarmName(), 1);
    AFarm.SetFileName(GetFarmName() + " | " + GetModelName());
    TCloudInfo& link = AFarm.GetCloud();
    if (const TCloudFarm* farm = GetFarm()) link.SetFarmID(farm->GetID());
    if (model) {
      link.SetModelID(model->GetID());
      link.SetModel(model);
      link.SetIsMonitoring(model->GetIsMonitoring());
      // Region and district come from the cloud model and replace whatever the file held; both are
      // narrowed to one byte.
      AFarm.GetContext().SetRegion(static_cast<uint8_t>(model->GetFarmRegion()));
      AFarm.GetContext().SetDistrict(static_cast<uint8_t>(model->GetFarmDistrict()));
    }
    link.SetIsCloud(true);
    // The note summary and the long-term flag are copies of farm data, refreshed here so that
    // lists can show them without opening the file.
    const TNoteList& notes = AFarm.GetNotes();
    SetNoteContent(notes.LastNote());
    SetNoteHeader(notes.LastHdr());
    FNoteDate->SetValue(notes.LastDateUTC13());
    SetLongTerm(AFarm.GetLongTerm());
    if (GetIsMonitoring() && GetMonthCode() > 0)
      if (TCalendar* cal = AFarm.GetCal()) cal->UpdateCurrentMonth(GetMonthCode());
    // The stamp travels inside the farm, so the loaded copy decides which prices count as taken.
    // Source is left for UpdatePrices to set.
    FPriceDate->Current().SetValue(link.GetPricesUpdated().GetValue());
    // Locks only once the reading is done, so a file that fails to load does not leave the model
    // locked by this call.
    if (ALock && model) model->Lock();
    // Comes after the link, region and month changes above, so that they do not leave a freshly
    // opened farm marked as unsaved.
    AFarm.SetSaved(true);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TCloudFile::UploadToServer(TFarm& AFarm) {
  TCloudConnect* connect = GetConnect();
  // Returns before StatusChanged is cleared, so an offline attempt keeps the flag and the version
  // still counts as updated.
  if (!connect || connect->Offline()) return false;
  const TCloudModel* model = GetModel();
  connect->Log("Uploading File " + std::to_string(model ? model->GetID() : 0) + " " + GetFarmName() + ":" +
               GetModelName());
  TBusyCursorGuard busy;
  int32_t fileID = -1;
  bool ok = CreateOnServer(fileID, AFarm);
  if (ok && fileID > 0) ok = UploadContent(fileID, AFarm);
  if (ok) {
    FModifiedDate->SetToNow();
    if (TCloudData* data = GetData()) SetModifiedName(data->GetUserName());
  }
  SetStatusChanged(false);
  return ok;
}

bool TCloudFile::CreateOnServer(int32_t& AFileID, TFarm& AFarm) {
  // Set first so that every early return, and a reply without an id, leaves the caller with -1.
  AFileID = -1;
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline()) return false;
  const TCloudModel* model = GetModel();
  // The model id goes into both the address and the body, so a model without a positive id cannot
  // receive a file.
  if (!model || model->GetID() <= 0) return false;
  // A temporary without a parent, used only to format the current time; it does not belong to the
  // persistent tree.
  TUndoDate13 now(nullptr);
  now.SetToNow();
  const std::string body = TCloudXMLBody("File")
                               .Element(AFarm.GetImport().GetLastDate().TaggedXMLString("FarmLastUpdatedAt"))
                               .Value("ModelId", std::to_string(model->GetID()))
                               .Element(now.TaggedXMLString("ModifiedDate"))
                               .Value("ModifiedUser", std::to_string(connect->GetUserID()))
                               .Value("MonthCode", std::to_string(GetMonthCode()))
                               .Text("SerialNumber", AFarm.GetImport().GetLastSerial())
                               .Value("Status", std::to_string(GetStatusID()))
                               .Finish();
  return CloudCall(*connect, "application/xml", [&] {
    connect->Authenticate();
    connect->URL = "files/create-file/" + std::to_string(model->GetID());
    // Both streams end with the lambda. The new id is taken from the reply's header lines, and the
    // reply body is not used.
    TMemoryStream source(body), response;
    connect->Post2(source, response);
    if (const auto id = NewIDFromLocation(connect->HeaderLines())) AFileID = *id;
    return connect->OK();
  });
}

bool TCloudFile::UploadContent(int32_t AFileID, TFarm& AFarm) {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline()) return false;
  connect->HTTP().State().AcceptType = "application/octet-stream";
  // Set before the farm is written, so that the uploaded content carries the program version.
  AFarm.SetSavedBy(GetVersionString());
  TMemoryStream content;
  AFarm.WriteStreamZipped2(content);
  const bool ok = CloudCall(*connect, "application/octet-stream", [&] {
    connect->Authenticate();
    connect->URL = "files/update-file/" + std::to_string(AFileID);
    connect->Post1(content);
    return connect->OK();
  });
  if (!ok) return false;
  // Status 11 becomes 1, while 0 to 9 stay as they are. This must precede the SetStatus call
  // below, which hands the reduced code to the farm.
  if (GetStatusID() >= 10) SetStatusID(GetStatusID() - 10);
  AFarm.SetFileName(GetFarmName() + " | " + GetModelName());
  TCloudInfo& link = AFarm.GetCloud();
  link.SetIsCloud(true);
  if (const TCloudFarm* farm = GetFarm()) link.SetFarmID(farm->GetID());
  const TCloudModel* model = GetModel();
  link.SetModelID(model ? model->GetID() : 0);
  link.SetIsMonitoring(GetIsMonitoring());
  // A version without a month leaves the month already in the farm's link untouched.
  if (GetMonthCode() >= 1) link.SetMonthCode(GetMonthCode());
  link.SetStatus(static_cast<uint8_t>(GetStatusID()));
  AFarm.SetSaved(true);
  return true;
}

void TCloudFile::UpdatePrices(TFarm& AFarm) {
  TCloudData* data = GetData();
  const TCloudFarm* cloudFarm = GetFarm();
  if (!data || !cloudFarm) return;
  TCloudPrice* price = data->GetPrices().GetByCode(cloudFarm->GetPriceFileCode());
  if (!price) return;
  FPriceDate->Source().SetValue(price->GetFileDate().Current().GetValue());
  // Compares the price file's date with the one last taken, so unchanged prices cost neither a
  // download nor a load.
  if (!FPriceDate->Changed()) return;
  // The price farm lives in this local container and is freed on return, so the UpdateFrom calls
  // below must not keep pointers into it.
  TFarmData scratch(nullptr);
  TFarm& source = scratch.AddFarm();
  try {
    const std::string path = price->GetFilePath();
    std::error_code error;
    // Downloads only when the local price file is missing and there is a connection; offline, the
    // load below is tried with whatever is there.
    if (data->GetConnect()->Online() && (path.empty() || !std::filesystem::exists(path, error)))
      price->UpdatePriceFile();
    price->LoadFile(source);
  } catch (const TReadError&) {
    GetMessagePrompt().Show(kPriceFileMessage, TPromptKind::Error, {TPromptButton::OK});
    // Leaves before any table is changed and before the price date is updated, so the next call
    // tries again. Only TReadError is handled here; other exceptions reach the caller.
    return;
  }
  source.SetReference(true);
  data->GetConnect()->Log("Updating Prices from " + source.GetName() + " (Code " +
                          std::to_string(price->GetPriceCode()) + ") " +
                          FPriceDate->Source().Local().DateTimeAsString(dsFormal));
  AFarm.GetTaxYears().UpdateFrom(source.GetTaxYears());
  AFarm.GetSchedules().UpdateFrom(source.GetSchedules());
  AFarm.GetExpensePlans().UpdateFrom(source.GetExpensePlans());
  AFarm.GetFeeds().UpdateFrom(source.GetFeeds());
  // Has to come before the next line, which copies Current into the farm. LoadFromCache reads that
  // stamp back, so prices already taken are not taken again.
  FPriceDate->Update();
  AFarm.GetCloud().GetPricesUpdated().SetValue(FPriceDate->Current().GetValue());
}

// Inherited children come first, so their count is subtracted to get the own id 0 to 11; anything
// else goes to the base class.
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
  // The range test guards the array, as an inherited index gives a negative number here.
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kFileChildNames[own] : TUndoObject::GetChildName(AIndex);
}

// Reads this class's own children by position, with no names or count in between, so it must match
// WriteStream exactly. Inserting or reordering a child would shift every later value in streams
// already written.
void TCloudFile::ReadStream(TMemoryStream& AStream) {
  for (int i = 0; i < kChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->ReadStream(AStream);
}

// Writes the same children in the same order as ReadStream; inherited children are not written
// here.
void TCloudFile::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < kChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->WriteStream(AStream);
}
