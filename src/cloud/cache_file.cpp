/*
 * Draws unused names for the cloud cache's farm files and replaces such a file by way of a new one
 * beside it. A drawn name is tested against the cache folder and its archive, and the draw repeats
 * until neither holds it.
 */
#include "cloud/cache_file.h"

#include <exception>
#include <filesystem>
#include <random>
#include <system_error>

#include "cloud/cloud_cache.h"
#include "cloud/cloud_connect.h"
#include "model/core/farm.h"

namespace fs = std::filesystem;

namespace {

constexpr int kNameLength = 12;

// True when a file of the folder is the name itself or the name followed by "." or "-" (its archived copies).
bool FolderHolds(const std::string& AFolder, const std::string& AName) {
  std::error_code error;
  // A folder that is unnamed or does not exist holds no names, so the first draw passes.
  if (AFolder.empty() || !fs::is_directory(AFolder, error)) return false;
  for (fs::directory_iterator it(AFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string file = it->path().filename().string();
    if (file.compare(0, AName.size(), AName) != 0) continue;
    // For 012345678012, "012345678012-1" counts as taken, but "0123456780123" does not.
    if (file.size() == AName.size() || file[AName.size()] == '.' || file[AName.size()] == '-') return true;
  }
  return false;
}

}  // namespace

std::string DrawCacheFileName(const TCloudCache& ACache) {
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int> digit(0, 8);
  for (;;) {
    std::string name;
    for (int i = 0; i < kNameLength; ++i) name += static_cast<char>('0' + digit(generator));
    if (!FolderHolds(ACache.Dir(), name) && !FolderHolds(ACache.ArchiveDir(), name)) return name;
  }
}

bool WriteCacheFarm(TFarm& AFarm, const std::string& APath, const std::function<void()>& ABeforeReplace,
                    const TCloudConnect* ALog) {
  if (APath.empty()) return false;
  const std::string fresh = APath + ".new";
  std::error_code error;
  try {
    AFarm.SaveToFileWithPadding(fresh, 1);
    // Runs only once the new file is complete, so a failed save leaves the previous copy
    // unarchived.
    if (ABeforeReplace) ABeforeReplace();
    fs::rename(fresh, APath);
    return true;
  } catch (const std::exception& e) {
    // The error_code form keeps a failed removal from throwing out of the handler.
    fs::remove(fresh, error);
    if (ALog) ALog->Log(std::string("Could not save to the cloud cache: ") + e.what());
    return false;
  }
}
