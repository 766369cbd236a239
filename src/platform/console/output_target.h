#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <unistd.h>

#include "platform/console/seekable_output.h"

// Where an action's output goes: the named file, replaced whole (TAtomicFileWriter), or standard output when the
// name is empty (TRawOutput on AStandardOutput). Raises TOutputError.
class TOutputTarget {
public:
  explicit TOutputTarget(std::string AFileName, int AStandardOutput = STDOUT_FILENO)
      : FFileName(std::move(AFileName)), FStandardOutput(AStandardOutput) {}

  bool IsFile() const { return !FFileName.empty(); }
  const std::string& FileName() const { return FFileName; }
  void Write(std::span<const uint8_t> ABytes) const;
  // The bytes AProduce writes: straight to the file as it writes them, or made in memory for standard output.
  void Write(const std::function<void(TSeekableOutput&)>& AProduce) const;

private:
  std::string FFileName;
  int FStandardOutput;
};
