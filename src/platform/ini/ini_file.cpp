/*
 * Every read loads and parses the whole file, and every write loads it, changes the parsed text
 * and stores the result; nothing is kept between calls but the name and the owner-only flag. Reads
 * treat a failed load as empty text, while writes stop unless the file was read or is missing. The
 * typed readers and writers convert to and from strings on top of these paths.
 */
#include "platform/ini/ini_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ini/ini_text.h"
#include "platform/ini/ini_write_error.h"

namespace {

constexpr mode_t kOwnerOnlyMode = 0600;
constexpr mode_t kSharedMode = 0644;

enum TLoadResult { lrRead, lrMissing, lrUnreadable };

// Keeps a missing file apart from an unreadable one, because a write may create the first but must
// not overwrite the second. Text read before a failure is dropped, so the caller never sees part
// of a file.
TLoadResult ReadWhole(const std::string& AFileName, std::string& AText) {
  AText.clear();
  const int fd = open(AFileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? lrMissing : lrUnreadable;
  struct stat info {};
  // A folder can be opened for reading too, so anything but a regular file is refused here.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return lrUnreadable;
  }
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      close(fd);
      AText.clear();
      return lrUnreadable;
    }
    AText.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return lrRead;
}

// write may take only part of the data, so the loop goes on from the bytes already done; a call
// interrupted by a signal is repeated.
bool WriteAll(int AFd, const std::string& AText) {
  size_t done = 0;
  while (done < AText.size()) {
    const ssize_t n = write(AFd, AText.data() + done, AText.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ParseInteger(std::string_view AText, int32_t& AValue) {
  // from_chars does not accept a leading plus sign.
  if (!AText.empty() && AText.front() == '+') AText.remove_prefix(1);
  if (AText.empty()) return false;
  const auto [end, ec] = std::from_chars(AText.data(), AText.data() + AText.size(), AValue);
  // The whole text must be used up, so "12x" fails, and so does a number outside 32 bits.
  return ec == std::errc() && end == AText.data() + AText.size();
}

}  // namespace

TIniFile::TIniFile(std::string AFileName, bool AOwnerOnly) : FFileName(std::move(AFileName)), FOwnerOnly(AOwnerOnly) {}

std::string TIniFile::Load() const {
  std::string text;
  ReadWhole(FFileName, text);
  return text;
}

std::string TIniFile::LoadForWrite() const {
  std::string text;
  if (ReadWhole(FFileName, text) == lrUnreadable) throw TIniWriteError(FFileName);
  return text;
}

void TIniFile::Store(const std::string& AText) const {
  const size_t slash = FFileName.find_last_of('/');
  // "a.ini" gives the folder ".", "/a.ini" gives "/" and "conf/a.ini" gives "conf". The temporary
  // file must share the target's folder because rename cannot cross file systems.
  const std::string folder = slash == std::string::npos ? "." : FFileName.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? FFileName : FFileName.substr(slash + 1);
  std::string temp = folder + "/." + name + ".XXXXXX";

  mode_t mode = kSharedMode;
  struct stat info {};
  if (FOwnerOnly)
    mode = kOwnerOnlyMode;
  else if (stat(FFileName.c_str(), &info) == 0)
    mode = info.st_mode & 0777;

  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) throw TIniWriteError(FFileName);
  // mkostemp creates the file for its owner alone, so the mode is set explicitly, before any text
  // is written. The data is synced before the rename, so that a crash does not leave the final
  // name on unwritten content.
  const bool written = fchmod(fd, mode) == 0 && WriteAll(fd, AText) && fsync(fd) == 0;
  // Closing is a separate statement so that it also happens after a failed write.
  const bool closed = close(fd) == 0;
  if (!written || !closed || rename(temp.c_str(), FFileName.c_str()) != 0) {
    unlink(temp.c_str());
    throw TIniWriteError(FFileName);
  }
}

std::string TIniFile::ReadString(std::string_view ASection, std::string_view AKey, std::string_view ADefault) const {
  const auto value = TIniText(Load()).Find(ASection, AKey);
  return value ? *value : std::string(ADefault);
}

int32_t TIniFile::ReadInteger(std::string_view ASection, std::string_view AKey, int32_t ADefault) const {
  const auto text = TIniText(Load()).Find(ASection, AKey);
  int32_t value = 0;
  return text && ParseInteger(*text, value) ? value : ADefault;
}

bool TIniFile::ReadBool(std::string_view ASection, std::string_view AKey, bool ADefault) const {
  // The default travels as 1 or 0, so it comes back unchanged when the value is no integer.
  return ReadInteger(ASection, AKey, ADefault ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(std::string_view ASection) const { return TIniText(Load()).SectionExists(ASection); }

void TIniFile::WriteString(std::string_view ASection, std::string_view AKey, std::string_view AValue) {
  TIniText text(LoadForWrite());
  text.Set(ASection, AKey, AValue);
  Store(text.Text());
}

void TIniFile::WriteInteger(std::string_view ASection, std::string_view AKey, int32_t AValue) {
  // The longest value, "-2147483648", takes 11 characters, so the conversion cannot run out of
  // room.
  char buffer[16];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, AValue);
  WriteString(ASection, AKey, std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

void TIniFile::WriteBool(std::string_view ASection, std::string_view AKey, bool AValue) {
  WriteString(ASection, AKey, AValue ? "1" : "0");
}

void TIniFile::EraseSection(std::string_view ASection) {
  TIniText text(LoadForWrite());
  text.EraseSection(ASection);
  Store(text.Text());
}

void TIniFile::ReplaceSection(std::string_view ASection,
                              const std::vector<std::pair<std::string, std::string>>& AValues) {
  TIniText text(LoadForWrite());
  text.ReplaceSection(ASection, AValues);
  Store(text.Text());
}
