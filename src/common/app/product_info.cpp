#include "common/app/product_info.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/folders/folders.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "Tovrel Quenlar";
constexpr const char* kShortName = "Quenlar";
constexpr const char* kEarlierShortName = "Caddow";
constexpr const char* kMakerFolder = "Tovrel";

TProductInfo* gProductInfo = nullptr;

std::string Join(const std::string& AFolder, const std::string& AName) { return AFolder + "/" + AName; }

bool EndsWithBak(const std::string& AName) {
  if (AName.size() < 4) return false;
  std::string ext = AName.substr(AName.size() - 4);
  for (char& c : ext) c = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
  return ext == ".bak";
}

// Copies a file to a name that must not exist yet; false, with nothing left behind, when it cannot. An owner-only
// copy is created with those rights, so its content is never readable by others, not even for a moment.
bool CopyToNewFile(const std::string& ASource, const std::string& ATarget, bool AOwnerOnly) {
  const int in = open(ASource.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat info {};
  if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(in);
    return false;
  }
  const mode_t mode = AOwnerOnly ? 0600 : (info.st_mode & 0777);
  const int out = open(ATarget.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    for (ssize_t done = 0; ok && done < n;) {
      const ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) ok = false;
      else done += w;
    }
    if (!ok) break;
  }
  close(in);
  if (close(out) != 0) ok = false;
  if (!ok) unlink(ATarget.c_str());
  return ok;
}

}  // namespace

TProductInfo::TProductInfo() {
  const std::string roaming = GetShellFolder(sfRoamingAppData);
  FAppDir = Join(Join(roaming, kMakerFolder), kShortName);
  FDataDir = Join(GetFolders().Home(), kMakerFolder);
  FCRSImportDir = Join(GetShellFolder(sfDocuments), "Tovrel/Cashmanager Rural");
  FPrintDir = Join(FAppDir, "Printing");
  FBackupDir = Join(FAppDir, "Backup");
  FExeDir = GetFolders().ProgramFolder();
  MoveFromEarlierName();
}

// Once, when only the old folder exists: the new folder with its two subfolders, the settings files and the backups.
// Copies never overwrite, failures are passed over, and the old folder stays as it is.
void TProductInfo::MoveFromEarlierName() const {
  const std::string oldDir = Join(Join(GetShellFolder(sfRoamingAppData), kMakerFolder), kEarlierShortName);
  const std::string& newDir = FAppDir;
  std::error_code error;
  if (!fs::is_directory(oldDir, error) || fs::exists(fs::symlink_status(newDir, error))) return;
  if (!fs::create_directory(newDir, error)) return;
  fs::create_directory(FBackupDir, error);
  fs::create_directory(FPrintDir, error);
  // "forms.ini" may hold halves of a password: its copy is readable by the owner only.
  CopyToNewFile(Join(oldDir, "forms.ini"), Join(newDir, "forms.ini"), true);
  CopyToNewFile(Join(oldDir, "settings.ini"), Join(newDir, "settings.ini"), false);
  const std::string oldBackup = Join(oldDir, "Backup");
  for (auto it = fs::directory_iterator(oldBackup, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (EndsWithBak(name)) CopyToNewFile(it->path().string(), Join(FBackupDir, name), false);
  }
}

std::string TProductInfo::GetName() { return kName; }

std::string TProductInfo::GetCaption() {
  std::string caption;
  for (const char c : GetName()) {
    caption += c;
    if (c == '&') caption += '&';
  }
  return caption;
}

std::string TProductInfo::GetShortName() { return kShortName; }

int32_t TProductInfo::GetFileCode() { return 0; }

char TProductInfo::GetCacheCode() { return 'S'; }

std::string TProductInfo::FileTypeName(int32_t x) {
  switch (x) {
    case 0: return kName;
    // Other editions of the maker, which this program does not open.
    case 17: return "Tovrel edition 17";
    case 18: return "Tovrel edition 18";
    case 42: return "Tovrel edition 42";
    default: return {};
  }
}

std::string GetShellFolder(TShellFolder AFolder) {
  switch (AFolder) {
    case sfRoamingAppData: return GetFolders().RoamingAppData();
    case sfLocalAppData: return GetFolders().LocalAppData();
    case sfDocuments: return GetFolders().Documents();
  }
  return {};
}

std::string GetLocalAppFolder() { return Join(GetShellFolder(sfLocalAppData), kMakerFolder); }

std::string GetLocalTempFolder() { return GetFolders().Temp(); }

TProductInfo& GetProductInfo() {
  if (!gProductInfo) throw std::logic_error("The product information has not been created.");
  return *gProductInfo;
}

void SetProductInfo(TProductInfo* AInfo) { gProductInfo = AInfo; }
