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
  LoadFromText(ReadTextFile(path));
}

void TOverseerUserSuppList::LoadFromText(std::string_view AText) {
  Clear();
  // Only the lines holding the marker are looked at: each is found from its marker, the first on it, and the search
  // goes on after its end (CR or LF; a line end never holds a marker).
  size_t from = 0;
  for (;;) {
    const size_t marker = AText.find(kSuppMarker, from);
    if (marker == std::string_view::npos) return;
    const size_t start = marker + kSuppMarker.size();
    size_t end = start;
    while (end < AText.size() && AText[end] != '\r' && AText[end] != '\n') ++end;
    std::string name;
    name.reserve(end - start);
    for (char c : AText.substr(start, end - start))
      if (c != '\'') name += c;
    Add().Name = TrimBlanks(name);
    if (end == AText.size()) return;
    from = end + 1;
  }
}

int TOverseerUserSuppList::IndexByName(const std::string& AName) const {
  for (size_t i = 0; i < FSupps.size(); ++i)
    if (FSupps[i]->Name == AName) return static_cast<int>(i);
  return -1;
}
