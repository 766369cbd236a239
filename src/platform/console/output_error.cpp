/*
 * Turns an errno value into the sentence the user sees, and keeps the number beside it for
 * SystemError.
 */
#include "platform/console/output_error.h"

#include <cstring>

TOutputError TOutputError::FromErrno(const std::string& AFileName, int AErrno) {
  const std::string reason = std::strerror(AErrno);
  if (AFileName.empty()) return TOutputError("Cannot write to standard output: " + reason + ".", AErrno);
  return TOutputError("Cannot write \"" + AFileName + "\": " + reason + ".", AErrno);
}
