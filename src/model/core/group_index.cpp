/*
 * Recognises group files by extension and turns a group index into a list of farm file paths.
 * ReadGroupIndex loads the text whole, parses it as INI, then resolves the numbered keys one by
 * one against the index's own folder.
 */
#include "model/core/group_index.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/persist/read_error.h"
#include "platform/ini/ini_text.h"

namespace {

// The file name's extension (from its last "."), lower-cased; a "." in a folder name is no extension.
std::string Extension(std::string_view APath) {
  // Both separators count on every platform, so "C:\a.b\North.TVXG" gives ".tvxg" and "a.b/North"
  // gives nothing.
  const size_t slash = APath.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? APath : APath.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string extension(name.substr(dot));
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension;
}

}  // namespace

bool IsGroupIndexFile(std::string_view APath) {
  const std::string extension = Extension(APath);
  return extension == ".pvg" || extension == ".tvxi";
}

bool IsGroupFile(std::string_view APath) { return Extension(APath) == ".tvxg"; }

std::vector<std::string> ReadGroupIndex(const std::string& AFileName) {
  std::ifstream in(AFileName, std::ios::binary);
  // Some systems let a directory open as a stream, hence the separate test.
  if (!in || std::filesystem::is_directory(AFileName)) throw TReadError(AFileName, "The file could not be opened.");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw TReadError(AFileName, "The file could not be read.");
  const TIniText index(text);
  const std::filesystem::path folder = std::filesystem::path(AFileName).parent_path();
  std::vector<std::string> members;
  // The count bounds the numbering: with keys Farm0 and Farm2 it is 2, so Farm0 and Farm1 are
  // looked up.
  const int count = index.KeyCount("Farms");
  for (int i = 0; i < count; ++i) {
    std::string value = index.Find("Farms", "Farm" + std::to_string(i)).value_or("");
    if (value.empty()) {
      // The empty entry keeps position i matched to key "Farm<i>".
      members.emplace_back();
      continue;
    }
    for (char& c : value)
      if (c == '\\') c = '/';
    const std::filesystem::path member(value);
    members.push_back(member.is_absolute() || folder.empty() ? value : (folder / member).string());
  }
  return members;
}
