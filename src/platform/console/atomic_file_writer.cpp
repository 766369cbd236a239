#include "platform/console/atomic_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/console/memory_output.h"
#include "platform/console/output_error.h"
#include "platform/console/raw_output.h"

namespace {

// The new file, written with pwrite at a position of its own. Raises TOutputError naming the target.
class TReplacementOutput : public TSeekableOutput {
public:
  TReplacementOutput(int AFileDescriptor, const std::string& AFileName)
      : FFileDescriptor(AFileDescriptor), FFileName(AFileName) {}

  void Write(std::span<const uint8_t> ABytes) override {
    size_t done = 0;
    while (done < ABytes.size()) {
      const size_t chunk = std::min(ABytes.size() - done, TRawOutput::kChunkBytes);
      const ssize_t written =
          ::pwrite(FFileDescriptor, ABytes.data() + done, chunk, static_cast<off_t>(FPosition + done));
      if (written < 0) {
        if (errno == EINTR) continue;
        throw TOutputError::FromErrno(FFileName, errno);
      }
      if (written == 0) throw TOutputError::FromErrno(FFileName, EIO);
      done += static_cast<size_t>(written);
    }
    FPosition += done;
    FSize = std::max(FSize, FPosition);
  }
  void SetPosition(uint64_t APosition) override {
    if (APosition > FSize) throw std::logic_error("TReplacementOutput::SetPosition past the end");
    FPosition = APosition;
  }
  void Truncate(uint64_t ASize) override {
    if (ASize > FSize) throw std::logic_error("TReplacementOutput::Truncate past the end");
    while (::ftruncate(FFileDescriptor, static_cast<off_t>(ASize)) != 0)
      if (errno != EINTR) throw TOutputError::FromErrno(FFileName, errno);
    FSize = ASize;
    FPosition = std::min(FPosition, ASize);
  }
  uint64_t Position() const override { return FPosition; }
  uint64_t Size() const override { return FSize; }

private:
  int FFileDescriptor;
  const std::string& FFileName;
  uint64_t FPosition = 0;
  uint64_t FSize = 0;
};

void WriteInPlace(const std::string& AFileName, std::span<const uint8_t> ABytes) {
  const int fd = ::open(AFileName.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) throw TOutputError::FromErrno(AFileName, errno);
  try {
    TRawOutput(fd, AFileName).Write(ABytes);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) throw TOutputError::FromErrno(AFileName, errno);
}

// Whether AName is a temporary file of a save of ATarget: ".", the target's name, ".", 8 hexadecimal digits, ".tmp".
bool IsTemporaryOf(const std::string& AName, const std::string& ATarget) {
  const size_t prefix = 1 + ATarget.size() + 1;
  if (AName.size() != prefix + 8 + 4 || AName[0] != '.' || AName.compare(1, ATarget.size(), ATarget) != 0 ||
      AName[prefix - 1] != '.' || AName.compare(prefix + 8, 4, ".tmp") != 0)
    return false;
  return std::all_of(AName.begin() + static_cast<std::ptrdiff_t>(prefix),
                     AName.begin() + static_cast<std::ptrdiff_t>(prefix + 8),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Removes what saves of ATarget that were killed or lost their power left in AFolder. A save holds an exclusive lock
// on its temporary file from just after creating it until it has renamed it, and the lock ends with its process: a
// temporary file whose lock can be taken belongs to no running save. Best effort: a file that cannot be opened or
// removed stays.
void RemoveStaleTemporaries(const std::filesystem::path& AFolder, const std::string& ATarget) {
  DIR* folder = ::opendir(AFolder.c_str());
  if (!folder) return;
  const int folderFd = ::dirfd(folder);
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryOf(name, ATarget)) continue;
    const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(folderFd, name.c_str(), 0);
    ::close(fd);
  }
  ::closedir(folder);
}

// Flushes the folder's entries, so that a rename in it outlasts a power cut. A file system that cannot flush a folder
// (EINVAL) has nothing to flush.
int SyncFolder(const std::filesystem::path& AFolder) {
  const int fd = ::open(AFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    if (errno != EINVAL && errno != EROFS) error = errno;
    break;
  }
  ::close(fd);
  return error;
}

int SyncFile(int AFd) {
  while (::fsync(AFd) != 0) {
    if (errno == EINTR) continue;
    return errno == EINVAL || errno == EROFS ? 0 : errno;
  }
  return 0;
}

}  // namespace

