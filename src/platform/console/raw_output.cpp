/*
 * Pushes a whole span through POSIX write, looping until the descriptor has taken it or an error
 * is thrown.
 */
#include "platform/console/raw_output.h"

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <unistd.h>

#include "platform/console/output_error.h"

namespace {

void IgnoreBrokenPipe() {
  // The static's initializer runs once per process, even when several threads get here together.
  static const bool done = [] {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
    return true;
  }();
  (void)done;
}

}  // namespace

TRawOutput::TRawOutput(int AFileDescriptor, std::string AFileName)
    : FFileDescriptor(AFileDescriptor), FFileName(std::move(AFileName)) {
  IgnoreBrokenPipe();
}

void TRawOutput::Write(std::span<const uint8_t> ABytes) const {
  size_t done = 0;
  while (done < ABytes.size()) {
    // When each call takes its full chunk, 2500000 bytes go as 1048576, 1048576 and 402848.
    const size_t chunk = std::min(ABytes.size() - done, kChunkBytes);
    const ssize_t written = ::write(FFileDescriptor, ABytes.data() + done, chunk);
    if (written < 0) {
      // Nothing was taken, so done stands and the same chunk is tried again.
      if (errno == EINTR) continue;
      throw TOutputError::FromErrno(FFileName, errno);
    }
    // A zero return sets no errno and could repeat forever, so it is raised as EIO.
    if (written == 0) throw TOutputError::FromErrno(FFileName, EIO);
    done += static_cast<size_t>(written);
  }
}
