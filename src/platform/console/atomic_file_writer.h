#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/console/seekable_output.h"

// Replaces a file whole: the bytes go to a new file in the target's folder, which is flushed to the disk, renamed over
// the target, and the folder flushed after it, so that neither a failed write nor a killed process nor a power cut
// leaves anything but the old file or the new one under the target's name. A write that fails at any point leaves an
// existing file as it was and creates none (the temporary file is removed); what a killed save left (".", the name,
// ".", 8 hexadecimal digits, ".tmp") is removed by the next save of the same target. A replaced file keeps its
// permission bits; a new one gets the usual ones (0666 less the umask). A read-only file (no write permission bit, or
// none for this user) is refused with EACCES, and a folder with EISDIR, before anything is written. A target that is
// not a regular file or folder (a device such as /dev/null, a named pipe) cannot be replaced and is written in place.
// A symbolic link is kept: the file it leads to is replaced, beside that file; a link to a folder or a dangling link
// is refused with nothing written.
// Raises TOutputError naming the file.
class TAtomicFileWriter {
public:
  using TProducer = std::function<void(TSeekableOutput&)>;

  static void Write(const std::string& AFileName, std::span<const uint8_t> ABytes);
  // The bytes AProduce writes, straight to the new file as it writes them (to memory first for a target written in
  // place). An error AProduce raises leaves the old file as it was, as a failed write does, and passes unchanged.
  static void Write(const std::string& AFileName, const TProducer& AProduce);
};
