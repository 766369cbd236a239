#include "export/overseer/overseer_user_supp_list.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/text/text_file.h"
#include "common/text/text_utils.h"
#include "platform/folders/folders.h"

namespace {

constexpr std::string_view kSuppMarker = "SuppName =";

}  // namespace

TOverseerUserSupp& TOverseerUserSuppList::Add() {
  FSupps.push_back(std::make_unique<TOverseerUserSupp>());
  return *FSupps.back();
}

std::string TOverseerUserSuppList::FilePath() {
  return (std::filesystem::path(GetFolders().Documents()) / "o5custdb.dat").string();
}

void TOverseerUserSuppList::LoadFromFile() {
  Clear();
  const std::string path = FilePath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  LoadFromLines(ReadTextFileLines(path));
}

void TOverseerUserSuppList::LoadFromLines(const std::vector<std::string>& ALines) {
  Clear();
  for (const std::string& line : ALines) {
    const size_t marker = line.find(kSuppMarker);
    if (marker == std::string::npos) continue;
    std::string name;
    for (char c : std::string_view(line).substr(marker + kSuppMarker.size()))
      if (c != '\'') name += c;
    Add().Name = TrimBlanks(name);
  }
}

int TOverseerUserSuppList::IndexByName(const std::string& AName) const {
  for (size_t i = 0; i < FSupps.size(); ++i)
    if (FSupps[i]->Name == AName) return static_cast<int>(i);
  return -1;
}
