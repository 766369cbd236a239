/*
 * Works out which local folder belongs to the connection's user and database, and keeps that
 * folder usable. Dir does the central work: it turns CacheName into a path, creates the folder and
 * remembers the result, and the archive, reset and validity checks all start from it. The two
 * stored children are refreshed from that path and from the owner just before a write or a size
 * request. After a read they hold the writer's values, which Valid compares with the present
 * folder.
 */
#include "cloud/cloud_cache.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "cloud/cloud_cache_owner.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_text.h"
#include "common/app/app_log.h"
#include "common/app/product_info.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_string.h"
#include "common/text/date_time_format.h"
#include "model/core/farm_data.h"
#include "platform/clock/clock.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kMsPerDay = 86400000;
constexpr int64_t kMsPerMonth = 2629800000;  // an average month, 30.4375 days
constexpr double kCacheUnixEpochDay = 25569;      // 1 January 1970 as a day number

}  // namespace

TCloudCache::TCloudCache(TUndoObject* AParent)
    : TUndoObject(AParent),
      FSavedDir(std::make_unique<TUndoString>(this)),
      FPortable(std::make_unique<TUndoBoolean>(this)) {}

TCloudCache::~TCloudCache() = default;

// Null when there is no parent or the parent does not implement the interface, so callers have to
// test the result.
TCloudCacheOwner* TCloudCache::Owner() const { return dynamic_cast<TCloudCacheOwner*>(GetParent()); }

// User 42 on database 2 gives "42", the edition's letter and "T". Training is tested first, so
// neither the user nor the database plays a part in that name.
std::string TCloudCache::CacheName() const {
  const TCloudCacheOwner* owner = Owner();
  const TCloudConnect* connect = owner ? owner->GetConnect() : nullptr;
  const char letter = TProductInfo::GetCacheCode();
  if (connect && connect->GetTraining()) return std::string("LOCAL") + letter;
  const int32_t database = connect ? connect->GetTargetDB() : 0;
  std::string name = std::to_string(connect ? connect->GetUserID() : 0) + letter;
  return name + DatabaseLetter(database);
}

const std::string& TCloudCache::Dir() const {
  if (!FDir.empty()) return FDir;
  const std::string dir = GetLocalAppFolder() + "/Caches/" + CacheName();
  std::error_code ignored;
  // Cutting the last character off "42", letter, "P" gives the older folder's name. The move must
  // come before create_directories, because it is tried only while the new folder does not exist.
  const std::string older = dir.substr(0, dir.size() - 1);
  if (!fs::exists(dir, ignored) && fs::is_directory(older, ignored)) fs::rename(older, dir, ignored);
  fs::create_directories(dir, ignored);
  // From here on the path is fixed: a later change of user or database on the connection does not
  // move this object to another folder.
  FDir = dir;
  return FDir;
}

std::string TCloudCache::ArchiveDir() const {
  const std::string dir = Dir() + "/Archive";
  std::error_code ignored;
  fs::create_directories(dir, ignored);
  return dir;
}

bool TCloudCache::Valid() const { return GetPortable() || GetSavedDir() == Dir(); }

void TCloudCache::Reset() {
  const std::string dir = Dir();
  const std::string dated = dir + "-" + FormatDateTime("ddmmmyy-hhnn", GetClock().Now());
  std::error_code ignored;
  std::string target = dated;
  // Tries the plain dated name, then the same name with "A" up to "Z". With all 27 taken it logs
  // the failure and leaves the folder as it was.
  for (char letter = 'A'; fs::exists(target, ignored); ++letter) {
    if (letter > 'Z') {
      if (TFarmData* set = FindFarmData()) set->GetAppLog().LogToFile("The cloud cache could not be reset: " + dir);
      return;
    }
    target = dated + letter;
  }
  fs::rename(dir, target, ignored);
  // FDir keeps the old path and Dir does not create a folder again once it is set, so the folder
  // has to be remade here.
  fs::create_directories(dir, ignored);
}

void TCloudCache::PurgeArchive() {
  const std::string archive = ArchiveDir();
  // The clock counts in days, so subtracting the epoch's day number and scaling gives Unix
  // milliseconds, the unit of the file times below.
  const int64_t now = std::llround((GetClock().NowUTC() - kCacheUnixEpochDay) * kMsPerDay);
  std::error_code error;
  std::vector<fs::path> old;
  // Entries are collected first and deleted afterwards, so that the folder does not change under
  // the iterator. An error ends the scan, but what was collected by then is still deleted.
  for (fs::directory_iterator it(archive, error), end; !error && it != end; it.increment(error)) {
    std::error_code timeError;
    const auto written = fs::last_write_time(it->path(), timeError);
    // An entry whose time cannot be read is kept.
    if (timeError) continue;
    const auto system = std::chrono::file_clock::to_sys(written);
    const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
    // Integer division drops the fraction: 213 days is 6.99 months, counts as 6 and stays, while
    // 214 days counts as 7 and goes.
    if ((now - ms) / kMsPerMonth > 6) old.push_back(it->path());
  }
  for (const fs::path& path : old) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
}

std::string TCloudCache::GetSavedDir() const { return FSavedDir->GetValue(); }

bool TCloudCache::GetPortable() const { return FPortable->GetValue(); }

// Const because the writers are const; it changes the child objects, not the pointers to them.
// Without an owner Portable becomes false.
void TCloudCache::BeforeWrite() const {
  const TCloudCacheOwner* owner = Owner();
  FSavedDir->SetValue(Dir());
  FPortable->SetValue(owner && owner->GetDiagnostic());
}

// Own children follow the inherited ones. The order here must match GetChildName, or values would
// appear under the wrong name.
TUndoObject* TCloudCache::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FSavedDir.get();
    case 1: return FPortable.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudCache::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return "SavedDir";
    case 1: return "Portable";
    default: return TUndoObject::GetChildName(AIndex);
  }
}

// Reads in the order WriteStream writes. The children are not refreshed here, since that would
// overwrite the stored folder Valid needs.
void TCloudCache::ReadStream(TMemoryStream& AStream) {
  FSavedDir->ReadStream(AStream);
  FPortable->ReadStream(AStream);
}

void TCloudCache::WriteStream(TMemoryStream& AStream) const {
  BeforeWrite();
  FSavedDir->WriteStream(AStream);
  FPortable->WriteStream(AStream);
}

int TCloudCache::GetSize() const {
  BeforeWrite();
  return TUndoObject::GetSize();
}

void TCloudCache::WriteStream2(TMemoryStream& AStream) const {
  BeforeWrite();
  TUndoObject::WriteStream2(AStream);
}
