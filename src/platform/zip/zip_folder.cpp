#include "platform/zip/zip_folder.h"

#include <cctype>
#include <fstream>
#include <vector>

#include "platform/zip/zip_error.h"

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char AChar) { return AChar == '/' || AChar == '\\'; }

bool IsFolderEntry(const std::string& AEntryName) { return !AEntryName.empty() && IsSeparator(AEntryName.back()); }

// True when APath, below AFolder, passes through no symbolic link (AFolder itself may be one).
bool FreeOfLinks(const fs::path& AFolder, const fs::path& APath) {
  fs::path walk = AFolder;
  for (const fs::path& part : APath.lexically_relative(AFolder)) {
    walk /= part;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(walk, ec))) return false;
  }
  return true;
}

void CreateFolders(const fs::path& APath) {
  std::error_code ec;
  fs::create_directories(APath, ec);
  if (ec) throw TZipError::FileNotWritten(APath.string());
}

}  // namespace

fs::path ZipEntryPath(const fs::path& AFolder, const std::string& AEntryName) {
  const bool driveLetter =
      AEntryName.size() >= 2 && std::isalpha(static_cast<unsigned char>(AEntryName[0])) && AEntryName[1] == ':';
  if (AEntryName.empty() || IsSeparator(AEntryName[0]) || driveLetter ||
      AEntryName.find('\0') != std::string::npos)
    throw TZipError::UnsafeEntryName(AEntryName);
  fs::path result = AFolder;
  bool anyPart = false;
  std::size_t start = 0;
  while (start <= AEntryName.size()) {
    std::size_t end = start;
    while (end < AEntryName.size() && !IsSeparator(AEntryName[end])) ++end;
    const std::string part = AEntryName.substr(start, end - start);
    if (part == "..") throw TZipError::UnsafeEntryName(AEntryName);
    if (!part.empty() && part != ".") {
      result /= part;
      anyPart = true;
    }
    start = end + 1;
  }
  if (!anyPart) throw TZipError::UnsafeEntryName(AEntryName);
  return result;
}

void ExtractZipToFolder(TZipArchive& AArchive, const fs::path& AFolder, uint64_t AMaxEntrySize) {
  std::vector<fs::path> paths;
  for (std::size_t i = 0; i < AArchive.Count(); ++i) paths.push_back(ZipEntryPath(AFolder, AArchive.Entry(i).FName));
  CreateFolders(AFolder);
  for (std::size_t i = 0; i < AArchive.Count(); ++i) {
    const std::string name = AArchive.Entry(i).FName;
    const fs::path& path = paths[i];
    if (!FreeOfLinks(AFolder, path)) throw TZipError::UnsafeEntryName(name);
    if (IsFolderEntry(name)) {
      CreateFolders(path);
      continue;
    }
    CreateFolders(path.parent_path());
    if (!FreeOfLinks(AFolder, path)) throw TZipError::UnsafeEntryName(name);
    const std::vector<uint8_t> data = AArchive.Extract(i, AMaxEntrySize);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) throw TZipError::FileNotWritten(path.string());
  }
}
