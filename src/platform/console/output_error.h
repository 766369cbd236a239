#pragma once

#include <stdexcept>
#include <string>

// An output that could not be written: the file could not be created, written or put in place, or standard output
// refused the bytes (a closed pipe, a full disk). what() is the sentence the user sees.
class TOutputError : public std::runtime_error {
public:
  explicit TOutputError(const std::string& AMessage, int ASystemError = 0)
      : std::runtime_error(AMessage), FSystemError(ASystemError) {}

  // "Cannot write "<file>": <reason>." with the system's reason for AErrno; an empty name stands for standard output.
  static TOutputError FromErrno(const std::string& AFileName, int AErrno);

  int SystemError() const { return FSystemError; }  // the errno value, 0 when none

private:
  int FSystemError;
};
