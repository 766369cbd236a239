#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Bytes written unchanged to an open file descriptor (not owned) with POSIX write, at most kChunkBytes per call,
// resuming after partial writes and interrupted calls. Creating one makes the process ignore SIGPIPE for good, so
// that a reader closing its end of a pipe shows as an error here instead of ending the program. Write raises
// TOutputError naming AFileName (standard output when it is empty).
class TRawOutput {
public:
  static constexpr size_t kChunkBytes = 1048576;

  explicit TRawOutput(int AFileDescriptor, std::string AFileName = {});

  void Write(std::span<const uint8_t> ABytes) const;

private:
  int FFileDescriptor;
  std::string FFileName;
};
