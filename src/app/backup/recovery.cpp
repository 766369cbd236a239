/*
 * Keeps the list of backup files in step with the backup folder and decides which ones go. A
 * backup starts with AddFile, which picks the next rotation digit and names the file; once the
 * file is written, Update sorts the list and trims it, while Remove takes the item back if the
 * write failed. LoadFiles rebuilds the list from disk instead. The digit and the date carry the
 * rotation: both NextIndex and Update first sort newest first.
 */
#include "app/backup/recovery.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "common/app/product_info.h"
#include "common/text/date_time_format.h"
#include "platform/clock/clock.h"

namespace fs = std::filesystem;

namespace {

constexpr double kUnixEpochDay = 25569.0;  // 1 January 1970 as a day number

// A file's last-write time as a local day number, as the clock gives the present.
double LocalDayNumber(fs::file_time_type ATime) {
  const auto system = std::chrono::file_clock::to_sys(ATime);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(system.time_since_epoch()).count() % 1000000;
  // Days are seconds divided by 86400, shifted by the zone's offset to local time. With an offset
  // of 43200 s, the epoch itself gives 25569 + 0.5 = 25569.5.
  return kUnixEpochDay +
         (static_cast<double>(seconds) + static_cast<double>(local.tm_gmtoff) + micros / 1e6) / 86400.0;
}

}  // namespace

TRecovery::TRecovery() : TRecovery(GetProductInfo().BackupDir()) {}

TRecovery::TRecovery(std::string AFolder) : FFolder(std::move(AFolder)) {}

std::string TRecovery::BackupFileName(int AIndex, double ADate) {
  return std::to_string(AIndex) + FormatDateTime("ddmmyyhhnn", ADate) + ".bak";
}

void TRecovery::LoadFiles() {
  Clear();
  std::error_code error;
  // The error-code forms do not throw: a missing folder or a failed step ends the loop, and the
  // items found so far stay.
  for (fs::directory_iterator it(FFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Five characters is the shortest possible name, a digit plus ".bak", so name[0] below is
    // never part of the extension.
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".bak") != 0) continue;
    if (name[0] < '0' || name[0] > '3') continue;
    std::error_code timeError;
    const fs::file_time_type written = it->last_write_time(timeError);
    if (timeError) continue;
    auto item = std::make_unique<TRecoveryFile>(*this);
    item->SetFileName(name);
    item->SetDate(LocalDayNumber(written));
    item->SetIndex(name[0] - '0');
    FList.push_back(std::move(item));
  }
}

void TRecovery::Sort() {
  std::stable_sort(FList.begin(), FList.end(),
                   [](const auto& A, const auto& B) { return A->GetDate() > B->GetDate(); });
}

int TRecovery::NextIndex() {
  Sort();
  // After the sort the front item is the newest, so its digit is the one to follow: 1 gives 2, and
  // 3 gives 4, which wraps to 0.
  if (FList.empty()) return 0;
  const int next = FList.front()->GetIndex() + 1;
  return next > 3 ? 0 : next;
}

TRecoveryFile& TRecovery::AddFile() {
  auto item = std::make_unique<TRecoveryFile>(*this);
  const double now = GetClock().Now();
  // The digit is taken before the new item joins the list, otherwise the item would be counted as
  // its own predecessor.
  item->SetIndex(NextIndex());
  item->SetDate(now);
  item->SetFileName(BackupFileName(item->GetIndex(), now));
  FList.push_back(std::move(item));
  // The reference survives later sorting, because the list moves pointers and not the items
  // themselves.
  return *FList.back();
}

void TRecovery::Update() {
  Sort();
  // Walking down from the end keeps the index valid, since an erase shifts only items already
  // passed. With 41 files and a digit 3 on the oldest, that one is skipped, the next with another
  // digit is deleted and the loop stops at 40.
  for (int i = GetCount() - 1; i >= kKeptNewest && GetCount() > kMaxFiles; --i)
    if (GetFile(i).GetIndex() != 3) Delete(i);
  while (GetCount() > kMaxFiles) Delete(GetCount() - 1);
}

void TRecovery::Delete(int AIndex) {
  // The file goes first, because erasing the item frees the name and folder link needed to find
  // it.
  GetFile(AIndex).DeleteBackupFile();
  FList.erase(FList.begin() + AIndex);
}

void TRecovery::Remove(const TRecoveryFile& AFile) {
  // Matches by address, not by name, so exactly the given item goes; AFile is dangling afterwards.
  std::erase_if(FList, [&AFile](const auto& AItem) { return AItem.get() == &AFile; });
}
