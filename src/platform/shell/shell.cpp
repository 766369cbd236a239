#include "platform/shell/shell.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/folders/folders.h"

namespace fs = std::filesystem;

namespace {

bool IsSchemeName(const std::string& AKey) {
  if (AKey.empty()) return false;
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!letter(AKey[0])) return false;
  for (char c : AKey)
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  return true;
}

// A string value of a desktop entry: backslashes and line breaks escaped so the value stays on its line.
std::string EscapeValue(const std::string& AText) {
  std::string result;
  for (char c : AText) {
    switch (c) {
      case '\\': result += "\\\\"; break;
      case '\n': result += "\\n"; break;
      case '\r': result += "\\r"; break;
      case '\t': result += "\\t"; break;
      default: result += c;
    }
  }
  return result;
}

// One argument of an Exec line, quoted: inside double quotes ", `, $ and \ take a backslash, a literal % is
// written %%, and then the value's own escaping applies (so a backslash in the path ends up as four).
std::string QuoteExecArgument(const std::string& AArgument) {
  std::string quoted = "\"";
  for (char c : AArgument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  return EscapeValue(quoted);
}

std::string ReadFile(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes a temporary file beside APath and renames it over APath, so a failed write leaves the old file whole.
void WriteFile(const fs::path& APath, const std::string& AText) {
  const auto fail = [&] { throw std::runtime_error("Unable to write to " + APath.string()); };
  std::error_code ec;
  fs::create_directories(APath.parent_path(), ec);
  if (ec) fail();
  const fs::path temporary = APath.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) fail();
    out << AText;
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temporary, ec);
      fail();
    }
  }
  fs::rename(temporary, APath, ec);
  if (ec) {
    fs::remove(temporary, ec);
    fail();
  }
}

// The mimeapps.list text with the line "<AType>=<ADesktopFile>" as the only entry for AType in the section
// [Default Applications], which is added when missing. Every other line stays as it was.
std::string WithDefaultApplication(const std::string& AText, const std::string& AType, const std::string& ADesktopFile) {
  std::vector<std::string> lines;
  std::istringstream in(AText);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::string entry = AType + "=" + ADesktopFile;
  const auto isSection = [](const std::string& ALine) { return !ALine.empty() && ALine[0] == '['; };
  std::vector<std::string> result;
  bool inDefaults = false, written = false;
  for (const std::string& line : lines) {
    if (isSection(line)) {
      if (inDefaults && !written) {
        result.push_back(entry);
        written = true;
      }
      inDefaults = line.rfind("[Default Applications]", 0) == 0;
      result.push_back(line);
      continue;
    }
    if (inDefaults) {
      const size_t equals = line.find('=');
      if (equals != std::string::npos) {
        std::string key = line.substr(0, equals);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
        if (key == AType) continue;
      }
    }
    result.push_back(line);
  }
  if (!written) {
    if (!inDefaults) result.push_back("[Default Applications]");
    result.push_back(entry);
  }
  std::string text;
  for (const std::string& line : result) text += line + "\n";
  return text;
}

// The path made absolute and free of ".", ".." and symbolic links as far as it exists.
fs::path Resolved(const fs::path& APath) {
  std::error_code ec;
  fs::path result = fs::weakly_canonical(fs::absolute(APath, ec), ec);
  return ec ? fs::path() : result;
}

// Whether AFolder is AInner or a folder that holds it.
bool Holds(const fs::path& AFolder, const fs::path& AInner) {
  auto folder = AFolder.begin();
  auto inner = AInner.begin();
  for (; folder != AFolder.end(); ++folder, ++inner) {
    if (folder->empty()) continue;  // a trailing separator
    if (inner == AInner.end() || *folder != *inner) return false;
  }
  return true;
}

}  // namespace

void RegisterURLProtocol(const std::string& AKey, const std::string& ADescription, const std::string& AProgramPath) {
  if (!IsSchemeName(AKey)) throw std::invalid_argument("Not a URL scheme name: " + AKey);
  const TFolders& folders = GetFolders();
  const std::string desktopFile = "tovrel-quenlar-" + AKey + ".desktop";
  const std::string entry = "[Desktop Entry]\n"
                            "Type=Application\n"
                            "Name=" + EscapeValue("URL:" + AKey + " (" + ADescription + ")") + "\n"
                            "Exec=" + QuoteExecArgument(AProgramPath) + " %u\n"
                            "MimeType=x-scheme-handler/" + AKey + ";\n"
                            "NoDisplay=true\n"
                            "Terminal=false\n";
  WriteFile(fs::path(folders.LocalAppData()) / "applications" / desktopFile, entry);
  const fs::path mimeApps = fs::path(folders.RoamingAppData()) / "mimeapps.list";
  WriteFile(mimeApps, WithDefaultApplication(ReadFile(mimeApps), "x-scheme-handler/" + AKey, desktopFile));
}

bool MayDeleteFolderTree(const std::string& APath) {
  if (APath.empty()) return false;
  const fs::path path = Resolved(APath);
  if (path.empty() || path == path.root_path()) return false;
  const std::string home = GetFolders().Home();
  if (!home.empty() && Holds(path, Resolved(home))) return false;
  return true;
}

void DeleteFolderTree(const std::string& APath) {
  if (!MayDeleteFolderTree(APath)) return;
  // A trailing "/" would make a link to a folder count as the folder itself.
  std::string path = APath;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (ec || status.type() != fs::file_type::directory) return;
  // remove_all removes links inside the tree without following them.
  fs::remove_all(path, ec);
}

bool IsWindows64() { return true; }
