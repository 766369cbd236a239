/*
 * Works out each folder anew on every call, from environment variables first and fixed places
 * under the home folder after that. Every variable passes through one check that accepts absolute
 * paths only, and the joining helper passes an unknown home on as an empty result. The documents
 * folder takes one step more: it parses a text file found in the configuration folder before
 * falling back.
 */
#include "platform/folders/system_folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

std::string WithoutTrailingSlash(std::string APath) {
  while (APath.size() > 1 && APath.back() == '/') APath.pop_back();
  return APath;
}

// An empty base stays empty: otherwise an unknown home would turn ".config" into "/.config" at the
// root. A base of "/" gets no second slash.
std::string Join(const std::string& ABase, const std::string& ARelative) {
  if (ABase.empty()) return {};
  return ABase == "/" ? "/" + ARelative : ABase + "/" + ARelative;
}

std::string PasswordHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system sets no limit, so a fixed size stands in.
  if (size <= 0) size = 16384;
  std::vector<char> buffer(static_cast<size_t>(size));
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives a return of 0 with a null result, so both are tested. The
  // entry's strings lie in the local buffer, hence the copy before returning.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  const std::string home = found->pw_dir;
  return !home.empty() && home.front() == '/' ? WithoutTrailingSlash(home) : std::string();
}

std::string_view TrimValue(std::string_view AText) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!AText.empty() && blank(AText.front())) AText.remove_prefix(1);
  while (!AText.empty() && blank(AText.back())) AText.remove_suffix(1);
  return AText;
}

}  // namespace

// The first line with the key decides: if its value is malformed, later lines are not tried. With
// AHome "/home/u", the value "$HOME/Docs" loses its first five characters and becomes
// "/home/u/Docs".
std::optional<std::string> DocumentsFromUserDirs(std::string_view AText, const std::string& AHome) {
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  size_t start = 0;
  while (start <= AText.size()) {
    size_t end = AText.find('\n', start);
    if (end == std::string_view::npos) end = AText.size();
    std::string_view line = TrimValue(AText.substr(start, end - start));
    // When no line break is left, this puts start past the end of the text, which ends the loop.
    start = end + 1;
    if (line.substr(0, kKey.size()) != kKey) continue;
    line.remove_prefix(kKey.size());
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
    line = line.substr(1, line.size() - 2);
    std::string path;
    for (size_t i = 0; i < line.size(); ++i) {
      // A backslash gives way to the character after it; one at the very end is kept.
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      path += line[i];
    }
    if (path.rfind("$HOME", 0) == 0) {
      // Refuses a longer name such as "$HOMEDIR", where the character after "$HOME" is not a
      // slash.
      if (AHome.empty() || (path.size() > 5 && path[5] != '/')) return std::nullopt;
      path = AHome + path.substr(5);
    }
    if (path.empty() || path.front() != '/') return std::nullopt;
    path = WithoutTrailingSlash(path);
    // A documents folder set to the home folder itself means the user turned it off.
    return path == WithoutTrailingSlash(AHome) ? std::nullopt : std::optional<std::string>(path);
  }
  return std::nullopt;
}

TSystemFolders::TSystemFolders(TEnvironment AEnvironment) : FEnvironment(std::move(AEnvironment)) {
  if (!FEnvironment)
    FEnvironment = [](const std::string& AName) -> std::optional<std::string> {
      const char* value = std::getenv(AName.c_str());
      return value ? std::optional<std::string>(value) : std::nullopt;
    };
}

std::optional<std::string> TSystemFolders::AbsoluteVariable(const std::string& AName) const {
  const auto value = FEnvironment(AName);
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  return WithoutTrailingSlash(*value);
}

std::string TSystemFolders::UnderHome(const std::string& ARelative) const { return Join(Home(), ARelative); }

std::string TSystemFolders::Home() const {
  if (const auto home = AbsoluteVariable("HOME")) return *home;
  return PasswordHome();
}

std::string TSystemFolders::RoamingAppData() const {
  if (const auto folder = AbsoluteVariable("XDG_CONFIG_HOME")) return *folder;
  return UnderHome(".config");
}

std::string TSystemFolders::LocalAppData() const {
  if (const auto folder = AbsoluteVariable("XDG_DATA_HOME")) return *folder;
  return UnderHome(".local/share");
}

std::string TSystemFolders::Documents() const {
  // With no known configuration folder the path is empty, the open fails and the default below
  // applies.
  std::ifstream in(Join(RoamingAppData(), "user-dirs.dirs"), std::ios::binary);
  if (in) {
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (const auto folder = DocumentsFromUserDirs(text, Home())) return *folder;
  }
  return UnderHome("Documents");
}

std::string TSystemFolders::Temp() const {
  if (const auto folder = AbsoluteVariable("TMPDIR")) return *folder;
  return "/tmp";
}

std::string TSystemFolders::ProgramFolder() const {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // An unreadable link gives an empty folder rather than an exception.
  if (error) return {};
  return WithoutTrailingSlash(exe.parent_path().string());
}
