#include "platform/console/atomic_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include <fcntl.h>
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
  if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
    TMemoryOutput memory;
    AProduce(memory);
    return WriteInPlace(AFileName, memory.Bytes());
  }

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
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
  }
  if (fd < 0) throw TOutputError::FromErrno(AFileName, errno);

  int error = 0;
  try {
    TReplacementOutput output(fd, AFileName);
    AProduce(output);
  } catch (const TOutputError& e) {
    error = e.SystemError() != 0 ? e.SystemError() : EIO;
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  if (error == 0 && exists && S_ISREG(existing.st_mode) && ::fchmod(fd, existing.st_mode & 07777) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    throw TOutputError::FromErrno(AFileName, error);
  }
}