void TAtomicFileWriter::Write(const std::string& AFileName, std::span<const uint8_t> ABytes) {
  Write(AFileName, [ABytes](TSeekableOutput& AOutput) { AOutput.Write(ABytes); });
}

void TAtomicFileWriter::Write(const std::string& AFileName, const TProducer& AProduce) {
  namespace fs = std::filesystem;
  if (AFileName.empty()) throw std::logic_error("TAtomicFileWriter::Write needs a file name");
  // A symbolic link stays a link: the file it leads to is replaced, beside itself. A link leading to a folder, or
  // nowhere, is no file to replace.
  fs::path target(AFileName);
  struct stat link {};
  if (::lstat(AFileName.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    std::error_code error;
    target = fs::canonical(target, error);
    if (error) throw TOutputError::FromErrno(AFileName, error.value());
    struct stat resolved {};
    if (::stat(target.c_str(), &resolved) == 0 && S_ISDIR(resolved.st_mode))
      throw TOutputError::FromErrno(AFileName, EISDIR);
  }
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // A folder is no file to replace; refused before anything is made ("dir/" and "." among them).
  if (exists && S_ISDIR(existing.st_mode)) throw TOutputError::FromErrno(AFileName, EISDIR);
  if (!exists && !AFileName.empty() && AFileName.back() == '/') throw TOutputError::FromErrno(AFileName, EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) {
    TMemoryOutput memory;
    AProduce(memory);
    return WriteInPlace(AFileName, memory.Bytes());
  }
  // A read-only file is not replaced, as the system refuses to open it for writing: its write permission bits are all
  // off (which even the superuser's saves respect), or this user may not write it.
  if (exists && ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
    throw TOutputError::FromErrno(AFileName, EACCES);

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  RemoveStaleTemporaries(folder, target.filename().string());
  std::random_device random;
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += suffix;
    name += ".tmp";
    temporary = folder / name;
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
    if (fd < 0) continue;
    // Locked until renamed (see RemoveStaleTemporaries); a file another save's clean-up removed before the lock was
    // taken has no name left, and another is made. A file system without locks saves unlocked: its clean-up cannot
    // take a lock either, and removes nothing.
    int locking = 0;
    while ((locking = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locking != 0 && errno != ENOLCK && errno != EINVAL && errno != EOPNOTSUPP) {
      const int error = errno;
      ::unlink(temporary.c_str());
      ::close(fd);
      throw TOutputError::FromErrno(AFileName, error);
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0 || made.st_nlink == 0) {
      ::close(fd);
      fd = -1;
      errno = EEXIST;
    }
  }
  if (fd < 0) throw TOutputError::FromErrno(AFileName, errno);

  int error = 0;
  try {
    TReplacementOutput output(fd, AFileName);
    AProduce(output);
  } catch (const TOutputError& e) {
    error = e.SystemError() != 0 ? e.SystemError() : EIO;
  } catch (...) {
    ::unlink(temporary.c_str());
    ::close(fd);
    throw;
  }
  if (error == 0 && exists && ::fchmod(fd, existing.st_mode & 07777) != 0) error = errno;
  // The new bytes reach the disk before the name moves to them, and the move before the save counts as done: after a
  // power cut the target holds the old file or the new one, never an empty or half-written one.
  if (error == 0) error = SyncFile(fd);
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    ::close(fd);
    throw TOutputError::FromErrno(AFileName, error);
  }
  // Closed only now: the lock keeps another save's clean-up off the temporary file until it has its new name.
  ::close(fd);
  error = SyncFolder(folder);
  if (error != 0) throw TOutputError::FromErrno(AFileName, error);
}
