/*
 * Holds the recent file names in memory and mirrors them in the settings: Load replaces the list,
 * UpdateWith changes it and writes it back.
 */
#include "common/app/persist_list.h"

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "platform/ini/ini_file.h"

namespace {

constexpr const char* kRecent = "RECENT";
constexpr size_t kMostKept = 8;
// The list never holds more than nine names; a larger count can only come from a damaged file.
constexpr int32_t kMostLoaded = 100;

}  // namespace

void TPersistList::Load() {
  const TIniFile& ini = *FParent->FSettings;
  const int32_t count = std::min(ini.ReadInteger(kRecent, "count", 0), kMostLoaded);
  FList.clear();
  // A zero or negative count leaves the list empty; a missing entry becomes an empty name.
  for (int32_t i = 0; i < count; ++i) FList.push_back(ini.ReadString(kRecent, "file" + std::to_string(i), ""));
}

void TPersistList::UpdateWith(const std::string& AFileName) {
  if (AFileName.empty()) return;
  FList.push_back(AFileName);
  // Starts just before the new entry and runs downwards, so an erase shifts only places already
  // checked: A, B, A becomes B, A.
  for (size_t i = FList.size() - 1; i-- > 0;)
    if (FList[i] == AFileName) FList.erase(FList.begin() + static_cast<std::ptrdiff_t>(i));
  if (FList.size() > kMostKept) FList.erase(FList.begin());
  std::vector<std::pair<std::string, std::string>> values{{"count", std::to_string(FList.size())}};
  for (size_t i = 0; i < FList.size(); ++i) values.emplace_back("file" + std::to_string(i), FList[i]);
  FParent->Write([&] { FParent->FSettings->ReplaceSection(kRecent, values); });
}
